#pragma once

#include "Plataforma/FileManager.h"

namespace plataforma::nula {

// A disk with nothing on it: nothing is listed, found or opened, and changes fail.
class NullFileManager final : public FileManager {
public:
    std::string homeDirectory() const override { return "/"; }
    std::optional<std::vector<std::string>> contentsOfDirectory(const std::string&, bool) const override {
        return std::nullopt;
    }
    std::optional<Date> contentModificationDate(const std::string&) const override { return std::nullopt; }
    bool fileExists(const std::string&) const override { return false; }
    std::string displayNameAtPath(const std::string& path) const override {
        return path.substr(path.find_last_of('/') + 1);
    }
    std::optional<Data> contentsAtPath(const std::string&) const override { return std::nullopt; }
    std::optional<std::string> trashItem(const std::string&) override {
        return "The null platform has no files.";
    }
    std::optional<std::string> copyItem(const std::string&, const std::string&) override {
        return "The null platform has no files.";
    }
    std::unique_ptr<FileHandle> openForReading(const std::string&, bool) override { return nullptr; }
};

}  // namespace plataforma::nula
