#include "Plataforma/Simulada/MenuBar/MenuBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Plataforma/Simulada/Windows/SimulatedScreens.h"
#include "Plataforma/StatusBar.h"

namespace plataforma::simulada {

namespace {

// Two stored positions this close are the same slot.
constexpr double mesmoLugar = 0.5;
constexpr CGFloat tamanhoDosMenus = 13;

bool sobrepoe(const Rect& a, const Rect& b) { return a.minX() < b.maxX() && a.maxX() > b.minX(); }

std::size_t caracteres(std::string_view texto) {
    // Counts UTF-8 code points: continuation bytes do not start a character.
    return static_cast<std::size_t>(std::count_if(
        texto.begin(), texto.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::string preferredPositionKey(std::string_view autosaveName) {
    return "NSStatusItem Preferred Position " + std::string(autosaveName);
}

std::string BarItem::shownDescription() const {
    if (image && image->accessibilityDescription()) return *image->accessibilityDescription();
    return description;
}

MenuBar::MenuBar(RunLoop& machineLoop, const SimulatedScreens& screens, StatusItemPositions& positions,
                 double layoutLatency)
    : loop_(machineLoop), screens_(screens), positions_(positions), latencia_(layoutLatency) {}

MenuBar::~MenuBar() {
    *vivo_ = false;
    for (auto& item : itens_) item->onBar = false;
}

CGFloat MenuBar::widthOf(const BarItem& item) {
    const CGFloat l = item.length;
    if (l == squareStatusItemLength) return thickness;
    if (l == variableStatusItemLength) {
        if (item.image) return item.image->size().width + 8;
        if (!item.title.empty()) return 7.0 * static_cast<CGFloat>(caracteres(item.title)) + 12;
        return thickness;
    }
    if (l < 0 || std::isnan(l)) return 0;
    return std::min(l, maximumLength);
}

std::shared_ptr<BarItem> MenuBar::addItem(std::string owner, int run, CGFloat length) {
    auto item = std::make_shared<BarItem>();
    item->id = proximoId_++;
    item->owner = std::move(owner);
    item->run = run;
    item->length = length;
    item->frame = Rect::make(0, 0, widthOf(*item), thickness);
    itens_.push_back(item);
    if (latencia_ <= 0) {
        placeFirstTime(*item);
    } else {
        loop_.after(latencia_,
                    [this, vivo = std::weak_ptr<bool>(vivo_), fraco = std::weak_ptr<BarItem>(item)] {
                        auto aindaVivo = vivo.lock();
                        auto i = fraco.lock();
                        if (!aindaVivo || !*aindaVivo || !i || !i->onBar || i->laidOut) return;
                        placeFirstTime(*i);
                    });
    }
    return item;
}

std::shared_ptr<BarItem> MenuBar::addLaidOutItem(std::string owner, std::string title,
                                                 std::string description, CGFloat length,
                                                 std::string autosaveName, bool pinned) {
    auto item = std::make_shared<BarItem>();
    item->id = proximoId_++;
    item->owner = std::move(owner);
    item->title = std::move(title);
    item->description = std::move(description);
    item->length = length;
    item->autosaveName = std::move(autosaveName);
    item->pinned = pinned;
    itens_.push_back(item);
    placeFirstTime(*item);
    return item;
}

std::optional<double> MenuBar::readPosition(const BarItem& item) const {
    // Pinned items stand outside the order: their positions take no slot.
    auto ocupa = [&item](const std::shared_ptr<BarItem>& outro) {
        return outro.get() != &item && outro->onBar && outro->laidOut && outro->position && !outro->pinned;
    };
    if (!honra_) {
        // As far right as an unpinned item goes: one point below the smallest position taken.
        double menor = 0;
        for (const auto& outro : itens_)
            if (ocupa(outro)) menor = std::min(menor, *outro->position);
        return menor - 1;
    }
    if (item.autosaveName.empty()) return std::nullopt;
    auto p = positions_.storedPosition(item.owner, preferredPositionKey(item.autosaveName));
    if (!p || !std::isfinite(*p)) return std::nullopt;
    for (const auto& outro : itens_) {
        if (!ocupa(outro)) continue;
        if (std::abs(*outro->position - *p) <= mesmoLugar) return std::nullopt;
    }
    return p;
}

void MenuBar::placeFirstTime(BarItem& item) {
    item.position = readPosition(item);
    item.placedWidth = widthOf(item);
    item.layoutOrder = proximaOrdem_++;
    item.laidOut = true;
    relayout();
}

std::vector<BarItem*> MenuBar::ordered() const {
    std::vector<BarItem*> ordem;
    for (const auto& item : itens_)
        if (item->onBar && item->laidOut && !item->noSlot) ordem.push_back(item.get());
    // Right to left: the pinned items, then stored positions ascending, then the items without one,
    // oldest first.
    std::stable_sort(ordem.begin(), ordem.end(), [](const BarItem* a, const BarItem* b) {
        if (a->pinned != b->pinned) return a->pinned;
        if (a->pinned) return a->layoutOrder < b->layoutOrder;
        if (a->position.has_value() != b->position.has_value()) return a->position.has_value();
        if (a->position && *a->position != *b->position) return *a->position < *b->position;
        return a->layoutOrder < b->layoutOrder;
    });
    return ordem;
}

void MenuBar::placeInOrder(const std::vector<BarItem*>& order) {
    auto tela = screens_.originScreen();
    if (!tela) return;
    placeMenus(*tela);
    CGFloat direita = tela->frame.maxX() - clockMargin - clockWidth;
    const CGFloat y = tela->frame.maxY() - thickness;
    for (BarItem* item : order) {
        CGFloat largura = item->placedWidth;
        item->frame = Rect::make(direita - largura, y, largura, thickness);
        item->noRoom = hasNoRoom(*item, *tela);
        direita -= largura;
    }
}

void MenuBar::placeMenus(const Screen& screen) {
    menus_.clear();
    auto camera = SimulatedScreens::notch(screen);
    CGFloat x = screen.frame.minX();
    const CGFloat y = screen.frame.maxY() - thickness;
    for (const auto& titulo : titulos_) {
        Rect r = Rect::make(x, y, titulo.largura, thickness);
        if (camera && sobrepoe(r, *camera)) r.origin.x = camera->maxX();
        menus_.push_back({titulo.texto, titulo.negrito, r});
        x = r.maxX();
    }
}

bool MenuBar::hasNoRoom(const BarItem& item, const Screen& screen) const {
    const Rect& f = item.frame;
    // A long divider is never hidden: it is what pushes the others away.
    if (!(f.width() > 0) || f.width() > screen.frame.width()) return false;
    if (auto camera = SimulatedScreens::notch(screen); camera && sobrepoe(f, *camera)) return true;
    if (menus_.empty()) return false;
    const Rect ocupado = Rect::make(screen.frame.minX(), f.minY(),
                                    menus_.back().frame.maxX() - screen.frame.minX(), thickness);
    return sobrepoe(f, ocupado);
}

void MenuBar::setOwnersWithoutSlot(std::set<std::string, std::less<>> owners) {
    semVaga_ = std::move(owners);
    relayout();
}

void MenuBar::setItemsNotShown(std::set<std::uint64_t> items) {
    naoMostrados_ = std::move(items);
    relayout();
}

void MenuBar::relayout() {
    for (auto& item : itens_) {
        item->noSlot = semVaga_.contains(item->owner) || naoMostrados_.contains(item->id);
        if (!item->laidOut || item->noSlot) {
            item->frame = Rect::make(0, 0, widthOf(*item), thickness);
            item->noRoom = false;
        }
    }
    placeInOrder(ordered());
}

void MenuBar::setFrontmostApp(std::optional<FrontmostApp> app, const TextSystem& text) {
    titulos_.clear();
    if (app) {
        titulos_.push_back({"", false, appleMenuWidth});
        auto medir = [&](const std::string& titulo, bool negrito) {
            Font fonte =
                negrito ? Font::system(tamanhoDosMenus, FontWeight::bold) : Font::menu(tamanhoDosMenus);
            titulos_.push_back(
                {titulo, negrito, text.measure(titulo, fonte, std::nullopt).width + 2 * menuTitlePadding});
        };
        medir(app->name, true);
        for (const auto& titulo : app->menuTitles) medir(titulo, false);
    }
    relayout();
}

std::optional<Rect> MenuBar::screenFrame() const {
    auto tela = screens_.originScreen();
    return tela ? std::optional<Rect>(tela->frame) : std::nullopt;
}

std::optional<Rect> MenuBar::notch() const {
    auto tela = screens_.originScreen();
    return tela ? SimulatedScreens::notch(*tela) : std::nullopt;
}

void MenuBar::setLength(BarItem& item, CGFloat length) {
    item.length = length;
    resizeLater(item);
}

void MenuBar::resizeLater(BarItem& item) {
    if (!item.onBar) return;
    if (!item.laidOut || latenciaDeTamanho_ <= 0) {
        item.placedWidth = widthOf(item);
        relayout();
        return;
    }
    pendenteAte_ = std::max(pendenteAte_, loop_.now().secondsSince1970 + latenciaDeTamanho_);
    loop_.after(latenciaDeTamanho_, [this, vivo = std::weak_ptr<bool>(vivo_), id = item.id] {
        auto aindaVivo = vivo.lock();
        if (!aindaVivo || !*aindaVivo) return;
        auto i = this->item(id);
        if (!i || !i->onBar) return;
        i->placedWidth = widthOf(*i);
        relayout();
    });
}

void MenuBar::setAutosaveName(BarItem& item, std::string name) {
    if (item.autosaveName == name) return;
    item.autosaveName = std::move(name);
    if (!item.onBar || !item.laidOut) return;
    item.position = readPosition(item);
    item.layoutOrder = proximaOrdem_++;
    relayout();
}

void MenuBar::setImage(BarItem& item, std::shared_ptr<Image> image) {
    item.image = std::move(image);
    resizeLater(item);
}

void MenuBar::setTitle(BarItem& item, std::string title) {
    item.title = std::move(title);
    resizeLater(item);
}

void MenuBar::orderOut(BarItem& item) { item.orderedOut = true; }

void MenuBar::takeOff(BarItem& item) {
    if (!item.onBar) return;
    item.onBar = false;
    std::erase_if(itens_, [&](const std::shared_ptr<BarItem>& i) { return i.get() == &item; });
    relayout();
}

void MenuBar::removeStatusItem(BarItem& item) {
    if (!item.onBar) return;
    // Kept alive while its owner's defaults change: that change may reach the app at once.
    std::string dono = item.owner;
    std::string nome = item.autosaveName;
    takeOff(item);
    if (!nome.empty()) positions_.removePosition(dono, preferredPositionKey(nome));
}

void MenuBar::takeOffRun(int run) {
    for (auto& item : itens_)
        if (item->run == run) item->onBar = false;
    std::erase_if(itens_, [](const std::shared_ptr<BarItem>& i) { return !i->onBar; });
    relayout();
}

bool MenuBar::commandDrag(std::uint64_t id, CGFloat x) {
    auto arrastado = item(id);
    auto tela = screens_.originScreen();
    if (!arrastado || !arrastado->laidOut || arrastado->pinned || !tela) return false;
    auto ordem = ordered();
    std::erase(ordem, arrastado.get());
    // Dropped right of the first item, scanning from the right past the pinned ones, whose middle
    // lies left of x; with none, at the left end.
    auto depoisDosFixos =
        std::find_if(ordem.begin(), ordem.end(), [](const BarItem* i) { return !i->pinned; });
    auto onde =
        std::find_if(depoisDosFixos, ordem.end(), [x](const BarItem* i) { return i->frame.midX() < x; });
    ordem.insert(onde, arrastado.get());
    placeInOrder(ordem);

    // The system writes down where every item now stands, for every owner.
    std::map<std::string, std::map<std::string, double>> porDono;
    for (BarItem* i : ordem) {
        double posicao = tela->frame.maxX() - i->frame.maxX();
        i->position = posicao;
        if (!i->autosaveName.empty()) porDono[i->owner][preferredPositionKey(i->autosaveName)] = posicao;
    }
    relayout();
    for (const auto& [dono, posicoes] : porDono) positions_.storePositions(dono, posicoes);
    return true;
}

std::vector<std::shared_ptr<const BarItem>> MenuBar::items() const {
    std::vector<std::shared_ptr<const BarItem>> lista;
    for (const auto& i : itens_)
        if (i->laidOut) lista.push_back(i);
    std::stable_sort(lista.begin(), lista.end(),
                     [](const auto& a, const auto& b) { return a->frame.minX() < b->frame.minX(); });
    for (const auto& i : itens_)
        if (!i->laidOut) lista.push_back(i);
    return lista;
}

std::shared_ptr<BarItem> MenuBar::item(std::uint64_t id) const {
    for (const auto& i : itens_)
        if (i->id == id) return i;
    return nullptr;
}

std::shared_ptr<BarItem> MenuBar::find(std::string_view text) const {
    std::shared_ptr<BarItem> pendente;
    for (const auto& i : items()) {
        if (i->title != text && i->shownDescription() != text) continue;
        if (i->laidOut) return item(i->id);
        if (!pendente) pendente = item(i->id);
    }
    return pendente;
}

bool MenuBar::isOnScreen(const BarItem& item) const {
    auto tela = screens_.originScreen();
    if (!tela) return false;
    const Rect& f = item.frame;
    return f.width() > 0 && f.maxX() > tela->frame.minX() && f.minX() < tela->frame.maxX();
}

std::optional<Rect> MenuBar::clockFrame() const {
    auto tela = screens_.originScreen();
    if (!tela) return std::nullopt;
    return Rect::make(tela->frame.maxX() - clockMargin - clockWidth, tela->frame.maxY() - thickness,
                      clockWidth, thickness);
}

std::string MenuBar::clockText() const {
    const double segundos = loop_.now().secondsSince1970;
    const long long minutos = static_cast<long long>(std::floor(segundos / 60));
    const long long doDia = ((minutos % 1440) + 1440) % 1440;
    char texto[8];
    std::snprintf(texto, sizeof texto, "%02lld:%02lld", doDia / 60, doDia % 60);
    return texto;
}

std::string MenuBar::text(const Legend& legend) const {
    std::string linha;
    auto juntar = [&](std::string_view pedaco) {
        if (!linha.empty()) linha += ' ';
        linha += pedaco;
    };
    for (const auto& i : items()) {
        if (!i->isVisible() || !isOnScreen(*i)) continue;
        if (!i->title.empty()) {
            juntar(i->title);
            continue;
        }
        std::string descricao = i->shownDescription();
        if (descricao.empty()) continue;
        if (auto it = legend.find(descricao); it != legend.end())
            juntar(it->second);
        else
            juntar("[" + descricao + "]");
    }
    if (clockFrame()) juntar(clockText());
    return linha;
}

}  // namespace plataforma::simulada
