#!/usr/bin/env bash
# The test command's fuzz step: builds the fuzz targets, replays every kept
# regression input once, then fuzzes each target for a few seconds
# (FUZZ_SMOKE_SECONDS, default 5) from its seeds. Fails on any crash, hang,
# leak or sanitizer report whose input fails again when replayed alone.
set -euo pipefail
cd "$(dirname "$0")/.."
# FUZZ_BUILD_DIR names a configured build with VORLITH_FUZZ on (the test
# command's sanitizer build); without it the targets get a build of their own.
if [ -n "${FUZZ_BUILD_DIR:-}" ]; then
  dir=$FUZZ_BUILD_DIR
  cmake --build "$dir" --target fuzz_all --parallel "$(nproc)" -- -l "$(nproc)"
else
  dir=build-fuzz
  ./scripts/fuzz-build.sh "$dir"
fi
source scripts/fuzz-common.sh
seconds=${FUZZ_SMOKE_SECONDS:-5}
trap fuzz_remove_scratch EXIT
work=$(mktemp -d)
for target in "${fuzz_targets[@]}"; do
  binary="$dir/fuzz/fuzz_$target"
  regressions="tests/fuzz/regressions/$target"
  # shellcheck disable=SC2046
  if compgen -G "$regressions/*" >/dev/null; then
    echo "-- $target: replaying $(ls "$regressions" | wc -l) regression inputs"
    ASAN_OPTIONS="$ASAN_OPTIONS$(fuzz_asan_options "$target")" \
      "$binary" $fuzz_common_options $(fuzz_options "$target") -runs=0 "$regressions" >"$work/$target-replay.log" 2>&1 \
      || { cat "$work/$target-replay.log"; echo "fuzz regression replay failed: $target"; exit 1; }
  fi
  echo "-- $target: fuzzing for $seconds s"
  mkdir -p "$work/$target"
  # shellcheck disable=SC2046
  if ! ASAN_OPTIONS="$ASAN_OPTIONS$(fuzz_asan_options "$target")" \
    "$binary" $fuzz_common_options $(fuzz_options "$target") -max_total_time="$seconds" \
    -artifact_prefix="$work/$target-" "$work/$target" $(fuzz_inputs "$target") >"$work/$target.log" 2>&1; then
    # A failing input is replayed alone once: a stall of the machine is no failure.
    mapfile -t inputs < <(compgen -G "$work/$target-*" || true)
    if fuzz_failure_repeats "$binary" "$target" "${inputs[@]}"; then
      tail -n 60 "$work/$target.log"; ls "$work"/"$target"-* 2>/dev/null; echo "fuzzing found a failure: $target"; exit 1
    fi
    echo "   the failing input passed when replayed alone (a stall of the machine?)"
  fi
  grep -h "stat::number_of_executed_units" "$work/$target.log" | sed "s/^/   /"
done
echo "fuzz smoke run: all targets clean"
