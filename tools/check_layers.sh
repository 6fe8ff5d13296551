#!/usr/bin/env bash
# Keeps to the layers of docs/architecture.md, read from its table. Fails when a file includes a layer below its own,
# when a folder of src is in no layer, or when a feature includes another feature's view. Features may use one another's
# services and parameter records; what several of them show lives in src/views, handed what it shows.
# A view is a header that draws: it includes ui_kit, the engine's drawing (render, text, ui), the framework's buttons
# or another view. So a record that a view is handed, in a header of its own, is no view.
set -euo pipefail
cd "${1:-"$(dirname "$0")/../src"}"

# The table of layers in docs/architecture.md, from the top down, one row of folders each; a file includes only its own
# row and those above it. The features' row holds gameplay.
mapfile -t layers < <(awk -F'|' '
  /^\| Folder under `src\/`/ { table = 1; next }
  table && /^\|---/ { next }
  table && /^\|/ { folders = $2; gsub(/[`,]/, "", folders); gsub(/^ +| +$/, "", folders); print folders; next }
  table { exit }' ../docs/architecture.md)
[[ ${#layers[@]} -gt 0 ]] || { echo "The table of layers in docs/architecture.md is not to be found." >&2; exit 1; }
for row in "${layers[@]}"; do [[ " $row " == *" gameplay "* ]] && read -ra features <<<"$row"; done
draws='ui_kit|engine/(render|text|ui)|framework/ui'
# The reward flight draws, but it is a service that every feature calls.
services_that_draw=(meta/presentation/collectibles.h)

found=0
fail() {
  echo "$1" >&2
  found=1
}
alternatives() { (IFS='|' && echo "$*"); }
includes() { sed 's|.*|#include "&"|'; }

read -ra folders <<<"${layers[*]}"
for folder in */; do
  [[ " ${folders[*]} " == *" ${folder%/} "* ]] || fail "src/$folder is in no layer; add it to the table of docs/architecture.md."
done

below=""
for ((i = ${#layers[@]} - 1; i >= 0; i--)); do
  read -ra row <<<"${layers[i]}"
  for folder in "${row[@]}"; do
    if [[ -n $below && -d $folder ]] && grep -rnE "^[[:space:]]*#[[:space:]]*include \"($below)/" "$folder"; then
      fail "src/$folder includes a layer below it; hand it what it needs, or let it ask through framework/game_hooks.h."
    fi
  done
  below+="${below:+|}$(alternatives "${row[@]}")"
done

exempt=$(printf '%s\n' "${services_that_draw[@]}")
views=$(grep -rlE "^[[:space:]]*#[[:space:]]*include \"($draws)/" --include='*.h' . | sed 's|^\./||' |
  grep -vxF "$exempt" || true)
while more=$(grep -rlF -f <(includes <<<"$views") --include='*.h' . | sed 's|^\./||' |
  grep -vxF -e "$views" -e "$exempt" || true) && [[ -n $more ]]; do
  views+=$'\n'"$more"
done

for owner in "${features[@]}"; do
  others=$(printf '%s\n' "${features[@]}" | grep -vx "$owner" | paste -sd '|')
  theirs=$(grep -E "^($others)/" <<<"$views" || true)
  if [[ -n $theirs ]] && grep -rnF -f <(includes <<<"$theirs") "$owner"; then
    fail "src/$owner includes another feature's view; move what several features show into src/views."
  fi
done
exit "$found"
