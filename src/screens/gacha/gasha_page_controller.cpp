/*
 * Runs the gacha page from the store connection to the reveal of the drawn units. OnPreShow sorts
 * the gachas into three lists and starts a store client for their products; Show then merges the
 * lists into rows, without goldGasha and the premium pick-ups if that start failed. A tap leads
 * either to the store, whose result comes back in OnPurchasingCallback, or to the confirm overlay
 * and BuyWithDiamonds. Units gained either way are shown by OnShowGashaAnimation. Receipts whose
 * crediting could not be stored wait in held_receipts across showings.
 */
#include "screens/gacha/gasha_page_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>

#include "app/base/storage_failure.h"
#include "data/user_data.h"
#include "engine/core/run.h"
#include "engine/routines/streams.h"
#include "progression/cards/gasha_utility.h"
#include "progression/cards/store_gasha.h"
#include "screens/gacha/gasha_confirm_overlay_component.h"
#include "services/remote_config_constants.h"
#include "ui/ui_manager.h"

namespace {

constexpr float STORE_TAP_LOCK_SECONDS = 0.5f;

// The receipts of purchases whose crediting could not be stored in this run. The store hands them to every
// new client, that is at every showing of the page; each would be another notice, so they wait until the
// player taps a store button.
const RunLocal<std::set<std::string>> held_receipts;

// Unknown leaves the switch for the general text, and so would a value outside the enum.
const char* TextOf(PurchaseFailure failure) {
  switch (failure) {
    case PurchaseFailure::PurchasingUnavailable:
      return "購入処理が失敗しました。";
    case PurchaseFailure::EarlierPurchasePending:
      return "購入が処理途中の商品があります。\n"
             "申し訳ございませんが、通信環境がよい場所でアプリを再起動してください。";
    case PurchaseFailure::ProductUnavailable:
      return "商品が利用できません。申し訳ございませんがサポートに連絡をお願い致します。";
    case PurchaseFailure::SignatureInvalid:
      return "署名情報が不正です。サポートまでご連絡をお願い致します。";
    case PurchaseFailure::CancelledByUser:
      return "お客様により購入処理がキャンセルされました。";
    case PurchaseFailure::PaymentDeclined:
      return "購入が失敗しました。支払い設定等をご確認して再度お試しください。";
    case PurchaseFailure::DuplicateTransaction:
      return "この購入はすでに処理されています。";
    case PurchaseFailure::Unknown:
      break;
  }
  return "不明なエラーです。サポートまでご連絡をお願い致します.";
}

void AnnounceBonus(std::int64_t gold) {
  UIManager::instance()->ShowDialog(fmt::format("ボーナスとして{}GOLDをプレゼントします！", gold), {},
                                    "はい");
}

}  // namespace

void GashaPageController::OnPreShow(const std::any& /*data*/) {
  // Both flags are reset before the client starts, since its callbacks use them.
  _isDone = false;
  hasPurchaseInitializeError = false;
  ReadGashas();
  StartStoreClient();
}

void GashaPageController::StartStoreClient() {
  purchasing.emplace(std::bind_front(&GashaPageController::OnInitialize, this),
                     std::bind_front(&GashaPageController::OnPurchasingCallback, this));
  purchasing->Initialize(ProductIds());
  // emplace has destroyed the former client, so the rows' adapter must be pointed at the new one.
  // On the first showing there may be no adapter yet.
  if (adapter) adapter->purchasing = *purchasing;
}

void GashaPageController::ReadGashas() {
  const bool open_all = RemoteConfig::GetBool(RemoteConfigConstants::OPEN_ALL_GASHA);
  freeGasha.clear();
  goldGasha.clear();
  pickUpGasha = open_all ? std::vector<MstGasha>() : GashaUtility::GetPickUpGasha();
  for (const MstGasha& mst : MstGasha::GetAllGasha()) {
    if (!open_all && !mst.IsOpen()) continue;
    (mst.is_pickup ? pickUpGasha : mst.is_free ? freeGasha : goldGasha).push_back(mst);
  }
}

std::vector<std::string> GashaPageController::ProductIds() const {
  std::vector<std::string> ids;
  // freeGasha is left out because its prices come from CostOf and not from the store.
  for (const std::vector<MstGasha>* gashas : {&goldGasha, &pickUpGasha}) {
    for (const MstGasha& mst : *gashas)
      ids.insert(ids.end(), {mst.gasha_store_id(), mst.gasha_store_id_10()});
  }
  std::erase(ids, "");
  return ids;
}

void GashaPageController::OnInitialize(std::optional<StoreStartFailure> failure) {
  // Set on failure as well; purchase results after this point no longer touch
  // hasPurchaseInitializeError.
  _isDone = true;
  if (!failure) return;
  hasPurchaseInitializeError = true;
  if (failure == StoreStartFailure::PurchasingUnavailable) {
    UIManager::instance()->ShowDialog("購入機能が利用できません", {}, "OK");
  } else if (failure == StoreStartFailure::NoProductsAvailable) {
    UIManager::instance()->ShowDialog("商品が利用できません。", {}, "OK");
  }
}

void GashaPageController::Show(const std::any& data) {
  BaseTitlePageController::Show(data);
  disableTouch = false;
  if (hasPurchaseInitializeError) {
    goldGasha.clear();
    std::erase_if(pickUpGasha, [](const MstGasha& mst) { return mst.is_premium; });
  }

  const auto draw = [this](int count) {
    return [this, count](const MstGasha& mst) { OnClickGashaButton(mst, count); };
  };
  std::vector<GashaListViewAdapter::Item> gashaList;
  for (const std::vector<MstGasha>* gashas : {&freeGasha, &pickUpGasha, &goldGasha}) {
    for (const MstGasha& mst : *gashas) gashaList.push_back({mst, draw(1), draw(GashaUtility::TEN_DRAW)});
  }
  // Rows with ids 7, 3 and 5 come out as 3, 5, 7; equal ids keep free before pick-up before gold.
  std::ranges::stable_sort(gashaList, {}, [](const auto& row) { return row.mstData.id; });

  adapter->purchasing = *purchasing;
  adapter->data = gashaUIData;
  adapter->ReplaceList(std::move(gashaList));
}

void GashaPageController::OnScrollValueChanged(Vec2 position) {
  // At 0.05 only scrollRight shows, at 0.5 both, at 0.95 only scrollLeft.
  scrollLeft->SetActive(position.x > 0.1f);
  scrollRight->SetActive(position.x < 0.9f);
}

void GashaPageController::OnClickGashaButton(const MstGasha& mst, int count) {
  if (count == GashaUtility::TEN_DRAW && !mst.gasha_store_id_10().empty())
    return BuyInStore(mst.gasha_store_id_10());
  if (!mst.gasha_store_id().empty()) return BuyInStore(mst.gasha_store_id());

  const UserData& wallet = UserData::CreateInstance();
  UIManager::instance()->ShowOverlay(
      "GashaConfirm", GashaConfirmOverlayComponent::Arguments{
                          .now = mst.takesRedDiamonds() ? wallet.redDiamond() : wallet.diamond(),
                          .cost = mst.CostOf(count),
                          .onClose = Bind(*this, &GashaPageController::BuyWithDiamonds, mst, count)});
}

void GashaPageController::BuyWithDiamonds(const MstGasha& mst, int count) {
  const std::vector<TblUserUnit> rows = GashaUtility::BuyWithDiamonds(mst, count);
  // An empty result is taken as a failed purchase, and no reveal starts.
  if (rows.empty()) return UIManager::instance()->ShowErrorDialog();
  OnShowGashaAnimation(rows, {});
}

void GashaPageController::BuyInStore(const std::string& product_id) {
  if (std::exchange(disableTouch, true)) return;
  // Scheduled before either way out below, so that the lock also ends when the tap restarts the
  // client.
  After(*this, STORE_TAP_LOCK_SECONDS, Bind(*this, &GashaPageController::CancelDisableTouchFlag));
  // What the player is owed comes first, and a new client is handed it again.
  if (!held_receipts->empty()) {
    // Cleared first, or OnPurchasingCallback would turn the receipts away again. This tap buys
    // nothing; the player has to tap once more.
    held_receipts->clear();
    return StartStoreClient();
  }
  purchasing->Purchase(product_id);
}

bool GashaPageController::OnPurchasingCallback(std::optional<PurchaseFailure> failure, const Product& product,
                                               const std::string& receipt) {
  // During the start, a failure marks it as failed and a later success clears the mark.
  if (!_isDone) hasPurchaseInitializeError = failure.has_value();
  if (failure) {
    UIManager::instance()->ShowDialog(TextOf(*failure), {}, "はい");
    return true;
  }

  // Turned away before Credit, so a receipt that could not be stored earlier raises no second
  // notice.
  if (held_receipts->contains(receipt)) return false;
  std::optional<StoreGasha::Goods> goods;
  try {
    goods = StoreGasha::Credit(product.id, receipt);
  } catch (...) {
    // Other errors are rethrown without holding the receipt, so it reaches Credit again if the
    // store hands it over once more.
    if (IsStorageFailure(std::current_exception())) held_receipts->insert(receipt);
    throw;
  }
  if (!goods) return false;
  // Copied out of goods, which is gone by the time the reveal's callback runs.
  const std::optional<std::int64_t> bonus = goods->bonusGold;
  if (goods->units.empty()) {
    if (bonus) AnnounceBonus(*bonus);  // The game was stopped between the cards and the gold.
  } else if (bonus) {
    OnShowGashaAnimation(goods->units, [bonus] {
      UIManager::instance()->HideOverlay();
      AnnounceBonus(*bonus);
    });
  } else {
    OnShowGashaAnimation(goods->units, {});
  }
  return true;
}
