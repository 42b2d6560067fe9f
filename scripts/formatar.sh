#!/usr/bin/env bash
# clang-format over every C++ and Objective-C++ file of the project; with --check, only reports what would change.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t arquivos < <(git ls-files '*.h' '*.cpp' '*.mm')
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run -Werror "${arquivos[@]}"
else
  clang-format -i "${arquivos[@]}"
fi
