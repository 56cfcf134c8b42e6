#!/usr/bin/env bash
# Fails when a C++ source or header of the repository is not formatted as
# .clang-format says (clang-format -i on a file mends it).
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run -Werror "${files[@]}"
echo "format check: ${#files[@]} files formatted as .clang-format says"
