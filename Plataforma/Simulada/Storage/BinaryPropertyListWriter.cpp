/*
 * Serialises a property list into the bplist00 format in two stages. object() first walks the
 * value depth first and appends finished objects to objects_, children before their container, so
 * a reference is simply an index into that vector. Only then is the object count known, and with
 * it the width of a reference, so write() encodes the objects into exit_ afterwards, noting where
 * each begins, and closes with the offset table and a 32-byte trailer. A Writer serves one value,
 * since its state is not reset.
 */
#include "Plataforma/Simulada/Storage/BinaryPropertyListWriter.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plataforma::simulada {

namespace {

// Dates in the format count from 2001: 978307260 seconds since 1970 is written as 60.0.
constexpr double secondsFrom1970To2001 = 978307200.0;

// The code point of the well-formed UTF-8 sequence at i and its length; an ill-formed byte is
// U+FFFD, one byte long.
char32_t utf8Point(std::string_view s, std::size_t i, std::size_t& n) {
    auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
    const std::uint8_t c = byte(i);
    // Stays 1 on every early return, so the caller resumes at the very next byte.
    n = 1;
    if (c < 0x80) return c;
    // Bytes 0x80 to 0xC1 and 0xF5 to 0xFF cannot begin a sequence and get size 0.
    std::size_t size = c >= 0xC2 && c <= 0xDF   ? 2
                       : c >= 0xE0 && c <= 0xEF ? 3
                       : c >= 0xF0 && c <= 0xF4 ? 4
                                                : 0;
    if (size == 0 || i + size > s.size()) return 0xFFFD;
    for (std::size_t k = 1; k < size; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0xFFFD;
    const std::uint8_t d = byte(i + 1);
    // These limits on the second byte shut out overlong forms (after E0 and F0), surrogates (after
    // ED) and points above U+10FFFF (after F4).
    if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d > 0x9F) || (c == 0xF0 && d < 0x90) ||
        (c == 0xF4 && d > 0x8F))
        return 0xFFFD;
    // The mask keeps the lead byte's payload bits. For E2 82 AC the size is 3 and the mask 0x0F,
    // so point goes 0x2, 0x82, 0x20AC.
    char32_t point = c & (0x7F >> size);
    for (std::size_t k = 1; k < size; ++k) point = (point << 6) | (byte(i + k) & 0x3F);
    n = size;
    return point;
}

class Writer {
public:
    Data write(const PropertyList& root) {
        // Past this check there is at least one object, so total - 1 below cannot wrap.
        if (root.isNull()) return {};
        const std::uint64_t top = object(root);
        const std::uint64_t total = objects_.size();
        // The largest reference is total - 1: 256 objects still fit one-byte references, 257 need
        // two. This must be set before the first encode(), which writes references at this width.
        refWidth_ = width(total - 1);
        exit_ = {'b', 'p', 'l', 'i', 's', 't', '0', '0'};
        std::vector<std::uint64_t> offsets;
        offsets.reserve(total);
        for (const auto& o : objects_) {
            offsets.push_back(exit_.size());
            encode(o);
        }
        const std::uint64_t table = exit_.size();
        // The table starts after every object, so a width that holds its position holds all the
        // offsets too.
        const unsigned offsetWidth = width(table);
        for (auto o : offsets) bigEndianInteger(o, offsetWidth);
        // The trailer is 6 zero bytes, the two widths, then three 8-byte numbers.
        for (int i = 0; i < 6; ++i) exit_.push_back(0);
        exit_.push_back(static_cast<std::uint8_t>(offsetWidth));
        exit_.push_back(static_cast<std::uint8_t>(refWidth_));
        bigEndianInteger(total, 8);
        bigEndianInteger(top, 8);
        bigEndianInteger(table, 8);
        return std::move(exit_);
    }

private:
    // An object as it goes into the file: a leaf's bytes whole, or a container's marker and the
    // objects it refers to (a dictionary's keys, then its values).
    struct Object {
        // Zero means that leaf already holds the complete bytes, marker included; containers use
        // 0xA0 or 0xD0.
        std::uint8_t mark = 0;
        Data leaf;
        std::vector<std::uint64_t> refs;
        // For a dictionary this counts pairs, so it is half of refs.size().
        std::uint64_t count = 0;
    };

    // Only powers of two are returned, because an integer's marker stores its width as an
    // exponent.
    static unsigned width(std::uint64_t maximum) {
        return maximum <= 0xFF ? 1 : maximum <= 0xFFFF ? 2 : maximum <= 0xFFFFFFFF ? 4 : 8;
    }

    void bigEndianInteger(std::uint64_t v, unsigned bytes) {
        for (unsigned i = bytes; i-- > 0;) exit_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }

    // A marker with its count: in the low nibble up to 14, else 0xF and an integer object after it.
    void header(std::uint8_t kind, std::uint64_t n) {
        if (n < 15) {
            exit_.push_back(static_cast<std::uint8_t>(kind | n));
            return;
        }
        exit_.push_back(static_cast<std::uint8_t>(kind | 0x0F));
        const unsigned l = width(n);
        // An array of 300 items begins AF 11 01 2C: the full nibble, a two-byte integer marker,
        // then 300.
        exit_.push_back(static_cast<std::uint8_t>(0x10 | (l == 1 ? 0 : l == 2 ? 1 : l == 4 ? 2 : 3)));
        bigEndianInteger(n, l);
    }

    void encode(const Object& o) {
        if (o.mark == 0) {
            exit_.insert(exit_.end(), o.leaf.begin(), o.leaf.end());
            return;
        }
        header(o.mark, o.count);
        // References can only be written now, as their width depends on the final object count.
        for (auto r : o.refs) bigEndianInteger(r, refWidth_);
    }

    // Leaves added here are not shared: equal numbers or booleans each get an object of their own.
    std::uint64_t leaf(Data bytes) { return addObject(Object{0, std::move(bytes), {}, 0}); }

    std::uint64_t addObject(Object o) {
        objects_.push_back(std::move(o));
        return objects_.size() - 1;
    }

    // Appends to a leaf under construction, high byte first; exit_ is not filled until the walk is
    // over.
    static void be(Data& d, std::uint64_t v, unsigned bytes) {
        for (unsigned i = bytes; i-- > 0;) d.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }

    static Data leafWithDouble(std::uint8_t mark, double v) {
        std::uint64_t bits;
        // Copies the bit pattern without a numeric conversion: 1.0 becomes 3F F0 and six zero
        // bytes after the marker.
        std::memcpy(&bits, &v, sizeof bits);
        Data d{mark};
        be(d, bits, 8);
        return d;
    }

    // Texts are shared: a key used by every dictionary of an array is written once.
    std::uint64_t text(const std::string& raw) {
        std::string_view s(raw.data(), std::strlen(raw.c_str()));
        // The 0 is a placeholder until the object is added below; nothing else is inserted in
        // between, so the iterator stays valid.
        auto [it, newText] = texts_.try_emplace(std::string(s), 0);
        if (!newText) return it->second;
        Object o;
        bool ascii = true;
        for (char c : s) ascii = ascii && static_cast<std::uint8_t>(c) < 0x80;
        Data& d = o.leaf;
        if (ascii) {
            countIn(d, 0x50, s.size());
            d.insert(d.end(), s.begin(), s.end());
        } else {
            std::vector<std::uint16_t> units;
            for (std::size_t i = 0, n = 0; i < s.size(); i += n) {
                char32_t p = utf8Point(s, i, n);
                if (p >= 0x10000) {
                    // Points above U+FFFF become a surrogate pair: U+1F600 leaves 0xF600, which
                    // gives D83D and DE00.
                    p -= 0x10000;
                    units.push_back(static_cast<std::uint16_t>(0xD800 + (p >> 10)));
                    units.push_back(static_cast<std::uint16_t>(0xDC00 + (p & 0x3FF)));
                } else {
                    units.push_back(static_cast<std::uint16_t>(p));
                }
            }
            // The count is in UTF-16 units, not bytes or characters, so a surrogate pair counts as
            // two.
            countIn(d, 0x60, units.size());
            for (auto u : units) be(d, u, 2);
        }
        it->second = addObject(std::move(o));
        return it->second;
    }

    static void countIn(Data& d, std::uint8_t kind, std::uint64_t n) {
        if (n < 15) {
            d.push_back(static_cast<std::uint8_t>(kind | n));
            return;
        }
        d.push_back(static_cast<std::uint8_t>(kind | 0x0F));
        const unsigned l = width(n);
        d.push_back(static_cast<std::uint8_t>(0x10 | (l == 1 ? 0 : l == 2 ? 1 : l == 4 ? 2 : 3)));
        be(d, n, l);
    }

    // The key as it goes into the file (cut at a NUL, ill-formed bytes as U+FFFD), so that two keys
    // that come out the same can be told.
    static std::string keyWritten(const std::string& key) {
        std::string_view s(key.data(), std::strlen(key.c_str()));
        std::string r;
        for (std::size_t i = 0, n = 0; i < s.size(); i += n) {
            const char32_t p = utf8Point(s, i, n);
            // A length of 1 tells an ill-formed byte from a genuine U+FFFD in the text, which is
            // three bytes long.
            if (p == 0xFFFD && n == 1)
                r += "\xEF\xBF\xBD";
            else
                r.append(s, i, n);
        }
        return r;
    }

    // The index of the value's object, its children's first; a null has none (never called for
    // one).
    std::uint64_t object(const PropertyList& v) {
        using Kind = PropertyList::Kind;
        switch (v.kind()) {
            case Kind::null:
            case Kind::boolean:
                return leaf(Data{static_cast<std::uint8_t>(v.boolean().value_or(false) ? 0x09 : 0x08)});
            case Kind::integer: {
                const std::int64_t i = *v.integer();
                Data d;
                // Readers take the 1, 2 and 4-byte integers as unsigned, so a negative one needs
                // all 8 bytes to keep its sign.
                if (i < 0) {
                    d.push_back(0x13);
                    be(d, static_cast<std::uint64_t>(i), 8);
                } else {
                    // 200 is written as 10 C8, and 300 as 11 01 2C.
                    const unsigned l = width(static_cast<std::uint64_t>(i));
                    d.push_back(static_cast<std::uint8_t>(0x10 | (l == 1 ? 0 : l == 2 ? 1 : l == 4 ? 2 : 3)));
                    be(d, static_cast<std::uint64_t>(i), l);
                }
                return leaf(std::move(d));
            }
            case Kind::real:
                return leaf(leafWithDouble(0x23, *v.real()));
            case Kind::date:
                return leaf(leafWithDouble(0x33, v.date()->secondsSince1970 - secondsFrom1970To2001));
            case Kind::text:
                return text(*v.text());
            case Kind::data: {
                Object o;
                countIn(o.leaf, 0x40, v.data()->size());
                o.leaf.insert(o.leaf.end(), v.data()->begin(), v.data()->end());
                return addObject(std::move(o));
            }
            case Kind::array: {
                std::vector<std::uint64_t> refs;
                refs.reserve(v.array()->size());
                for (const auto& item : *v.array())
                    if (!item.isNull()) refs.push_back(object(item));
                // Taken from the references kept, so nulls left out do not count, and read before
                // refs is moved away.
                const auto n = refs.size();
                return addObject(Object{0xA0, {}, std::move(refs), n});
            }
            case Kind::dictionary: {
                std::vector<std::uint64_t> keys, values;
                // A key written differently from how it is held may meet another: the later value
                // takes the earlier one's place.
                std::unordered_map<std::string, std::size_t> places;
                for (const auto& [key, value] : *v.dictionary()) {
                    if (value.isNull()) continue;
                    std::string written = keyWritten(key);
                    // keys.size() is the position the new pair is about to take; keys and values
                    // grow together, so one position serves both.
                    auto [place, first] = places.try_emplace(written, keys.size());
                    if (first) {
                        keys.push_back(text(written));
                        values.push_back(object(value));
                    } else {
                        values[place->second] = object(value);
                    }
                }
                // The number of pairs has to be read before the values are appended to the same
                // vector.
                const auto n = keys.size();
                keys.insert(keys.end(), values.begin(), values.end());
                return addObject(Object{0xD0, {}, std::move(keys), n});
            }
        }
        return leaf(Data{0x08});
    }

    // Append only: references are positions here, so reordering or removing an object would break
    // those already handed out.
    std::vector<Object> objects_;
    std::unordered_map<std::string, std::uint64_t> texts_;
    Data exit_;
    unsigned refWidth_ = 1;
};

}  // namespace

Data writeBinaryPropertyList(const PropertyList& value) { return Writer().write(value); }

}  // namespace plataforma::simulada
