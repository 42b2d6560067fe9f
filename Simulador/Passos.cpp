/*
 * Holds the lines said during a step in a buffer the machine fills through a pointer, and prints
 * them only once the step's title is known. One call opens a step and another judges it. Each way
 * of ending goes through soltar, which detaches the buffer, titles the step in the storyboard and
 * writes out the lines.
 */
#include "Simulador/Passos.h"

#include "Simulador/NaTela.h"

namespace quandri_sim {

Passos::Passos(Maquina& maquina, std::ostream& saida) : maquina_(maquina), saida_(saida) {
    maquina_.aoDizer([this](std::string_view linha) { roteiro_.linha(linha); });
}

Passos::~Passos() {
    if (aberto_) soltar(acao_);
    // The callback captures this, so it must not outlive the object.
    maquina_.aoDizer({});
}

void Passos::passo(std::string acao) {
    // A step never judged closes under its bare action and does not count as one that could not
    // happen.
    if (aberto_) soltar(acao_);
    acao_ = std::move(acao);
    aberto_ = true;
    ++numero_;
    roteiro_.passo(acao_);
    // The page is in the language the app's texts on it are in: the running app's.
    if (auto& mac = maquina_.mac(); mac.isRunning())
        if (auto idiomas = mac.platform().mainBundle().preferredLocalizations(); !idiomas.empty())
            roteiro_.idioma(idiomas.front());
    retido_.clear();
    maquina_.reter(&retido_);
}

void Passos::fim(const std::string& foto, const std::string& afirmacao,
                 const std::function<bool()>& verdade) {
    maquina_.esperarABarra();
    maquina_.mostrar();
    maquina_.fotografar(foto);
    // The condition is evaluated only now, after the bar has settled and been pictured.
    concluir(afirmacao, verdade());
}

void Passos::concluir(const std::string& afirmacao, bool verdade) {
    if (!aberto_) return;
    if (verdade) {
        soltar(acao_ + ": " + afirmacao);
        return;
    }
    ++naoAconteceram_;
    // Said before soltar, while lines are still held, so it appears under this step's title.
    maquina_.diz("Could not happen: " + afirmacao + ". Instead " + comoEsta(maquina_.mac()) + ".");
    soltar(acao_ + " (could not happen)");
}

void Passos::soltar(const std::string& titulo) {
    maquina_.reter(nullptr);
    aberto_ = false;
    roteiro_.titular(titulo);
    saida_ << "\n── " << numero_ << ". " << titulo << " ──\n" << retido_;
    retido_.clear();
}

void Passos::diz(const std::string& texto) { maquina_.diz(texto); }

void Passos::escreverRoteiro() {
    if (aberto_) soltar(acao_);
    if (auto pagina = maquina_.escreverPagina("passeio", roteiro_.html()))
        saida_ << "\nThe whole tour on one page: " << pagina->string() << "\n";
}

std::string Passos::texto(std::string_view chave) const {
    auto& mac = maquina_.mac();
    return mac.isRunning() ? mac.platform().mainBundle().localizedString(chave) : std::string(chave);
}

std::string Passos::depoisDe(long segundos) const {
    auto formato = texto("Depois de %lld s");
    // The placeholder is four characters long: with 5, "Depois de %lld s" becomes "Depois de 5 s".
    // A text without it is returned unchanged.
    if (auto onde = formato.find("%lld"); onde != std::string::npos)
        formato.replace(onde, 4, std::to_string(segundos));
    return formato;
}

std::string descricaoDaSeta(Maquina& maquina) {
    auto seta = aSeta(maquina.mac());
    return seta ? seta->description : std::string("Esconder ícones");
}

}  // namespace quandri_sim
