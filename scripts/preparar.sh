#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running the simulator need.
# Only missing packages are installed; a second run installs nothing.
set -euo pipefail

pacotes=(
  cmake ninja-build g++ pkg-config        # the build
  clang libclang-rt-14-dev clang-format    # the fuzz preset and the formatting check
  googletest libgtest-dev libgmock-dev     # the tests
  libbenchmark-dev                         # bench/
  libplist-dev                             # property lists of the simulated Mac's storage
  libcairo2-dev libpango1.0-dev            # drawing and text measurement in the simulation
  libpoppler-glib-dev                      # PDF images rendered into cairo
  fonts-dejavu-core                        # a font for pango to measure and draw with
)

faltando=()
for p in "${pacotes[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    faltando+=("$p")
  fi
done

if [ ${#faltando[@]} -eq 0 ]; then
  echo "preparar: every package is already installed"
  exit 0
fi

como_root=()
if [ "$(id -u)" -ne 0 ]; then como_root=(sudo); fi

echo "preparar: installing ${faltando[*]}"
"${como_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${como_root[@]}" apt-get install -y -qq --no-install-recommends "${faltando[@]}"
