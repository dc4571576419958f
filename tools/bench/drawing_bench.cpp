#include <SDL.h>
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "engine/core/random.h"
#include "engine/core/run.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_layout.h"
#include "engine/scene/scenes.h"

namespace {

constexpr int FIGURES = 12;
constexpr int PARTS = 10;

// An ellipse with clear corners, about as large as a limb or a head.
Sprite MakePart() {
  Bitmap bitmap({Random::Range(70, 220), Random::Range(70, 220)});
  for (int y = 0; y < bitmap.size().y; ++y) {
    for (int x = 0; x < bitmap.size().x; ++x) {
      const bool inside = glm::length(Vec2(x, y) / Vec2(bitmap.size()) - 0.5f) < 0.48f;
      if (inside) bitmap.at(x, y) = {std::uint8_t(x), std::uint8_t(y), 200, 255};
    }
  }
  return Picture::FromBitmap("part", std::move(bitmap), 2);
}

std::vector<Ref<SceneObject>> BuildBattle(Scene& scene, int puppets) {
  auto& background = scene.Add("Background").Add<SpriteRenderer>();
  background.sprite = Picture::FromBitmap("background", Bitmap({2700, 1350}, {90, 160, 120, 255}), 1.5f);
  background.unitsPerWorldUnit = 50;

  std::vector<Sprite> pictures(FIGURES * PARTS);
  std::ranges::generate(pictures, MakePart);
  std::vector<Ref<SceneObject>> parts;
  for (int puppet = 0; puppet < puppets; ++puppet) {
    const Vec2 feet(Random::Range(-10.0f, 10.0f), -1.4f);
    for (int i = 0; i < PARTS; ++i) {
      SceneObject& part = scene.Add("Part");
      part.transform().set_position(feet + Vec2(Random::Range(-0.5f, 0.5f), Random::Range(0.3f, 1.8f)));
      part.Add<SpriteRenderer>().sprite = pictures[puppet % FIGURES * PARTS + i];
      parts.emplace_back(part);
    }
  }
  return parts;
}

// One frame of N moving puppets before a battlefield. The driver works on threads of its own, so we wait for
// it.
void PuppetFrame(benchmark::State& state) {
  const Run run;
  const auto parts = BuildBattle(Scenes::active(), state.range(0));
  Renderer& renderer = Renderer::current();
  renderer.Present();
  const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  renderer.Invalidate();
  renderer.Present();  // The renderer takes turns with two draw lists; now both have grown.
  const AllocationCount allocations(state);
  for (auto _ : state) {
    for (const Ref<SceneObject>& part : parts) part->transform().set_rotation(Random::Range(-30.0f, 30.0f));
    renderer.Present();
    finish();
  }
}
BENCHMARK(PuppetFrame)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// What it costs to find that nothing has changed.
void StillFrame(benchmark::State& state) {
  const Run run;
  BuildBattle(Scenes::active(), 60);
  Renderer::current().Present();
  for (auto _ : state) Renderer::current().Present();
}
BENCHMARK(StillFrame)->Unit(benchmark::kMicrosecond);

void SetParagraph(benchmark::State& state) {
  const Run run;
  std::string text;
  for (int i = 0; i < 5; ++i) text += "暁の団は<color=yellow>天空の城</color>をめざして、きょうも進む。";
  TextLayout layout;
  for (auto _ : state) layout.Set(text, {}, {{0, 0}, {600, 200}});
}
BENCHMARK(SetParagraph)->Unit(benchmark::kMicrosecond);

}  // namespace
