#!/usr/bin/env bash
# Builds the libFuzzer harnesses of tests/fuzz with clang and runs each for SECONDS (120 to begin with), side by side.
# Inputs that grow coverage collect in build-fuzz/corpus/NAME; a crash, hang or leak is written to
# build-fuzz/findings/NAME/ and the script then fails. Needs clang-14 and libclang-rt-14-dev.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j 3

declare -A seeds=(
  [level-file]=assets/levels/MainLevels1
  [product-catalogue]=
  [remote-record]=tests/fuzz/seeds/remote_record
  [rich-text]=tests/fuzz/seeds/rich_text
)
pids=()
for name in "${!seeds[@]}"; do
  corpus=build-fuzz/corpus/$name findings=build-fuzz/findings/$name
  mkdir -p "$corpus" "$findings"
  # The catalogue's seeds are files among other data, so they start the corpus.
  [[ $name == product-catalogue ]] && cp assets/data/IAPData*.json "$corpus"/
  build-fuzz/bin/belay-$name-fuzz "$corpus" ${seeds[$name]} -max_total_time="$seconds" -max_len=65536 \
    -timeout=10 -artifact_prefix="$findings/" -print_final_stats=1 >"build-fuzz/$name.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for name in "${!seeds[@]}"; do
  echo "$name: $(grep -E '^stat::number_of_executed_units' "build-fuzz/$name.log" | awk '{print $2}') inputs," \
    "$(grep -oE 'cov: [0-9]+' "build-fuzz/$name.log" | tail -1), $(ls "build-fuzz/findings/$name" | wc -l) findings"
done
exit $status
