#!/usr/bin/env bash
# Installs the Debian packages a job needs, by name and only those missing (a second run installs
# nothing), and checks that CMake is new enough for the presets.
#   preparar.sh simulador   what building and running the desktop simulator needs
#   preparar.sh testes      that, plus the tests, the formatting check and the fuzz targets' clang
#   preparar.sh mac         the cross-build of Quandri.app (scripts/mac.sh; the SDK is brought apart)
#   preparar.sh tudo        everything: also the benchmarks (the default)
set -euo pipefail

simulador=(
  cmake ninja-build g++ pkg-config   # the build
  libplist-dev                       # property lists of the simulated Mac's storage
  nlohmann-json3-dev                 # JSON: the header lines of crash reports
  libcairo2-dev libpango1.0-dev      # drawing and text measurement in the simulation
  libpoppler-glib-dev                # PDF images rendered into cairo
  librsvg2-dev                       # SVG images read and rendered into cairo
  libfontconfig-dev                  # font files an app registers, read in the simulation
  fonts-dejavu-core                  # a font for pango to measure and draw with
  fonts-dejavu-extra                 # its condensed faces, for the heavy condensed system font
  libx11-dev                         # the window mode's X11 window
)
testes=(
  googletest libgtest-dev libgmock-dev   # the tests
  clang-format                           # the formatting check
  clang libclang-rt-14-dev               # the fuzz preset, which the test command runs briefly
  xvfb libxtst-dev                       # the window mode's tests: a virtual X server, synthetic events
)
mac=(
  cmake ninja-build                  # the build
  clang-19 lld-19 llvm-19            # the compiler for the Mac, ld64.lld, llvm-lipo, llvm-nm, llvm-otool
  googletest                         # GoogleTest's sources, built for the Mac's conformance suite
  nlohmann-json3-dev                 # JSON, header-only: the kit's crash reports
)
extras=(
  libbenchmark-dev               # bench/
)

# The presets' file format needs this version.
cmake_minimo=3.25
# How long to wait for another package installation (a fresh machine's unattended upgrades).
espera_maxima=900

case "${1:-tudo}" in
  simulador) pacotes=("${simulador[@]}") ;;
  testes) pacotes=("${simulador[@]}" "${testes[@]}") ;;
  mac) pacotes=("${mac[@]}") ;;
  tudo) pacotes=("${simulador[@]}" "${testes[@]}" "${extras[@]}") ;;
  *)
    echo "preparar: unknown job \"$1\"; expected simulador, testes, mac or tudo" >&2
    exit 2
    ;;
esac

checar_cmake() {
  local versao
  versao=$(cmake --version 2>/dev/null | sed -n '1s/^cmake version \([0-9][0-9.]*\).*/\1/p')
  if [ -z "$versao" ]; then
    echo "preparar: cmake is not installed or does not run" >&2
    return 1
  fi
  if [ "$(printf '%s\n%s\n' "$cmake_minimo" "$versao" | sort -V | head -n1)" != "$cmake_minimo" ]; then
    echo "preparar: CMake $versao is older than $cmake_minimo, which the build presets need." >&2
    echo "preparar: install a newer one, for example from your distribution's backports," >&2
    echo "preparar: with \"pip install --user cmake\", or from https://cmake.org/download/," >&2
    echo "preparar: and put it first on PATH; then run this again." >&2
    return 1
  fi
}

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
  echo "preparar: this script installs Debian packages, and this system has no apt-get." >&2
  echo "preparar: install these (or your system's equivalents) yourself: ${pacotes[*]}" >&2
  checar_cmake
  exit 0
fi

faltando=()
for p in "${pacotes[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    faltando+=("$p")
  fi
done

if [ ${#faltando[@]} -eq 0 ]; then
  echo "preparar: every package is already installed"
  checar_cmake
  exit 0
fi

como_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "preparar: these packages are missing, and installing them needs root (or sudo): ${faltando[*]}" >&2
    exit 1
  fi
  como_root=(sudo)
fi

# Runs an apt-get command; while another installation holds the package lock, says so and waits
# for it, up to espera_maxima seconds in all.
erros=$(mktemp)
trap 'rm -f "$erros"' EXIT
com_espera() {
  local inicio quem
  inicio=$(date +%s)
  while true; do
    if "${como_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>"$erros"; then
      cat "$erros" >&2
      return 0
    fi
    if ! grep -qE 'Could not get lock|Unable to acquire the dpkg frontend lock|Unable to lock' "$erros"; then
      cat "$erros" >&2
      return 1
    fi
    if [ $(($(date +%s) - inicio)) -ge $espera_maxima ]; then
      cat "$erros" >&2
      echo "preparar: another package installation still holds the lock after $((espera_maxima / 60)) minutes; run this again when it is done" >&2
      return 1
    fi
    quem=$(grep -oE 'held by process [0-9]+( \([^)]*\))?' "$erros" | head -n1 || true)
    echo "preparar: another package installation is running${quem:+ ($quem)}; waiting for it to finish..." >&2
    sleep 5
  done
}

echo "preparar: installing ${faltando[*]}"
com_espera update -qq
com_espera install -y -qq --no-install-recommends "${faltando[@]}"
checar_cmake
