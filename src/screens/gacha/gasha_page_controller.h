#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/outside/store_client.h"
#include "screens/gacha/gasha_animation.h"
#include "screens/gacha/gasha_list_item_view.h"
#include "screens/gacha/gasha_reveal_scheduler.h"
#include "ui/base_title_page_controller.h"

// The page "Gasha": the gachas on offer, paid for in diamonds or in the store, and the reveal of what they
// give. Cards are credited the moment they are paid for, and the reveal only shows them.
class GashaPageController final : public BaseTitlePageController, public IUIPageLoadAsync {
 public:
  using GashaUIData = ::GashaUIData;

  Ref<GashaListViewAdapter> adapter;
  Ref<GashaAnimation> anim;
  GashaButtonArt gashaUIData;
  // The hints that there is more to either side.
  Ref<SceneObject> scrollLeft, scrollRight;

  void OnPreShow(const std::any& data) override;
  bool isDone() const override { return _isDone; }
  void Show(const std::any& data) override;
  void Hide() override {}

  void OnScrollValueChanged(Vec2 position);
  // `count` is 1 or 10.
  void OnClickGashaButton(const MstGasha& mst, int count);
  void CancelDisableTouchFlag() { disableTouch = false; }

  // The store client's two callbacks.
  void OnInitialize(std::optional<StoreStartFailure> failure);
  bool OnPurchasingCallback(std::optional<PurchaseFailure> failure, const Product& product,
                            const std::string& receipt);

  // Reveals the cards one by one, once the page is free. Several end in "GashaResult", whose closing runs
  // `onFinish`.
  void OnShowGashaAnimation(const std::vector<TblUserUnit>& rows, std::function<void()> onFinish) {
    _reveals.Add(rows, std::move(onFinish));
  }

  // Without a reveal widget the purchases wait for one.
  void LateFrame() override {
    if (anim) _reveals.StartNext(*anim);
  }

 private:
  void ReadGashas();
  std::vector<std::string> ProductIds() const;
  void StartStoreClient();

  void BuyInStore(const std::string& product_id);
  void BuyWithDiamonds(const MstGasha& mst, int count);

  // Made anew each time the page prepares. It goes on listening while other pages show.
  std::optional<StoreClient> purchasing;
  // Those priced in diamonds, those sold in the store, and the pick-ups of both kinds.
  std::vector<MstGasha> freeGasha, goldGasha, pickUpGasha;
  bool hasPurchaseInitializeError = false;
  // Keeps a double tap from starting two store purchases.
  bool disableTouch = false;
  bool _isDone = false;
  GashaRevealScheduler _reveals{*this};
};
