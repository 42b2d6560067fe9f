#pragma once

#include <filesystem>
#include <stdlib.h>
#include <string>

namespace plataforma::simulada {

// A fresh folder of its own for one test, removed with everything in it at the end. Tests run in
// parallel processes, so a fixed name under /tmp would be shared.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string modelo = (std::filesystem::temp_directory_path() / "quandri-XXXXXX").string();
        if (mkdtemp(modelo.data())) path_ = modelo;
    }
    ~TemporaryFolder() {
        std::error_code erro;
        if (!path_.empty()) std::filesystem::remove_all(path_, erro);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace plataforma::simulada
