/*
 * Builds the Control Center file that says which apps may show menu bar items, reads it back, and
 * answers from the decoded list whether an app is allowed. The list is serialised on its own and
 * stored as a data value inside an outer property list, so writing and reading both go through two
 * layers. In the array a key comes before each row, so rows stand at odd indexes. Lookups share
 * one choice of row, and an app without a row is told apart from one whose row refuses it.
 */
#include "Plataforma/Simulada/MenuBar/ControlCenterList.h"

#include "Plataforma/Simulada/Machine/SimulatedMac.h"
#include "Plataforma/Simulada/Storage/PropertyListCodec.h"
#include "Plataforma/Simulada/Storage/SimulatedPropertyListSerialization.h"

namespace plataforma::simulada {

namespace {

// Follows the keys one level at a time and gives null as soon as a step is missing, so callers can
// test a whole path with one check.
const std::string* text(const PropertyList* value, std::initializer_list<const char*> path) {
    for (const char* key : path) {
        if (!value) return nullptr;
        value = value->find(key);
    }
    return value ? value->text() : nullptr;
}

bool isTheApps(const PropertyList& local, const AppOnBar& app) {
    if (auto* id = text(&local, {"bundle", "_0"}); id && *id == app.owner) return true;
    if (auto* url = text(&local, {"adhocBinary", "_0", "relative"}); url && app.executable)
        return *url == "file://" + *app.executable;
    return false;
}

const PropertyList::Dictionary* lineOf(const PropertyList::Array& list, const AppOnBar& app) {
    // Starts at 1 and steps by 2 to visit rows and skip their keys: in {key, row, key, row} it
    // reads indexes 1 and 3. A last key with no row after it is ignored.
    for (std::size_t i = 1; i < list.size(); i += 2)
        if (auto* line = list[i].dictionary())
            if (auto* owner = text(&list[i], {"location", "bundle", "_0"}); owner && *owner == app.owner)
                return line;
    // Runs after the whole list was searched for an owned row, so an app's own row wins even when
    // an earlier row lists the app among its locations.
    for (std::size_t i = 1; i < list.size(); i += 2) {
        auto* line = list[i].dictionary();
        auto* locations = list[i].find("menuItemLocations");
        if (!line || !locations || !locations->array()) continue;
        for (const auto& local : *locations->array())
            if (isTheApps(local, app)) return line;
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
    PropertyList::Array list;
    for (const auto& app : apps) {
        list.push_back(bundleLocation(app.bundleIdentifier));
        // The executable form goes into "menuItemLocations" alone; the key and "location" keep the
        // bundle form, which is what lineOf looks for first.
        PropertyList local = app.executable ? executableLocation("file://" + *app.executable)
                                            : bundleLocation(app.bundleIdentifier);
        list.push_back(PropertyList::Dictionary{{"location", bundleLocation(app.bundleIdentifier)},
                                                {"menuItemLocations", PropertyList::Array{local}},
                                                {"isAllowed", app.allowed}});
    }
    return list;
}

Data controlCenterFileBytes(const PropertyList::Array& list, PropertyListFormat format,
                            const PropertyList::Dictionary& otherKeys) {
    SimulatedPropertyListSerialization serialization;
    PropertyList::Dictionary file = otherKeys;
    // The chosen format applies to this inner list; the outer file is binary either way. Set after
    // copying otherKeys, so an entry of the same name there is replaced.
    file["trackedApplications"] = serialization.data(PropertyList(list), format).value_or(Data());
    return binaryPropertyList(PropertyList(std::move(file)));
}

std::optional<TrackedApplications> readTrackedApplications(const Data& fileBytes) {
    auto file = readPropertyList(fileBytes);
    if (!file) return std::nullopt;
    auto* data = file->find("trackedApplications");
    // The value must be raw data: a list stored directly as an array is refused here.
    if (!data || !data->data()) return std::nullopt;
    SimulatedPropertyListSerialization serialization;
    TrackedApplications read;
    auto list = serialization.propertyList(*data->data(), read.format);
    if (!list || !list->array()) return std::nullopt;
    read.list = *list->array();
    return read;
}

std::optional<bool> isAllowed(const PropertyList::Array& list, const AppOnBar& app) {
    auto* line = lineOf(list, app);
    if (!line) return std::nullopt;
    auto allowed = line->find("isAllowed");
    // A missing key, or a value other than boolean true, counts as not allowed.
    return allowed != line->end() && allowed->second.boolean() == true;
}

std::set<std::string, std::less<>> appsNotAllowed(const PropertyList::Array& list,
                                                  const std::vector<AppOnBar>& apps) {
    std::set<std::string, std::less<>> hidden;
    // An empty optional does not equal false, so apps without a row are left out of the result and
    // stay visible.
    for (const auto& app : apps)
        if (isAllowed(list, app) == false) hidden.insert(app.owner);
    return hidden;
}

std::string controlCenterFilePath() {
    return std::string(SimulatedFileSystem::home) + "/" + controlCenterFile;
}

void installControlCenterList(SimulatedMac& mac, const PropertyList::Array& list, PropertyListFormat format,
                              const PropertyList::Dictionary& otherKeys) {
    const auto path = controlCenterFilePath();
    mac.fileSystem().writeFile(path, controlCenterFileBytes(list, format, otherKeys));
    mac.fileSystem().protectInGroupContainer(path);
    // Written as the daemon writes: it serves the new file from now on.
    mac.preferences().forgetFiles();
    // Comes last, when the file is written and protected and the preferences have dropped what
    // they held.
    mac.menuBarAgentReads();
}

}  // namespace plataforma::simulada
