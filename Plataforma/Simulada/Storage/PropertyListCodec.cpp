// Property-list files as a Mac reads and writes them (CFPropertyList): binary ("bplist00") and XML,
// read through libplist 2.2 behind the guards of PropertyListGuards.h for untrusted bytes; XML is
// written by libplist, binary by BinaryPropertyListWriter.h (libplist's grows quadratically).
//
// Choices where the value types and the file format do not meet:
// - A null has no property-list form: inside arrays and dictionaries it is left out on writing, and
//   a null at the top writes nothing (empty bytes, empty text), which reads back as absent.
// - An unsigned integer above INT64_MAX (a 16-byte integer in a binary file, or a large XML
//   integer) reads as INT64_MAX: the rest of the file stays readable.
// - Dates cross as the exact double the binary format stores (seconds since 2001). XML keeps whole
//   seconds only, as Apple's XML writer does.
// - A keyed-archive UID (or any other kind the value types lack) makes the whole read absent.
// - Texts and keys end at a NUL byte on writing, as libplist keeps them as C strings; a binary file
//   whose texts hold a NUL reads as absent (libplist 2.2 aborts on them). Texts must be UTF-8: a file
//   with any other text reads as absent, and ill-formed bytes are written as U+FFFD.
#include "Plataforma/Simulada/Storage/PropertyListCodec.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <plist/plist.h>
#include <span>
#include <string_view>
#include <vector>

#include "Plataforma/Simulada/Storage/BinaryPropertyListWriter.h"
#include "Plataforma/Simulada/Storage/PropertyListGuards.h"

namespace plataforma::simulada {

namespace {

constexpr double secondsFrom1970To2001 = 978307200.0;

struct FreeNode {
    void operator()(void* node) const { plist_free(node); }
};
using Node = std::unique_ptr<void, FreeNode>;

struct FreeC {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using CMemory = std::unique_ptr<T, FreeC>;

std::uint64_t bigEndian(const std::uint8_t* p, std::size_t n) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
}

// The length of the well-formed UTF-8 sequence at i (no overlong forms, no surrogates, nothing past
// U+10FFFF), or 0.
std::size_t utf8Sequence(std::string_view s, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
    std::uint8_t c = byte(i);
    if (c < 0x80) return 1;
    std::size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    std::uint8_t d = byte(i + 1);
    if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d > 0x9F) || (c == 0xF0 && d < 0x90) ||
        (c == 0xF4 && d > 0x8F))
        return 0;
    return n;
}

bool utf8Valid(std::string_view s) {
    for (std::size_t i = 0, n; i < s.size(); i += n)
        if ((n = utf8Sequence(s, i)) == 0) return false;
    return true;
}

// libplist turns a non-ASCII text into UTF-16 on writing and mangles what is not UTF-8; a file must
// read back, so each ill-formed byte becomes U+FFFD, as a text on a Mac could hold no other way.
std::string utf8Sanitized(const std::string& s) {
    if (utf8Valid(s)) return s;
    std::string r;
    for (std::size_t i = 0, n; i < s.size(); i += n) {
        n = utf8Sequence(s, i);
        if (n == 0) {
            r += "\xEF\xBF\xBD";
            n = 1;
        } else {
            r.append(s, i, n);
        }
    }
    return r;
}

// The exact seconds of a date node: plist_get_date_val hands out 32-bit whole seconds and a
// microsecond count that drops the sign of fractions before 2001, but a date node's binary form is
// the marker 0x33 and the big-endian double.
std::optional<double> secondsOfDate(plist_t node) {
    char* bin = nullptr;
    std::uint32_t n = 0;
    plist_to_bin(node, &bin, &n);
    CMemory<char> holder(bin);
    if (!bin || n < 17 || static_cast<std::uint8_t>(bin[8]) != 0x33) return std::nullopt;
    std::uint64_t bits = bigEndian(reinterpret_cast<const std::uint8_t*>(bin) + 9, 8);
    double s;
    std::memcpy(&s, &bits, sizeof s);
    return s;
}

// A date node holding an exact double, made the only way the 2.2 interface allows: from a one-object
// binary property list.
plist_t newDate(double secondsSince2001) {
    std::uint8_t b[8 + 9 + 1 + 32] = {'b', 'p', 'l', 'i', 's', 't', '0', '0', 0x33};
    std::uint64_t bits;
    std::memcpy(&bits, &secondsSince2001, sizeof bits);
    for (int i = 0; i < 8; ++i) b[9 + i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
    b[17] = 8;                 // the offset table: the one object sits at 8
    std::uint8_t* t = b + 18;  // trailer
    t[6] = 1;                  // offset size
    t[7] = 1;                  // reference size
    t[15] = 1;                 // one object, the root is object 0
    t[31] = 17;                // the offset table starts at 17
    plist_t node = nullptr;
    plist_from_bin(reinterpret_cast<const char*>(b), sizeof b, &node);
    return node;
}

// A uint node with the high bit set is either a negative integer (8 bytes in the file) or an unsigned
// one above INT64_MAX (16 bytes); only its binary form tells them apart.
bool largeUnsignedInteger(plist_t node) {
    char* bin = nullptr;
    std::uint32_t n = 0;
    plist_to_bin(node, &bin, &n);
    CMemory<char> holder(bin);
    return bin && n > 8 && static_cast<std::uint8_t>(bin[8]) == 0x14;
}

std::optional<PropertyList> readIn(plist_t node, int depth) {
    if (!node || depth > propertyListMaximumDepth) return std::nullopt;
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            std::uint8_t v = 0;
            plist_get_bool_val(node, &v);
            return PropertyList(v != 0);
        }
        case PLIST_UINT: {
            std::uint64_t v = 0;
            plist_get_uint_val(node, &v);
            if (v > static_cast<std::uint64_t>(INT64_MAX) && largeUnsignedInteger(node))
                return PropertyList(static_cast<long long>(INT64_MAX));
            return PropertyList(static_cast<long long>(static_cast<std::int64_t>(v)));
        }
        case PLIST_REAL: {
            double v = 0;
            plist_get_real_val(node, &v);
            return PropertyList(v);
        }
        case PLIST_STRING: {
            char* v = nullptr;
            plist_get_string_val(node, &v);
            CMemory<char> holder(v);
            std::string text(v ? v : "");
            if (!utf8Valid(text)) return std::nullopt;
            return PropertyList(std::move(text));
        }
        case PLIST_DATA: {
            char* v = nullptr;
            std::uint64_t n = 0;
            plist_get_data_val(node, &v, &n);
            CMemory<char> holder(v);
            auto* bytes = reinterpret_cast<const std::uint8_t*>(v);
            return PropertyList(v ? Data(bytes, bytes + n) : Data{});
        }
        case PLIST_DATE: {
            auto s = secondsOfDate(node);
            if (!s) return std::nullopt;
            return PropertyList(Date{*s + secondsFrom1970To2001});
        }
        case PLIST_ARRAY: {
            // The iterator, not plist_array_get_item: that one walks the list from the start each time.
            PropertyList::Array items;
            items.reserve(plist_array_get_size(node));
            plist_array_iter it = nullptr;
            plist_array_new_iter(node, &it);
            CMemory<void> iteratorHolder(it);
            while (it) {
                plist_t item = nullptr;
                plist_array_next_item(node, it, &item);
                if (!item) break;
                auto v = readIn(item, depth + 1);
                if (!v) return std::nullopt;
                items.push_back(std::move(*v));
            }
            return PropertyList(std::move(items));
        }
        case PLIST_DICT: {
            PropertyList::Dictionary entries;
            plist_dict_iter it = nullptr;
            plist_dict_new_iter(node, &it);
            CMemory<void> iteratorHolder(it);
            while (it) {
                char* key = nullptr;
                plist_t value = nullptr;
                plist_dict_next_item(node, it, &key, &value);
                CMemory<char> keyHolder(key);
                if (!value) break;
                if (!key || !utf8Valid(key)) return std::nullopt;
                auto v = readIn(value, depth + 1);
                if (!v) return std::nullopt;
                entries.insert_or_assign(std::string(key), std::move(*v));
            }
            return PropertyList(std::move(entries));
        }
        default:
            return std::nullopt;
    }
}

// A libplist node for a value; none for a null.
Node writeTo(const PropertyList& v) {
    switch (v.kind()) {
        case PropertyList::Kind::null:
            return nullptr;
        case PropertyList::Kind::boolean:
            return Node(plist_new_bool(*v.boolean() ? 1 : 0));
        case PropertyList::Kind::integer:
            // Negative integers go in as their two's complement; libplist writes them as 8 signed
            // bytes in binary and with a minus sign in XML.
            return Node(plist_new_uint(static_cast<std::uint64_t>(*v.integer())));
        case PropertyList::Kind::real:
            return Node(plist_new_real(*v.real()));
        case PropertyList::Kind::text:
            return Node(plist_new_string(utf8Sanitized(*v.text()).c_str()));
        case PropertyList::Kind::data: {
            const Data& d = *v.data();
            static const char empty = 0;
            const char* p = d.empty() ? &empty : reinterpret_cast<const char*>(d.data());
            return Node(plist_new_data(p, d.size()));
        }
        case PropertyList::Kind::date:
            return Node(newDate(v.date()->secondsSince1970 - secondsFrom1970To2001));
        case PropertyList::Kind::array: {
            Node a(plist_new_array());
            for (const auto& item : *v.array()) {
                if (Node n = writeTo(item)) plist_array_append_item(a.get(), n.release());
            }
            return a;
        }
        case PropertyList::Kind::dictionary: {
            Node d(plist_new_dict());
            for (const auto& [key, value] : *v.dictionary()) {
                if (Node n = writeTo(value))
                    plist_dict_set_item(d.get(), utf8Sanitized(key).c_str(), n.release());
            }
            return d;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<PropertyList> readPropertyList(const Data& bytes) {
    PropertyListRefusal why;
    return readPropertyList(bytes, why);
}

std::optional<PropertyList> readPropertyList(const Data& bytes, PropertyListRefusal& why) {
    why = PropertyListRefusal::malformed;
    if (bytes.empty() || bytes.size() > UINT32_MAX) return std::nullopt;
    auto n = static_cast<std::uint32_t>(bytes.size());
    plist_t root = nullptr;
    if (plist_is_binary(reinterpret_cast<const char*>(bytes.data()), n)) {
        switch (checkBinaryPropertyList(bytes)) {
            case BinaryPropertyListCheck::safe:
                break;
            case BinaryPropertyListCheck::malformed:
                return std::nullopt;
            case BinaryPropertyListCheck::tooLarge:
                why = PropertyListRefusal::tooLarge;
                return std::nullopt;
        }
        plist_from_bin(reinterpret_cast<const char*>(bytes.data()), n, &root);
    } else {
        // A NUL-terminated copy: the parser's number and entity readers run to a terminator.
        std::string text(bytes.begin(), bytes.end());
        if (!xmlPropertyListIsSafe(text)) return std::nullopt;
        plist_from_xml(text.c_str(), n, &root);
    }
    Node holder(root);
    auto read = readIn(root, 0);
    if (read) why = PropertyListRefusal::none;
    return read;
}

Data binaryPropertyList(const PropertyList& value) { return writeBinaryPropertyList(value); }

std::string xmlPropertyList(const PropertyList& value) {
    Node root = writeTo(value);
    if (!root) return {};
    char* xml = nullptr;
    std::uint32_t n = 0;
    plist_to_xml(root.get(), &xml, &n);
    CMemory<char> holder(xml);
    return xml ? std::string(xml, n) : std::string();
}

}  // namespace plataforma::simulada
