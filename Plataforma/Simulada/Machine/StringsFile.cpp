/*
 * Turns the bytes of a strings file into a table of keys and values with a list of problems, each
 * tied to a line. The bytes first become valid UTF-8, by their byte-order mark, and then Reader
 * walks the text entry by entry. A malformed entry is reported and left out: the reader goes back
 * to a saved position and resumes after the next ';' or line end, so later entries can survive.
 * Both steps write to the same list of problems, which loadStringsFile logs and parseStrings only
 * returns.
 */
#include "Plataforma/Simulada/Machine/StringsFile.h"

#include <cstdint>

#include "Plataforma/Simulada/Storage/RegularFile.h"

namespace plataforma::simulada {

namespace {

constexpr char32_t substitute = 0xFFFD;

// Values UTF-8 cannot carry, surrogates and anything above U+10FFFF, are replaced first. The
// branches then pick the shortest form: U+20AC takes three bytes, E2 82 AC.
void appendUtf8(std::string& exit, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = substitute;
    if (c < 0x80) {
        exit += static_cast<char>(c);
    } else if (c < 0x800) {
        exit += static_cast<char>(0xC0 | (c >> 6));
        exit += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        exit += static_cast<char>(0xE0 | (c >> 12));
        exit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        exit += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        exit += static_cast<char>(0xF0 | (c >> 18));
        exit += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        exit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        exit += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool highSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool lowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Pairs UTF-16 units as they come; a surrogate without its partner becomes U+FFFD.
class Utf16Pairs {
public:
    explicit Utf16Pairs(std::string& exit) : exit_(exit) {}
    void unit(char32_t u) {
        if (highSurrogate(u)) {
            terminate();
            high_ = u;
        } else if (lowSurrogate(u)) {
            // The pair D83D, DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, one character.
            if (high_)
                appendUtf8(exit_, 0x10000 + ((high_ - 0xD800) << 10) + (u - 0xDC00));
            else
                appendUtf8(exit_, substitute);
            high_ = 0;
        } else {
            terminate();
            appendUtf8(exit_, u);
        }
    }
    // A high surrogate left waiting when something else follows stands alone.
    void terminate() {
        if (high_) appendUtf8(exit_, substitute);
        high_ = 0;
    }

private:
    // Callers also append to this string themselves, so they must call terminate() before doing so
    // and at the end; otherwise the U+FFFD would land after later text or be lost.
    std::string& exit_;
    char32_t high_ = 0;
};

std::string fromUtf16(const Data& b, std::size_t start, bool bigEndian) {
    std::string exit;
    Utf16Pairs pairs(exit);
    std::size_t i = start;
    for (; i + 1 < b.size(); i += 2) {
        char32_t u = bigEndian ? (char32_t{b[i]} << 8) | b[i + 1] : (char32_t{b[i + 1]} << 8) | b[i];
        pairs.unit(u);
    }
    pairs.terminate();
    if (i < b.size()) appendUtf8(exit, substitute);  // half a unit at the end
    return exit;
}

// Length of the well-formed UTF-8 sequence at b[i], or 0 when it is not one.
std::size_t utf8Sequence(const Data& b, std::size_t i) {
    auto continues = [&](std::size_t k, std::uint8_t smallest, std::uint8_t largest) {
        return k < b.size() && b[k] >= smallest && b[k] <= largest;
    };
    std::uint8_t c = b[i];
    if (c < 0x80) return 1;
    // C0 and C1 are refused as lead bytes, since they could only encode ASCII in two bytes.
    if (c >= 0xC2 && c <= 0xDF) return continues(i + 1, 0x80, 0xBF) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        // The second byte is narrowed after two leads: E0 needs A0 or more, or the form would be
        // longer than necessary; ED stops at 9F, since ED A0 80 would be the surrogate U+D800.
        std::uint8_t smallest = c == 0xE0 ? 0xA0 : 0x80;
        std::uint8_t largest = c == 0xED ? 0x9F : 0xBF;
        return continues(i + 1, smallest, largest) && continues(i + 2, 0x80, 0xBF) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        // F0 needs 90 or more to reach U+10000, and F4 stops at 8F, the end of Unicode at
        // U+10FFFF.
        std::uint8_t smallest = c == 0xF0 ? 0x90 : 0x80;
        std::uint8_t largest = c == 0xF4 ? 0x8F : 0xBF;
        return continues(i + 1, smallest, largest) && continues(i + 2, 0x80, 0xBF) &&
                       continues(i + 3, 0x80, 0xBF)
                   ? 4
                   : 0;
    }
    return 0;
}

// Malformed bytes become U+FFFD, so every text handed on is valid UTF-8; the first line that had
// any is reported.
std::string fromUtf8(const Data& b, std::size_t start, std::vector<StringsProblem>& problems) {
    std::string exit;
    exit.reserve(b.size() - start);
    std::size_t line = 1;
    bool warned = false;
    for (std::size_t i = start; i < b.size();) {
        std::size_t n = utf8Sequence(b, i);
        if (n == 0) {
            if (!warned) problems.push_back({line, "not valid UTF-8"});
            warned = true;
            appendUtf8(exit, substitute);
            // Only one byte is given up, so good text resumes as soon as it can: E2 82 41 becomes
            // two U+FFFD and "A".
            ++i;
            continue;
        }
        if (b[i] == '\n') ++line;
        exit.append(reinterpret_cast<const char*>(&b[i]), n);
        i += n;
    }
    return exit;
}

std::string asUtf8(const Data& b, std::vector<StringsProblem>& problems) {
    if (b.size() >= 2 && b[0] == 0xFF && b[1] == 0xFE) return fromUtf16(b, 2, false);
    if (b.size() >= 2 && b[0] == 0xFE && b[1] == 0xFF) return fromUtf16(b, 2, true);
    // The mark is skipped because Reader would report it as an unexpected character. Without a
    // mark the bytes are taken as UTF-8.
    std::size_t start = b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF ? 3 : 0;
    return fromUtf8(b, start, problems);
}

bool unquoted(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
}

bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

int hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A text token may hold an empty value, as a bare pair of quotes gives, so kind, not value, tells
// whether something was read; open means the input ended before the closing quote.
struct Token {
    enum class Kind { none, text, open } kind = Kind::none;
    std::string value;
};

// Reads from a view and writes through a reference, so both text and table must outlive it.
// advanceBy() and direct reads of the current character need end() to be false first.
class Reader {
public:
    Reader(std::string_view text, StringsTable& exit) : t_(text), exit_(exit) {}

    void read() {
        while (skipSpaces() && !end()) {
            if (t_[p_.i] == ';') {  // an empty statement harms nobody
                advanceBy();
                continue;
            }
            readEntry();
        }
    }

private:
    struct Position {
        std::size_t i = 0;
        std::size_t line = 1;
    };

    bool end() const { return p_.i >= t_.size(); }
    char next() const { return p_.i + 1 < t_.size() ? t_[p_.i + 1] : '\0'; }

    // Every character goes through here, so the line count stays right: "\n", "\r\n" and a lone
    // "\r" each end one line.
    void advanceBy() {
        char c = t_[p_.i++];
        if (c == '\n' || (c == '\r' && (end() || t_[p_.i] != '\n'))) ++p_.line;
    }

    void problem(std::size_t line, std::string what) { exit_.problems.push_back({line, std::move(what)}); }

    // Skips white space and comments. False when a block comment runs to the end: everything after
    // its opening is comment, so nothing more can be read.
    bool skipSpaces() {
        while (!end()) {
            char c = t_[p_.i];
            if (space(c)) {
                advanceBy();
            } else if (c == '/' && next() == '/') {
                while (!end() && t_[p_.i] != '\n' && t_[p_.i] != '\r') advanceBy();
            } else if (c == '/' && next() == '*') {
                std::size_t line = p_.line;
                advanceBy();
                advanceBy();
                while (!end() && !(t_[p_.i] == '*' && next() == '/')) advanceBy();
                if (end()) {
                    problem(line, "unterminated comment");
                    return false;
                }
                advanceBy();
                advanceBy();
            } else {
                break;
            }
        }
        return true;
    }

    Token readToken() {
        Token token;
        if (end()) return token;
        if (t_[p_.i] == '"') return readQuoted();
        while (!end() && unquoted(t_[p_.i])) {
            token.value += t_[p_.i];
            advanceBy();
        }
        if (!token.value.empty()) token.kind = Token::Kind::text;
        return token;
    }

    Token readQuoted() {
        Token token;
        // Kept for the whole string, so "\UD83D\UDE00" joins into one character; anything between
        // the two parts them.
        Utf16Pairs pairs(token.value);
        advanceBy();
        while (!end()) {
            char c = t_[p_.i];
            if (c == '"') {
                pairs.terminate();
                advanceBy();
                token.kind = Token::Kind::text;
                return token;
            }
            advanceBy();
            if (c != '\\') {
                pairs.terminate();
                token.value += c;
                continue;
            }
            if (end()) break;
            char e = t_[p_.i];
            advanceBy();
            if (e == 'U') {
                // Up to four hex digits make one UTF-16 unit; two in a row can be a surrogate pair.
                char32_t unit = 0;
                int digits = 0;
                // Hex letters that follow are taken in too: "\U41" is "A", but "\U41bc" is U+41BC.
                // With no digit at all the "U" itself is kept, through the switch below.
                while (digits < 4 && !end() && hex(t_[p_.i]) >= 0) {
                    unit = unit * 16 + static_cast<char32_t>(hex(t_[p_.i]));
                    advanceBy();
                    ++digits;
                }
                if (digits > 0) {
                    pairs.unit(unit);
                    continue;
                }
            }
            pairs.terminate();
            switch (e) {
                case 'n':
                    token.value += '\n';
                    break;
                case 't':
                    token.value += '\t';
                    break;
                case 'r':
                    token.value += '\r';
                    break;
                default:
                    token.value += e;
                    break;  // \" \\ \' and unknown escapes keep the character
            }
        }
        token.kind = Token::Kind::open;
        return token;
    }

    // Gives up on a malformed entry: skips to just past the next ';' or the end of the line.
    void recover(Position since) {
        p_ = since;
        while (!end()) {
            char c = t_[p_.i];
            advanceBy();
            if (c == ';' || c == '\n' || c == '\r') return;
        }
    }

    // A string that never closes would swallow the rest of the file; reading on from the line
    // after its opening quote keeps the entries that follow.
    void afterOpenText(Position opening) {
        problem(opening.line, "unterminated string");
        p_ = opening;
        while (!end()) {
            char c = t_[p_.i];
            advanceBy();
            if (c == '\n' || c == '\r') return;
        }
    }

    void readEntry() {
        Position start = p_;
        Token key = readToken();
        if (key.kind == Token::Kind::none) {
            problem(start.line, "unexpected character");
            recover(start);
            return;
        }
        if (key.kind == Token::Kind::open) return afterOpenText(start);

        Position afterKey = p_;
        // False means an unterminated comment, already reported; the entry is dropped without a
        // second problem.
        if (!skipSpaces()) return;
        if (!end() && t_[p_.i] == ';') {
            advanceBy();
            exit_.entries[key.value] = key.value;
            return;
        }
        if (end() || t_[p_.i] != '=') {
            // A ';' alone would complete the entry, so that is what is named at the end of the
            // text. The line is where the key ended, not where the reader now stands.
            problem(afterKey.line, end() ? "missing ';'" : "missing '='");
            return recover(afterKey);
        }
        advanceBy();

        Position afterEquals = p_;
        if (!skipSpaces()) return;
        // Taken after the spaces, so an unterminated value is reported on the line of its opening
        // quote.
        Position valueStart = p_;
        Token value = readToken();
        if (value.kind == Token::Kind::none) {
            problem(afterEquals.line, "missing value");
            return recover(afterEquals);
        }
        if (value.kind == Token::Kind::open) return afterOpenText(valueStart);

        Position afterValue = p_;
        if (!skipSpaces()) return;
        if (end() || t_[p_.i] != ';') {
            problem(afterValue.line, "missing ';'");
            return recover(afterValue);
        }
        advanceBy();
        // Stored only once ';' has been seen; when a key comes twice, the later value replaces the
        // earlier.
        exit_.entries[std::move(key.value)] = std::move(value.value);
    }

    std::string_view t_;
    StringsTable& exit_;
    Position p_;
};

}  // namespace

StringsTable parseStrings(const Data& bytes) {
    StringsTable table;
    // Decoding runs first, so a UTF-8 problem heads the list whatever its line. The decoded text
    // stays in this variable while Reader looks into it.
    std::string text = asUtf8(bytes, table.problems);
    Reader(text, table).read();
    return table;
}

std::string describe(std::string_view fileName, const StringsProblem& problem) {
    // Gives, for example, "Updates.strings:3: missing ';'".
    return std::string(fileName) + ":" + std::to_string(problem.line) + ": " + problem.what;
}

// Returns nothing only when the file cannot be read; a malformed one still gives the entries that
// could be read, with each problem logged.
std::optional<StringsTable> loadStringsFile(const std::filesystem::path& path, LogSink& log) {
    static constexpr std::string_view subsystem = "com.apple.CoreFoundation";
    static constexpr std::string_view category = "simulada";
    auto bytes = readRegularFile(path);
    if (!bytes) {
        log.write(subsystem, category, LogLevel::error, path.string() + ": cannot be read");
        return std::nullopt;
    }
    StringsTable table = parseStrings(*bytes);
    for (const auto& p : table.problems) {
        log.write(subsystem, category, LogLevel::error, describe(path.string(), p));
    }
    return table;
}

}  // namespace plataforma::simulada
