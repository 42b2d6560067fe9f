#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace velarim::teste {

// Where a generator's choices come from: a seeded generator for property tests, a fuzzer's bytes
// for fuzz targets. The same seed or the same bytes give the same choices on every machine.
class Escolhas {
public:
    virtual ~Escolhas() = default;
    // A number from 0 to n - 1; 0 when n is 0 or 1.
    virtual std::size_t ate(std::size_t n) = 0;

    // True in `vezes` of every `em` choices.
    bool chance(std::size_t vezes, std::size_t em) { return ate(em) < vezes; }
    template <typename T>
    const T& umDe(const std::vector<T>& opcoes) {
        return opcoes[ate(opcoes.size())];
    }
};

class EscolhasSemeadas : public Escolhas {
public:
    explicit EscolhasSemeadas(std::uint64_t semente) : gerador_(semente) {}
    // The engine's raw output, not a distribution: distributions differ between standard libraries.
    std::size_t ate(std::size_t n) override { return n < 2 ? 0 : static_cast<std::size_t>(gerador_() % n); }

private:
    std::mt19937_64 gerador_;
};

// A fuzzer's bytes, one or two a choice; once they run out every choice is 0, so a generator
// driven by them always ends.
class EscolhasDeBytes : public Escolhas {
public:
    EscolhasDeBytes(const std::uint8_t* bytes, std::size_t tamanho) : bytes_(bytes), resta_(tamanho) {}
    std::size_t ate(std::size_t n) override {
        if (n < 2) return 0;
        std::size_t valor = 0;
        for (std::size_t alcance = 1; alcance < n && resta_ > 0; alcance *= 256) {
            valor = valor * 256 + *bytes_++;
            --resta_;
            if (alcance > n / 256) break;
        }
        return valor % n;
    }

private:
    const std::uint8_t* bytes_;
    std::size_t resta_;
};

}  // namespace velarim::teste
