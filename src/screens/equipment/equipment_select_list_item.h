#pragma once

#include <optional>
#include <vector>

#include "data/assets/asset_bundle_sprite_loader.h"
#include "data/rows/equipment_rows.h"
#include "engine/canvas/button.h"
#include "engine/scene/template_pool.h"

class EquipmentSelectController;

// One owned piece in the grid of the equipment choice. A tap chooses it, and a second tap takes that back.
class EquipmentSelectListItem final : public Component {
 public:
  Ref<AssetBundleSpriteLoader> image;
  Ref<Button> button;
  Ref<SceneObject> stars, selectedImage;
  // Covers a piece that another slot of the deck holds.
  Ref<SceneObject> lockObject;

  void UpdateView(EquipmentSelectController& page, const TblEquipment& owned,
                  const std::vector<TblUserDeckEquipment>& others, bool is_selected);
  // Stops following the page's choice.
  void Dispose();

 private:
  void OnClick();
  void OnChoice(const std::optional<TblEquipment>& choice);
  void SetSelected(bool is_selected);

  Ref<EquipmentSelectController> con;
  TblEquipment equipment;
  bool selected = false;
};

// The tiles that are not in the grid, kept in a hidden child of `owner`.
class EquipmentSelectListItemPool final {
 public:
  EquipmentSelectListItemPool(Template prefab, SceneObject& owner);

  Routine Preload(int count, int per_frame) { return _tiles.Preload(count, per_frame); }
  EquipmentSelectListItem& Rent(SceneObject& parent);
  void Return(EquipmentSelectListItem& tile);

 private:
  Ref<SceneObject> root;
  TemplatePool _tiles;
};
