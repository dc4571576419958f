#pragma once

#include <string>

#include "data/assets/asset_bundle_sprite_loader.h"
#include "engine/canvas/image.h"
#include "scenes/theme/labels.h"
#include "ui/widgets/number_font.h"
#include "ui/widgets/rarity_star_view.h"
#include "ui/widgets/tutorial_arrow.h"

namespace theme {

// A picture of content/art/ui/, by its path there without the extension. A missing one is an error.
Sprite Art(const std::string& name);

// A picture over the whole spot, nine-sliced if it has a border. It stops touches.
Image& Surface(SceneObject& parent, std::string name, const std::string& art, const Spot& spot = Fill());
// A picture that keeps its shape and lets touches through.
Image& Icon(SceneObject& parent, std::string name, const std::string& art, const Spot& spot = Fill());
// The same for a picture that a content bundle will bring.
AssetBundleSpriteLoader& BundleIcon(SceneObject& parent, std::string name, const Spot& spot = Fill());

// Navy with a gold rim: a window. Keep its contents 24 inside.
SceneObject& Panel(SceneObject& parent, std::string name, const Spot& spot);
// Raised: a list row or a tile.
SceneObject& Plate(SceneObject& parent, std::string name, const Spot& spot);
// Sunken: behind a list or a block of facts.
SceneObject& Well(SceneObject& parent, std::string name, const Spot& spot);
// Behind a short value. At least 32 high.
SceneObject& Pill(SceneObject& parent, std::string name, const Spot& spot);
// The cloth behind a menu page that has no picture of its own.
SceneObject& Backdrop(SceneObject& page);
// Darkens everything behind it, and stops touches.
Image& Shade(SceneObject& parent, std::string name = "Shade");
// A banner across the parent's top edge.
Text& Ribbon(SceneObject& parent, std::string title, float width = 360);
// A golden outline just outside the parent, for what is selected.
Image& Highlight(SceneObject& parent, std::string name);
// Light that turns slowly behind a reward, and comes to rest after a while: a screen left alone is then drawn
// no more.
Image& Rays(SceneObject& parent, std::string name, const Spot& spot, Color color = palette::GOLD);
// Keeps an object turning clockwise, once in `seconds` of real time.
void Spin(SceneObject& object, float seconds);
// Keeps an object swelling and shrinking a little, to catch the eye.
void Pulse(SceneObject& object);

enum class Currency { Gold, Diamond, RedDiamond };
std::string CurrencyArt(Currency currency);
// A pill with an icon at its left end and a number to the right. Returns the number's label.
Text& Amount(SceneObject& parent, std::string name, const std::string& icon, const Spot& spot);

// A star that is lit while its toggle is interactable. It takes no touches.
Toggle& Star(SceneObject& parent, std::string name, const Spot& spot);
// Five of them, as high as the spot.
RarityStarView& RarityStars(SceneObject& parent, std::string name, const Spot& spot);
// Five plain stars, for a screen that switches off those beyond a rarity.
SceneObject& StarRow(SceneObject& parent, const Spot& spot, Vec2 alignment = anchor::CENTER);
// A red mark for a count or a short word. Returns its label, whose parent is the mark.
Text& Badge(SceneObject& parent, std::string name, std::string text, const Spot& spot);
// An arrow over the left or right end of a list, as `side` says, switched off until there is more to see
// there.
SceneObject& ScrollHint(SceneObject& list, Vec2 side);
// Points down at the parent's top edge.
TutorialArrow& GuideArrow(SceneObject& parent);
// White digits, 32 by 40, to be tinted.
NumberFont Digits();

}  // namespace theme
