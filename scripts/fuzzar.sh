#!/usr/bin/env bash
# Builds every fuzz target with the fuzz preset (clang) and runs each for a few seconds on a copy
# of its corpus in a temporary folder, so a run never writes into the repository. Without clang
# and its libFuzzer it says so and does nothing.
#   fuzzar.sh [SECONDS]   seconds each target runs (3 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$(pwd)

segundos=${1:-3}
if ! [[ "$segundos" =~ ^[1-9][0-9]*$ ]]; then
  echo "fuzzar: expected a whole number of seconds, 1 or more, not \"$segundos\"" >&2
  exit 2
fi

temporaria=$(mktemp -d)
trap 'rm -rf "$temporaria"' EXIT

# A program with libFuzzer's entry point must build: clang alone is not enough without its runtime.
if ! command -v clang++ >/dev/null ||
  ! echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
  clang++ -x c++ -fsanitize=fuzzer,address,undefined - -o "$temporaria/sonda" 2>/dev/null; then
  echo "fuzzar: skipped: clang++ with libFuzzer is missing (bash scripts/preparar.sh testes installs it)"
  exit 0
fi

alvos=()
for fonte in fuzz/*_fuzz.cpp; do
  alvos+=("$(basename "$fonte" .cpp)")
done

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${alvos[@]}"

falhas=0
for alvo in "${alvos[@]}"; do
  pasta="$temporaria/$alvo"
  mkdir -p "$pasta/corpus"
  if [ -d "fuzz/corpus/${alvo%_fuzz}" ]; then
    cp -R "fuzz/corpus/${alvo%_fuzz}/." "$pasta/corpus/"
  fi
  # A single input that takes 20 s is a hang; what libFuzzer finds goes beside the copy.
  if (cd "$pasta" && "$raiz/build/fuzz/fuzz/$alvo" corpus -max_total_time="$segundos" -timeout=20 \
    -artifact_prefix="$pasta/" >"$pasta/saida.txt" 2>&1); then
    echo "fuzzar: $alvo: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$pasta/saida.txt" || echo 'done')"
  else
    falhas=$((falhas + 1))
    guardada=$(mktemp -d "${TMPDIR:-/tmp}/quandri-fuzz-$alvo.XXXXXX")
    cp -R "$pasta/." "$guardada/"
    tail -n 40 "$pasta/saida.txt" >&2
    echo "fuzzar: $alvo failed; its output and the input that broke it are in $guardada" >&2
  fi
done
[ "$falhas" -eq 0 ]
