#!/usr/bin/env bash
# Shows that the Mac target's flags catch what they must: each probe of tests/mac/sondas/ is
# compiled exactly as the Mac adapter's own files are (the command of a Plataforma/Mac file in the
# cross-build's compile_commands.json), and must fail with the message its first line names
# ("// espera: <regex>"), or compile when that line says "-".
#
#   sondas.sh <the cross-build's compile_commands.json>
#
# Exits 77 (skipped) when there is no such file: the cross-build has not run on this machine.
set -euo pipefail
cd "$(dirname "$0")/../.."
comandos=$1
if [ ! -f "$comandos" ]; then
  echo "sondas: no cross-build here ($comandos); run scripts/mac.sh with an SDK first. Skipped."
  exit 77
fi
modelo=$(python3 - "$comandos" <<'PY'
import json, sys
for entrada in json.load(open(sys.argv[1])):
    if "/Plataforma/Mac/" in entrada["file"] and entrada["file"].endswith(".mm"):
        print(entrada["command"])
        break
PY
)
if [ -z "$modelo" ]; then
  echo "sondas: no Plataforma/Mac file in $comandos" >&2
  exit 1
fi
saida=$(mktemp -d)
trap 'rm -rf "$saida"' EXIT
falhas=0
for sonda in tests/mac/sondas/*.mm; do
  espera=$(sed -n '1s|^// espera: ||p' "$sonda")
  comando=$(sed -E "s| -o [^ ]+| -o $saida/sonda.o|; s| -c [^ ]+| -c $(pwd)/$sonda|; s| -MD -MT [^ ]+ -MF [^ ]+||" <<<"$modelo")
  if (cd "$(dirname "$comandos")" && eval "$comando") >"$saida/mensagens" 2>&1; then
    if [ "$espera" != "-" ]; then
      echo "sondas: $sonda compiled, but must fail with: $espera" >&2
      falhas=1
    fi
  elif [ "$espera" = "-" ] || ! grep -qE "error: .*($espera)" "$saida/mensagens"; then
    echo "sondas: $sonda failed other than with \"$espera\":" >&2
    cat "$saida/mensagens" >&2
    falhas=1
  fi
done
if [ $falhas -eq 0 ]; then
  echo "sondas: $(ls tests/mac/sondas/*.mm | wc -l) probes: the Mac's flags break the build on each fault, and a correct file compiles"
fi
exit $falhas
