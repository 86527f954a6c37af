#!/usr/bin/env bash
# Runs every harness of a fuzz build (make fuzz) for FUZZ_SECONDS each (default 60), one after
# another, starting from its seeds. New inputs are kept in BUILD/fuzz/corpus/<harness>, so a
# later run goes on from there; a crashing input lands in BUILD/fuzz/findings/ and the run fails.
#   fuzz/run_fuzzers.sh [BUILD]     BUILD defaults to build-fuzz
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
out=$(realpath "$build")/fuzz
shopt -s nullglob
harnesses=("$out"/*_fuzzer)
if ((${#harnesses[@]} == 0)); then
  echo "no harnesses in $out: build the fuzz build first (make fuzz)"
  exit 1
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

failed=()
mkdir -p "$out/findings" "$out/logs"
for harness in "${harnesses[@]}"; do
  name=$(basename "$harness" _fuzzer)
  mkdir -p "$out/corpus/$name" "$out/seeds/$name"
  log=$out/logs/$name.log
  echo "== $name: ${seconds} s"
  if "$harness" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
      -artifact_prefix="$out/findings/$name-" "$out/corpus/$name" "$out/seeds/$name" \
      >"$log" 2>&1; then
    # The last status line: inputs run, coverage, features, corpus.
    grep -E '^#[0-9]+' "$log" | tail -n 1 || true
    grep -E 'stat::number_of_executed_units' "$log" || true
  else
    failed+=("$name")
    tail -n 60 "$log"
  fi
done

if ((${#failed[@]} > 0)); then
  echo "fuzzing found problems in: ${failed[*]} (inputs in $out/findings, logs in $out/logs)"
  exit 1
fi
echo "fuzzing: ${#harnesses[@]} harnesses, ${seconds} s each, nothing found"
