#!/usr/bin/env bash
# Cross-builds Quandri.app here, for arm64 and x86_64 joined into one universal binary, with clang
# and ld64.lld against the macOS SDK that QUANDRI_MACOS_SDK names: a standard MacOSX*.sdk, or a
# snapshot laid out as Frameworks/, include/ and lib/ (the macOS SDK's headers and text link stubs,
# without libSystem's and libc++'s). Every file of the Mac target is compiled with the project's
# warnings as errors, and every framework symbol must resolve against the SDK's stubs; running the
# app still needs a Mac.
#
#   QUANDRI_MACOS_SDK=/path/to/sdk bash scripts/mac.sh
#
# Optional: QUANDRI_FONTE_DA_MARCA names the kit's brand font file to ship in the bundle,
# QUANDRI_SPARKLE a folder holding Sparkle.framework to link and embed; QUANDRI_MAC_TAREFAS the
# number of compile jobs (4).
#
# It leaves build/mac/Quandri.app and build/mac/testes_conformidade (the conformance suite, to run
# on a Mac). Without an SDK it says how to get one and exits 0, having built nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$(pwd)

sdk=${QUANDRI_MACOS_SDK:-}
if [ -n "$sdk" ] && [ ! -d "$sdk" ]; then
  echo "mac: QUANDRI_MACOS_SDK names \"$sdk\", which is not a folder." >&2
  exit 1
fi
if [ -z "$sdk" ]; then
  cat <<'EOF'
mac: no macOS SDK, so the cross-build is skipped. To run it, bring an SDK onto this machine, e.g.
mac:   git clone https://github.com/hexops/xcode-frameworks /some/place/xcode-frameworks
mac: (or use a MacOSX*.sdk from Xcode), then install the tools and run this again:
mac:   bash scripts/preparar.sh mac
mac:   QUANDRI_MACOS_SDK=/some/place/xcode-frameworks bash scripts/mac.sh
mac: skipped
EOF
  exit 0
fi
sdk=$(cd "$sdk" && pwd)

ferramentas=(clang-19 clang++-19 ld64.lld-19 llvm-lipo-19 llvm-nm-19 llvm-ar-19 llvm-ranlib-19 llvm-otool-19 llvm-install-name-tool-19)
for f in "${ferramentas[@]}"; do
  if ! command -v "$f" >/dev/null; then
    echo "mac: $f is missing; install the cross-build's tools with: bash scripts/preparar.sh mac" >&2
    exit 1
  fi
done
for f in cmake ninja; do
  if ! command -v "$f" >/dev/null; then
    echo "mac: $f is missing; install it with: bash scripts/preparar.sh mac" >&2
    exit 1
  fi
done

saida=${QUANDRI_MAC_SAIDA:-$raiz/build/mac}
mkdir -p "$saida"
gtest=${QUANDRI_GTEST_FONTES:-/usr/src/googletest}
if [ ! -f "$gtest/CMakeLists.txt" ]; then
  echo "mac: GoogleTest's sources are not in $gtest (Debian's googletest package); run: bash scripts/preparar.sh mac" >&2
  exit 1
fi
json=/usr/include/nlohmann/json.hpp
if [ ! -f "$json" ]; then
  echo "mac: nlohmann/json.hpp is not in /usr/include (Debian's nlohmann-json3-dev); run: bash scripts/preparar.sh mac" >&2
  exit 1
fi

# The sysroot the compiler and the linker see. A standard SDK is one already. A snapshot becomes one
# here: its files linked in as usr/include, usr/lib and System/Library/Frameworks, with every stub
# also at the path its install name gives (Versions/A/AppKit.tbd for .../Versions/A/AppKit), which is
# where the linker looks for a framework that another one re-exports. libSystem and libc++ have no
# stubs there: empty ones (their install names, no symbols) keep them among the app's load commands,
# and their symbols are left for the loader to look up, each checked below.
instantaneo=false
if [ -d "$sdk/System/Library/Frameworks" ] && [ -d "$sdk/usr/include" ]; then
  sysroot=$sdk
elif [ -d "$sdk/Frameworks" ] && [ -d "$sdk/include" ] && [ -d "$sdk/lib" ]; then
  instantaneo=true
  sysroot=$saida/sdk
  marca="$sysroot/.feito-de"
  if [ ! -f "$marca" ] || [ "$(cat "$marca")" != "$sdk" ]; then
    echo "mac: making the sysroot view of $sdk in $sysroot"
    rm -rf "$sysroot"
    mkdir -p "$sysroot/usr/lib" "$sysroot/System/Library/Frameworks"
    ln -s "$sdk/include" "$sysroot/usr/include"
    for stub in "$sdk"/lib/*.tbd; do ln -s "$stub" "$sysroot/usr/lib/"; done
    cp -rs "$sdk/Frameworks/." "$sysroot/System/Library/Frameworks/"
    while IFS= read -r -d '' stub; do
      nome=$(sed -n "s/^install-name:[[:space:]]*'\{0,1\}\([^']*\)'\{0,1\}[[:space:]]*$/\1/p" "$stub" | head -n1)
      case "$nome" in
        /System/Library/* | /usr/lib/*)
          destino="$sysroot$nome.tbd"
          if [ ! -e "$destino" ]; then
            mkdir -p "$(dirname "$destino")"
            ln -s "$stub" "$destino"
          fi
          ;;
      esac
    done < <(find "$sdk/Frameworks" "$sdk/lib" -name '*.tbd' -print0)
    for lib in "System:/usr/lib/libSystem.B.dylib" "c++:/usr/lib/libc++.1.dylib"; do
      nome=${lib%%:*}
      caminho=${lib#*:}
      cat >"$sysroot/usr/lib/lib$nome.tbd" <<EOF
--- !tapi-tbd
tbd-version:     4
targets:         [ x86_64-macos, arm64-macos ]
install-name:    '$caminho'
current-version: 1
compatibility-version: 1
...
EOF
      ln -sf "lib$nome.tbd" "$sysroot/usr/lib/$(basename "$caminho" .dylib).tbd"
    done
    echo "$sdk" >"$marca"
  fi
else
  echo "mac: $sdk is neither a MacOSX*.sdk (System/Library/Frameworks, usr/include) nor an SDK snapshot (Frameworks/, include/, lib/)" >&2
  exit 1
fi

# nlohmann's headers alone, so that the build machine's /usr/include stays out of the Mac's include path.
mkdir -p "$saida/terceiros"
ln -sfn /usr/include/nlohmann "$saida/terceiros/nlohmann"

arquiteturas=(arm64 x86_64)
for arq in "${arquiteturas[@]}"; do
  pasta=$saida/$arq
  mkdir -p "$pasta"
  rm -f "$pasta/CMakeCache.txt"
  ligacao=""
  if $instantaneo; then
    ligacao="-Wl,-undefined,dynamic_lookup"
  fi
  # The toolchain: clang for the Mac at the deployment target, libc++'s headers from the SDK
  # (never the build machine's), the SDK's headers as system headers.
  cat >"$pasta/toolchain.cmake" <<EOF
set(CMAKE_SYSTEM_NAME Darwin)
set(CMAKE_SYSTEM_PROCESSOR $arq)
set(CMAKE_OSX_ARCHITECTURES $arq)
set(CMAKE_OSX_DEPLOYMENT_TARGET 14.0)
set(CMAKE_OSX_SYSROOT "$sysroot")
foreach(linguagem C CXX OBJCXX)
  set(CMAKE_\${linguagem}_COMPILER_TARGET $arq-apple-macos14.0)
endforeach()
set(CMAKE_C_COMPILER $(command -v clang-19))
set(CMAKE_CXX_COMPILER $(command -v clang++-19))
set(CMAKE_OBJCXX_COMPILER $(command -v clang++-19))
set(CMAKE_AR $(command -v llvm-ar-19))
set(CMAKE_RANLIB $(command -v llvm-ranlib-19))
set(CMAKE_INSTALL_NAME_TOOL $(command -v llvm-install-name-tool-19))
set(CMAKE_CXX_FLAGS_INIT "-nostdinc++ -isystem $sysroot/usr/include/c++/v1")
set(CMAKE_OBJCXX_FLAGS_INIT "-nostdinc++ -isystem $sysroot/usr/include/c++/v1")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld $ligacao")
set(CMAKE_FIND_ROOT_PATH "$sysroot")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
EOF
  echo "mac: building for $arq in $pasta"
  cmake -S "$raiz" -B "$pasta" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$pasta/toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DQUANDRI_AVISOS_SAO_ERROS=ON -DQUANDRI_BENCH=OFF \
    -DQUANDRI_GTEST_FONTES="$gtest" -DQUANDRI_JSON_CABECALHOS="$saida/terceiros" \
    -DQUANDRI_FONTE_DA_MARCA="${QUANDRI_FONTE_DA_MARCA:-}" -DQUANDRI_SPARKLE="${QUANDRI_SPARKLE:-}" >"$pasta/configuracao.log" ||
    { cat "$pasta/configuracao.log" >&2; exit 1; }
  cmake --build "$pasta" -j "${QUANDRI_MAC_TAREFAS:-4}" --target Quandri testes_conformidade -- -k 0
done

# The flags catch what they must: a misspelt selector, a wrong argument type, a call too new.
bash "$raiz/scripts/mac/sondas.sh" "$saida/arm64/compile_commands.json"

# What the linker left for the loader to find must be libSystem's or libc++'s (their stubs are not in
# a snapshot); anything else is a symbol no framework exports, a misspelt name or a missing framework.
bash "$raiz/scripts/mac/simbolos.sh" "$sysroot/usr/include" "$saida/arm64/Plataforma/Mac/LinkStubs" "$saida"/arm64/Aplicativo/Quandri.app/Contents/MacOS/Quandri \
  "$saida"/x86_64/Aplicativo/Quandri.app/Contents/MacOS/Quandri \
  "$saida"/arm64/tests/conformidade/testes_conformidade "$saida"/x86_64/tests/conformidade/testes_conformidade

# One bundle, its executable universal.
app=$saida/Quandri.app
rm -rf "$app"
cp -R "$saida/arm64/Aplicativo/Quandri.app" "$app"
llvm-lipo-19 -create "$saida"/arm64/Aplicativo/Quandri.app/Contents/MacOS/Quandri \
  "$saida"/x86_64/Aplicativo/Quandri.app/Contents/MacOS/Quandri -output "$app/Contents/MacOS/Quandri"
llvm-lipo-19 -create "$saida"/arm64/tests/conformidade/testes_conformidade \
  "$saida"/x86_64/tests/conformidade/testes_conformidade -output "$saida/testes_conformidade"

# The frameworks the app's load commands must name, as a build on a Mac would.
carregados=$(llvm-otool-19 -L "$app/Contents/MacOS/Quandri")
for framework in AppKit ApplicationServices CoreGraphics Carbon Foundation ScreenCaptureKit ServiceManagement; do
  if ! grep -q "/$framework.framework/" <<<"$carregados"; then
    echo "mac: Quandri does not load $framework:" >&2
    echo "$carregados" >&2
    exit 1
  fi
done

if command -v codesign >/dev/null; then
  codesign --force --sign - --options runtime --entitlements "$raiz/Aplicativo/Quandri.entitlements" "$app"
  codesign --force --sign - "$saida/testes_conformidade"
else
  echo "mac: no codesign here; the arm64 slices carry the linker's ad-hoc signature"
fi
echo "mac: built $app ($(llvm-lipo-19 -archs "$app/Contents/MacOS/Quandri")) and $saida/testes_conformidade"
