// Google Benchmark: the definition file of a full module (400 nouns) and of
// one section of 40,000 nouns read from its archive into the material, and
// the check of every picture and
// recording it names against the archive. With BENCH_ARCHIVE set to an
// archive (the sample material), its own definition file is read as well.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchMaterial.h"
#include "archive/ResDatWriter.h"
#include "material/CThisScenario.h"
#include "material/ResDatFile.h"

namespace {

/// A small archive with the definition file only, in a temporary folder.
struct DefinitionArchive {
    explicit DefinitionArchive(const std::string& text = bench::DefinitionText(bench::MaterialSize().nouns))
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "definition_bench_XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        path = folder + "/kel_Brevanto.dat";
        ResDatWriter writer;
        writer.Add("kel_Brevanto.txt", std::vector<uint8_t>(text.begin(), text.end()));
        std::vector<uint8_t> bytes;
        std::string error;
        writer.Build(bytes, error);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~DefinitionArchive() { std::filesystem::remove_all(folder); }

    std::string folder;
    std::string path;
};

/// Reads the definition file of `archive` again and again.
void LoadDefinition(benchmark::State& state, RESDATFILE& archive)
{
    size_t nouns = 0;
    for (auto _ : state) {
        std::vector<CPoziom> sections;
        if (!CThisScenario::ReadMaterial(archive, sections, nullptr)) {
            state.SkipWithError("the material did not load");
            break;
        }
        nouns = 0;
        for (const CPoziom& s : sections) nouns += static_cast<size_t>(s.NounCount());
        benchmark::DoNotOptimize(sections.data());
    }
    state.SetLabel(std::to_string(nouns) + " nouns");
}

void BM_DefinitionLoad400(benchmark::State& state)
{
    DefinitionArchive archiveFile;
    RESDATFILE archive(archiveFile.path);
    LoadDefinition(state, archive);
}
BENCHMARK(BM_DefinitionLoad400)->Unit(benchmark::kMillisecond);

// One section of 40,000 nouns: each line's word is looked up in its section.
void BM_DefinitionLoadOneSection40000(benchmark::State& state)
{
    DefinitionArchive archiveFile(bench::DefinitionText(40000, 1));
    RESDATFILE archive(archiveFile.path);
    LoadDefinition(state, archive);
}
BENCHMARK(BM_DefinitionLoadOneSection40000)->Unit(benchmark::kMillisecond);

void BM_MissingResources400(benchmark::State& state)
{
    DefinitionArchive archiveFile;
    RESDATFILE archive(archiveFile.path);
    std::vector<CPoziom> sections;
    CThisScenario::ReadMaterial(archive, sections, nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(CThisScenario::MissingResourcesText(archive, sections));
}
BENCHMARK(BM_MissingResources400)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (const char* path = std::getenv("BENCH_ARCHIVE"); path != nullptr && *path != '\0') {
        const std::string archivePath = path;
        benchmark::RegisterBenchmark("BM_DefinitionLoadArchive", [archivePath](benchmark::State& state) {
            RESDATFILE archive(archivePath);
            LoadDefinition(state, archive);
        })->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
