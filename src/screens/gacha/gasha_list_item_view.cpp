/*
 * Builds the rows of the gacha page and the text of their odds. The adapter makes a view for an
 * item, and UpdateView fills the two purchase buttons by way of PriceText and ShowOffer, then
 * wires them to the callbacks that came with the item. The text of the odds is composed when the
 * info button is tapped. The adapter's purchasing and data must be set before its list, as views
 * read them while being made.
 */
#include "screens/gacha/gasha_list_item_view.h"

#include <fmt/format.h>

#include <map>
#include <utility>

#include "app/base/localize_id_converter.h"
#include "app/base/localize_services.h"
#include "app/base/number_text.h"
#include "data/data_services2.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "platform/outside/store_client.h"
#include "progression/cards/gasha_utility.h"
#include "progression/cards/player_card_data_model.h"
#include "ui/ui_manager.h"

namespace {

std::string PriceText(const MstGasha& mst, int count, const StoreClient& store) {
  // Here is_free means paid in diamonds, with the price from CostOf; the others show the store's
  // own price text, or a notice that sales are stopped when the store has no such product.
  if (mst.is_free) return fmt::format("{}<size=\"22\">ダイヤ</size>", mst.CostOf(count));
  const Product* product = store.FindProduct(count == 1 ? mst.gasha_store_id() : mst.gasha_store_id_10());
  return product != nullptr ? product->priceText : "販売停止中";
}

void ShowOffer(Button& button, const MstGasha& mst, std::string price, const GashaUIData& look,
               const Sprite& red_diamond) {
  button.image()->sprite = look.butonSprite;
  Text& label = *button.object().Find("Text")->Get<Text>();
  label.text = std::move(price);
  label.color = look.textColor;
  SceneObject& currency = *button.object().Find("Image");
  currency.SetActive(mst.is_free);
  // With null nothing covers the button's ordinary diamond.
  currency.Get<Image>()->overrideSprite = mst.takesRedDiamonds() ? red_diamond : nullptr;
}

}  // namespace

void GashaListItemView::UpdateView(const GashaListItemViewData& data, const StoreClient& purchasing,
                                   const GashaButtonArt& images) {
  const MstGasha& mst = data.mstData;
  image->StartLoadAssetBundle(AssetBundleNameHelper::ToGashaImage(mst.image_path));
  lockObject->SetActive(false);

  const GashaUIData& look = images[mst.is_premium ? 1 : 0];
  ShowOffer(*button, mst, PriceText(mst, 1, purchasing), look, redDiamondIconData.icon);
  ShowOffer(*button10Times, mst, PriceText(mst, GashaUtility::TEN_DRAW, purchasing), look,
            redDiamondIconData.icon10);

  // The row is copied into the handler, since data is a reference that need not last until a tap.
  Listen(*button, [data] { data.onClick(data.mstData); });
  Listen(*button10Times, [data] { data.onClick10Times(data.mstData); });
  Listen(*info, [pool = mst.get_card_id] {
    UIManager::instance()->ShowOverlay("GashaRate", DialogArguments{.text = RatesText(pool), .okText = "OK"});
  });
}

std::string GashaListItemView::RatesText(int get_card_id) {
  std::string text = "各レアリティごとの排出確率は以下の通りです。";
  for (const auto& [rarity, rate] : GashaUtility::GetDisplayGashaRate(get_card_id)) {
    // The widths line the figures up: after rarity 5, a rate text of 1.5 follows at four spaces
    // and one of 12.34 at two.
    text += fmt::format("\n★{:<2} {:>5}%", rarity, FormatNumber(rate, "##.##"));
  }

  // The descending order puts rarity 5 before 4, and within one rarity the names keep the order in
  // which the table returns them.
  std::map<int, std::string, std::greater<>> names_by_rarity;
  for (const MstGetCardData& card :
       MasterDB().Table<MstGetCardData>().Where(&MstGetCardData::id, get_card_id).ToList()) {
    names_by_rarity[PlayerCardDataModel::GetCachedMstUnit(card.unit_id).rarity] +=
        LocalizeServices::instance()->GetText(LocalizeIdConverter::ToUnitName(card.unit_id)) + '\n';
  }
  text += "\n\n獲得できるユニットは以下の通りです。\n";
  for (const auto& [rarity, names] : names_by_rarity) text += fmt::format("\n★{}ユニット\n{}", rarity, names);
  return text;
}

void GashaListItemView::Listen(Button& control, std::function<void()> action) {
  control.onClick.Unsubscribe(*this);
  control.onClick.Subscribe(*this, std::move(action));
}

SceneObject& GashaListViewAdapter::OnCreateView(const Template& source, const Item& item) {
  SceneObject& view = Instantiate(source, content);
  view.name = fmt::format("{}{}", source.name, item.mstData.id);
  view.Get<GashaListItemView>()->UpdateView(item, *purchasing, data);
  return view;
}
