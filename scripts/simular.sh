#!/usr/bin/env bash
# The main job: set-up, build, and run quandri-sim, the real app on the simulated Mac.
# Arguments go to quandri-sim (--window, --interactive, --home DIR, --pictures DIR, --fresh, --help);
# --window opens the live desktop on $DISPLAY, and says so when there is none.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/preparar.sh simulador >&2
cmake --preset simulador >/dev/null
cmake --build --preset simulador --target quandri-sim >&2
exec build/simulador/Simulador/quandri-sim "$@"
