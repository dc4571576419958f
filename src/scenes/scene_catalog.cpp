#include "scenes/scene_catalog.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "platform/packaged_resources.h"

namespace {

void BuildBootScene(Scene& scene) {
  scene.Add("Main Camera").Add<Camera>().backgroundColor = Color::Hex(0x141c38);
  auto& logo = scene.Add("Logo").Add<SpriteRenderer>();
  logo.sprite = PackagedResources::LoadPicture("ui/logo");
  logo.unitsPerWorldUnit = 50;
}

}  // namespace

void RegisterScenes() { Scenes::Register("Boot", BuildBootScene); }
