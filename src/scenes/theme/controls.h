#pragma once

#include <functional>
#include <string>

#include "app/base/sound_ids.h"
#include "engine/canvas/button.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "scenes/theme/labels.h"
#include "ui/lists/recycled_list_view.h"
#include "ui/widgets/ext_button.h"
#include "ui/widgets/lockable_button.h"
#include "ui/widgets/sort_button_view.h"

namespace theme {

using Action = std::function<void()>;

// What a button is for, which decides its colour.
enum class Tone { Go, Back, Danger };

inline constexpr Vec2 BUTTON_SIZE{224, 64};

// A glossy button, at least 56 high, that looks dead while it cannot be pressed. Its label is the child
// "Text". `onClick` may be none. It makes no sound unless it is given one with `Sounding`.
::Button& Button(SceneObject& parent, std::string name, std::string label, const Spot& spot, Action onClick,
                 Tone tone = Tone::Go);
// A round button around one of the icons.
::Button& RoundButton(SceneObject& parent, std::string name, const std::string& icon, const Spot& spot,
                      Action onClick);
// "BackButton": the round arrow at the top left of a menu page.
::Button& BackButton(SceneObject& page, Action onClick);
// "CloseButton": the round cross on a panel's top right corner.
::Button& CloseButton(SceneObject& panel, Action onClick);
// These make a button of an object that already has its own image, with the usual give under the finger.
::Button& MakeButton(SceneObject& object, Action onClick = {});
ExtButton& MakeExtButton(SceneObject& object, Action onClick = {});

Text& LabelOf(const Component& control);
// "Note": a smaller line, such as a price, under the label of a button that is 80 high.
Text& AddSecondLine(::Button& button);
void AddClickSound(SceneObject& button, SEData sound);
// For a button whose handler plays no sound of its own.
template <std::derived_from<Selectable> T>
T& Sounding(T& button, SEData sound = SEData::Decide) {
  AddClickSound(button.object(), sound);
  return button;
}

// A tab with a `LockableButton`, not selected at first. It stands on the top edge of what it switches.
::Button& Tab(SceneObject& parent, std::string name, std::string label, const Spot& spot);
// A tab for a `TabViewController`, which looks selected while it cannot be pressed.
::Button& PlainTab(SceneObject& parent, std::string name, std::string label, const Spot& spot);
// A button for a `CycleButton`, with the label "SortName".
::Button& CyclingButton(SceneObject& parent, std::string name, std::string first_label, const Spot& spot);
SortButtonView& SortButton(SceneObject& parent, const Spot& spot);

// A box with its label to the right. The whole spot takes the touch.
Toggle& CheckBox(SceneObject& parent, std::string name, std::string label, const Spot& spot);
// From 0 to 1. The spot is the touch area, and should be about 48 high.
::Slider& Slider(SceneObject& parent, std::string name, const Spot& spot);
// A bar that only shows its value.
::Slider& Gauge(SceneObject& parent, std::string name, const Spot& spot, Color color = palette::GOLD);

// "Scroll View", with "Viewport/Content" below it. A vertical one has a bar in its rightmost 16 units.
ScrollView& ScrollArea(SceneObject& parent, const Spot& spot, ScrollView::Direction direction);
// Recycled lists in such an area, with their rows centred across it.
VerticalRecycledListView& VerticalList(SceneObject& parent, const Spot& spot, float gap = GRID);
HorizontalRecycledListView& HorizontalList(SceneObject& parent, const Spot& spot, float gap = GRID);
// A text of any length in such an area.
Text& ScrollingText(SceneObject& parent, const Spot& spot, const Type& type = SMALL);

}  // namespace theme
