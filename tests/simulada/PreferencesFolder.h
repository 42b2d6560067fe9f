/*
 * Gives each storage test a temporary home folder and static helpers to write, read and inspect
 * files in it. Dictionaries go to disk through the binary property list codec and come back
 * through readPropertyList, while raw bytes can be written as they are to set up other contents.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "Plataforma/Simulada/Storage/PropertyListCodec.h"
#include "Plataforma/Simulada/Storage/RegularFile.h"
#include "TemporaryFolder.h"

namespace plataforma::simulada {

// A home folder of its own with the helpers the storage's tests read and write its files with.
class PreferencesFolder {
public:
    std::filesystem::path preferences() const { return pasta_.path() / "Library" / "Preferences"; }
    std::filesystem::path file(const std::string& domain) const {
        return preferences() / (domain + ".plist");
    }
    const std::filesystem::path& home() const { return pasta_.path(); }

    static void write(const std::filesystem::path& path, const Data& bytes) {
        // The parent folders are made first, as opening a stream creates only the file. An
        // existing file is replaced, and the temporary stream closes at the end of its statement,
        // so the bytes can be read on return.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static void write(const std::filesystem::path& path, const PropertyList::Dictionary& contents) {
        write(path, binaryPropertyList(PropertyList(contents)));
    }
    // The dictionary the file holds, or absent.
    static std::optional<PropertyList> contents(const std::filesystem::path& path) {
        auto bytes = readRegularFile(path);
        // An unreadable file gives the same absent result as contents that do not parse.
        if (!bytes) return std::nullopt;
        return readPropertyList(*bytes);
    }
    static mode_t mode(const std::filesystem::path& path) {
        // Zeroed first, so a path that does not exist gives mode 0. A symbolic link is not
        // followed: its own mode is returned.
        struct stat info {};
        ::lstat(path.c_str(), &info);
        return info.st_mode & 07777;
    }
    static std::vector<std::string> names(const std::filesystem::path& folder) {
        std::vector<std::string> nomes;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            nomes.push_back(e.path().filename().string());
        // The directory's order is unspecified; sorting lets tests compare whole lists.
        std::sort(nomes.begin(), nomes.end());
        return nomes;
    }

private:
    TemporaryFolder pasta_;
};

}  // namespace plataforma::simulada
