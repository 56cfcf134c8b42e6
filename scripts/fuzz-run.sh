#!/usr/bin/env bash
# Fuzzes the targets for a longer time, by hand:
#   fuzz-run.sh [SECONDS per target, default 600] [TARGET...]
# Each target runs as one libFuzzer job (-jobs=1) at low priority; at most two
# targets run at once (FUZZ_JOBS). Corpora grow in build-fuzz/corpus/<target>,
# failures land in build-fuzz/artifacts/, logs in build-fuzz/logs/<target>/
# (build-fuzz, or FUZZ_BUILD_DIR);
# the executions of each target are printed at the end. A failing input is
# replayed once on its own before the failure is reported, so that a stall
# of the machine does not pass for a crash. A failure found is fixed in the
# code and its input kept as a regression case under
# tests/fuzz/regressions/<target>/.
# The long run by hand, one hour per target:  scripts/fuzz-run.sh 3600
set -euo pipefail
cd "$(dirname "$0")/.."
# FUZZ_BUILD_DIR names a configured build with VORLITH_FUZZ on (such as the
# sanitizer build); without it the targets get a build of their own.
dir=$(realpath -m "${FUZZ_BUILD_DIR:-build-fuzz}")
seconds=${1:-600}
shift || true
source scripts/fuzz-common.sh
trap fuzz_remove_scratch EXIT
# Long runs trade two AddressSanitizer defaults for speed and flat memory:
# - malloc_context_size=2: every allocation's stack is kept for its report,
#   walked by frame pointers. The system's Qt and C++ libraries are built
#   without them, so the walk past the first two frames reads stray stack
#   words, and nearly every execution stores stacks never seen before: the
#   stack store grew by 30-150 bytes per execution, without end, and the
#   lookups cost time. Two frames (the allocation and its caller) are always
#   right. A failing input is replayed with whole, exactly walked stacks
#   (fuzz_failure_repeats), so the report to read loses nothing.
# - quarantine_size_mb=16: freed memory is held back 16 MB deep instead of
#   256 MB before it is used again. A use after free within one input (these
#   targets free well under 16 MB per input) is still caught; the smaller
#   quarantine keeps the memory touched small (about a third faster per
#   input for the workbook targets).
# - allocator_release_to_os_interval_ms=-1: freed memory is kept for reuse
#   instead of being handed back to the system every few seconds and then
#   faulted in again.
# And one libFuzzer option: -reload=0. A run has one job, so no other process
# adds to its corpus; reading the corpus folder again every second (thousands
# of files after a while) only cost time. With both, the settings-key target
# ran about two and a half times as many inputs a second on a grown corpus.
export ASAN_OPTIONS="$ASAN_OPTIONS:malloc_context_size=2:quarantine_size_mb=16:allocator_release_to_os_interval_ms=-1"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${fuzz_targets[@]}")
jobs=${FUZZ_JOBS:-2}
[ -x "$dir/fuzz/fuzz_workbook" ] || ./scripts/fuzz-build.sh "$dir"
mkdir -p "$dir/artifacts"
# Artifacts newer than this belong to this run.
stamp="$dir/artifacts/.run-started"
touch "$stamp"

run_one() {
  local target=$1
  local logs="$dir/logs/$target"
  rm -rf "$logs"
  mkdir -p "$logs" "$dir/corpus/$target"
  local options inputs
  options=$(fuzz_options "$target")
  inputs=$(fuzz_inputs "$target")
  # The job writes its log (fuzz-0.log) into the folder it starts in.
  # shellcheck disable=SC2086
  (cd "$logs" && ASAN_OPTIONS="$ASAN_OPTIONS$(fuzz_asan_options "$target")" \
    exec nice -n 10 "$dir/fuzz/fuzz_$target" $fuzz_common_options $options \
    -jobs=1 -reload=0 -max_total_time="$seconds" -artifact_prefix="$dir/artifacts/$target-" \
    "$dir/corpus/$target" $inputs >"$logs/runner.log" 2>&1)
}

pids=()
names=()
status=0
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 5; done
  echo "started $target ($seconds s) at $(date +%T)"
  run_one "$target" &
  pids+=($!)
  names+=("$target")
done
for i in "${!pids[@]}"; do
  target=${names[$i]}
  if ! wait "${pids[$i]}" || grep -qE "ERROR: (libFuzzer|AddressSanitizer|LeakSanitizer)|runtime error|fuzz check failed" \
      "$dir/logs/$target"/*.log; then
    mapfile -t inputs < <(find "$dir/artifacts" -maxdepth 1 -name "$target-*" ! -name "*.replay.log" -newer "$stamp")
    if fuzz_failure_repeats "$dir/fuzz/fuzz_$target" "$target" "${inputs[@]}"; then
      echo "FAILED: $target (see $dir/logs/$target/ and $dir/artifacts/)"
      status=1
    else
      echo "$target: the failing input passed when replayed alone (a stall of the machine?): ${inputs[*]}"
    fi
  fi
done
for target in "${targets[@]}"; do
  runs=$(grep -h "stat::number_of_executed_units" "$dir/logs/$target"/*.log | awk '{print $2}' | tail -n 1)
  echo "$target: ${runs:-?} executions in $seconds s, corpus $(ls "$dir/corpus/$target" | wc -l) inputs"
done
exit $status
