#pragma once

#include <utility>

#include "screens/result/reward_pages.h"
#include "screens/result/sequential_action_controller.h"

// Each of these steps opens the page of one reward, whose button ends the step. The record is the result
// page's, which also owns the queue.

class GoldGetUISequenceAction final : public ISequentialAction {
 public:
  GoldGetUISequenceAction(const ResultData& result, Ref<GoldGetUIController> page)
      : data(result), uiController(std::move(page)) {}

  void OnStart(ISequentialActionController& controller) override;
  void OnFinish() override;

 private:
  const ResultData& data;
  Ref<GoldGetUIController> uiController;
};

class DiamondGetUISequenceAction final : public ISequentialAction {
 public:
  explicit DiamondGetUISequenceAction(const ResultData& result) : data(result) {}

  void OnStart(ISequentialActionController& controller) override;

 private:
  const ResultData& data;
};

class ItemGetUISequenceAction final : public ISequentialAction {
 public:
  explicit ItemGetUISequenceAction(const ResultData& result) : data(result) {}

  void OnStart(ISequentialActionController& controller) override;

 private:
  const ResultData& data;
};

class EquipmentGetUISequenceAction final : public ISequentialAction {
 public:
  EquipmentGetUISequenceAction(RewardEquipment reward, EquipmentGetUIController::GetEquipmentType type)
      : data(std::move(reward)), getTypoe(type) {}

  void OnStart(ISequentialActionController& controller) override;

 private:
  RewardEquipment data;
  EquipmentGetUIController::GetEquipmentType getTypoe;
};

// Takes the offer out of the record and hands it to the page of its kind.
class VideoAdUISequenceAction final : public ISequentialAction {
 public:
  explicit VideoAdUISequenceAction(ResultData& result) : resultData(result) {}

  void OnStart(ISequentialActionController& controller) override;
  void OnFinish() override;

 private:
  ResultData& resultData;
};
