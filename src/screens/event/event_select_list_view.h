#pragma once

#include <functional>

#include "data/assets/asset_bundle_sprite_loader.h"
#include "data/rows/stage_rows.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "ui/lists/array_adapter.h"

using OnEventChosen = std::function<void(const MstEvent&)>;

// One event's poster, with the way in or the offer to open it for red diamonds.
class EventSelectListView final : public Component {
 public:
  Ref<AssetBundleSpriteLoader> image;
  // May be none.
  Ref<Text> title;
  Ref<Button> button;
  // Its child "Text" is the price.
  Ref<Button> diamondButton;
  // Covers the poster of an event that cannot be entered.
  Ref<SceneObject> lockObject;

  // `onOpened` follows a payment.
  void UpdateView(const MstEvent& event, OnEventChosen onClick, std::function<void()> onOpened);
};

// The row of posters.
class EventListAdapter final : public ArrayAdapter<MstEvent> {
 public:
  // Two panels fill the list's width, with its padding and the gap between them.
  static constexpr int PANEL_WIDTH = 496;

  OnEventChosen onClick;
  std::function<void()> onRebuildList;

  explicit EventListAdapter(Template panel) : ArrayAdapter(std::move(panel), PANEL_WIDTH) {}

  SceneObject& GetView(int pos, Ref<SceneObject> view) override;
};
