#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Plataforma/PropertyListSerialization.h"
#include "Plataforma/Valores/Date.h"
#include "Plataforma/Valores/PropertyList.h"

namespace velarim::CentralDeControle {

// The app's one door to the Control Center preferences that hold the system's list of apps allowed
// in the menu bar. The file belongs to the system: only rows' "isAllowed" flags (and, repairing,
// their "menuItemLocations") are ever changed, and the list goes back in the format it came in.

// The file, in the person's home folder.
const std::string& arquivo();
// Whether the security-scoped access to the file was started in this process.
bool acessoAberto();
// When the app last ended one of the system's agents.
plataforma::Date ultimaReconexao();
// Notes that the app ends one of the system's agents now.
void anotarReconexao();

// The open panel's delegate: only the one file may be chosen.
class SoOArquivo {
public:
    explicit SoOArquivo(std::string caminho) : caminho_(std::move(caminho)) {}
    bool shouldEnable(const std::string& caminho) const;

private:
    std::string caminho_;
};

// Writes the list mode's diagnostics to the log.
void anotarNoDiario();
// Starts the security-scoped access from the stored bookmark, once per process.
void abrirMarcador();
// The whole file read and parsed, when its top level is a dictionary: whether the app may rely on it.
std::optional<plataforma::PropertyList::Dictionary> lerArquivo();
// Asks the person, through the open panel, for access to the file.
void pedirAcesso();

struct ListaLida {
    plataforma::PropertyList::Array lista;
    plataforma::PropertyListFormat formato = plataforma::PropertyListFormat::binary;
};
std::optional<ListaLida> lerLista();
// The list as the file on the disk holds it, past what the preferences daemon keeps in memory: what
// the agents read when they start and what outlives the daemon. Absent without access to the file.
std::optional<ListaLida> lerListaNoDisco();
// Where a row was found: its position, and its "location" as found there (absent: none).
struct LugarDaLinha {
    std::size_t indice = 0;
    std::optional<plataforma::PropertyList> location;
};
// One row to set: the app asked for; the row it was hidden through, when that is known (absent:
// the row the app's route reaches now); and the flag to leave there (absent: none, as the row may
// have come without one).
struct Troca {
    std::string id;
    std::optional<LugarDaLinha> linha;
    std::optional<plataforma::PropertyList> isAllowed;
};
// What a row's flag says: the app's items may show, or the system hides them; a row without the
// flag (or with one that is no Boolean) is hidden too, but nobody switched it off.
enum class EstadoDaLinha { foraDaLista, permitido, escondido, semMarca };
// How the log names a state: "não está na lista", "permitido" or "escondido".
const char* nome(EstadoDaLinha estado);
// The state a flag stands for; absent: semMarca.
EstadoDaLinha estadoDaMarca(const std::optional<plataforma::PropertyList>& isAllowed);
// The row that governs an app in the list: where it is, and its flag as found (absent: none).
struct Linha {
    LugarDaLinha lugar;
    std::optional<plataforma::PropertyList> isAllowed;
    EstadoDaLinha estado() const { return estadoDaMarca(isAllowed); }
};
// One read, change and write of the list. The list is read once and repaired; `planejar` gets it
// before anything is written and says which rows to set; those are set, taken in ascending order of
// id (a known row is found where it was when it still holds the same "location" there, else as the
// first row with that "location", else by the app's route); the list goes back when anything
// changed, and what reached the disk is read back.
struct Mudanca {
    // The list as read and repaired; absent when it could not be read, and nothing was planned or
    // written.
    std::optional<ListaLida> lida;
    // The list as written, when anything changed.
    std::optional<ListaLida> escrita;
    // The write reached the disk.
    bool gravou = false;
    // The file on the disk read back after a write that set rows.
    std::optional<ListaLida> noDisco;
    // The ids whose rows were set; after a write that did not reach the disk, only those the disk
    // shows as asked.
    std::vector<std::string> mudados;
};
using Plano = std::function<std::vector<Troca>(const plataforma::PropertyList::Array& lista)>;
Mudanca mudar(const Plano& planejar);
// The list as the file on the disk holds it after the change: as the change read it back, else
// read now.
std::optional<ListaLida> noDiscoDepoisDe(const Mudanca& mudanca);
// The rows set as asked, in one change; the ids whose rows were set.
std::vector<std::string> trocar(const std::vector<Troca>& trocas);
// Sets each app's row to allowed (true) or hidden (false), as trocar does.
std::vector<std::string> permitir(const std::map<std::string, bool>& pedidos);
std::optional<Linha> linha(const plataforma::PropertyList::Array& lista, const std::string& id);
// The row a request reaches in the list, found as trocar finds it.
std::optional<Linha> linha(const plataforma::PropertyList::Array& lista, const Troca& troca);
// The rows whose entries name programs that are gone, repaired as a write repairs them.
std::vector<std::string> consertar(plataforma::PropertyList::Array& lista);
EstadoDaLinha estado(const plataforma::PropertyList::Array& lista, const std::string& identificador);
std::optional<std::string> executavel(const std::string& identificador);
std::optional<std::string> identificador(const plataforma::PropertyList* local);

struct Processo {
    std::int32_t pid = 0;
    plataforma::Date inicio;
};
std::map<std::string, Processo> processosDoUsuario(const std::set<std::string>& nomes);
// Ends the agents that started before the preferences daemon did, at most once in 10 seconds.
void reconectarSePreciso();
// Ends the menu bar's agent so that it reads a repaired list.
void reiniciarBarra();

}  // namespace velarim::CentralDeControle
