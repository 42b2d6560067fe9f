#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Plataforma/Valores/Data.h"
#include "Plataforma/Valores/Date.h"

namespace plataforma {

// One property-list value: what user defaults, preferences files and archived lists hold.
// An integer and a boolean stay distinct (stored files depend on it), arrays keep their order,
// dictionaries have text keys and compare by content. Equality is structural: the integer 1 is not
// the real 1.0.
class PropertyList {
public:
    enum class Kind { null, boolean, integer, real, text, data, date, array, dictionary };

    using Array = std::vector<PropertyList>;
    using Dictionary = std::map<std::string, PropertyList, std::less<>>;

    PropertyList() = default;
    PropertyList(bool value) : valor_(value) {}
    PropertyList(int value) : valor_(static_cast<std::int64_t>(value)) {}
    PropertyList(long value) : valor_(static_cast<std::int64_t>(value)) {}
    PropertyList(long long value) : valor_(static_cast<std::int64_t>(value)) {}
    PropertyList(double value) : valor_(value) {}
    PropertyList(std::string value) : valor_(std::move(value)) {}
    PropertyList(std::string_view value) : valor_(std::string(value)) {}
    PropertyList(const char* value) : valor_(std::string(value)) {}
    PropertyList(Data value) : valor_(std::move(value)) {}
    PropertyList(Date value) : valor_(value) {}
    PropertyList(Array value) : valor_(std::move(value)) {}
    PropertyList(Dictionary value) : valor_(std::move(value)) {}

    Kind kind() const { return static_cast<Kind>(valor_.index()); }
    bool isNull() const { return kind() == Kind::null; }

    // Each accessor answers only for its own kind: integer() of a boolean is absent.
    std::optional<bool> boolean() const { return pegar<bool>(); }
    std::optional<std::int64_t> integer() const { return pegar<std::int64_t>(); }
    std::optional<double> real() const { return pegar<double>(); }
    std::optional<Date> date() const { return pegar<Date>(); }
    const std::string* text() const { return std::get_if<std::string>(&valor_); }
    const Data* data() const { return std::get_if<Data>(&valor_); }
    const Array* array() const { return std::get_if<Array>(&valor_); }
    Array* array() { return std::get_if<Array>(&valor_); }
    const Dictionary* dictionary() const { return std::get_if<Dictionary>(&valor_); }
    Dictionary* dictionary() { return std::get_if<Dictionary>(&valor_); }

    // The value under a key of a dictionary; absent for a missing key or when this is no dictionary.
    const PropertyList* find(std::string_view key) const;

    // An integer or a real as a double; absent for every other kind (booleans included).
    std::optional<double> number() const;

    friend bool operator==(const PropertyList&, const PropertyList&) = default;

private:
    struct Null {
        friend bool operator==(Null, Null) { return true; }
    };

    template <typename T>
    std::optional<T> pegar() const {
        if (auto* v = std::get_if<T>(&valor_)) return *v;
        return std::nullopt;
    }

    std::variant<Null, bool, std::int64_t, double, std::string, Data, Date, Array, Dictionary> valor_;
};

}  // namespace plataforma
