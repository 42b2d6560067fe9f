/*
 * Reads a regular file whole, as binary; an empty file gives empty data, not absent.
 */
#include "Plataforma/Simulada/RegularFile.h"

#include <fstream>
#include <iterator>

namespace plataforma::simulada {

std::optional<Data> readRegularFile(const std::filesystem::path& path) {
    std::error_code erro;
    // With the error code passed, a failed lookup answers false instead of throwing.
    if (!std::filesystem::is_regular_file(path, erro)) return std::nullopt;
    std::ifstream arquivo(path, std::ios::binary);
    if (!arquivo) return std::nullopt;
    Data bytes((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
    if (arquivo.bad()) return std::nullopt;
    return bytes;
}

}  // namespace plataforma::simulada
