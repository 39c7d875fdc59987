// Writing and reading the pictures the game saves inside one frame (the share screenshot, the
// camera's cover, the three nail design pictures at done): 768 x 1024, as a screen in RGB and
// RGBA and as a mostly transparent layer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/ref.h"
#include "screen_picture.h"

namespace {

// Times the PNG round trip of three made-up pictures, one benchmark for writing and one for
// reading. Both turn their argument into a Kind, which settles the pixels, the file name, the save
// flag and the label. The picture is built and its path made before the timed loop, so the loop
// holds only the save, or the load into a fresh Image.
constexpr int kWidth = 768;
constexpr int kHeight = 1024;

enum Kind { kScreenRgb, kScreenRgba, kTransparentRgba };

std::string pathFor(Kind kind) {
  auto dir = std::filesystem::temp_directory_path() / "frame_bench_pictures";
  std::filesystem::create_directories(dir);
  // The kind's number is in the name (picture0.png to picture2.png), so the three kinds never
  // overwrite one another.
  return (dir / ("picture" + std::to_string(int(kind)) + ".png")).string();
}

const char* labelOf(Kind kind) {
  return kind == kScreenRgb ? "screen RGB" : kind == kScreenRgba ? "screen RGBA" : "mostly transparent RGBA";
}

engine::RefPtr<engine::Image> pictureOf(Kind kind) {
  // Both screen kinds get the same 768 x 1024 x 4 = 3,145,728 bytes; they differ only in the flag
  // given to saveToFile.
  std::vector<uint8_t> px = kind == kTransparentRgba
                                 ? benchpicture::mostlyTransparent(kWidth, kHeight)
                                 : benchpicture::screen(kWidth, kHeight);
  auto image = engine::adopt(new engine::Image());
  image->initWithRawData(px.data(), kWidth, kHeight, true);
  return image;
}

void BM_SavePicture(benchmark::State& state) {
  const auto kind = Kind(state.range(0));
  engine::RefPtr<engine::Image> image = pictureOf(kind);
  const std::string path = pathFor(kind);
  for (auto _ : state) {
    if (!image->saveToFile(path, kind == kScreenRgb)) state.SkipWithError("save failed");
  }
  state.counters["file_kB"] = double(std::filesystem::file_size(path)) / 1000;
  state.SetLabel(labelOf(kind));
}
BENCHMARK(BM_SavePicture)
    ->Arg(kScreenRgb)->Arg(kScreenRgba)->Arg(kTransparentRgba)
    ->Unit(benchmark::kMillisecond);

void BM_LoadPicture(benchmark::State& state) {
  const auto kind = Kind(state.range(0));
  const std::string path = pathFor(kind);
  // Writes its own input, untimed, so this benchmark also works when BM_SavePicture has not run.
  if (!pictureOf(kind)->saveToFile(path, kind == kScreenRgb)) {
    state.SkipWithError("save failed");
    return;
  }
  for (auto _ : state) {
    auto image = engine::adopt(new engine::Image());
    if (!image->initWithImageFile(path)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(image->getData());
  }
  state.SetLabel(labelOf(kind));
}
BENCHMARK(BM_LoadPicture)
    ->Arg(kScreenRgb)->Arg(kScreenRgba)->Arg(kTransparentRgba)
    ->Unit(benchmark::kMillisecond);

}  // namespace
