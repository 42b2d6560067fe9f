#pragma once

// The list of apps allowed in the menu bar as macOS 27 keeps it: under "trackedApplications" in the
// Control Center group container's preferences file, binary data that is itself a serialised
// property list (binary on a Mac; XML as an option here, to exercise both) holding an array of
// pairs: a key the system reads (here a location record of the app, a choice: the real key's use
// is unknown) and a row, {"location", "menuItemLocations", "isAllowed"}. A location record is the
// bundle form {"bundle": {"_0": id}} or the executable form
// {"adhocBinary": {"_0": {"relative": "file:///…"}}}.
//
// The menu bar's agent decides which row governs an app as the system does: the row the app owns
// (its "location"), else the first row listing it in "menuItemLocations", by bundle form or by its
// executable's file URL. A row whose "isAllowed" is not true hides the app's items.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Plataforma/PropertyListSerialization.h"
#include "Plataforma/Valores/PropertyList.h"

namespace plataforma::simulada {

class SimulatedMac;

inline constexpr auto controlCenterFile =
    "Library/Group Containers/group.com.apple.controlcenter/Library/Preferences/"
    "group.com.apple.controlcenter.plist";

// One app the list tracks.
struct TrackedApp {
    std::string bundleIdentifier;
    // Its executable, for a row that lists it in executable form.
    std::optional<std::string> executable;
    bool allowed = true;
};

PropertyList bundleLocation(const std::string& bundleIdentifier);
PropertyList executableLocation(const std::string& fileURL);
// The pairs, one for each app, in order: rows with an executable are listed in executable form.
PropertyList::Array trackedApplicationsList(const std::vector<TrackedApp>& apps);

// The file's bytes holding that list serialised in the format given; other keys beside it.
Data controlCenterFileBytes(const PropertyList::Array& list, PropertyListFormat format,
                            const PropertyList::Dictionary& otherKeys = {});
// The list a file's bytes hold, and the format it was serialised in; absent when not readable.
struct TrackedApplications {
    PropertyList::Array list;
    PropertyListFormat format = PropertyListFormat::binary;
};
std::optional<TrackedApplications> readTrackedApplications(const Data& fileBytes);

// The apps (owner, executable) whose governing row is not allowed.
struct AppOnBar {
    std::string owner;
    std::optional<std::string> executable;
};
std::set<std::string, std::less<>> appsNotAllowed(const PropertyList::Array& list,
                                                  const std::vector<AppOnBar>& apps);

// Writes the file into the machine's home folder, protected as another app's group container is,
// holding that list; the
// menu bar's agent reads it.
void installControlCenterList(SimulatedMac& mac, const PropertyList::Array& list,
                              PropertyListFormat format = PropertyListFormat::binary,
                              const PropertyList::Dictionary& otherKeys = {});
std::string controlCenterFilePath();

// Whether the app (by owner) is in the list, and allowed: "allowed", "hidden", or absent.
std::optional<bool> isAllowed(const PropertyList::Array& list, const AppOnBar& app);

}  // namespace plataforma::simulada
