#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Plataforma/Valores/PropertyList.h"

namespace plataforma {

// A store of property-list values by key, read the way Foundation's user defaults read: typed reads
// of a missing key give 0, false or absence, and a value of another kind is converted where
// Foundation converts it (a text "12" reads as the integer 12) and refused where it refuses.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::optional<PropertyList> objectForKey(std::string_view key) const = 0;
    virtual void setObject(std::string_view key, PropertyList value) = 0;
    virtual void removeObjectForKey(std::string_view key) = 0;

    // A number (a boolean counts as 0 or 1; a real is truncated) or a text that starts with one;
    // 0 otherwise.
    virtual std::int64_t integerForKey(std::string_view key) const;
    // A boolean, a non-zero number, or a text starting with Y, y, T, t or a digit from 1 to 9.
    virtual bool boolForKey(std::string_view key) const;
    virtual double doubleForKey(std::string_view key) const;
    // A text, or a number written in decimal.
    virtual std::optional<std::string> stringForKey(std::string_view key) const;
    // An array whose elements are all texts.
    virtual std::optional<std::vector<std::string>> stringArrayForKey(std::string_view key) const;
    virtual std::optional<PropertyList::Array> arrayForKey(std::string_view key) const;
    virtual std::optional<PropertyList::Dictionary> dictionaryForKey(std::string_view key) const;
    virtual std::optional<Data> dataForKey(std::string_view key) const;
    virtual std::optional<Date> dateForKey(std::string_view key) const;

    void setInteger(std::string_view key, std::int64_t value) { setObject(key, PropertyList(value)); }
    void setBool(std::string_view key, bool value) { setObject(key, PropertyList(value)); }
    void setDouble(std::string_view key, double value) { setObject(key, PropertyList(value)); }
    void setString(std::string_view key, std::string value) {
        setObject(key, PropertyList(std::move(value)));
    }
};

}  // namespace plataforma
