#pragma once

#include <filesystem>
#include <optional>

#include "Plataforma/Valores/Data.h"

namespace plataforma::simulada {

// The whole contents of a regular file, or absent. Anything else at the path (a folder, a FIFO, a
// device) is refused before it is opened, so a reader never blocks on a special file.
std::optional<Data> readRegularFile(const std::filesystem::path& path);

}  // namespace plataforma::simulada
