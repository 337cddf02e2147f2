// Google Benchmark: the file chooser on a folder of 5000 pictures, on a
// headless application at 1024 x 768. BM_ChooserOpen5000: the form made,
// the folder read and sorted, its first full frame drawn, and closed again;
// BM_ChooserKeyDown5000: one Down key in the list with the redraw of the
// form; BM_ChooserPreview4000: the preview of a 4000 x 3000 photograph
// (read, decoded at the preview's size).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchMaterial.h"
#include "platform/Files.h"
#include "toolkit/Application.h"
#include "toolkit/FileChooser.h"
#include "toolkit/Form.h"
#include "toolkit/HeadlessBackend.h"
#include "toolkit/OffscreenRenderer.h"
#include "toolkit/PicturePreview.h"
#include "toolkit/VirtualKeys.h"

namespace {

// A folder of 5000 small picture files and a photograph, made once.
struct Material {
    std::string folder;
    std::string photo;
    Material()
    {
        std::string pattern = std::filesystem::temp_directory_path() / "chooser-bench-XXXXXX";
        folder = ::mkdtemp(pattern.data());
        const std::vector<uint8_t> small = bench::PhotoJpeg(64, 48, 1);
        for (int i = 0; i < 5000; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "/zdjecie_%04d.jpg", i);
            platform::WriteWholeFile(folder + name, small);
        }
        photo = folder + "_photo.jpg";
        platform::WriteWholeFile(photo, bench::PhotoJpeg(4000, 3000, 5));
    }
    ~Material()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        std::filesystem::remove(photo, ignored);
    }
};

const Material& Files()
{
    static const Material material;
    return material;
}

struct App {
    tk::HeadlessBackend* backend;
    std::unique_ptr<tk::Application> app;
    App()
    {
        auto made = std::make_unique<tk::HeadlessBackend>(46000.0);
        backend = made.get();
        app = std::make_unique<tk::Application>(std::move(made));
        app->GetScreen().SetSize(1024, 768);
    }
};

void BM_ChooserOpen5000(benchmark::State& state)
{
    const Material& material = Files();
    App a;
    for (auto _ : state) {
        a.backend->AddStep([&] {
            tk::Form* form = a.app->ActiveForm();
            benchmark::DoNotOptimize(tk::RenderToBitmap(*form));
            form->Close();
        });
        benchmark::DoNotOptimize(tk::ChooseFile(*a.app, {"", material.folder, {".jpg"}, true}));
    }
}
BENCHMARK(BM_ChooserOpen5000)->Unit(benchmark::kMillisecond);

void BM_ChooserKeyDown5000(benchmark::State& state)
{
    const Material& material = Files();
    App a;
    a.backend->AddStep([&] {
        tk::Form* form = a.app->ActiveForm();
        for (auto _ : state) {
            a.app->KeyDown(tk::VK_DOWN, 0);
            a.app->KeyUp(tk::VK_DOWN, 0);
            benchmark::DoNotOptimize(tk::RenderToBitmap(*form));
        }
        form->Close();
    });
    tk::ChooseFile(*a.app, {"", material.folder, {".jpg"}, true});
}
BENCHMARK(BM_ChooserKeyDown5000)->Unit(benchmark::kMillisecond);

void BM_ChooserPreview4000(benchmark::State& state)
{
    const Material& material = Files();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tk::LoadPicturePreview(material.photo, {256, 256}));
    }
}
BENCHMARK(BM_ChooserPreview4000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
