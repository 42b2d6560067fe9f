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

constexpr double segundosDe1970A2001 = 978307200.0;

struct LiberarNo {
    void operator()(void* no) const { plist_free(no); }
};
using No = std::unique_ptr<void, LiberarNo>;

struct LiberarC {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using MemoriaC = std::unique_ptr<T, LiberarC>;

std::uint64_t bigEndian(const std::uint8_t* p, std::size_t n) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
}

// The length of the well-formed UTF-8 sequence at i (no overlong forms, no surrogates, nothing past
// U+10FFFF), or 0.
std::size_t sequenciaUtf8(std::string_view s, std::size_t i) {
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

bool utf8Valido(std::string_view s) {
    for (std::size_t i = 0, n; i < s.size(); i += n)
        if ((n = sequenciaUtf8(s, i)) == 0) return false;
    return true;
}

// libplist turns a non-ASCII text into UTF-16 on writing and mangles what is not UTF-8; a file must
// read back, so each ill-formed byte becomes U+FFFD, as a text on a Mac could hold no other way.
std::string utf8Saneado(const std::string& s) {
    if (utf8Valido(s)) return s;
    std::string r;
    for (std::size_t i = 0, n; i < s.size(); i += n) {
        n = sequenciaUtf8(s, i);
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
std::optional<double> segundosDaData(plist_t no) {
    char* bin = nullptr;
    std::uint32_t n = 0;
    plist_to_bin(no, &bin, &n);
    MemoriaC<char> guarda(bin);
    if (!bin || n < 17 || static_cast<std::uint8_t>(bin[8]) != 0x33) return std::nullopt;
    std::uint64_t bits = bigEndian(reinterpret_cast<const std::uint8_t*>(bin) + 9, 8);
    double s;
    std::memcpy(&s, &bits, sizeof s);
    return s;
}

// A date node holding an exact double, made the only way the 2.2 interface allows: from a one-object
// binary property list.
plist_t novaData(double segundosDesde2001) {
    std::uint8_t b[8 + 9 + 1 + 32] = {'b', 'p', 'l', 'i', 's', 't', '0', '0', 0x33};
    std::uint64_t bits;
    std::memcpy(&bits, &segundosDesde2001, sizeof bits);
    for (int i = 0; i < 8; ++i) b[9 + i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
    b[17] = 8;                 // the offset table: the one object sits at 8
    std::uint8_t* t = b + 18;  // trailer
    t[6] = 1;                  // offset size
    t[7] = 1;                  // reference size
    t[15] = 1;                 // one object, the root is object 0
    t[31] = 17;                // the offset table starts at 17
    plist_t no = nullptr;
    plist_from_bin(reinterpret_cast<const char*>(b), sizeof b, &no);
    return no;
}

// A uint node with the high bit set is either a negative integer (8 bytes in the file) or an unsigned
// one above INT64_MAX (16 bytes); only its binary form tells them apart.
bool inteiroSemSinalGrande(plist_t no) {
    char* bin = nullptr;
    std::uint32_t n = 0;
    plist_to_bin(no, &bin, &n);
    MemoriaC<char> guarda(bin);
    return bin && n > 8 && static_cast<std::uint8_t>(bin[8]) == 0x14;
}

std::optional<PropertyList> lerNo(plist_t no, int profundidade) {
    if (!no || profundidade > propertyListMaximumDepth) return std::nullopt;
    switch (plist_get_node_type(no)) {
        case PLIST_BOOLEAN: {
            std::uint8_t v = 0;
            plist_get_bool_val(no, &v);
            return PropertyList(v != 0);
        }
        case PLIST_UINT: {
            std::uint64_t v = 0;
            plist_get_uint_val(no, &v);
            if (v > static_cast<std::uint64_t>(INT64_MAX) && inteiroSemSinalGrande(no))
                return PropertyList(static_cast<long long>(INT64_MAX));
            return PropertyList(static_cast<long long>(static_cast<std::int64_t>(v)));
        }
        case PLIST_REAL: {
            double v = 0;
            plist_get_real_val(no, &v);
            return PropertyList(v);
        }
        case PLIST_STRING: {
            char* v = nullptr;
            plist_get_string_val(no, &v);
            MemoriaC<char> guarda(v);
            std::string texto(v ? v : "");
            if (!utf8Valido(texto)) return std::nullopt;
            return PropertyList(std::move(texto));
        }
        case PLIST_DATA: {
            char* v = nullptr;
            std::uint64_t n = 0;
            plist_get_data_val(no, &v, &n);
            MemoriaC<char> guarda(v);
            auto* bytes = reinterpret_cast<const std::uint8_t*>(v);
            return PropertyList(v ? Data(bytes, bytes + n) : Data{});
        }
        case PLIST_DATE: {
            auto s = segundosDaData(no);
            if (!s) return std::nullopt;
            return PropertyList(Date{*s + segundosDe1970A2001});
        }
        case PLIST_ARRAY: {
            // The iterator, not plist_array_get_item: that one walks the list from the start each time.
            PropertyList::Array itens;
            itens.reserve(plist_array_get_size(no));
            plist_array_iter it = nullptr;
            plist_array_new_iter(no, &it);
            MemoriaC<void> guardaIt(it);
            while (it) {
                plist_t item = nullptr;
                plist_array_next_item(no, it, &item);
                if (!item) break;
                auto v = lerNo(item, profundidade + 1);
                if (!v) return std::nullopt;
                itens.push_back(std::move(*v));
            }
            return PropertyList(std::move(itens));
        }
        case PLIST_DICT: {
            PropertyList::Dictionary entradas;
            plist_dict_iter it = nullptr;
            plist_dict_new_iter(no, &it);
            MemoriaC<void> guardaIt(it);
            while (it) {
                char* chave = nullptr;
                plist_t valor = nullptr;
                plist_dict_next_item(no, it, &chave, &valor);
                MemoriaC<char> guardaChave(chave);
                if (!valor) break;
                if (!chave || !utf8Valido(chave)) return std::nullopt;
                auto v = lerNo(valor, profundidade + 1);
                if (!v) return std::nullopt;
                entradas.insert_or_assign(std::string(chave), std::move(*v));
            }
            return PropertyList(std::move(entradas));
        }
        default:
            return std::nullopt;
    }
}

// A libplist node for a value; none for a null.
No escreverNo(const PropertyList& v) {
    switch (v.kind()) {
        case PropertyList::Kind::null:
            return nullptr;
        case PropertyList::Kind::boolean:
            return No(plist_new_bool(*v.boolean() ? 1 : 0));
        case PropertyList::Kind::integer:
            // Negative integers go in as their two's complement; libplist writes them as 8 signed
            // bytes in binary and with a minus sign in XML.
            return No(plist_new_uint(static_cast<std::uint64_t>(*v.integer())));
        case PropertyList::Kind::real:
            return No(plist_new_real(*v.real()));
        case PropertyList::Kind::text:
            return No(plist_new_string(utf8Saneado(*v.text()).c_str()));
        case PropertyList::Kind::data: {
            const Data& d = *v.data();
            static const char vazio = 0;
            const char* p = d.empty() ? &vazio : reinterpret_cast<const char*>(d.data());
            return No(plist_new_data(p, d.size()));
        }
        case PropertyList::Kind::date:
            return No(novaData(v.date()->secondsSince1970 - segundosDe1970A2001));
        case PropertyList::Kind::array: {
            No a(plist_new_array());
            for (const auto& item : *v.array()) {
                if (No n = escreverNo(item)) plist_array_append_item(a.get(), n.release());
            }
            return a;
        }
        case PropertyList::Kind::dictionary: {
            No d(plist_new_dict());
            for (const auto& [chave, valor] : *v.dictionary()) {
                if (No n = escreverNo(valor))
                    plist_dict_set_item(d.get(), utf8Saneado(chave).c_str(), n.release());
            }
            return d;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<PropertyList> readPropertyList(const Data& bytes) {
    PropertyListRefusal porque;
    return readPropertyList(bytes, porque);
}

std::optional<PropertyList> readPropertyList(const Data& bytes, PropertyListRefusal& why) {
    why = PropertyListRefusal::malformed;
    if (bytes.empty() || bytes.size() > UINT32_MAX) return std::nullopt;
    auto n = static_cast<std::uint32_t>(bytes.size());
    plist_t raiz = nullptr;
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
        plist_from_bin(reinterpret_cast<const char*>(bytes.data()), n, &raiz);
    } else {
        // A NUL-terminated copy: the parser's number and entity readers run to a terminator.
        std::string texto(bytes.begin(), bytes.end());
        if (!xmlPropertyListIsSafe(texto)) return std::nullopt;
        plist_from_xml(texto.c_str(), n, &raiz);
    }
    No guarda(raiz);
    auto lido = lerNo(raiz, 0);
    if (lido) why = PropertyListRefusal::none;
    return lido;
}

Data binaryPropertyList(const PropertyList& value) { return writeBinaryPropertyList(value); }

std::string xmlPropertyList(const PropertyList& value) {
    No raiz = escreverNo(value);
    if (!raiz) return {};
    char* xml = nullptr;
    std::uint32_t n = 0;
    plist_to_xml(raiz.get(), &xml, &n);
    MemoriaC<char> guarda(xml);
    return xml ? std::string(xml, n) : std::string();
}

}  // namespace plataforma::simulada
