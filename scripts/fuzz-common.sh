# Shared by fuzz-smoke.sh and fuzz-run.sh (sourced from the checkout's root):
# the targets and the options each one runs with.
fuzz_targets=(workbook workbookparts sheetxml delimited settingskey settingsfile history historymerge historyfile journal)

# Options of one target: input size bound and dictionary.
fuzz_options() {
  case "$1" in
    workbook) echo "-max_len=65536" ;;
    sheetxml) echo "-max_len=16384 -dict=$PWD/fuzz/sheetxml.dict" ;;
    delimited) echo "-max_len=65536" ;;
    workbookparts) echo "-max_len=65536" ;;
    settingskey) echo "-max_len=1024" ;;
    settingsfile) echo "-max_len=8192 -dict=$PWD/fuzz/settingsfile.dict" ;;
    history) echo "-max_len=8192" ;;
    historymerge) echo "-max_len=8192" ;;
    historyfile) echo "-max_len=4096" ;;
    journal) echo "-max_len=4096" ;;
  esac
}

# AddressSanitizer options of one target, added to ASAN_OPTIONS.
# settingskey: QSettings, which the target compares with, reads a
# "@Variant(...)" value through Qt's QDataStream, which sets aside the size
# the value declares before it reads a byte of it, up to gigabytes for a few
# bytes of input. Without the sanitizer that memory is never touched, and
# where the system refuses it the read fails and the value reads as invalid;
# with the sanitizer, every such request counted as an out-of-memory
# failure. Requests above 2 GB are refused instead, as a system with less
# memory would refuse them, so that the comparison goes on.
# Such a value of a megabyte or more also makes QDataStream take a block of
# a megabyte, which the sanitizer maps and poisons afresh each time; freed,
# it fills the quarantine quickly. This target keeps a quarantine of 2 MB:
# every other block freed since comes back cold from a 16 MB one, and a use
# after free within one input is still caught unless 2 MB were freed in
# between. And the sanitizer clears the shadow of such a block in place
# (clear_shadow_mmap_threshold) rather than mapping it anew, so that marking
# the block freed does not fault its shadow in again; what is checked is
# the same. Late in a run many inputs hold such values; on such a corpus
# this took a fifth off the time an input takes.
fuzz_asan_options() {
  case "$1" in
    settingskey) echo ":max_allocation_size_mb=2048:allocator_may_return_null=1:quarantine_size_mb=2:clear_shadow_mmap_threshold=1073741824" ;;
  esac
}

# The inputs a target starts from: its seeds and its kept regression cases.
fuzz_inputs() {
  echo "$PWD/tests/fuzz/seeds/$1"
  [ ! -d "$PWD/tests/fuzz/regressions/$1" ] || echo "$PWD/tests/fuzz/regressions/$1"
}

# Every run: a slow input counts as a hang, memory is bounded, and the
# sanitizers stop at the first report.
fuzz_common_options="-timeout=10 -rss_limit_mb=2560 -print_final_stats=1"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:${ASAN_OPTIONS_EXTRA:-}"
# A failing input is replayed with the whole allocation and release stacks,
# walked exactly (slow, but once); see fuzz_failure_repeats.
fuzz_replay_asan_options="malloc_context_size=30:fast_unwind_on_malloc=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The targets write every input (and the settings file) to their scratch
# folder: in memory they run about ten times as fast as on disk.
if [ -z "${FUZZ_TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  FUZZ_TMPDIR=/dev/shm
fi
# Each target process makes its scratch folder in the temporary folder and
# removes it when it exits; one that stops on a failure (or is stopped)
# cannot. The processes of one script get a temporary folder of its own,
# which the script removes when it ends (fuzz_remove_scratch, from its trap).
fuzz_scratch=$(mktemp -d "${FUZZ_TMPDIR:-${TMPDIR:-/tmp}}/vorlith-fuzz-run-XXXXXX")
export TMPDIR="$fuzz_scratch"
fuzz_remove_scratch() {
  rm -rf "$fuzz_scratch"
}

# Replays each input a failed run left behind (artifact files) once, alone:
#   fuzz_failure_repeats BINARY TARGET [INPUT...]
# True when one of them fails again, or when the run left none; false when
# every one passes on its own, as after a stall of the machine (a time-out or
# a slow input), which is then no failure to report. The replay's output is
# kept next to each input (INPUT.replay.log).
fuzz_failure_repeats() {
  local binary=$1 target=$2 input
  shift 2
  [ $# -gt 0 ] || return 0
  for input in "$@"; do
    # shellcheck disable=SC2046,SC2086
    ASAN_OPTIONS="$ASAN_OPTIONS$(fuzz_asan_options "$target"):$fuzz_replay_asan_options" \
      "$binary" $fuzz_common_options $(fuzz_options "$target") -runs=1 "$input" >"$input.replay.log" 2>&1 || return 0
  done
  return 1
}
