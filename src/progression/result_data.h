#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "data/rows/equipment_rows.h"
#include "data/rows/item_rows.h"
#include "data/rows/quest_types.h"

class IMstQuest;

// A dropped item.
struct GetItemData {
  std::optional<MstItem> item;  // None when the master data lacks it; never so in a `ResultData`.
  int num = 0;
};

// Copies of one piece of equipment.
struct RewardEquipment {
  MstEquipment equipment;
  int num = 0;
};

enum class VideoAdRewardType : int { Gold, Diamond, Equipment };

// What the player is offered for watching a video. Only the offer's page pays it.
struct VideoAdUIArgument {
  VideoAdRewardType reward = VideoAdRewardType::Gold;
  std::int64_t value = 0;                    // Of gold or diamonds.
  std::optional<RewardEquipment> equipment;  // Set exactly when `reward` is `Equipment`.
  std::function<void()> OnNext;              // Ends the offer.
};

// The outcome of a battle, for the result page to show. All of it but the video offer has been paid already,
// unless the win is `unsaved`.
struct ResultData {
  bool isWin = false;
  float time = 0;
  float oldTime = 0;  // The best time before this win.
  std::shared_ptr<IMstQuest> quest;
  ClearStatus clearStatus = ClearStatus::NotClear;  // Of this battle alone.
  bool isShowStory = false;
  bool isShowRetry = false;
  std::int64_t gold = 0;  // Before the weekly bonus.
  std::int64_t diamond = 0;
  std::optional<GetItemData> item;
  std::optional<VideoAdUIArgument> videoAds;
  bool setShowQuestSelected = false;  // Whether the menus reopen the panel of this quest.
  std::optional<RewardEquipment> oneStarReward;
  std::optional<RewardEquipment> fullStarReward;
  // A win that the save could not take: it holds no rewards, nothing of it is stored, and the result page
  // offers to store it again.
  bool unsaved = false;
};
