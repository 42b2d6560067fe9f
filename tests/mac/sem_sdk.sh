#!/usr/bin/env bash
# scripts/mac.sh without an SDK: it exits 0, says how to get one and that it skipped.
set -euo pipefail
saida=$(env -u QUANDRI_MACOS_SDK bash "$(dirname "$0")/../../scripts/mac.sh")
grep -q 'git clone https://github.com/hexops/xcode-frameworks' <<<"$saida"
grep -q 'QUANDRI_MACOS_SDK=' <<<"$saida"
grep -qx 'mac: skipped' <<<"$saida"
