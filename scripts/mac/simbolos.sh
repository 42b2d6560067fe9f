#!/usr/bin/env bash
# Checks what the linker left undefined in Mach-O programs linked against an SDK snapshot that has
# no link stubs for libSystem and libc++: every symbol still undefined ("dynamically looked up")
# must be one of theirs, or the program would fail to load on a Mac. Everything a framework
# exports resolved already against the framework's stub, so what is left and belongs to neither
# (an Objective-C class a framework does not export, a function of a framework not linked, a
# function of ours declared and never defined) is reported, and the check fails.
#
#   simbolos.sh <the SDK's usr/include> <our link stubs in use> <program>...
#
# Our own link stubs (Plataforma/Mac/LinkStubs/, for frameworks the SDK lacks) must list exactly
# what the programs take from them: a symbol listed there and used by none is reported too.
#
# Which library a name belongs to:
#   libc++   the C++ standard library's mangled names (namespace std, the ABI's type information,
#            operator new and delete, __cxa_*, the personality routine);
#   libSystem  the unwinder, the stack protector, blocks, dispatch, os_log and pthreads by prefix;
#            other plain C names when a header of the SDK's usr/include declares them (outside
#            libc++'s own headers and outside the headers of the other libraries kept there, which
#            are separate dylibs: zlib, sqlite, libxml2, curl, ncurses, iconv, ...).
set -euo pipefail
if [ $# -lt 3 ]; then
  echo "usage: simbolos.sh <the SDK's usr/include> <our link stubs in use> <program>..." >&2
  exit 2
fi
inclusoes=$1
esbocos=$2
shift 2

libcxx='^__Z(N|NK|T[IVST]N?)?St|^__ZT[IVS]N10__cxxabiv1|^__Z(nw|na|dl|da)[mPvjRS]|^___cxa_|^___gxx_personality_v0$|^___dynamic_cast$'
libsystem='^__Unwind_|^___stack_chk_(guard|fail)$|^___bzero$|^__NSConcrete(Global|Stack|Malloc)Block$|^__Block_|^__?(dispatch|os_log|os_signpost|os_activity|os_unfair_lock|pthread)_'
# Headers in the SDK's usr/include that belong to libraries other than libSystem.
outras='^(c\+\+|libxml2|libxslt|libexslt|curl|editline|readline|apr-1|pcap|cups|krb5|gssapi|kerberosv5|sasl|net-snmp|ffi|AppleArchive|EndpointSecurity|Spatial|tidy|xar|libDER|bsm)/|^(zlib|zconf|sqlite3|sqlite3ext|bzlib|iconv|libcharset|localcharset|ncurses|ncurses_dll|curses|term|termcap|unctrl|form|menu|panel|expat|expat_external|lzma|pcap|pcap-bpf|pcap-namedb|ldap|lber|ldap_cdefs|ldap_features|ldap_schema|ldap_utf8|slapi-plugin|tcl|tclDecls|tclPlatDecls|tk|tkDecls|tkPlatDecls|pam_appl|libexslt|ucl|ucl_arraylist|ucl_cstring)\.h$'

trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT

falhou=0
: >"$trabalho/dos-esbocos"
for programa in "$@"; do
  llvm-nm-19 -m -u "$programa" | sed -n 's/.* external \([^ ]*\) (from \([^)]*\))$/\2 \1/p' >>"$trabalho/dos-esbocos"
  llvm-nm-19 -m -u "$programa" | sed -n 's/.* external \([^ ]*\) (dynamically looked up)$/\1/p' | sort -u >"$trabalho/soltos"
  grep -E "$libcxx" "$trabalho/soltos" >"$trabalho/c++" || true
  grep -E "$libsystem" "$trabalho/soltos" >"$trabalho/System" || true
  # Plain C names left: the ones a libSystem header of the SDK declares. A variant's suffix
  # (stat$INODE64) is the header's own renaming of the declared name.
  grep -vxF -f "$trabalho/c++" -f "$trabalho/System" "$trabalho/soltos" |
    grep -E '^_[A-Za-z_][A-Za-z0-9_]*(\$[A-Za-z0-9_]+)*$' >"$trabalho/c" || true
  if [ -s "$trabalho/c" ]; then
    sed 's/^_//; s/\$.*//' "$trabalho/c" | sort -u >"$trabalho/nomes"
    (cd "$inclusoes" && find -L . -name '*.h' -type f | sed 's|^\./||' | grep -Ev "$outras" |
      xargs grep -ohwF -f "$trabalho/nomes" 2>/dev/null || true) | sort -u >"$trabalho/declarados"
    while IFS= read -r simbolo; do
      nome=${simbolo#_}
      if grep -qxF "${nome%%\$*}" "$trabalho/declarados"; then echo "$simbolo"; fi
    done <"$trabalho/c" >>"$trabalho/System"
  fi
  grep -vxF -f "$trabalho/c++" -f "$trabalho/System" "$trabalho/soltos" >"$trabalho/fora" || true
  # -f with an empty file matches nothing; with both empty every line is left.
  if [ ! -s "$trabalho/c++" ] && [ ! -s "$trabalho/System" ]; then cp "$trabalho/soltos" "$trabalho/fora"; fi

  echo "simbolos: $programa: $(wc -l <"$trabalho/soltos") left for the loader," \
    "$(wc -l <"$trabalho/c++") of libc++, $(sort -u "$trabalho/System" | wc -l) of libSystem"
  if [ -s "$trabalho/fora" ]; then
    falhou=1
    echo "simbolos: $programa: these are neither libSystem's nor libc++'s, and no linked framework exports them:" >&2
    sed 's/^/simbolos:   /' "$trabalho/fora" >&2
    if grep -qE '^_OBJC_(CLASS|METACLASS)_\$_(SC|SM|SPU|SU)[A-Z]|^_(SC|SM|SPU|SU)[A-Z]' "$trabalho/fora"; then
      echo "simbolos: ScreenCaptureKit, ServiceManagement and Sparkle come from our own stubs when the SDK lacks them: list what the adapter uses in Plataforma/Mac/LinkStubs/<framework>.tbd" >&2
    fi
  fi
done

# Our stubs in use: what each lists and no program takes from it.
for esboco in "$esbocos"/*.framework/*.tbd; do
  [ -e "$esboco" ] || continue
  framework=$(basename "$esboco" .tbd)
  python3 - "$esboco" <<'PY' | sort -u >"$trabalho/listados"
import re, sys
texto = open(sys.argv[1]).read()
for tipo, nomes in re.findall(r"(objc-classes|symbols):\s*\[([^\]]*)\]", texto):
    for nome in re.split(r"[\s,]+", nomes.strip()):
        nome = nome.strip("'")
        if nome:
            print("_OBJC_CLASS_$_" + nome if tipo == "objc-classes" else nome)
PY
  awk -v f="$framework" '$1 == f { print $2 }' "$trabalho/dos-esbocos" | sort -u >"$trabalho/usados"
  if [ -s "$trabalho/listados" ] && comm -23 "$trabalho/listados" "$trabalho/usados" | grep -q .; then
    falhou=1
    echo "simbolos: Plataforma/Mac/LinkStubs/$framework.tbd lists what no program uses; take it out:" >&2
    comm -23 "$trabalho/listados" "$trabalho/usados" | sed 's/^/simbolos:   /' >&2
  else
    echo "simbolos: our stub of $framework lists $(wc -l <"$trabalho/listados") symbols, all of them used"
  fi
done
if [ $falhou -ne 0 ]; then
  echo "simbolos: an undefined symbol is a misspelt name, a class or function newer than the SDK, a framework not linked, or a declaration of ours without a definition" >&2
  exit 1
fi
