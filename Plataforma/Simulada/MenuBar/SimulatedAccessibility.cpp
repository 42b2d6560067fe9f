#include "Plataforma/Simulada/MenuBar/SimulatedAccessibility.h"

#include <algorithm>
#include <cmath>

#include "Plataforma/Simulada/Machine/MainThread.h"
#include "Plataforma/Simulada/Machine/SimulatedPrivacy.h"
#include "Plataforma/Simulada/Machine/VirtualClock.h"
#include "Plataforma/Simulada/MenuBar/MenuBar.h"
#include "Plataforma/Simulada/Windows/SimulatedScreens.h"

namespace plataforma::simulada {

// An element handed out: which app, which object of its tree, and its own messaging timeout.
class SimulatedAccessibility::Elemento final : public AXUIElement {
public:
    enum class Tipo { aplicativo, barraDeExtras, item, filho };

    Elemento(int processo, Tipo qual, std::uint64_t item = 0, std::size_t filho = 0, int geracaoDaBarra = 0)
        : pid(processo), tipo(qual), itemId(item), indiceDoFilho(filho), geracao(geracaoDaBarra) {}

    const int pid;
    const Tipo tipo;
    const std::uint64_t itemId;
    const std::size_t indiceDoFilho;
    // Of an extras menu bar: the one it belongs to.
    const int geracao;
    // Set on this element alone; what is read from it starts with the default.
    mutable double timeout = defaultMessagingTimeout;
};

namespace {

AXAttributeResult valor(AXAttributeValue v) { return {AXError::success, std::move(v)}; }
AXAttributeResult semValor() { return AXAttributeResult::failed(AXError::noValue); }

}  // namespace

SimulatedAccessibility::SimulatedAccessibility(VirtualClock& clock, const MenuBar& bar,
                                               const SimulatedScreens& screens,
                                               const SimulatedPrivacy& privacy, Machine machine)
    : clock_(clock), bar_(bar), screens_(screens), privacy_(privacy), machine_(std::move(machine)) {}

AXUIElementRef SimulatedAccessibility::createApplication(int processIdentifier) {
    return std::make_shared<Elemento>(processIdentifier, Elemento::Tipo::aplicativo);
}

AXError SimulatedAccessibility::setMessagingTimeout(const AXUIElement& element, float seconds) {
    const auto* elemento = dynamic_cast<const Elemento*>(&element);
    if (!elemento || seconds < 0 || std::isnan(seconds)) return AXError::illegalArgument;
    elemento->timeout = seconds == 0 ? defaultMessagingTimeout : seconds;
    return AXError::success;
}

AXAttributeResult SimulatedAccessibility::copyAttributeValue(const AXUIElement& element,
                                                             std::string_view attribute) {
    const auto* elemento = dynamic_cast<const Elemento*>(&element);
    if (!elemento) return AXAttributeResult::failed(AXError::illegalArgument);
    if (auto erro = viagem(*elemento); erro != AXError::success) return AXAttributeResult::failed(erro);
    auto resposta = atributo(*elemento, attribute);
    respondeu(elemento->pid);
    return resposta;
}

AXMultipleAttributeResult SimulatedAccessibility::copyMultipleAttributeValues(
    const AXUIElement& element, const std::vector<std::string>& attributes) {
    const auto* elemento = dynamic_cast<const Elemento*>(&element);
    if (!elemento) return {AXError::illegalArgument, {}};
    if (auto erro = viagem(*elemento); erro != AXError::success) return {erro, {}};
    AXMultipleAttributeResult resposta;
    resposta.values.reserve(attributes.size());
    for (const auto& nome : attributes) resposta.values.push_back(atributo(*elemento, nome));
    respondeu(elemento->pid);
    return resposta;
}

AXError SimulatedAccessibility::performAction(const AXUIElement& element, std::string_view action) {
    const auto* elemento = dynamic_cast<const Elemento*>(&element);
    if (!elemento) return AXError::illegalArgument;
    if (auto erro = viagem(*elemento); erro != AXError::success) return erro;
    respondeu(elemento->pid);
    const BarItem* item = elemento->tipo == Elemento::Tipo::item ? itemVivo(*elemento) : nullptr;
    if (!item || action != "AXPress") return AXError::actionUnsupported;
    // Pressing the app's own items from its own process is not modelled.
    if (item->run != 0) return AXError::notImplemented;
    const auto roteiro = apps_.find(elemento->pid);
    const AppAccessibility::Press comum;
    const auto& aperto = roteiro == apps_.end() ? comum : roteiro->second.press;
    PressRecord registro{elemento->pid, item->id, aperto.answer, false};
    const bool recusou = aperto.answer != AXError::success && aperto.answer != AXError::cannotComplete;
    const bool alcancavel = item->onBar && item->laidOut && !item->orderedOut && bar_.isOnScreen(*item);
    if (!recusou && aperto.opensMenu && alcancavel && machine_.openMenu) {
        machine_.openMenu(elemento->pid, *item, aperto.menuOpenFor, aperto.windowLevel, aperto.showsAfter);
        registro.menuOpened = true;
    }
    apertos_.push_back(registro);
    // The app's main thread is in its menu's tracking: the answer never comes in time.
    if (aperto.answer == AXError::cannotComplete) esperar(elemento->timeout);
    return aperto.answer;
}

void SimulatedAccessibility::esperar(double seconds) {
    if (!(seconds > 0)) return;
    if (isMainThread()) bloqueadoNoPrincipal_ += seconds;
    clock_.passTimeWithoutRunning(seconds);
}

AXError SimulatedAccessibility::viagem(const Elemento& elemento) {
    // The check of the grant is made in the reading process: nothing is sent.
    if (!privacy_.accessibilityTrusted()) return AXError::apiDisabled;
    const int leitor = machine_.reader ? machine_.reader() : 0;
    contar(porLeitor_, leitor);
    contar(porApp_, elemento.pid);
    auto processo = machine_.process ? machine_.process(elemento.pid) : std::nullopt;
    if (!processo) return AXError::cannotComplete;
    // The request waits for the reader's own main thread, which is the one waiting for the answer.
    if (processo->run != 0 && elemento.pid == leitor && isMainThread()) {
        esperar(elemento.timeout);
        return AXError::cannotComplete;
    }
    const auto roteiro = apps_.find(elemento.pid);
    const AppAccessibility comum;
    const AppAccessibility& app = roteiro == apps_.end() ? comum : roteiro->second;
    if (app.refusal) {
        esperar(latencia_);
        return *app.refusal;
    }
    double espera = travados_.contains(elemento.pid) ? AppAccessibility::neverAnswers : app.answerTime;
    // A menu the app opened holds its main thread until the person closes it.
    if (auto fecha = machine_.menuClosesIn ? machine_.menuClosesIn(elemento.pid) : std::nullopt;
        fecha && *fecha > 0)
        espera += *fecha;
    espera += latencia_;
    if (espera >= elemento.timeout) {
        esperar(elemento.timeout);
        return AXError::cannotComplete;
    }
    esperar(espera);
    if (elemento.tipo == Elemento::Tipo::item || elemento.tipo == Elemento::Tipo::filho) {
        if (!itemVivo(elemento)) return AXError::invalidUIElement;
    }
    if (elemento.tipo == Elemento::Tipo::barraDeExtras && elemento.geracao != app.extrasMenuBarGeneration)
        return AXError::invalidUIElement;
    return AXError::success;
}

void SimulatedAccessibility::respondeu(int pid) {
    auto roteiro = apps_.find(pid);
    if (roteiro == apps_.end() || !roteiro->second.afterReads) return;
    auto& depois = *roteiro->second.afterReads;
    if (--depois.reads > 0) return;
    const auto entao = depois.then;
    roteiro->second.afterReads.reset();
    if (entao == AppAccessibility::Then::hangs) {
        travados_.insert(pid);
    } else if (machine_.quit) {
        machine_.quit(pid);
    }
}

std::vector<const BarItem*> SimulatedAccessibility::itensDe(const AccessibleProcess& processo) const {
    std::vector<const BarItem*> lista;
    for (const auto& item : bar_.items())
        if (item->onBar && item->owner == processo.owner && item->run == processo.run)
            lista.push_back(item.get());
    // In the order the app made them, or their order on the bar: the real order is not
    // documented, and the machine runs both.
    std::sort(lista.begin(), lista.end(), [this](const BarItem* a, const BarItem* b) {
        if (porPosicao_ && a->frame.minX() != b->frame.minX()) return a->frame.minX() < b->frame.minX();
        return a->id < b->id;
    });
    return lista;
}

const BarItem* SimulatedAccessibility::itemVivo(const Elemento& elemento) const {
    auto processo = machine_.process(elemento.pid);
    if (!processo) return nullptr;
    auto item = bar_.item(elemento.itemId);
    if (!item || !item->onBar || item->owner != processo->owner || item->run != processo->run) return nullptr;
    if (elemento.tipo == Elemento::Tipo::filho) {
        auto roteiro = itens_.find(item->id);
        if (roteiro == itens_.end() || elemento.indiceDoFilho >= roteiro->second.children.size())
            return nullptr;
    }
    return item.get();
}

AXAttributeResult SimulatedAccessibility::atributo(const Elemento& elemento, std::string_view nome) const {
    using Tipo = Elemento::Tipo;
    switch (elemento.tipo) {
        case Tipo::aplicativo: {
            if (nome == "AXRole") return valor(std::string("AXApplication"));
            if (nome == "AXChildren") return valor(std::vector<AXUIElementRef>{});
            if (nome != "AXExtrasMenuBar") return AXAttributeResult::failed(AXError::attributeUnsupported);
            auto roteiro = apps_.find(elemento.pid);
            if (roteiro != apps_.end() && !roteiro->second.hasExtrasMenuBar) return semValor();
            auto processo = machine_.process(elemento.pid);
            if (!processo || itensDe(*processo).empty()) return semValor();
            const int geracao = roteiro == apps_.end() ? 0 : roteiro->second.extrasMenuBarGeneration;
            return valor(
                AXUIElementRef(std::make_shared<Elemento>(elemento.pid, Tipo::barraDeExtras, 0, 0, geracao)));
        }
        case Tipo::barraDeExtras: {
            if (nome == "AXRole") return valor(std::string("AXMenuBar"));
            if (nome != "AXChildren") return AXAttributeResult::failed(AXError::attributeUnsupported);
            std::vector<AXUIElementRef> filhos;
            if (auto processo = machine_.process(elemento.pid))
                for (const auto* item : itensDe(*processo))
                    filhos.push_back(std::make_shared<Elemento>(elemento.pid, Tipo::item, item->id));
            return valor(std::move(filhos));
        }
        case Tipo::item:
            if (const auto* item = itemVivo(elemento)) return doItem(elemento, *item, nome);
            return AXAttributeResult::failed(AXError::invalidUIElement);
        case Tipo::filho: {
            auto roteiro = itens_.find(elemento.itemId);
            if (roteiro == itens_.end() || elemento.indiceDoFilho >= roteiro->second.children.size())
                return AXAttributeResult::failed(AXError::invalidUIElement);
            if (nome == "AXChildren") return valor(std::vector<AXUIElementRef>{});
            if (nome != "AXIdentifier") return AXAttributeResult::failed(AXError::attributeUnsupported);
            const auto& identificador = roteiro->second.children[elemento.indiceDoFilho];
            return identificador ? valor(*identificador) : semValor();
        }
    }
    return AXAttributeResult::failed(AXError::failure);
}

AXAttributeResult SimulatedAccessibility::doItem(const Elemento& elemento, const BarItem& item,
                                                 std::string_view nome) const {
    const auto roteiro = itens_.find(item.id);
    const ItemAccessibility vazio;
    const ItemAccessibility& script = roteiro == itens_.end() ? vazio : roteiro->second;
    if (auto dado = script.answers.find(nome); dado != script.answers.end()) return dado->second;

    if (nome == "AXRole") return valor(std::string("AXMenuBarItem"));
    if (nome == "AXTitle") return item.title.empty() ? semValor() : valor(item.title);
    if (nome == "AXDescription") {
        auto descricao = item.shownDescription();
        return descricao.empty() ? semValor() : valor(std::move(descricao));
    }
    if (nome == "AXIdentifier") return script.identifier ? valor(*script.identifier) : semValor();
    if (nome == "AXPosition" || nome == "AXSize") {
        // AppKit frames have their origin at the bottom left of the first screen, y up.
        const auto telas = screens_.screens();
        const CGFloat topo = telas.empty() ? 0 : telas.front().frame.maxY();
        if (nome == "AXSize") return valor(item.frame.size);
        return valor(Point{item.frame.minX(), topo - item.frame.maxY()});
    }
    if (nome == "AXChildren") {
        std::vector<AXUIElementRef> filhos;
        for (std::size_t i = 0; i < script.children.size(); ++i)
            filhos.push_back(std::make_shared<Elemento>(elemento.pid, Elemento::Tipo::filho, item.id, i));
        return valor(std::move(filhos));
    }
    return AXAttributeResult::failed(AXError::attributeUnsupported);
}

// Process identifiers only grow, so the first count of a process no longer running is the oldest's.
void SimulatedAccessibility::contar(std::map<int, long>& contas, int pid) {
    auto [conta, nova] = contas.try_emplace(pid, 0);
    ++conta->second;
    if (!nova || contas.size() <= countsKept) return;
    for (auto velha = contas.begin(); velha != contas.end(); ++velha) {
        const int outro = velha->first;
        if (outro > 0 && outro != pid && !(machine_.process && machine_.process(outro))) {
            contas.erase(velha);
            return;
        }
    }
}

long SimulatedAccessibility::roundTripsBy(int reader) const {
    auto achado = porLeitor_.find(reader);
    return achado == porLeitor_.end() ? 0 : achado->second;
}

long SimulatedAccessibility::roundTripsTo(int processIdentifier) const {
    auto achado = porApp_.find(processIdentifier);
    return achado == porApp_.end() ? 0 : achado->second;
}

}  // namespace plataforma::simulada
