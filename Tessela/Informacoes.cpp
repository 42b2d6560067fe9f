/*
 * Gathers the app's and the Mac's facts for a report from the bundle's Info.plist, the process
 * information and sysctl. doApp runs the lookups afresh on each call and keeps no state; a lookup
 * that fails yields a substitute text, so no field depends on another having worked.
 */
#include "Tessela/Informacoes.h"

#include <cstdint>
#include <vector>

#include "Plataforma/Platform.h"
#include "Plataforma/SystemCalls.h"

namespace tessela {

using namespace plataforma;

namespace {

// A missing key and a value of another type both give nullopt, which doApp turns into "?".
std::optional<std::string> textoDoInfo(std::string_view chave) {
    auto valor = mainBundle().objectForInfoDictionaryKey(chave);
    if (!valor || !valor->text()) return std::nullopt;
    return *valor->text();
}

std::string nomeDoApp() {
    // The display name when the key is there, else the bundle name; a value that is no text gives
    // the process's name.
    auto valor = mainBundle().objectForInfoDictionaryKey("CFBundleDisplayName");
    if (!valor) valor = mainBundle().objectForInfoDictionaryKey("CFBundleName");
    if (valor && valor->text()) return *valor->text();
    return processInfo().processName();
}

}  // namespace

std::optional<std::string> Informacoes::sysctl(const std::string& nome) {
    auto& chamadas = systemCalls();
    std::size_t tamanho = 0;
    // The first call passes no buffer and only asks for the size; the second fills a buffer of
    // that size.
    if (chamadas.sysctlbyname(nome.c_str(), nullptr, &tamanho) != 0 || tamanho == 0) return std::nullopt;
    std::vector<char> buffer(tamanho, 0);
    if (chamadas.sysctlbyname(nome.c_str(), buffer.data(), &tamanho) != 0) return std::nullopt;
    std::string texto(buffer.data(), buffer.size());
    // The system counts the terminating NUL: "Mac14,2" arrives as 8 bytes and is cut to 7
    // characters. Without a NUL, find gives npos and the whole text stays.
    return texto.substr(0, texto.find('\0'));
}

std::string processador() {
    std::int32_t traduzido = 0;
    std::size_t tamanho = sizeof traduzido;
    // The call fails on a system that doesn't know this name, and that counts as not translated.
    // The variable is 32 bits wide because the kernel writes an int here.
    if (systemCalls().sysctlbyname("sysctl.proc_translated", &traduzido, &tamanho) == 0 && traduzido == 1)
        return "Apple Silicon (Rosetta)";
    return "Intel";
}

Informacoes Informacoes::doApp() {
    auto sistema = processInfo().operatingSystemVersion();
    auto idiomas = mainBundle().preferredLocalizations();
    return {
        .nome = nomeDoApp(),
        .versao = textoDoInfo("CFBundleShortVersionString").value_or("?"),
        .compilacao = textoDoInfo("CFBundleVersion").value_or("?"),
        .macOS = std::to_string(sistema.majorVersion) + "." + std::to_string(sistema.minorVersion) + "." +
                 std::to_string(sistema.patchVersion),
        .modelo = sysctl("hw.model").value_or("?"),
        .processador = tessela::processador(),
        .idioma = idiomas.empty() ? "?" : idiomas.front(),
    };
}

}  // namespace tessela
