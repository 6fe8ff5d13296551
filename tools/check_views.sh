#!/usr/bin/env bash
# Fails when a feature includes a view file of another feature, or when src/views includes anything of a feature.
# Features may use one another's services and parameter records; what several of them show lives in src/views, the
# layer below them, which is handed what it shows and so knows none of them.
# A view file is a header whose name ends in _view, _views, _widgets, _look or _looks.
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}
features=(gameplay meta economy live_events competitions)

found=0
for owner in "${features[@]}"; do
  [[ -d $src/$owner ]] || continue
  others=$(printf '%s\n' "${features[@]}" | grep -vx "$owner" | paste -sd '|')
  if grep -rnE "^[[:space:]]*#include \"($others)/([^\"]*/)?[a-z0-9_]*_(view|views|widgets|look|looks)\.h\"" \
    "$src/$owner"; then
    echo "A feature includes another feature's view; move what several features show into src/views." >&2
    found=1
  fi
done

above=$(printf '%s\n' "${features[@]}" app | paste -sd '|')
if [[ -d $src/views ]] && grep -rnE "^[[:space:]]*#include \"($above)/" "$src/views"; then
  echo "src/views includes a feature; hand the view what it shows in place of its reading the feature." >&2
  found=1
fi
exit "$found"
