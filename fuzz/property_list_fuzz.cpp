// Property-list files come from outside the program: any bytes must read without a crash, a hang or a
// leak, and whatever reads must come back the same after a binary write.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Plataforma/Simulada/Storage/PropertyListCodec.h"

namespace {

using plataforma::PropertyList;

// Structural equality where a NaN equals a NaN: a file may hold one, and it must survive.
bool igual(const PropertyList& a, const PropertyList& b) {
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case PropertyList::Kind::real: {
            double x = *a.real(), y = *b.real();
            return x == y || (std::isnan(x) && std::isnan(y));
        }
        case PropertyList::Kind::date: {
            double x = a.date()->secondsSince1970, y = b.date()->secondsSince1970;
            return x == y || (std::isnan(x) && std::isnan(y));
        }
        case PropertyList::Kind::array: {
            const auto &p = *a.array(), &q = *b.array();
            if (p.size() != q.size()) return false;
            for (std::size_t i = 0; i < p.size(); ++i)
                if (!igual(p[i], q[i])) return false;
            return true;
        }
        case PropertyList::Kind::dictionary: {
            const auto &p = *a.dictionary(), &q = *b.dictionary();
            if (p.size() != q.size()) return false;
            for (auto i = p.begin(), j = q.begin(); i != p.end(); ++i, ++j)
                if (i->first != j->first || !igual(i->second, j->second)) return false;
            return true;
        }
        default:
            return a == b;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace plataforma::simulada;
    auto lido = readPropertyList(plataforma::Data(data, data + size));
    if (!lido) return 0;
    auto relido = readPropertyList(binaryPropertyList(*lido));
    if (!relido || !igual(*lido, *relido)) std::abort();
    return 0;
}
