#pragma once

// Stands for CFPreferences on other domains, as the preferences daemon (cfprefsd) serves them.
// - A domain named by an application identifier lives in the machine's preferences storage: for
//   any host under its own name, for the current host under "<name>.<host identifier>" (the ByHost
//   file a Mac keeps; the identifier is a fixed text here).
// - A domain named by an absolute path is the file at that path plus ".plist" on the machine's
//   disk. The daemon serves it to the app only while the app may read the file (the group
//   containers' protection of SimulatedFileSystem): otherwise a copy answers nothing, a set is
//   dropped and a synchronize fails. Values set are the daemon's at once (its other clients see them, see
//   SystemAgents); synchronize writes the file, as a binary property list, as cfprefsd writes.
// The daemon is told of each domain it synchronized through `changed`.

#include <functional>
#include <map>
#include <string>

#include "Plataforma/Preferences.h"
#include "Plataforma/Simulada/Storage/DefaultsStorage.h"
#include "Plataforma/Simulada/Storage/SimulatedFileSystem.h"

namespace plataforma::simulada {

class SimulatedPreferences final : public Preferences {
public:
    static constexpr auto hostIdentifier = "5EC2A8F4-7C1B-4B39-9D0E-2F4A6B8C0D1E";

    SimulatedPreferences(DefaultsStorage& storage, SimulatedFileSystem& files)
        : storage_(storage), files_(files) {}

    std::optional<PropertyList> copyValue(const std::string& key, const std::string& domain,
                                          PreferencesUser user, PreferencesHost host) override;
    void setValue(const std::string& key, const std::optional<PropertyList>& value, const std::string& domain,
                  PreferencesUser user, PreferencesHost host) override;
    bool synchronize(const std::string& domain, PreferencesUser user, PreferencesHost host) override;

    void setChanged(std::function<void(const std::string& domain)> changed) { changed_ = std::move(changed); }
    // Heard after each synchronize that succeeded, once the agents were told: where a test ends the
    // process between two writes of the app.
    void setAfterSynchronizeForTesting(std::function<void(const std::string& domain)> after) {
        after_ = std::move(after);
    }
    // The next synchronize of a path domain fails (the disk is full, say). What a Mac's daemon keeps
    // then is unknown, so both are modelled: by default it drops what it could not write, and the
    // domain reads as the file on the disk; kept, it goes on serving the values set from memory
    // though the file did not change (and its agents, not told, go on with the file).
    void failNextSynchronize() { failSynchronize_ = true; }
    void setFailedSynchronizeKeepsValues(bool keeps) { keepsOnFailure_ = keeps; }
    // The daemon forgets what it held of path domains (it restarted): it reads the files again.
    void forgetFiles() { domainFiles_.clear(); }
    // How many values the app asked of the domain.
    int appCopiesForTesting(const std::string& domain) const {
        auto found = copies_.find(domain);
        return found == copies_.end() ? 0 : found->second;
    }
    static std::string storedName(const std::string& domain, PreferencesHost host);

private:
    PropertyList::Dictionary* file(const std::string& domain);

    DefaultsStorage& storage_;
    SimulatedFileSystem& files_;
    std::map<std::string, PropertyList::Dictionary> domainFiles_;
    std::function<void(const std::string&)> changed_;
    std::function<void(const std::string&)> after_;
    bool failSynchronize_ = false;
    bool keepsOnFailure_ = false;
    std::map<std::string, int> copies_;
};

}  // namespace plataforma::simulada
