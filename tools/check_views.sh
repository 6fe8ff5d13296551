#!/usr/bin/env bash
# Fails when a feature includes a view file of another feature. Features may use one another's services and
# parameter records; what several of them show lives in src/views, which includes no feature's views either.
# A view file is a header whose name ends in _view, _views, _widgets, _look or _looks.
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}
features=(gameplay meta economy live_events competitions)

found=0
for owner in "${features[@]}" views; do
  [[ -d $src/$owner ]] || continue
  others=$(printf '%s\n' "${features[@]}" | grep -vx "$owner" | paste -sd '|')
  if grep -rnE "^[[:space:]]*#include \"($others)/([^\"]*/)?[a-z0-9_]*_(view|views|widgets|look|looks)\.h\"" \
    "$src/$owner"; then
    found=1
  fi
done
if ((found)); then
  echo "A feature includes another feature's view; move what several features show into src/views." >&2
fi
exit "$found"
