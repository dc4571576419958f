/*
 * Opens one page for each reward step and gives it `NextOf(controller)` as the way to go on.
 * `OnStart` returns once the page is requested; the later tap reaches the controller, which calls
 * `OnFinish` and starts the following step.
 */
#include "screens/result/reward_steps.h"

#include "ui/ui_manager.h"

namespace {

const char* PageOf(VideoAdRewardType reward) {
  using enum VideoAdRewardType;
  return reward == Gold ? "GoldVideoAd" : reward == Diamond ? "DiamondVideoAd" : "EquipmentVideoAd";
}

}  // namespace

void GoldGetUISequenceAction::OnStart(ISequentialActionController& controller) {
  // Set before the page opens, since the record passed below carries no callback.
  uiController->SetNextButtonAction(NextOf(controller));
  UIManager::instance()->ShowPage("GoldGet", data);
}

void GoldGetUISequenceAction::OnFinish() { uiController->object().SetActive(false); }

void DiamondGetUISequenceAction::OnStart(ISequentialActionController& controller) {
  UIManager::instance()->ShowPage("DiamondGet", DiamondGetUIController::Arguments{data, NextOf(controller)});
}

void ItemGetUISequenceAction::OnStart(ISequentialActionController& controller) {
  // `QueueSteps` adds this step only when the record has an item; without one `value()` would
  // throw.
  UIManager::instance()->ShowPage("ItemGet",
                                  ItemGetUIController::Arguments{data.item.value(), NextOf(controller)});
}

void EquipmentGetUISequenceAction::OnStart(ISequentialActionController& controller) {
  UIManager::instance()->ShowPage("EquipmentGet",
                                  EquipmentGetUIController::Arguments{data, NextOf(controller), getTypoe});
}

void VideoAdUISequenceAction::OnStart(ISequentialActionController& controller) {
  // Taking the offer empties the field in the record, so this step can be started only once for
  // it.
  VideoAdUIArgument offer = std::exchange(resultData.videoAds, std::nullopt).value();
  offer.OnNext = NextOf(controller);
  UIManager::instance()->ShowPage(PageOf(offer.reward), offer);
}

// Runs before the next step's `OnStart`, so it cannot hide an overlay which that step opens.
void VideoAdUISequenceAction::OnFinish() { UIManager::instance()->HideOverlay(); }
