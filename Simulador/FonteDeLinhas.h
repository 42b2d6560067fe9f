#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace quandri_sim {

// Where the person's commands come from, one a line. The interpreter asks it for the next line at
// its prompt, and so does code that waits for the person inside a command (a menu or an alert that
// is up until the person answers).
class FonteDeLinhas {
public:
    // Longer lines are cut to one byte more than this, so that the interpreter can refuse them
    // without holding the whole of a huge one.
    static constexpr std::size_t limiteDaLinha = 4096;

    virtual ~FonteDeLinhas() = default;
    // The next line without its line end, or nothing at the end of the input.
    virtual std::optional<std::string> proxima() = 0;
};

}  // namespace quandri_sim
