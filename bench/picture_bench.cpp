// Google Benchmark: a task's picture as the picture control gets it, a
// 512 x 384 JPEG of about 30 kB decoded from memory, and scaled to the
// picture box of a 1024 x 768 and a 1920 x 1080 screen; a camera's
// photograph into the smaller box; and the scaling step alone.
#include <benchmark/benchmark.h>

#include "BenchMaterial.h"
#include "toolkit/BitmapScaling.h"
#include "toolkit/JpegDecoder.h"

namespace {

const std::vector<uint8_t>& Picture()
{
    static const std::vector<uint8_t> jpeg = bench::PhotoJpeg(512, 384, 7);
    return jpeg;
}

void BM_JpegDecode512(benchmark::State& state)
{
    const std::vector<uint8_t>& jpeg = Picture();
    for (auto _ : state) benchmark::DoNotOptimize(tk::DecodeJpeg(jpeg.data(), jpeg.size()));
    state.SetLabel(std::to_string(jpeg.size() / 1024) + " kB");
}
BENCHMARK(BM_JpegDecode512)->Unit(benchmark::kMillisecond);

// Decode and scale to a box of the given size (proportional, as the
// picture control shows a photograph): decoded at the box's size when that
// is smaller, else at its own and scaled up where it is drawn.
void BM_JpegDecodeAndScale512(benchmark::State& state)
{
    const std::vector<uint8_t>& jpeg = Picture();
    const int boxWidth = static_cast<int>(state.range(0));
    const int boxHeight = boxWidth * 3 / 4;
    const tk::PictureFit fit = [&](tk::Size) { return tk::Size{boxWidth, boxHeight}; };
    for (auto _ : state) {
        tk::Bitmap picture = tk::DecodeJpeg(jpeg.data(), jpeg.size(), fit);
        if (picture.Width() != boxWidth)
            picture = tk::ScalePart(picture, boxWidth, boxHeight, tk::Rect{0, 0, boxWidth, boxHeight});
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(BM_JpegDecodeAndScale512)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond);

// A camera's photograph (2048 x 1536, about 300 kB) into the picture box of
// a 1024 x 768 screen: decoded at a quarter of its size, then scaled.
void BM_JpegDecodeAndScale2048(benchmark::State& state)
{
    static const std::vector<uint8_t> jpeg = bench::PhotoJpeg(2048, 1536, 11);
    const tk::PictureFit fit = [](tk::Size) { return tk::Size{400, 300}; };
    for (auto _ : state) benchmark::DoNotOptimize(tk::DecodeJpeg(jpeg.data(), jpeg.size(), fit));
    state.SetLabel(std::to_string(jpeg.size() / 1024) + " kB");
}
BENCHMARK(BM_JpegDecodeAndScale2048)->Unit(benchmark::kMillisecond);

// The scaling step alone: the decoded picture to a box of the given size.
void BM_Scale512(benchmark::State& state)
{
    const tk::Bitmap picture = tk::DecodeJpeg(Picture().data(), Picture().size());
    const int boxWidth = static_cast<int>(state.range(0));
    const int boxHeight = boxWidth * 3 / 4;
    for (auto _ : state)
        benchmark::DoNotOptimize(tk::ScalePart(picture, boxWidth, boxHeight, tk::Rect{0, 0, boxWidth, boxHeight}));
}
BENCHMARK(BM_Scale512)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
