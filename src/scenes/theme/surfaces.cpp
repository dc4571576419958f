/*
 * Makes the pictures, frames, stars and marks that screens are put together from. Panels, icons,
 * ribbons and badges go through Surface, which adds a placed child and gives it an Image with a
 * sprite from Art; Icon then keeps the picture's shape and lets touches through. The moving pieces
 * add an Animator that runs on real time with a single state. No state is kept here: a builder
 * returns a reference into the scene, for the caller to adjust or to hand to a controller.
 */
#include "scenes/theme/surfaces.h"

#include <stdexcept>
#include <utility>

#include "engine/animation/animator.h"
#include "platform/packaged_resources.h"

namespace theme {

Sprite Art(const std::string& name) {
  Sprite picture = PackagedResources::LoadPicture("ui/" + name);
  if (!picture) throw std::runtime_error("the package has no picture ui/" + name);
  return picture;
}

Image& Surface(SceneObject& parent, std::string name, const std::string& art, const Spot& spot) {
  return Node(parent, std::move(name), spot).Add<Image>(Art(art));
}

Image& Icon(SceneObject& parent, std::string name, const std::string& art, const Spot& spot) {
  Image& icon = Surface(parent, std::move(name), art, spot);
  icon.preserveAspect = true;
  icon.touchTarget = false;
  return icon;
}

AssetBundleSpriteLoader& BundleIcon(SceneObject& parent, std::string name, const Spot& spot) {
  Image& image = Node(parent, std::move(name), spot).Add<Image>();
  image.touchTarget = false;
  image.fillAmount = 0;  // Until there is a picture.
  return image.object().Add<AssetBundleSpriteLoader>();
}

SceneObject& Panel(SceneObject& parent, std::string name, const Spot& spot) {
  return Surface(parent, std::move(name), "theme/panel", spot).object();
}

SceneObject& Plate(SceneObject& parent, std::string name, const Spot& spot) {
  return Surface(parent, std::move(name), "theme/plate", spot).object();
}

SceneObject& Well(SceneObject& parent, std::string name, const Spot& spot) {
  return Surface(parent, std::move(name), "theme/well", spot).object();
}

SceneObject& Pill(SceneObject& parent, std::string name, const Spot& spot) {
  return Surface(parent, std::move(name), "theme/pill", spot).object();
}

SceneObject& Backdrop(SceneObject& page) { return Surface(page, "Backdrop", "theme/backdrop").object(); }

Image& Shade(SceneObject& parent, std::string name) {
  return Node(parent, std::move(name)).Add<Image>(palette::SHADE);
}

Text& Ribbon(SceneObject& parent, std::string title, float width) {
  // The ribbon's top edge is 20 above the parent's, so of its 56 units 36 hang down inside the
  // parent.
  Image& ribbon = Surface(parent, "Ribbon", "theme/ribbon", At(anchor::TOP, {0, 20}, {width, 56}));
  return Label(ribbon.object(), "Title", std::move(title), Fill({40, 4, 40, 12}), BUTTON);
}

Image& Highlight(SceneObject& parent, std::string name) {
  // Negative margins turn into a positive size-delta: -6 on every side makes the outline 12 wider
  // and 12 higher than the parent.
  Image& outline = Surface(parent, std::move(name), "theme/highlight", Fill(Insets::All(-6)));
  outline.touchTarget = false;
  return outline;
}

Image& Rays(SceneObject& parent, std::string name, const Spot& spot, Color color) {
  // The spot belongs to an outer node that stays still. The child inside it does the turning, and
  // it is the child's image that the caller gets.
  Image& rays = Icon(Node(parent, std::move(name), spot), "Turning", "theme/rays");
  rays.color = color;
  // A half turn that slows to a stop, beginning at about the pace of a turn in 24 seconds.
  const AnimatorState turn{.name = "turn",
                           .tracks = {{"", Animated::Rotation, {{0, 0}, {20, -180}}, Ease::OutSine}}};
  rays.object().Add<Animator>(AnimatorController{{turn}}, TimeBase::Real).posesOnlyWhenDrawn = true;
  return rays;
}

// A full -360 ends at the angle where it began, so the loop closes without a jump. The last key
// stands at `seconds`, which must therefore be above zero.
void Spin(SceneObject& object, float seconds) {
  const AnimatorState turn{
      .name = "turn", .tracks = {{"", Animated::Rotation, {{0, 0}, {seconds, -360}}}}, .loop = true};
  object.Add<Animator>(AnimatorController{{turn}}, TimeBase::Real).posesOnlyWhenDrawn = true;
}

// The scale goes from 1 to 1.08 at 0.6 seconds and is back at 1 after 1.2. The first and last keys
// must stay equal, or the object would jump at every repeat.
void Pulse(SceneObject& object) {
  const AnimatorState pulse{
      .name = "pulse",
      .tracks = {{"", Animated::Scale, {{0, 1}, {0.6f, 1.08f}, {1.2f, 1}}, Ease::InOutSine}},
      .loop = true};
  object.Add<Animator>(AnimatorController{{pulse}}, TimeBase::Real).posesOnlyWhenDrawn = true;
}

// The path is relative to ui/, as Art and Icon expect it. A value that is neither Gold nor Diamond
// gets the red diamond.
std::string CurrencyArt(Currency currency) {
  return currency == Currency::Gold      ? "icons/gold"
         : currency == Currency::Diamond ? "icons/diamond"
                                         : "icons/red_diamond";
}

Text& Amount(SceneObject& parent, std::string name, const std::string& icon, const Spot& spot) {
  SceneObject& pill = Pill(parent, std::move(name), spot);
  // The icon is a little higher than the pill. With a height of 40 it is 44 square and reaches
  // from -4 to 40, and the number's room starts at 42. This reads the size-delta as a height, so
  // the spot needs its top and bottom anchors together, as At gives them.
  const float side = spot.sizeDelta.y + 4;
  Icon(pill, "Icon", icon, At(anchor::LEFT, {-4, 0}, Vec2(side)));
  Text& value = Label(pill, "Value", "0", Fill({side - 2, 0, 12, 0}), BODY.Right());
  value.minSize = 10;  // A full wallet has seventeen digits.
  return value;
}

Toggle& Star(SceneObject& parent, std::string name, const Spot& spot) {
  auto& star = Icon(parent, std::move(name), "icons/star", spot).object().Add<Toggle>();
  star.transition = Selectable::Transition::SpriteSwap;
  // SpriteSwap shows this picture while the toggle is not interactable; the lit star is the
  // image's own sprite.
  star.sprites.disabled = Art("icons/star_empty");
  return star;
}

RarityStarView& RarityStars(SceneObject& parent, std::string name, const Spot& spot) {
  SceneObject& row = Row(parent, std::move(name), spot, 0);
  // The spot's size-delta gives the side of a star, so a spot stretched in height, such as Fill,
  // would not do. With no gap, five stars of 24 take a width of 120.
  for (int i = 0; i < 5; ++i) Star(row, "Star", Sized(Vec2(spot.sizeDelta.y)));
  return row.Add<RarityStarView>();
}

SceneObject& StarRow(SceneObject& parent, const Spot& spot, Vec2 alignment) {
  SceneObject& row = Row(parent, "Stars", spot, 0, alignment);
  for (int i = 0; i < 5; ++i) Icon(row, "Star", "icons/star", Sized(Vec2(spot.sizeDelta.y)));
  return row;
}

Text& Badge(SceneObject& parent, std::string name, std::string text, const Spot& spot) {
  Image& mark = Surface(parent, std::move(name), "theme/badge", spot);
  mark.touchTarget = false;
  return Label(mark.object(), "Text", std::move(text), Fill({4, 0, 4, 0}), TAG);
}

SceneObject& ScrollHint(SceneObject& list, Vec2 side) {
  // The comparison is exact: any point other than anchor::LEFT gets the name, offset and picture
  // of the right-hand arrow. The hint sticks out 20 beyond the list's edge.
  const bool left = side == anchor::LEFT;
  SceneObject& hint =
      Node(list, left ? "ScrollLeft" : "ScrollRight", At(side, {left ? -20 : 20, 0}, {56, 56}));
  hint.SetActive(false);
  Icon(hint, "Arrow", left ? "icons/back" : "icons/next").color = palette::GOLD;
  return hint;
}

TutorialArrow& GuideArrow(SceneObject& parent) {
  // Placed by its top edge 72 above the parent's, the 64 high arrow ends 8 above the parent.
  Image& image = Icon(parent, "TutorialArrow", "icons/arrow_down", At(anchor::TOP, {0, 72}, {64, 64}));
  auto& guide = image.object().Add<TutorialArrow>();
  guide.arrow = image;
  return guide;
}

NumberFont Digits() {
  NumberFont font;
  // Pushed in order from 0 to 9, so that a digit is also the index of its picture.
  for (int digit = 0; digit <= 9; ++digit) font.numbers.push_back(Art("digits/" + std::to_string(digit)));
  return font;
}

}  // namespace theme
