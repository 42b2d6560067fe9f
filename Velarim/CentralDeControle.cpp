#include "Velarim/CentralDeControle.h"

#include <algorithm>
#include <csignal>
#include <cstring>

#include "Plataforma/Platform.h"
#include "Plataforma/ProcessWide.h"
#include "Plataforma/Windows.h"
#include "Velarim/Diario.h"
#include "VelarimCore/ListaDaBarra.h"

namespace velarim::CentralDeControle {

using plataforma::PropertyList;
using plataforma::PropertyListFormat;

namespace {

constexpr auto chaveDoMarcador = "acessoCentralDeControle";
constexpr auto chaveDaLista = "trackedApplications";
constexpr auto caminhoRelativo =
    "Library/Group Containers/group.com.apple.controlcenter/Library/Preferences/"
    "group.com.apple.controlcenter.plist";

// Computed once a process, on first use.
plataforma::ProcessWide<std::string> caminhoDoArquivo;
plataforma::ProcessWide<bool> aberto{false};
plataforma::ProcessWide<plataforma::Date> reconexao{plataforma::Date::distantPast()};

// "." and ".." and repeated separators removed by text alone, as URL.standardized does.
std::string padronizado(const std::string& caminho) {
    std::vector<std::string> partes;
    std::size_t i = 0;
    while (i <= caminho.size()) {
        auto fim = caminho.find('/', i);
        if (fim == std::string::npos) fim = caminho.size();
        auto parte = caminho.substr(i, fim - i);
        if (parte == "..") {
            if (!partes.empty()) partes.pop_back();
        } else if (!parte.empty() && parte != ".") {
            partes.push_back(parte);
        }
        i = fim + 1;
    }
    std::string saida;
    for (const auto& parte : partes) saida += "/" + parte;
    return saida.empty() ? "/" : saida;
}

std::string dominio() {
    const auto& caminho = arquivo();
    return caminho.substr(0, caminho.size() - std::string(".plist").size());
}

std::optional<PropertyList::Dictionary> lerDireto() {
    auto bytes = plataforma::defaultFileManager().contentsAtPath(arquivo());
    if (!bytes) return std::nullopt;
    auto formato = PropertyListFormat::binary;
    auto valor = plataforma::propertyListSerialization().propertyList(*bytes, formato);
    if (!valor || !valor->dictionary()) return std::nullopt;
    return *valor->dictionary();
}

}  // namespace

namespace {

// The position of the app's row, when it holds a dictionary; a position out of the list is none.
std::optional<std::size_t> linhaDe(const std::string& id, const PropertyList::Array& lista) {
    auto p = ListaDaBarra::indice(id, executavel(id), lista);
    if (!p || *p < 0 || static_cast<std::size_t>(*p) >= lista.size()) return std::nullopt;
    if (!lista[static_cast<std::size_t>(*p)].dictionary()) return std::nullopt;
    return static_cast<std::size_t>(*p);
}

// The Foundation class a value reads as, for the diagnostics.
const char* nomeDoTipo(const PropertyList& valor) {
    switch (valor.kind()) {
        case PropertyList::Kind::data:
            return "NSData";
        case PropertyList::Kind::array:
            return "NSArray";
        case PropertyList::Kind::dictionary:
            return "NSDictionary";
        case PropertyList::Kind::text:
            return "NSString";
        case PropertyList::Kind::date:
            return "NSDate";
        case PropertyList::Kind::null:
            return "NSNull";
        default:
            return "NSNumber";
    }
}

// A value described as Foundation describes a collection: arrays in parentheses, dictionaries in
// braces with "key = value;", one element a line, indented by depth.
std::string descrever(const PropertyList& valor, int fundo) {
    const std::string recuo(static_cast<std::size_t>(fundo + 1) * 4, ' ');
    const std::string fecho(static_cast<std::size_t>(fundo) * 4, ' ');
    if (auto* lista = valor.array()) {
        std::string saida = "(\n";
        for (std::size_t i = 0; i < lista->size(); ++i)
            saida += recuo + descrever((*lista)[i], fundo + 1) + (i + 1 < lista->size() ? ",\n" : "\n");
        return saida + fecho + ")";
    }
    if (auto* dicionario = valor.dictionary()) {
        std::string saida = "{\n";
        for (const auto& [chave, v] : *dicionario)
            saida += recuo + chave + " = " + descrever(v, fundo + 1) + ";\n";
        return saida + fecho + "}";
    }
    if (auto* t = valor.text()) return *t;
    if (auto b = valor.boolean()) return *b ? "1" : "0";
    if (auto n = valor.integer()) return std::to_string(*n);
    if (auto r = valor.real()) return textoDoNumero(*r);
    if (auto* d = valor.data()) return "{length = " + std::to_string(d->size()) + "}";
    if (auto d = valor.date()) return textoDoNumero(d->secondsSince1970);
    return "<null>";
}

}  // namespace

const std::string& arquivo() {
    if (!caminhoDoArquivo->empty()) return *caminhoDoArquivo;
    auto casa = plataforma::defaultFileManager().homeDirectory();
    if (!casa.ends_with('/')) casa += '/';
    *caminhoDoArquivo = casa + caminhoRelativo;
    return *caminhoDoArquivo;
}

bool acessoAberto() { return *aberto; }
plataforma::Date ultimaReconexao() { return *reconexao; }
void anotarReconexao() { *reconexao = plataforma::now(); }

bool SoOArquivo::shouldEnable(const std::string& caminho) const { return padronizado(caminho) == caminho_; }

void abrirMarcador() {
    auto& padroes = plataforma::standardUserDefaults();
    auto marcador = padroes.dataForKey(chaveDoMarcador);
    if (!marcador || *aberto) return;
    auto& marcadores = plataforma::securityScopedBookmarks();
    auto resolvido = marcadores.resolve(*marcador);
    if (!resolvido.path) {
        diario().log("marcador da Central de Controle não abriu: %{public}s", resolvido.error.c_str());
        return;
    }
    *aberto = marcadores.startAccessing(*resolvido.path);
    if (resolvido.stale)
        if (auto novo = marcadores.create(*resolvido.path); novo.bookmark)
            padroes.setObject(chaveDoMarcador, PropertyList(*novo.bookmark));
    diario().log("marcador da Central de Controle: %{public}s%{public}s", *aberto ? "aberto" : "recusado",
                 resolvido.stale ? " (velho)" : "");
}

std::optional<PropertyList::Dictionary> lerArquivo() {
    abrirMarcador();
    return lerDireto();
}

void pedirAcesso() {
    plataforma::sharedApplication().activateIgnoringOtherApps();
    const SoOArquivo delegado(padronizado(arquivo()));
    plataforma::OpenPanel painel;
    painel.title = texto("Liberar a lista da barra de menus");
    painel.message = texto(
        "O item certo já vem marcado. Clique em Permitir para o Quandri poder mostrar e esconder os apps da "
        "barra de menus.");
    painel.prompt = texto("Permitir");
    painel.directory = arquivo();
    painel.canChooseFiles = true;
    painel.canChooseDirectories = false;
    painel.allowsMultipleSelection = false;
    painel.showsHiddenFiles = true;
    painel.level = plataforma::modalPanelWindowLevel;
    painel.shouldEnable = [&delegado](const std::string& caminho) { return delegado.shouldEnable(caminho); };
    auto resposta = plataforma::openPanels().runModal(painel);
    if (resposta.response != plataforma::modalResponseOK || resposta.paths.empty()) return;
    const auto& escolhido = resposta.paths.front();
    if (padronizado(escolhido) != padronizado(arquivo())) {
        plataforma::Alert{texto("Item errado"),
                          texto("Escolha o item que já vem marcado na janela."),
                          {},
                          plataforma::modalPanelWindowLevel}
            .runModal();
        return;
    }
    auto marcador = plataforma::securityScopedBookmarks().create(escolhido);
    if (!marcador.bookmark)
        diario().log("acesso à Central de Controle: não deu para guardar o marcador: %{public}s",
                     marcador.error.c_str());
    else
        plataforma::standardUserDefaults().setObject(chaveDoMarcador, PropertyList(*marcador.bookmark));
    diario().log("acesso à Central de Controle: %{public}s", lerDireto() ? "liberado" : "ainda bloqueado");
    anotarNoDiario();
}

namespace {

std::optional<ListaLida> listaDe(const plataforma::Data& dados) {
    ListaLida lida;
    auto lista = plataforma::propertyListSerialization().propertyList(dados, lida.formato);
    if (!lista || !lista->array()) return std::nullopt;
    lida.lista = *lista->array();
    return lida;
}

}  // namespace

std::optional<ListaLida> lerLista() {
    abrirMarcador();
    std::optional<plataforma::Data> dados;
    auto valor =
        plataforma::preferences().copyValue(chaveDaLista, dominio(), plataforma::PreferencesUser::currentUser,
                                            plataforma::PreferencesHost::anyHost);
    if (valor && valor->data()) {
        dados = *valor->data();
    } else {
        auto conteudo = lerDireto();
        if (!conteudo) return std::nullopt;
        auto achado = conteudo->find(chaveDaLista);
        if (achado == conteudo->end() || !achado->second.data()) return std::nullopt;
        dados = *achado->second.data();
    }
    return listaDe(*dados);
}

std::optional<ListaLida> lerListaNoDisco() {
    abrirMarcador();
    auto conteudo = lerDireto();
    if (!conteudo) return std::nullopt;
    auto achado = conteudo->find(chaveDaLista);
    if (achado == conteudo->end() || !achado->second.data()) return std::nullopt;
    return listaDe(*achado->second.data());
}

std::optional<std::string> identificador(const PropertyList* local) {
    return ListaDaBarra::identificador(local);
}

std::optional<std::string> executavel(const std::string& id) {
    auto& area = plataforma::sharedWorkspace();
    auto abertos = area.runningApplicationsWithBundleIdentifier(id);
    if (!abertos.empty())
        if (auto caminho = abertos.front()->executableURL()) return caminho;
    if (auto app = area.urlForApplicationWithBundleIdentifier(id)) return area.executableOfBundleAtPath(*app);
    return std::nullopt;
}

const char* nome(EstadoDaLinha estado) {
    switch (estado) {
        case EstadoDaLinha::foraDaLista:
            return "não está na lista";
        case EstadoDaLinha::permitido:
            return "permitido";
        case EstadoDaLinha::escondido:
        case EstadoDaLinha::semMarca:
            break;
    }
    return "escondido";
}

EstadoDaLinha estadoDaMarca(const std::optional<PropertyList>& isAllowed) {
    if (isAllowed && isAllowed->boolean() == true) return EstadoDaLinha::permitido;
    if (isAllowed && isAllowed->boolean() == false) return EstadoDaLinha::escondido;
    return EstadoDaLinha::semMarca;
}

EstadoDaLinha estado(const PropertyList::Array& lista, const std::string& id) {
    auto achada = linha(lista, id);
    return achada ? achada->estado() : EstadoDaLinha::foraDaLista;
}

namespace {

std::optional<PropertyList> locationDe(const PropertyList::Dictionary& linha) {
    auto local = linha.find("location");
    if (local == linha.end()) return std::nullopt;
    return local->second;
}

std::optional<std::size_t> posicaoDe(const Troca& troca, const PropertyList::Array& lista) {
    if (troca.linha) {
        auto mesma = [&](std::size_t p) {
            return p % 2 == 1 && p < lista.size() && lista[p].dictionary() &&
                   locationDe(*lista[p].dictionary()) == troca.linha->location;
        };
        if (mesma(troca.linha->indice)) return troca.linha->indice;
        if (troca.linha->location)
            for (std::size_t p = 1; p < lista.size(); p += 2)
                if (mesma(p)) return p;
    }
    return linhaDe(troca.id, lista);
}

Linha linhaEm(const PropertyList::Array& lista, std::size_t p) {
    const auto& achada = *lista[p].dictionary();
    Linha resultado{{p, locationDe(achada)}, std::nullopt};
    if (auto permitido = achada.find("isAllowed"); permitido != achada.end())
        resultado.isAllowed = permitido->second;
    return resultado;
}

}  // namespace

std::optional<Linha> linha(const PropertyList::Array& lista, const std::string& id) {
    auto p = linhaDe(id, lista);
    if (!p) return std::nullopt;
    return linhaEm(lista, *p);
}

std::optional<Linha> linha(const PropertyList::Array& lista, const Troca& troca) {
    auto p = posicaoDe(troca, lista);
    if (!p) return std::nullopt;
    return linhaEm(lista, *p);
}

std::vector<std::string> consertar(PropertyList::Array& lista) {
    auto existe = [](const std::string& caminho) {
        return plataforma::defaultFileManager().fileExists(caminho);
    };
    return ListaDaBarra::consertarTodasAsVelhas(lista, executavel, existe);
}

namespace {

// How the log names a flag asked for.
const char* comoFica(const std::optional<PropertyList>& valor) {
    const auto estado = estadoDaMarca(valor);
    return estado == EstadoDaLinha::semMarca ? "como estava" : nome(estado);
}

// The state of the row the request reaches.
EstadoDaLinha estadoDa(const PropertyList::Array& lista, const Troca& troca) {
    auto achada = linha(lista, troca);
    return achada ? achada->estado() : EstadoDaLinha::foraDaLista;
}

// Whether the row the request reaches holds the flag it asked for.
bool ficouComo(const PropertyList::Array& lista, const Troca& troca) {
    auto achada = linha(lista, troca);
    return achada && achada->isAllowed == troca.isAllowed;
}

}  // namespace

Mudanca mudar(const Plano& planejar) {
    Mudanca mudanca;
    mudanca.lida = lerLista();
    if (!mudanca.lida) return mudanca;
    auto& lida = *mudanca.lida;
    const auto consertados = consertar(lida.lista);
    if (!consertados.empty())
        diario().log("lista: linha velha consertada: %{public}s", juntar(consertados, ", ").c_str());

    auto trocas = planejar(lida.lista);
    std::stable_sort(trocas.begin(), trocas.end(),
                     [](const Troca& a, const Troca& b) { return a.id < b.id; });
    auto lista = lida.lista;
    std::set<std::size_t> feitas;
    std::vector<const Troca*> feitasPor;
    std::vector<std::string> notas;
    for (const auto& troca : trocas) {
        auto p = posicaoDe(troca, lista);
        if (!p) continue;
        if (feitas.contains(*p)) {
            feitasPor.push_back(&troca);
            continue;
        }
        auto& achada = *lista[*p].dictionary();
        auto atual = achada.find("isAllowed");
        const bool igual =
            atual == achada.end() ? !troca.isAllowed : troca.isAllowed && atual->second == *troca.isAllowed;
        if (igual) continue;
        auto local = achada.find("location");
        if (auto dono = identificador(local == achada.end() ? nullptr : &local->second);
            dono && *dono != troca.id)
            notas.push_back(troca.id + " na linha de " + *dono);
        if (troca.isAllowed)
            achada["isAllowed"] = *troca.isAllowed;
        else
            achada.erase("isAllowed");
        feitas.insert(*p);
        feitasPor.push_back(&troca);
    }
    if (!notas.empty()) diario().log("lista: %{public}s", juntar(notas, ", ").c_str());
    if (feitasPor.empty() && consertados.empty()) return mudanca;

    auto dados = plataforma::propertyListSerialization().data(PropertyList(lista), lida.formato);
    if (!dados) return mudanca;
    auto& preferencias = plataforma::preferences();
    const auto quem = plataforma::PreferencesUser::currentUser;
    const auto onde = plataforma::PreferencesHost::anyHost;
    preferencias.setValue(chaveDaLista, PropertyList(*dados), dominio(), quem, onde);
    mudanca.gravou = preferencias.synchronize(dominio(), quem, onde);
    mudanca.escrita = ListaLida{std::move(lista), lida.formato};
    std::optional<ListaLida> conferida;
    auto& resultado = mudanca.mudados;
    for (const auto* troca : feitasPor) resultado.push_back(troca->id);
    if (!resultado.empty()) {
        const auto& primeiro = *feitasPor.front();
        // From the file itself: a daemon whose write failed may still serve the new value from memory.
        mudanca.noDisco = lerListaNoDisco();
        conferida = mudanca.noDisco;
        // The daemon serves what was set once it wrote it.
        if (!conferida && mudanca.gravou) conferida = mudanca.escrita;
        const auto* confere = conferida ? nome(estadoDa(conferida->lista, primeiro)) : "sem leitura";
        diario().log("lista: %{public}s → %{public}s; gravou=%{bool,public}d; confere no arquivo=%{public}s",
                     juntar(resultado, ", ").c_str(), comoFica(primeiro.isAllowed), mudanca.gravou, confere);
    }
    // A write that did not reach the disk answers only what a fresh read shows as asked: a caller
    // that forgets the apps it gave back must not forget one still hidden.
    if (!mudanca.gravou) {
        resultado.clear();
        for (const auto* troca : feitasPor)
            if (conferida && ficouComo(conferida->lista, *troca)) resultado.push_back(troca->id);
    }
    if (!consertados.empty())
        reiniciarBarra();
    else
        reconectarSePreciso();
    return mudanca;
}

std::optional<ListaLida> noDiscoDepoisDe(const Mudanca& mudanca) {
    return mudanca.noDisco ? mudanca.noDisco : lerListaNoDisco();
}

std::vector<std::string> trocar(const std::vector<Troca>& trocas) {
    auto mudanca = mudar([&](const PropertyList::Array&) { return trocas; });
    if (!mudanca.lida) diario().log("lista: não deu para ler a lista");
    return mudanca.mudados;
}

std::vector<std::string> permitir(const std::map<std::string, bool>& pedidos) {
    std::vector<Troca> trocas;
    for (const auto& [id, quer] : pedidos) trocas.push_back({id, std::nullopt, PropertyList(quer)});
    return trocar(trocas);
}

std::map<std::string, Processo> processosDoUsuario(const std::set<std::string>& nomes) {
    using Registro = plataforma::SystemCalls::ProcessRecord;
    auto& sistema = plataforma::systemCalls();
    const auto uid = sistema.getuid();
    std::size_t tamanho = 0;
    if (sistema.processesOfUser(uid, nullptr, &tamanho) != 0) return {};
    // Room for a few more, as the table may grow between the two calls.
    std::vector<Registro> registros(tamanho / sizeof(Registro) + 8);
    std::size_t cabe = registros.size() * sizeof(Registro);
    if (sistema.processesOfUser(uid, registros.data(), &cabe) != 0) return {};
    std::map<std::string, Processo> achados;
    const auto n = std::min(registros.size(), cabe / sizeof(Registro));
    for (std::size_t i = 0; i < n; ++i) {
        const auto& r = registros[i];
        std::string nome(r.command, strnlen(r.command, sizeof r.command));
        if (!nomes.contains(nome)) continue;
        achados[nome] = {r.pid, plataforma::Date{static_cast<double>(r.startSeconds) +
                                                 static_cast<double>(r.startMicroseconds) / 1'000'000.0}};
    }
    return achados;
}

void reconectarSePreciso() {
    if (!(plataforma::now().timeIntervalSince(*reconexao) > 10)) return;
    auto processos = processosDoUsuario({"cfprefsd", "MenuBarAgent", "ControlCenter"});
    auto daemon = processos.find("cfprefsd");
    if (daemon == processos.end()) return;
    for (const auto* nome : {"MenuBarAgent", "ControlCenter"}) {
        auto agente = processos.find(nome);
        if (agente == processos.end() || !(agente->second.inicio < daemon->second.inicio)) continue;
        *reconexao = plataforma::now();
        diario().log("reconectando %{public}s: aberto antes do cfprefsd reiniciar", nome);
        plataforma::systemCalls().kill(agente->second.pid, SIGTERM);
    }
}

void reiniciarBarra() {
    auto processos = processosDoUsuario({"MenuBarAgent"});
    auto agente = processos.find("MenuBarAgent");
    if (agente == processos.end()) return;
    *reconexao = plataforma::now();
    diario().log("reiniciando MenuBarAgent: lista consertada");
    plataforma::systemCalls().kill(agente->second.pid, SIGTERM);
}

void anotarNoDiario() {
    auto conteudo = lerDireto();
    if (!conteudo) {
        diario().log("Central de Controle: sem acesso ao arquivo");
        return;
    }
    std::vector<std::string> chaves;
    for (const auto& entrada : *conteudo) chaves.push_back(entrada.first);
    diario().log("Central de Controle: chaves %{public}s", juntar(chaves, ", ").c_str());
    auto achado = conteudo->find(chaveDaLista);
    if (achado == conteudo->end()) {
        diario().log("Central de Controle: sem trackedApplications");
        return;
    }
    const auto& valor = achado->second;
    diario().log("trackedApplications é %{public}s", nomeDoTipo(valor));
    std::string descricao;
    if (auto* dados = valor.data()) {
        auto formato = PropertyListFormat::binary;
        if (auto lido = plataforma::propertyListSerialization().propertyList(*dados, formato))
            descricao = descrever(*lido, 0);
        else
            descricao = "dados de " + std::to_string(dados->size()) + " bytes";
    } else {
        descricao = descrever(valor, 0);
    }
    std::replace(descricao.begin(), descricao.end(), '\n', ' ');
    // Counted in characters, so that no chunk cuts one in two.
    std::vector<std::size_t> inicios;
    for (std::size_t i = 0; i < descricao.size(); ++i)
        if ((static_cast<unsigned char>(descricao[i]) & 0xC0) != 0x80) inicios.push_back(i);
    inicios.push_back(descricao.size());
    const std::size_t caracteres = inicios.size() - 1;
    const auto limite = std::min<std::size_t>(caracteres, 6000);
    for (std::size_t inicio = 0, pedaco = 0; inicio < limite; inicio += 900, ++pedaco) {
        const auto de = inicios[inicio], ate = inicios[std::min(inicio + 900, caracteres)];
        diario().log("trackedApplications [%{public}ld]: %{public}s", static_cast<long>(pedaco),
                     descricao.substr(de, ate - de).c_str());
    }
}

}  // namespace velarim::CentralDeControle
