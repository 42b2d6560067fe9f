#!/usr/bin/env bash
# The one test command: set-up, configure, build and every test, under the sanitizer preset.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/preparar.sh testes
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
# The fuzz targets, built and run for a few seconds each (skipped, saying so, without clang).
bash scripts/fuzzar.sh
