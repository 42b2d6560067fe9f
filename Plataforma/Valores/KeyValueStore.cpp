/*
 * Turns the property-list value that objectForKey supplies into the type a caller asks for. Each
 * typed read fetches the value once and tests its kind; scalar reads try several kinds and send
 * texts through the parsing helpers, while array, dictionary, data and date reads accept only
 * their own kind. The accessors' pointers lead into the local value, so results are copied out
 * before it dies.
 */
#include "Plataforma/Valores/KeyValueStore.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace plataforma {

namespace {

// The cast is needed because isspace is undefined for negative chars, which non-ASCII bytes can
// be. The result still points into the caller's text.
std::string_view semEspacos(std::string_view t) {
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
    return t;
}

// The leading integer of a text, as NSString's integerValue reads it.
std::int64_t inteiroDoTexto(std::string_view t) {
    t = semEspacos(t);
    bool negativo = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negativo = t.front() == '-';
        t.remove_prefix(1);
    }
    std::int64_t valor = 0;
    for (char c : t) {
        if (c < '0' || c > '9') break;
        int d = c - '0';
        // Tests before multiplying, since signed overflow is undefined. "-9223372036854775808"
        // also ends here: at the last 8, 922337203685477580 exceeds 922337203685477579, so
        // INT64_MIN is returned.
        if (valor > (INT64_MAX - d) / 10) return negativo ? INT64_MIN : INT64_MAX;
        valor = valor * 10 + d;
    }
    return negativo ? -valor : valor;
}

// Drops one sign and the leading zeros, then judges the first character left: "-007" is true by
// its 7, "000" leaves nothing and is false.
bool booleanoDoTexto(std::string_view t) {
    t = semEspacos(t);
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
    while (!t.empty() && t.front() == '0') t.remove_prefix(1);
    if (t.empty()) return false;
    char c = t.front();
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

// Casting NaN or an out-of-range double to an integer is undefined, so those are answered first;
// the cast then drops the fraction, -3.9 giving -3.
std::int64_t truncar(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 9.2e18) return INT64_MAX;
    if (d <= -9.2e18) return INT64_MIN;
    return static_cast<std::int64_t>(d);
}

}  // namespace

std::int64_t KeyValueStore::integerForKey(std::string_view key) const {
    auto v = objectForKey(key);
    if (!v) return 0;
    if (auto b = v->boolean()) return *b ? 1 : 0;
    if (auto i = v->integer()) return *i;
    if (auto r = v->real()) return truncar(*r);
    if (auto t = v->text()) return inteiroDoTexto(*t);
    return 0;
}

bool KeyValueStore::boolForKey(std::string_view key) const {
    auto v = objectForKey(key);
    if (!v) return false;
    if (auto b = v->boolean()) return *b;
    // Compared before any truncation: 0.5 is true here, though integerForKey gives 0 for it.
    if (auto n = v->number()) return *n != 0;
    if (auto t = v->text()) return booleanoDoTexto(*t);
    return false;
}

double KeyValueStore::doubleForKey(std::string_view key) const {
    auto v = objectForKey(key);
    if (!v) return 0;
    if (auto b = v->boolean()) return *b ? 1 : 0;
    if (auto n = v->number()) return *n;
    if (auto t = v->text()) {
        // strtod needs a terminated string, which a view doesn't promise. It stops at the first
        // character that doesn't fit, so "12 cm" gives 12, and a text without a number gives 0.
        std::string texto(semEspacos(*t));
        return std::strtod(texto.c_str(), nullptr);
    }
    return 0;
}

std::optional<std::string> KeyValueStore::stringForKey(std::string_view key) const {
    auto v = objectForKey(key);
    if (!v) return std::nullopt;
    if (auto t = v->text()) return *t;
    if (auto b = v->boolean()) return *b ? "1" : "0";
    // Integers are written from their own 64 bits, not through number(), whose double would lose
    // digits in large ones.
    if (auto i = v->integer()) return std::to_string(*i);
    if (auto r = v->real()) {
        // The shortest text that reads back as the same number, as Foundation writes 3.9.
        char buf[64];
        auto [fim, erro] = std::to_chars(buf, buf + sizeof buf, *r);
        if (erro != std::errc()) return std::nullopt;
        return std::string(buf, fim);
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> KeyValueStore::stringArrayForKey(std::string_view key) const {
    auto v = objectForKey(key);
    if (!v || !v->array()) return std::nullopt;
    std::vector<std::string> textos;
    for (const auto& e : *v->array()) {
        // One element of another kind refuses the whole array; an empty array gives an empty list,
        // not absence.
        if (!e.text()) return std::nullopt;
        textos.push_back(*e.text());
    }
    return textos;
}

std::optional<PropertyList::Array> KeyValueStore::arrayForKey(std::string_view key) const {
    auto v = objectForKey(key);
    if (!v || !v->array()) return std::nullopt;
    return *v->array();
}

std::optional<PropertyList::Dictionary> KeyValueStore::dictionaryForKey(std::string_view key) const {
    auto v = objectForKey(key);
    if (!v || !v->dictionary()) return std::nullopt;
    return *v->dictionary();
}

std::optional<Data> KeyValueStore::dataForKey(std::string_view key) const {
    auto v = objectForKey(key);
    if (!v || !v->data()) return std::nullopt;
    return *v->data();
}

std::optional<Date> KeyValueStore::dateForKey(std::string_view key) const {
    auto v = objectForKey(key);
    if (!v) return std::nullopt;
    return v->date();
}

}  // namespace plataforma
