/*
 * Serves preference values from two places, chosen by the domain's first character: a name goes to
 * storage_, an absolute path to a dictionary that file() loads from disk and keeps in
 * domainFiles_. For paths, setValue changes memory alone and synchronize writes the whole
 * dictionary out.
 */
#include "Plataforma/Simulada/Storage/SimulatedPreferences.h"

#include <utility>

#include "Plataforma/Simulada/Storage/PropertyListCodec.h"

namespace plataforma::simulada {

namespace {

bool byPath(const std::string& domain) { return domain.starts_with("/"); }

}  // namespace

std::string SimulatedPreferences::storedName(const std::string& domain, PreferencesHost host) {
    return host == PreferencesHost::currentHost ? domain + "." + hostIdentifier : domain;
}

// Permission is asked on each call, before the cache, so revoked grants also hide values already
// loaded. A missing or unreadable list starts empty. The pointer holds until the domain is erased
// or forgotten.
PropertyList::Dictionary* SimulatedPreferences::file(const std::string& domain) {
    const auto path = domain + ".plist";
    if (!files_.readableByApp(path)) return nullptr;
    auto found = domainFiles_.find(domain);
    if (found != domainFiles_.end()) return &found->second;
    PropertyList::Dictionary contents;
    if (auto bytes = files_.contentsAt(path))
        if (auto read = readPropertyList(*bytes); read && read->dictionary()) contents = *read->dictionary();
    return &domainFiles_.emplace(domain, std::move(contents)).first->second;
}

std::optional<PropertyList> SimulatedPreferences::copyValue(const std::string& key, const std::string& domain,
                                                            PreferencesUser, PreferencesHost host) {
    ++copies_[domain];
    if (!byPath(domain)) return storage_.value(storedName(domain, host), key);
    auto* contents = file(domain);
    if (!contents) return std::nullopt;
    auto found = contents->find(key);
    if (found == contents->end()) return std::nullopt;
    return found->second;
}

void SimulatedPreferences::setValue(const std::string& key, const std::optional<PropertyList>& value,
                                    const std::string& domain, PreferencesUser, PreferencesHost host) {
    if (!byPath(domain)) {
        const auto name = storedName(domain, host);
        if (value)
            storage_.setValue(name, key, *value);
        else
            storage_.removeValue(name, key);
    } else {
        auto* contents = file(domain);
        if (!contents) return;
        if (value)
            (*contents)[key] = *value;
        else
            contents->erase(key);
    }
}

bool SimulatedPreferences::synchronize(const std::string& domain, PreferencesUser, PreferencesHost) {
    if (!byPath(domain)) {
        if (changed_) changed_(domain);
        // Called through a copy, so the callback may replace after_ while it runs.
        if (auto after = after_) after(domain);
        return true;
    }
    auto* contents = file(domain);
    if (!contents) return false;
    // A domain refused above returns before this, leaving the planned failure for a later call.
    if (std::exchange(failSynchronize_, false)) {
        // Dropping the dictionary makes the next access load the file again.
        if (!keepsOnFailure_) domainFiles_.erase(domain);
        return false;
    }
    files_.writeFile(domain + ".plist", binaryPropertyList(PropertyList(*contents)));
    // Told after the write, so a listener that reads the file finds the new values.
    if (changed_) changed_(domain);
    if (auto after = after_) after(domain);
    return true;
}

}  // namespace plataforma::simulada
