#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Plataforma/Log.h"
#include "Plataforma/Valores/Data.h"

namespace plataforma::simulada {

// One malformed spot of a .strings file: the 1-based line where it happened and what was wrong.
struct StringsProblem {
    std::size_t line = 0;
    std::string what;

    friend bool operator==(const StringsProblem&, const StringsProblem&) = default;
};

// What a .strings file holds: every entry that could be read, and what could not.
struct StringsTable {
    std::map<std::string, std::string, std::less<>> entries;
    std::vector<StringsProblem> problems;
};

// Reads the bytes of an Apple .strings file: UTF-8 (with or without a byte-order mark) or UTF-16
// with a byte-order mark; `"key" = "value";` entries, `"key";` for key = key, unquoted keys and
// values made of letters, digits and _ . -, both kinds of comment and the usual escapes. A
// malformed entry is reported and skipped up to the next ';' or the end of its line, so one bad
// line costs one entry. Any input is safe: it never crashes and takes time linear in its size.
StringsTable parseStrings(const Data& bytes);

// "Localizable.strings:12: missing ';'".
std::string describe(std::string_view fileName, const StringsProblem& problem);

// Reads and parses the file at `path`, logging each problem (and a file that cannot be read) at
// error level under "com.apple.CoreFoundation", as the system does for a bad table. Absent when the
// file cannot be read at all.
std::optional<StringsTable> loadStringsFile(const std::filesystem::path& path, LogSink& log);

}  // namespace plataforma::simulada
