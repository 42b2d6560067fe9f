/*
 * Builds a temporary resources folder for a simulated app: two language folders are copied
 * unchanged, then Info.plist is read, handed to the caller's function and written back as XML. The
 * folder belongs to the object, so path() is useful only while the object lives.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>

#include "../simulada/TemporaryFolder.h"
#include "Plataforma/Simulada/Storage/PropertyListCodec.h"
#include "Plataforma/Simulada/Storage/RegularFile.h"

namespace tessela::testes {

// A copy of the app's resources whose Info.plist a test changes, for what the bundle says of itself.
class RecursosDeTeste {
public:
    explicit RecursosDeTeste(const std::function<void(plataforma::PropertyList::Dictionary&)>& mudar) {
        namespace fs = std::filesystem;
        const fs::path origem = QUANDRI_RECURSOS;
        for (const auto* pasta : {"pt-BR.lproj", "en.lproj"})
            fs::copy(origem / pasta, pasta_.path() / pasta, fs::copy_options::recursive);
        auto info = plataforma::simulada::readPropertyList(
            *plataforma::simulada::readRegularFile(origem / "Info.plist"));
        // The caller changes a copy in memory and the result goes to the temporary folder, so the
        // source stays as it was.
        auto dicionario = *info->dictionary();
        mudar(dicionario);
        std::ofstream(pasta_.path() / "Info.plist")
            << plataforma::simulada::xmlPropertyList(plataforma::PropertyList(std::move(dicionario)));
    }

    const std::filesystem::path& path() const { return pasta_.path(); }

private:
    plataforma::simulada::TemporaryFolder pasta_;
};

}  // namespace tessela::testes
