#pragma once

#include <string>
#include <string_view>

namespace plataforma {

// Localised texts by key, in the language the user runs the app in. The key is the Portuguese
// text, and a table without the key answers with the key itself.
class StringTable {
public:
    virtual ~StringTable() = default;
    virtual std::string localizedString(std::string_view key) const = 0;
};

}  // namespace plataforma
