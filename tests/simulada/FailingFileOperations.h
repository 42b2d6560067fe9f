/*
 * Lets a test make chosen file calls fail and count the calls made. The overrides ask falha, which
 * logs the call and returns the errno to report, or 0 to let the base class's result stand. A
 * successful open ties the descriptor to its path and close drops that tie, so the descriptor
 * calls in between can be matched by path.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Plataforma/Simulada/Storage/FileOperations.h"

namespace plataforma::simulada {

// The real file calls, except those a test breaks: a call by name ("open", "read", "fsync", ...) on
// a path that contains a given text fails with the chosen errno until healed. Calls on a descriptor
// are matched by the path it was opened with. Every call is counted by name and path.
class FailingFileOperations final : public FileOperations {
public:
    // Entries add up until heal. An empty pathPart matches every path, and error must not be 0,
    // which is how falha says that nothing is broken.
    void fail(std::string call, int error, std::string pathPart = "") {
        falhas_.push_back({std::move(call), error, std::move(pathPart)});
    }
    void heal() { falhas_.clear(); }
    // How many times the call was made on a path containing the text.
    int count(const std::string& call, const std::string& pathPart = "") const {
        // Calls that were made to fail count too, since falha logs before it decides, and heal
        // does not clear the log.
        int n = 0;
        for (const auto& [chamada, caminho] : chamadas_)
            if (chamada == call && caminho.find(pathPart) != std::string::npos) ++n;
        return n;
    }

    int open(const std::string& path, int flags, mode_t mode, int& fd) override {
        if (int erro = falha("open", path)) return erro;
        int erro = FileOperations::open(path, flags, mode, fd);
        if (!erro) abertos_[fd] = path;
        return erro;
    }
    int fstat(int fd, struct stat& info) override {
        // A descriptor not opened through this object has an empty path here, which matches just
        // the failures set without a pathPart.
        if (int erro = falha("fstat", abertos_[fd])) return erro;
        return FileOperations::fstat(fd, info);
    }
    int lstat(const std::string& path, struct stat& info) override {
        if (int erro = falha("lstat", path)) return erro;
        return FileOperations::lstat(path, info);
    }
    int read(int fd, std::uint8_t* buffer, std::size_t size, std::size_t& count) override {
        // When broken, buffer and count stay as the caller passed them.
        if (int erro = falha("read", abertos_[fd])) return erro;
        return FileOperations::read(fd, buffer, size, count);
    }
    int write(int fd, const std::uint8_t* bytes, std::size_t size, std::size_t& count) override {
        if (int erro = falha("write", abertos_[fd])) return erro;
        return FileOperations::write(fd, bytes, size, count);
    }
    int fchmod(int fd, mode_t mode) override {
        if (int erro = falha("fchmod", abertos_[fd])) return erro;
        return FileOperations::fchmod(fd, mode);
    }
    int fsync(int fd) override {
        if (int erro = falha("fsync", abertos_[fd])) return erro;
        return FileOperations::fsync(fd);
    }
    int close(int fd) override {
        // The path is copied because falha needs it after the erase. The real close runs even when
        // a failure is set, so the descriptor is not leaked; the chosen errno then wins over the
        // real result.
        std::string caminho = abertos_[fd];
        abertos_.erase(fd);
        int erro = FileOperations::close(fd);
        if (int falhou = falha("close", caminho)) return falhou;
        return erro;
    }
    int rename(const std::string& from, const std::string& to) override {
        // Both paths are joined, so a text from either one matches: renaming "a.tmp" to "b" is
        // looked up as "a.tmp b".
        if (int erro = falha("rename", from + " " + to)) return erro;
        return FileOperations::rename(from, to);
    }
    int renameNoReplace(const std::string& from, const std::string& to) override {
        if (int erro = falha("renameNoReplace", from + " " + to)) return erro;
        return FileOperations::renameNoReplace(from, to);
    }
    int unlink(const std::string& path) override {
        if (int erro = falha("unlink", path)) return erro;
        return FileOperations::unlink(path);
    }

private:
    struct Falha {
        std::string chamada;
        int erro;
        std::string trecho;
    };
    int falha(const std::string& chamada, const std::string& caminho) {
        chamadas_.emplace_back(chamada, caminho);
        // The first matching entry wins, in the order of the fail calls.
        for (const auto& f : falhas_)
            if (f.chamada == chamada && caminho.find(f.trecho) != std::string::npos) return f.erro;
        return 0;
    }

    std::vector<Falha> falhas_;
    std::vector<std::pair<std::string, std::string>> chamadas_;
    std::map<int, std::string> abertos_;
};

}  // namespace plataforma::simulada
