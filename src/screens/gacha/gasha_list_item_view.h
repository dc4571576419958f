#pragma once

#include <array>
#include <functional>
#include <string>

#include "data/assets/asset_bundle_sprite_loader.h"
#include "data/rows/gasha_rows.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/render/picture.h"
#include "ui/lists/list_view_adapter.h"

class StoreClient;

// The look of a row's two purchase buttons.
struct GashaUIData {
  Sprite butonSprite;
  Color textColor;
};
// For ordinary gachas, and for premium ones.
using GashaButtonArt = std::array<GashaUIData, 2>;

// What covers the diamond on the two buttons of a gacha that is paid in red diamonds.
struct GashaDiamondIconPair {
  Sprite icon, icon10;
};

// One gacha on the page: its poster, the prices of a single draw and a ten-draw, and the way to its odds.
class GashaListItemView final : public Component {
 public:
  using Purchase = std::function<void(const MstGasha&)>;

  struct GashaListItemViewData {
    MstGasha mstData;
    Purchase onClick, onClick10Times;
  };

  Ref<AssetBundleSpriteLoader> image;
  // Each has its price in the child "Text" and its currency in the child "Image".
  Ref<Button> button, button10Times;
  Ref<Button> info;
  // A gacha that is not open is not listed, so the row never shows its lock, and nothing writes its text.
  Ref<SceneObject> lockObject;
  Ref<Text> lockText;
  GashaDiamondIconPair redDiamondIconData;

  void UpdateView(const GashaListItemViewData& data, const StoreClient& purchasing,
                  const GashaButtonArt& images);

  // The odds of each rarity in a pool, and then its units from the rarest down.
  static std::string RatesText(int get_card_id);

 private:
  void Listen(Button& control, std::function<void()> action);
};

// The page's row of gachas. A view is filled only when it is made, so every change makes them all anew.
class GashaListViewAdapter final : public ListViewAdapter<GashaListItemView::GashaListItemViewData> {
 public:
  using Item = GashaListItemView::GashaListItemViewData;

  Ref<StoreClient> purchasing;
  GashaButtonArt data;

 private:
  SceneObject& OnCreateView(const Template& source, const Item& item) override;
  void OnUpdateView(SceneObject& /*view*/, const Item& /*item*/) override {}
};
