/*
 * Hides and restores system icons by rewriting the preference that shows each one. For a name,
 * esconder reads the current value with ler, puts it in the record and then writes the hiding
 * value with gravar; devolver walks the record, writes the earlier values back and erases the
 * entries. lugar tells ler and gravar where a setting lives. The record alone decides what counts
 * as hidden: esconder skips names already in it, and devolver touches no others.
 */
#include "Velarim/IconesDoSistema.h"

#include <algorithm>
#include <cmath>

#include "Plataforma/Platform.h"
#include "Velarim/CentralDeControle.h"
#include "Velarim/Diario.h"
#include "VelarimCore/AjusteDoSistema.h"
#include "VelarimCore/SistemaControlavel.h"

namespace velarim::IconesDoSistema {

using plataforma::PreferencesHost;
using plataforma::PreferencesUser;
using plataforma::PropertyList;

namespace {

constexpr auto chaveDoRegistro = "sistemaEscondido";
constexpr auto teclado = "teclado";

// Replaces the whole stored dictionary, so callers pass the full record and not just the entry
// that changed.
void guardar(const std::map<std::string, long>& registro) {
    PropertyList::Dictionary guardado;
    for (const auto& [nome, anterior] : registro) guardado[nome] = PropertyList(anterior);
    plataforma::standardUserDefaults().setObject(chaveDoRegistro, PropertyList(std::move(guardado)));
}

}  // namespace

std::map<std::string, long> escondidos() {
    std::map<std::string, long> lista;
    auto guardado = plataforma::standardUserDefaults().dictionaryForKey(chaveDoRegistro);
    if (!guardado) return lista;
    for (const auto& [nome, valor] : *guardado) {
        // An entry of another kind was not written by this app; it cannot be restored.
        if (auto anterior = valor.integer()) lista.emplace(nome, static_cast<long>(*anterior));
    }
    return lista;
}

std::optional<Lugar> lugar(const std::string& nome) {
    for (const auto& icone : Barra::sistemaControlavel) {
        if (icone.nome != nome) continue;
        // An entry without a key of its own is kept in the text input menu's domain, for any host;
        // the others are settings of the current host only.
        if (!icone.chave) return Lugar{"com.apple.TextInputMenu", "visible", PreferencesHost::anyHost};
        return Lugar{"com.apple.controlcenter", *icone.chave, PreferencesHost::currentHost};
    }
    return std::nullopt;
}

std::optional<std::int64_t> ler(const std::string& nome) {
    auto onde = lugar(nome);
    if (!onde) return std::nullopt;
    auto valor = plataforma::preferences().copyValue(onde->chave, onde->dominio, PreferencesUser::currentUser,
                                                     onde->host);
    if (!valor) return std::nullopt;
    if (auto sim = valor->boolean()) return *sim ? 1 : 0;
    // Integers as integers: through a double, flags in high bits would be rounded away.
    if (auto inteiro = valor->integer()) return *inteiro;
    // A real only within the integers' range, where the conversion is defined.
    if (auto real = valor->real(); real && std::isfinite(*real) && std::fabs(*real) < 0x1p63)
        return static_cast<std::int64_t>(*real);
    // A value of another kind, such as text, reads the same as a missing one.
    return std::nullopt;
}

void gravar(const std::string& nome, std::optional<std::int64_t> valor) {
    auto onde = lugar(nome);
    if (!onde) return;
    std::optional<PropertyList> guardado;
    if (valor)
        guardado = nome == teclado ? PropertyList(*valor != 0) : PropertyList(static_cast<long>(*valor));
    auto& preferencias = plataforma::preferences();
    preferencias.setValue(onde->chave, guardado, onde->dominio, PreferencesUser::currentUser, onde->host);
    // Flushes the change to the preferences store, so that other processes can read it.
    preferencias.synchronize(onde->dominio, PreferencesUser::currentUser, onde->host);
    CentralDeControle::reconectarSePreciso();
}

std::vector<std::string> esconder(const std::vector<std::string>& nomes) {
    auto registro = escondidos();
    std::vector<std::string> agora, recusados;
    // A name listed twice is hidden once: the first pass puts it in registro and the second skips
    // it.
    for (const auto& nome : nomes) {
        // Hidden already: the earlier value on record is the one from before the first change.
        if (registro.contains(nome)) continue;
        if (!lugar(nome)) {
            recusados.push_back(nome + "(fora do mapa)");
            continue;
        }
        auto atual = ler(nome);
        std::int64_t novo = 0, original = 0;
        if (nome == teclado) {
            // A keyboard menu already off is left out of the record, or devolver would later treat
            // it as hidden by the app. A missing setting does not count as off: it is recorded as
            // semAjuste.
            if (atual && *atual == 0) {
                recusados.push_back("teclado(desligado nos Ajustes)");
                continue;
            }
            original = atual.value_or(Barra::semAjuste);
        } else {
            // The other settings are integers, so the value to write is worked out from the
            // current one. No plan means there is nothing to hide. For the keyboard, novo stays 0,
            // which gravar stores as false.
            auto plano = Barra::planoParaEsconder(atual);
            if (!plano) {
                recusados.push_back(nome + "(desligado nos Ajustes)");
                continue;
            }
            novo = plano->novo;
            original = plano->original;
        }
        // Remembered before it is written: a process ended between the two still gives it back.
        registro[nome] = static_cast<long>(original);
        guardar(registro);
        gravar(nome, novo);
        agora.push_back(nome);
    }
    guardar(registro);
    if (!agora.empty()) diario().log("sistema escondido: %{public}s", juntar(agora));
    if (!recusados.empty()) diario().log("sistema não escondido: %{public}s", juntar(recusados));
    return agora;
}

void devolver(const std::optional<std::vector<std::string>>& nomes) {
    auto registro = escondidos();
    const auto antes = registro.size();
    for (auto it = registro.begin(); it != registro.end();) {
        const auto& [nome, anterior] = *it;
        // An absent list selects every entry, while an empty list selects none.
        if (nomes && std::find(nomes->begin(), nomes->end(), nome) == nomes->end()) {
            ++it;
            continue;
        }
        // A recorded name that the table lacks has nowhere to be written, so its entry is only
        // erased.
        if (lugar(nome)) gravar(nome, Barra::valorParaDevolver(anterior));
        // nome and anterior refer into this entry, so they must not be used after the erase, which
        // returns the next position.
        it = registro.erase(it);
    }
    if (registro.size() < antes) diario().log("sistema devolvido");
    // Saved after all the settings are written: a process ended midway still has every name on
    // record, and the next devolver writes the same values again.
    guardar(registro);
}

}  // namespace velarim::IconesDoSistema
