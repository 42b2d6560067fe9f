// A domain's write is a whole binary property list, synced, renamed and the folder synced: the cost
// a turn with changes pays once per domain. Reading is what the first use of a domain pays. A large
// domain's list must cost in proportion to its size (items per second stays flat from 25,000 keys,
// 1 MB, to 400,000 keys, 18 MB).

#include <benchmark/benchmark.h>
#include <filesystem>
#include <stdlib.h>
#include <string>

#include "Plataforma/Log.h"
#include "Plataforma/Simulada/Storage/DefaultsStorage.h"
#include "Plataforma/Simulada/Storage/PropertyListCodec.h"

namespace {

using plataforma::PropertyList;
using plataforma::simulada::DefaultsStorage;

class SemRegistro final : public plataforma::LogSink {
public:
    void write(std::string_view, std::string_view, plataforma::LogLevel, std::string) override {}
};

struct PastaTemporaria {
    PastaTemporaria() {
        std::string modelo = (std::filesystem::temp_directory_path() / "quandri-bench-XXXXXX").string();
        if (mkdtemp(modelo.data())) caminho = modelo;
    }
    ~PastaTemporaria() {
        std::error_code erro;
        std::filesystem::remove_all(caminho, erro);
    }
    std::filesystem::path caminho;
};

PropertyList::Dictionary dominioCom(long chaves) {
    PropertyList::Dictionary d;
    for (long i = 0; i < chaves; ++i)
        d.emplace("NSStatusItem Preferred Position item" + std::to_string(i), 40.0 + i);
    return d;
}

void GravarUmDominio(benchmark::State& estado) {
    PastaTemporaria pasta;
    SemRegistro log;
    DefaultsStorage storage(log, pasta.caminho);
    storage.setDomain("com.example.Bench", dominioCom(estado.range(0)));
    long n = 0;
    for (auto _ : estado) storage.setValue("com.example.Bench", "contador", PropertyList(++n));
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(GravarUmDominio)->Arg(10)->Arg(1000);

void LerUmDominio(benchmark::State& estado) {
    PastaTemporaria pasta;
    SemRegistro log;
    {
        DefaultsStorage storage(log, pasta.caminho);
        storage.setDomain("com.example.Bench", dominioCom(estado.range(0)));
    }
    for (auto _ : estado) {
        DefaultsStorage storage(log, pasta.caminho);
        benchmark::DoNotOptimize(storage.domain("com.example.Bench").size());
    }
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(LerUmDominio)->Arg(10)->Arg(1000);

void SerializarUmDominioGrande(benchmark::State& estado) {
    PropertyList::Dictionary d;
    for (long i = 0; i < estado.range(0); ++i)
        d.emplace("key number " + std::to_string(i), "value " + std::to_string(i));
    const PropertyList lista(std::move(d));
    std::size_t bytes = 0;
    for (auto _ : estado) bytes = plataforma::simulada::binaryPropertyList(lista).size();
    estado.counters["MB"] = static_cast<double>(bytes) / 1e6;
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(SerializarUmDominioGrande)->Arg(25000)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);

}  // namespace
