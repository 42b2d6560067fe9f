/*
 * Reads, stores and offers the app's language choice, and relaunches the app to apply it. atual
 * maps the stored list to one of three values, itemDeMenu shows them with that one checked, and a
 * click travels through Alvo to the caller's function. Nothing is written on the way: the caller
 * has to call gravar and then reabrirApp, in that order, since the new process reads the stored
 * value as it starts.
 */
#include "Tessela/Idioma.h"

#include "Plataforma/Platform.h"
#include "Plataforma/Tasks.h"
#include "Plataforma/WeakCapture.h"
#include "Tessela/Diario.h"

namespace tessela {

using namespace plataforma;

namespace {

// Each language is named in its own tongue, so a person can find it whatever the app currently
// speaks; only the automatic choice takes the caller's text.
std::string_view tituloDe(Idioma idioma, std::string_view automatico) {
    switch (idioma.valor()) {
        case Idioma::automatico:
            return automatico;
        case Idioma::portugues:
            return "Português";
        case Idioma::ingles:
            return "English";
    }
    return automatico;
}

bool comecaCom(std::string_view texto, std::string_view inicio) {
    return texto.substr(0, inicio.size()) == inicio;
}

}  // namespace

std::string_view Idioma::valorBruto() const {
    switch (valor_) {
        case automatico:
            return "automatico";
        case portugues:
            return "portugues";
        case ingles:
            return "ingles";
    }
    return "automatico";
}

// Compares against valorBruto itself, so the two directions can't drift apart. The match is exact:
// "ingles" is found, "Ingles" gives nullopt.
std::optional<Idioma> Idioma::comValorBruto(std::string_view bruto) {
    for (auto valor : todos)
        if (Idioma(valor).valorBruto() == bruto) return Idioma(valor);
    return std::nullopt;
}

Idioma Idioma::atual(const UserDefaults& defaults, std::optional<std::string> dominio) {
    if (!dominio) return automatico;
    auto conteudo = defaults.persistentDomainForName(*dominio);
    if (!conteudo) return automatico;
    auto achado = conteudo->find(chave);
    if (achado == conteudo->end() || !achado->second.array()) return automatico;
    const auto& lista = *achado->second.array();
    // One entry that is not text discards the whole list, which also lets the code below read the
    // first entry's text without a check.
    for (const auto& entrada : lista)
        if (!entrada.text()) return automatico;
    if (lista.empty()) return automatico;
    // Only the first preference counts, by its prefix: "pt-PT" followed by "en" is portugues,
    // while "fr" followed by "en" is automatico.
    const auto& primeiro = *lista.front().text();
    if (comecaCom(primeiro, "pt")) return portugues;
    if (comecaCom(primeiro, "en")) return ingles;
    return automatico;
}

void Idioma::gravar(KeyValueStore& defaults) const {
    switch (valor_) {
        case automatico:
            defaults.removeObjectForKey(chave);
            break;
        case portugues:
            defaults.setObject(chave, PropertyList::Array{"pt-BR"});
            break;
        case ingles:
            defaults.setObject(chave, PropertyList::Array{"en"});
            break;
    }
}

void Idioma::Alvo::escolher(MenuItem& item) const {
    if (!item.representedObject || !item.representedObject->text()) return;
    if (auto idioma = comValorBruto(*item.representedObject->text()); idioma && aoEscolher_)
        aoEscolher_(*idioma);
}

// The check mark is worked out once, here, and does not follow a later change: a menu that
// outlives a choice needs a new item. aoEscolher may be empty, and a click then does nothing.
std::shared_ptr<MenuItem> Idioma::itemDeMenu(std::string titulo, std::string automatico,
                                             UserDefaults& defaults, std::optional<std::string> dominio,
                                             std::function<void(Idioma)> aoEscolher) {
    auto alvo = std::make_shared<Alvo>(std::move(aoEscolher));
    auto agora = atual(defaults, std::move(dominio));

    auto submenu = std::make_shared<Menu>();
    for (auto valor : todos) {
        Idioma idioma(valor);
        auto opcao = MenuItem::make(std::string(tituloDe(idioma, automatico)),
                                    weakly(alvo, [](Alvo& a, MenuItem& item) { a.escolher(item); }));
        // The raw value travels with the entry, and escolher turns it back into an Idioma, so the
        // visible title can change freely.
        opcao->representedObject = PropertyList(idioma.valorBruto());
        opcao->state = idioma == agora ? ControlState::on : ControlState::off;
        submenu->addItem(std::move(opcao));
    }
    // The entries hold the target only weakly. Without this owner it would be destroyed when the
    // function returns, and clicks would reach nothing.
    submenu->associatedObjects.push_back(alvo);

    auto item = MenuItem::make(std::move(titulo));
    item->setSubmenu(std::move(submenu));
    return item;
}

bool Idioma::reabrirApp() {
    auto caminho = mainBundle().bundlePath();
    if (!caminho.ends_with(".app")) return false;
    // The path goes in as the shell's $0, never into the script's text.
    auto roteiro = "while /bin/kill -0 " + std::to_string(processInfo().processIdentifier()) +
                   " 2>/dev/null; do /bin/sleep 0.1; done; /usr/bin/open \"$0\"";
    // The helper shell has to start before terminate, as it outlives this process. Its kill -0
    // sends no signal and only tests whether the process still exists, every 0.1 s; opening
    // earlier could just bring the running instance forward.
    if (auto erro = tasks().launch("/bin/sh", {"-c", roteiro, caminho})) {
        diario().error("reabrir para trocar o idioma: %{public}s", *erro);
        return false;
    }
    sharedApplication().terminate();
    return true;
}

}  // namespace tessela
