/*
 * Assembles the themed controls from surfaces, labels and icons, then adds and wires the engine
 * components that make them work. Push buttons go through MakePressable, tabs through TabFace,
 * sliders and gauges through Track, and lists and long texts through ScrollArea. Parts are found
 * again by the name of the child, above all "Text" for a label, so those names are part of the
 * contract. The references returned point to components on objects placed under the given parent.
 */
#include "scenes/theme/controls.h"

#include <utility>

#include "engine/canvas/scrollbar.h"
#include "engine/canvas/size_to_content.h"
#include "scenes/theme/surfaces.h"
#include "ui/widgets/button_colors.h"
#include "ui/widgets/button_sound_component.h"
#include "ui/widgets/raycast_target.h"
#include "ui/widgets/ui_button_animation.h"

namespace theme {
namespace {

// Width kept free at the right of a vertical scroll area. VerticalScrollbar must fit into it: its
// 4 units of margin plus GRID.
constexpr float SCROLLBAR_ROOM = 16;

const char* FaceOf(Tone tone) {
  return tone == Tone::Go     ? "theme/button_go"
         : tone == Tone::Back ? "theme/button_back"
                              : "theme/button_danger";
}

// A button gives about its middle, wherever it is anchored.
void CentrePivot(Transform& transform) {
  // The position is corrected with the old pivot before that is replaced, so the button does not
  // move. A 64 by 64 button with its pivot at the top left (0, 1) shifts by (0.5, -0.5) * 64 =
  // (32, -32).
  transform.set_anchoredPosition(transform.anchoredPosition() +
                                 (anchor::CENTER - transform.pivot()) * transform.sizeDelta());
  transform.set_pivot(anchor::CENTER);
}

template <class Control>
Control& MakePressable(SceneObject& object, Action onClick) {
  CentrePivot(object.transform());
  // The object's own graphic takes the touches. An object without one is accepted too, but gets no
  // touch target here.
  if (const Ref<Graphic> face = object.Get<Graphic>()) face->touchTarget = true;
  auto& control = object.Add<Control>();
  control.onClick.Subscribe(std::move(onClick));
  // Colour animation starts off for everything made pressable here. Button switches it on again
  // for its own faces.
  object.Add<UIButtonAnimation>().colorAnimation = false;
  return control;
}

// Goes on a graphic laid over a button's face, such as a label or an icon, because swapping the
// face's sprite leaves those unchanged.
void DimWhenDead(Graphic& graphic) {
  graphic.object().Add<ChangeColorWithParentButtonState>().color = Color::Hex(0xaab1c2);
}

::Button& TabFace(SceneObject& parent, std::string name, std::string label, const Spot& spot) {
  // A tab does not go through MakePressable: its pivot stays where the spot puts it and it gets no
  // UIButtonAnimation.
  SceneObject& object = Surface(parent, std::move(name), "theme/tab_off", spot).object();
  auto& button = object.Add<::Button>();
  button.transition = Selectable::Transition::SpriteSwap;
  Label(object, "Text", std::move(label), Fill({12, 6, 12, 2}), BUTTON);
  return button;
}

::Slider& Track(SceneObject& object, const Spot& spot, Color color) {
  Image& track = Surface(object, "Track", "theme/gauge_track", spot);
  // The fill lies in an area 4 units inside the track on every side, so the track's rim stays
  // visible even when the bar is full.
  Image& fill = Surface(Node(track.object(), "Area", Fill(Insets::All(4))), "Fill", "theme/gauge_fill");
  fill.color = color;
  // Neither image takes touches. Slider puts a RaycastTarget on the whole spot instead, and Gauge
  // is for display.
  track.touchTarget = fill.touchTarget = false;
  auto& slider = object.Add<::Slider>();
  slider.fill = fill.object();
  return slider;
}

Scrollbar& VerticalScrollbar(SceneObject& view) {
  // Stretched along the right edge, 4 units in and GRID wide. The height of -2 * GRID is relative
  // to the view, which leaves GRID free at the top and at the bottom.
  const Spot edge{anchor::BOTTOM_RIGHT, anchor::TOP_RIGHT, anchor::RIGHT, {-4, 0}, {GRID, -2 * GRID}};
  Image& track = Surface(view, "Scrollbar", "theme/rounded", edge);
  track.color = palette::SHADE;
  Image& handle = Surface(track.object(), "Handle", "theme/rounded");
  handle.color = palette::GOLD;
  auto& bar = track.object().Add<Scrollbar>();
  bar.handle = handle.object();
  bar.targetGraphic = handle;
  return bar;
}

}  // namespace

::Button& Button(SceneObject& parent, std::string name, std::string label, const Spot& spot, Action onClick,
                 Tone tone) {
  ::Button& button =
      MakeButton(Surface(parent, std::move(name), FaceOf(tone), spot).object(), std::move(onClick));
  button.transition = Selectable::Transition::SpriteSwap;
  button.sprites.disabled = Art("theme/button_dead");
  // Has to follow MakeButton, which adds this component with its colours off.
  button.object().Get<UIButtonAnimation>()->colorAnimation = true;
  DimWhenDead(Label(button.object(), "Text", std::move(label), Fill({16, 4, 16, 8}), BUTTON));
  return button;
}

::Button& RoundButton(SceneObject& parent, std::string name, const std::string& icon, const Spot& spot,
                      Action onClick) {
  SceneObject& object = Surface(parent, std::move(name), "theme/round_button", spot).object();
  ::Button& button = MakeButton(object, std::move(onClick));
  // The icon is 0.6 of the spot's sizeDelta, so the spot needs a fixed size, not a stretched one.
  // BackButton's 64 gives an icon of 38.4.
  DimWhenDead(Icon(object, "Icon", icon, At(anchor::CENTER, {0, 1}, spot.sizeDelta * 0.6f)));
  return button;
}

::Button& BackButton(SceneObject& page, Action onClick) {
  const Spot corner = At(anchor::TOP_LEFT, {2 * GRID, -HEADER_HEIGHT - GRID}, {64, 64});
  return RoundButton(page, "BackButton", "icons/back", corner, std::move(onClick));
}

::Button& CloseButton(SceneObject& panel, Action onClick) {
  // Positive offsets from the top right corner push the button 16 units out over the panel's
  // edges.
  return RoundButton(panel, "CloseButton", "icons/close", At(anchor::TOP_RIGHT, {16, 16}, {56, 56}),
                     std::move(onClick));
}

::Button& MakeButton(SceneObject& object, Action onClick) {
  return MakePressable<::Button>(object, std::move(onClick));
}

ExtButton& MakeExtButton(SceneObject& object, Action onClick) {
  return MakePressable<ExtButton>(object, std::move(onClick));
}

// The control must have a child "Text" that carries a Text, as nothing is checked before the
// dereference. A RoundButton has no such child.
Text& LabelOf(const Component& control) { return *control.object().Find("Text")->Get<Text>(); }

Text& AddSecondLine(::Button& button) {
  // The two lines fill a button of 80 exactly: 6 above, 36 for the label, 26 for the note and 12
  // below.
  Put(LabelOf(button).object(), TopBand(6, 36, 2 * GRID));
  Text& note = Label(button.object(), "Note", "", BottomBand(12, 26, 2 * GRID), BUTTON);
  // Only the size changes, from 26 to 20. The note keeps BUTTON's outline and its minimum size of
  // 13.
  note.fontSize = SMALL.size;
  DimWhenDead(note);
  return note;
}

void AddClickSound(SceneObject& button, SEData sound) { button.Add<ButtonSoundComponent>().se = sound; }

::Button& Tab(SceneObject& parent, std::string name, std::string label, const Spot& spot) {
  ::Button& button = TabFace(parent, std::move(name), std::move(label), spot);
  DimWhenDead(LabelOf(button));
  auto& looks = button.object().Add<LockableButton>();
  looks.selected = Art("theme/tab_on");
  looks.notSelected = Art("theme/tab_off");
  looks.locked = Art("theme/tab_locked");
  looks.spriteOnLock =
      Icon(button.object(), "Lock", "icons/lock", At(anchor::TOP_RIGHT, {4, 8}, {32, 32})).object();
  // Comes last, when the sprites and the lock icon are in place for the first state to use.
  looks.SetState(LockableButton::State::NotSelected);
  return button;
}

::Button& PlainTab(SceneObject& parent, std::string name, std::string label, const Spot& spot) {
  ::Button& button = TabFace(parent, std::move(name), std::move(label), spot);
  // The selected tab is the one that is disabled, so the disabled sprite is the lit face. For the
  // same reason its label gets no DimWhenDead, which would grey out the selected tab.
  button.sprites.disabled = Art("theme/tab_on");
  return button;
}

::Button& CyclingButton(SceneObject& parent, std::string name, std::string first_label, const Spot& spot) {
  ::Button& button = Sounding(Button(parent, std::move(name), std::move(first_label), spot, {}, Tone::Back));
  // Fetched before the rename, because LabelOf looks for "Text". From then on LabelOf no longer
  // finds the label of this button.
  SceneObject& label = LabelOf(button).object();
  label.name = "SortName";
  // The sort icon covers 14 to 46 from the left, so the label begins at 48.
  Put(label, Fill({48, 4, 12, 8}));
  Icon(button.object(), "Icon", "icons/sort", At(anchor::LEFT, {14, 2}, {32, 32}));
  return button;
}

SortButtonView& SortButton(SceneObject& parent, const Spot& spot) {
  const std::string label = SortButtonView::GetSortTypeString(SortButtonView::SortType::Rarity);
  return CyclingButton(parent, "SortButton", label, spot).object().Add<SortButtonView>();
}

Toggle& CheckBox(SceneObject& parent, std::string name, std::string label, const Spot& spot) {
  SceneObject& object = Node(parent, std::move(name), spot);
  // The parent node has no image of its own, so this lets the label and the gap take the touch as
  // well as the box.
  object.Add<RaycastTarget>();
  SceneObject& box = Well(object, "Box", At(anchor::LEFT, {0, 0}, {44, 44}));
  Label(object, "Text", std::move(label), Fill({56, 0, 0, 0}), BODY.Left());
  auto& toggle = object.Add<Toggle>();
  // Changes of state show on the box, not on the label beside it.
  toggle.targetGraphic = box.Get<Image>();
  toggle.onMark = Icon(box, "Check", "theme/check").object();
  return toggle;
}

::Slider& Slider(SceneObject& parent, std::string name, const Spot& spot) {
  SceneObject& object = Node(parent, std::move(name), spot);
  object.Add<RaycastTarget>();
  ::Slider& slider =
      Track(object, {anchor::LEFT, anchor::RIGHT, anchor::CENTER, {0, 0}, {-32, 24}}, palette::GOLD);
  // The insets of 22 are half the knob's 44, which keeps it inside the spot at both ends. In a
  // spot 240 wide its centre travels from 22 to 218, so its edges reach 0 and 240.
  Image& knob = Icon(Node(object, "Travel", Fill({22, 0, 22, 0})), "Handle", "theme/knob", Sized({44, 44}));
  slider.handle = knob.object();
  slider.targetGraphic = knob;
  return slider;
}

::Slider& Gauge(SceneObject& parent, std::string name, const Spot& spot, Color color) {
  ::Slider& gauge = Track(Node(parent, std::move(name), spot), Fill(), color);
  gauge.interactable = false;
  // Without a transition the gauge does not take on a disabled look, although it is not
  // interactable.
  gauge.transition = Selectable::Transition::None;
  return gauge;
}

ScrollView& ScrollArea(SceneObject& parent, const Spot& spot, ScrollView::Direction direction) {
  ScrollView& view = ScrollView::AddTo(Node(parent, "Scroll View", spot), direction);
  if (direction == ScrollView::Direction::Vertical) {
    // Narrows the viewport so that the content does not run under the bar. The bar hangs on the
    // view itself and therefore does not scroll along.
    Put(*view.viewport, Fill({0, 0, SCROLLBAR_ROOM, 0}));
    view.scrollbar = VerticalScrollbar(view.object());
  }
  return view;
}

VerticalRecycledListView& VerticalList(SceneObject& parent, const Spot& spot, float gap) {
  auto& list =
      ScrollArea(parent, spot, ScrollView::Direction::Vertical).object().Add<VerticalRecycledListView>();
  // The list sits on the same object as its ScrollView. Rows are centred across the viewport,
  // which is already narrower by the bar's room.
  list.childAlignment = VerticalChildAlignment::Center;
  list.padding = Insets::All(GRID);
  list.space = gap;
  return list;
}

HorizontalRecycledListView& HorizontalList(SceneObject& parent, const Spot& spot, float gap) {
  auto& list =
      ScrollArea(parent, spot, ScrollView::Direction::Horizontal).object().Add<HorizontalRecycledListView>();
  list.childAlignment = HorizontalChildAlighment::Middle;
  list.padding = Insets::All(GRID);
  list.space = gap;
  return list;
}

Text& ScrollingText(SceneObject& parent, const Spot& spot, const Type& type) {
  SceneObject& content = *ScrollArea(parent, spot, ScrollView::Direction::Vertical).content;
  Text& text = AddText(content, "", type.Wrapped().Aligned(anchor::TOP_LEFT));
  // Turns shrinking off. The text keeps its full size and the content grows with it, which is what
  // gives the area something to scroll.
  text.minSize = 0;
  content.Add<SizeToContent>();
  return text;
}

}  // namespace theme
