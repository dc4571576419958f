#include "scenes/story_scene.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/render/camera.h"
#include "engine/routines/streams.h"
#include "scenes/theme/theme.h"
#include "screens/story/story_scene_controller.h"

namespace {

using namespace theme;

constexpr Vec2 PORTRAIT{420, 456};
// The left slot is wide enough for a lesson's picture as well. A portrait keeps to its outer edge.
constexpr Vec2 LEFT_SLOT{688, PORTRAIT.y};
constexpr float SLOT_MARGIN = 3 * GRID;
// Portraits end behind the message panel.
constexpr float SLOT_FLOOR = 17 * GRID;

// Every picture of the scene is unseen until the script shows it.
Image& Unseen(Image& image) {
  image.color.a = 0;
  return image;
}

Image& Slot(SceneObject& canvas, std::string name, const Spot& spot) {
  Image& slot = Unseen(Node(canvas, std::move(name), spot).Add<Image>());
  slot.preserveAspect = true;
  return slot;
}

// A script fades images only, so what is written on one follows its opacity.
SceneObject& FadingWith(Image& image) {
  auto& group = Node(image.object(), "Contents").Add<CanvasGroup>();
  group.alpha = image.color.a;
  EveryLateFrame(group, [&group, &image] { group.alpha = image.color.a; });
  return group.object();
}

void BuildStage(StorySceneController& story) {
  SceneObject& canvas = story.object();
  story.background = Unseen(Node(canvas, "Background").Add<Image>());

  Spot left = At(anchor::BOTTOM_LEFT, {SLOT_MARGIN, SLOT_FLOOR + LEFT_SLOT.y}, LEFT_SLOT);
  left.pivot = anchor::TOP_LEFT;
  story.left = Slot(canvas, "Left", left);

  // Portraits are drawn looking to the right, so this one is mirrored.
  Spot right = At(anchor::BOTTOM_RIGHT, {-SLOT_MARGIN - PORTRAIT.x / 2, SLOT_FLOOR}, PORTRAIT);
  right.pivot = anchor::BOTTOM;
  story.right = Slot(canvas, "Right", right);
  story.right->transform().set_scale(Vec2(-1, 1));
}

void BuildMessageWindow(StorySceneController& story) {
  SceneObject& window = Node(story.object(), "Window", BottomBand(GRID, 160, GRID));
  Image& panel = Unseen(Surface(window, "Panel", "theme/panel"));
  Image& plate =
      Unseen(Surface(window, "NamePlate", "theme/ribbon", At(anchor::TOP_LEFT, {24, 32}, {288, 56})));
  story.textImageList = {panel, plate};

  story.nameText = Label(FadingWith(plate), "Name", "", Fill({40, 4, 40, 12}), BUTTON);
  SceneObject& page = FadingWith(panel);
  story.messageText = Label(page, "Message", "", Fill({56, 36, 80, 16}), SPEECH);
  story.messageText->lineSpacing = 1.6f;
  story.arrow =
      Icon(page, "Arrow", "icons/arrow_down", At(anchor::BOTTOM_RIGHT, {-32, 24}, {40, 40})).object();
  story.arrow->SetActive(false);
}

}  // namespace

void BuildStoryScene(Scene& scene) {
  scene.Add("Main Camera").Add<Camera>().backgroundColor = palette::NIGHT;
  SceneObject& canvas = scene.Add("Canvas");
  canvas.Add<Canvas>();
  auto& story = canvas.Add<StorySceneController>();
  BuildStage(story);
  BuildMessageWindow(story);

  // A touch on any of the pictures ends up here.
  auto& tap = canvas.Add<::Button>();
  tap.transition = Selectable::Transition::None;
  tap.onClick.Subscribe(story, &StorySceneController::OnTextNext);
  Sounding(theme::Button(
      canvas, "Skip", "スキップ", At(anchor::TOP_RIGHT, {-GRID, -GRID}, {160, 56}),
      [&story] { story.OnSkip(); }, Tone::Back));
}
