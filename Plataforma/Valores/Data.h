#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace plataforma {

// Bytes, as the platform hands them around (file contents, images, archived values).
using Data = std::vector<std::uint8_t>;

inline Data dataFromText(std::string_view text) { return Data(text.begin(), text.end()); }

}  // namespace plataforma
