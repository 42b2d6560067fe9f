#pragma once

#include "Plataforma/FileManager.h"

namespace plataforma::mac {

// The default file manager (NSFileManager) and files opened for reading with open(2).
class MacFileManager final : public FileManager {
public:
    std::string homeDirectory() const override;
    std::optional<std::vector<std::string>> contentsOfDirectory(const std::string& path,
                                                                bool skipsHiddenFiles) const override;
    std::optional<Date> contentModificationDate(const std::string& path) const override;
    bool fileExists(const std::string& path) const override;
    std::string displayNameAtPath(const std::string& path) const override;
    std::optional<Data> contentsAtPath(const std::string& path) const override;
    std::optional<std::string> trashItem(const std::string& path) override;
    std::optional<std::string> copyItem(const std::string& from, const std::string& to) override;
    std::unique_ptr<FileHandle> openForReading(const std::string& path, bool nonBlocking) override;
};

}  // namespace plataforma::mac
