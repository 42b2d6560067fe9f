#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>

#include "Plataforma/Simulada/Storage/FileOperations.h"
#include "Plataforma/Valores/Data.h"

namespace plataforma::simulada {

// No file the simulated Mac reads (a preferences domain, Info.plist, a strings table, an update
// feed) comes near this; a larger one is refused before a byte of it is read.
inline constexpr std::size_t regularFileMaximumSize = std::size_t{64} << 20;

struct RegularFileRead {
    enum class Outcome { read, missing, notRegular, tooLarge, failed };
    Outcome outcome = Outcome::failed;
    Data bytes;
    // For a failure: the call that failed ("open", "fstat", "read") and its errno.
    const char* call = "";
    int error = 0;
    // The file as fstat saw it when it was opened (set unless it is missing or failed to open).
    struct stat info {};
};

// Opens the file once, without blocking (a FIFO or a device never holds the reader), checks what it
// opened with fstat and reads it only when it is a regular file of at most maximumSize bytes (a
// file that grows past that while being read is refused too). extraFlags are added to the open,
// for example O_NOFOLLOW.
RegularFileRead readRegularFile(FileOperations& files, const std::string& path, int extraFlags = 0,
                                std::size_t maximumSize = regularFileMaximumSize);

// What a file that is not a regular one is, in the words a refusal gives: "a folder", "a FIFO"…
std::string describeFileKind(mode_t mode);

// The whole contents of a regular file within the size limit, or absent.
std::optional<Data> readRegularFile(const std::filesystem::path& path);

}  // namespace plataforma::simulada
