#pragma once

#include <functional>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "progression/cards/gasha_utility.h"
#include "screens/cards/unit_card_view.h"
#include "ui/screen_interfaces.h"
#include "ui/widgets/rarity_star_view.h"

// An overlay for one card that was given outside the gacha page: its level, and what its life and attack have
// gained.
class GetCardUIComponent final : public Component, public IOverlayUIContorller {
 public:
  struct GetCardData {
    // Gives the action to run once the overlay has closed, or none.
    using OnBack = std::function<std::function<void()>()>;

    // Adds a drawn card to the collection. Copies given this way stop at 99.
    static GetCardData CreateGetCardDataAndSave(const GashaUtility::GetCardData& card, std::string title,
                                                OnBack onBack, bool isVideo);

    MstUnit unit;
    MstUnitLevelParameter before, after;
    std::string title;
    bool isNew = false;
    OnBack onBack;
    // Only the reward for a video can be shared.
    bool isVideo = false;
  };

  Ref<Text> title, dialogTitle, unitNameText, lifeValueText, attackValueText, level;
  Ref<Image> newImage;
  Ref<UnitCardView> card;
  Ref<RarityStarView> stars;
  Ref<Button> twitterShare, facebookShare;

  void Show(const std::any& argument) override { ShowCard(std::any_cast<GetCardData>(argument)); }
  void Hide() override {}
  void ShowCard(GetCardData shown);

  void Close();
  void OnClickTwitterShare();
  void OnClickFacebookShare();

 private:
  GetCardData data;
};
