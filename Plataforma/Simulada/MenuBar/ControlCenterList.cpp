#include "Plataforma/Simulada/MenuBar/ControlCenterList.h"

#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/Storage/PropertyListCodec.h"
#include "Plataforma/Simulada/Storage/SimulatedPropertyListSerialization.h"

namespace plataforma::simulada {

namespace {

const std::string* texto(const PropertyList* valor, std::initializer_list<const char*> caminho) {
    for (const char* chave : caminho) {
        if (!valor) return nullptr;
        valor = valor->find(chave);
    }
    return valor ? valor->text() : nullptr;
}

bool ehDoApp(const PropertyList& local, const AppOnBar& app) {
    if (auto* id = texto(&local, {"bundle", "_0"}); id && *id == app.owner) return true;
    if (auto* url = texto(&local, {"adhocBinary", "_0", "relative"}); url && app.executable)
        return *url == "file://" + *app.executable;
    return false;
}

const PropertyList::Dictionary* linhaDe(const PropertyList::Array& lista, const AppOnBar& app) {
    for (std::size_t i = 1; i < lista.size(); i += 2)
        if (auto* linha = lista[i].dictionary())
            if (auto* dono = texto(&lista[i], {"location", "bundle", "_0"}); dono && *dono == app.owner)
                return linha;
    for (std::size_t i = 1; i < lista.size(); i += 2) {
        auto* linha = lista[i].dictionary();
        auto* locais = lista[i].find("menuItemLocations");
        if (!linha || !locais || !locais->array()) continue;
        for (const auto& local : *locais->array())
            if (ehDoApp(local, app)) return linha;
    }
    return nullptr;
}

}  // namespace

PropertyList bundleLocation(const std::string& bundleIdentifier) {
    return PropertyList::Dictionary{{"bundle", PropertyList::Dictionary{{"_0", bundleIdentifier}}}};
}

PropertyList executableLocation(const std::string& fileURL) {
    return PropertyList::Dictionary{
        {"adhocBinary", PropertyList::Dictionary{{"_0", PropertyList::Dictionary{{"relative", fileURL}}}}}};
}

PropertyList::Array trackedApplicationsList(const std::vector<TrackedApp>& apps) {
    PropertyList::Array lista;
    for (const auto& app : apps) {
        lista.push_back(bundleLocation(app.bundleIdentifier));
        PropertyList local = app.executable ? executableLocation("file://" + *app.executable)
                                            : bundleLocation(app.bundleIdentifier);
        lista.push_back(PropertyList::Dictionary{{"location", bundleLocation(app.bundleIdentifier)},
                                                 {"menuItemLocations", PropertyList::Array{local}},
                                                 {"isAllowed", app.allowed}});
    }
    return lista;
}

Data controlCenterFileBytes(const PropertyList::Array& list, PropertyListFormat format,
                            const PropertyList::Dictionary& otherKeys) {
    SimulatedPropertyListSerialization serializacao;
    PropertyList::Dictionary arquivo = otherKeys;
    arquivo["trackedApplications"] = serializacao.data(PropertyList(list), format).value_or(Data());
    return binaryPropertyList(PropertyList(std::move(arquivo)));
}

std::optional<TrackedApplications> readTrackedApplications(const Data& fileBytes) {
    auto arquivo = readPropertyList(fileBytes);
    if (!arquivo) return std::nullopt;
    auto* dados = arquivo->find("trackedApplications");
    if (!dados || !dados->data()) return std::nullopt;
    SimulatedPropertyListSerialization serializacao;
    TrackedApplications lido;
    auto lista = serializacao.propertyList(*dados->data(), lido.format);
    if (!lista || !lista->array()) return std::nullopt;
    lido.list = *lista->array();
    return lido;
}

std::optional<bool> isAllowed(const PropertyList::Array& list, const AppOnBar& app) {
    auto* linha = linhaDe(list, app);
    if (!linha) return std::nullopt;
    auto permitido = linha->find("isAllowed");
    return permitido != linha->end() && permitido->second.boolean() == true;
}

std::set<std::string, std::less<>> appsNotAllowed(const PropertyList::Array& list,
                                                  const std::vector<AppOnBar>& apps) {
    std::set<std::string, std::less<>> escondidos;
    for (const auto& app : apps)
        if (isAllowed(list, app) == false) escondidos.insert(app.owner);
    return escondidos;
}

std::string controlCenterFilePath() {
    return std::string(SimulatedFileSystem::home) + "/" + controlCenterFile;
}

void installControlCenterList(SimulatedMac& mac, const PropertyList::Array& list, PropertyListFormat format,
                              const PropertyList::Dictionary& otherKeys) {
    const auto caminho = controlCenterFilePath();
    mac.fileSystem().writeFile(caminho, controlCenterFileBytes(list, format, otherKeys));
    mac.fileSystem().protectInGroupContainer(caminho);
    // Written as the daemon writes: it serves the new file from now on.
    mac.preferences().forgetFiles();
    mac.menuBarAgentReads();
}

}  // namespace plataforma::simulada
