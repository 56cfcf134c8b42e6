#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in a
# normal build and once under AddressSanitizer and UndefinedBehaviorSanitizer.
# The sanitizer build is made with clang and instrumented for libFuzzer too,
# so the fuzz smoke run links its targets from the same objects: the sources
# are compiled twice, not three times.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== format"
./scripts/format-check.sh

echo "== build"
./scripts/build.sh build
echo "== tests"
ctest --test-dir build --output-on-failure --parallel "$jobs" --timeout 300

echo "== build with sanitizers"
./scripts/build.sh build-sanitize -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DVORLITH_SANITIZE=ON -DVORLITH_FUZZ=ON
echo "== tests with sanitizers"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs" --timeout 600

if [ -x scripts/fuzz-smoke.sh ]; then
  echo "== fuzz smoke run"
  FUZZ_BUILD_DIR=build-sanitize ./scripts/fuzz-smoke.sh
fi
echo "== all tests passed"
