#pragma once

#include <string>

#include "battle/skills/skill_manager.h"
#include "engine/canvas/text.h"

// The chain counter, which shows from the second step on.
class SkillChainView final : public Component {
 public:
  Ref<Text> num;
  Ref<SceneObject> layout;

  void Created() override {
    SkillManager::instance()->totalAddCountInSkillCombo.Subscribe(*this, [this](int count) {
      layout->SetActive(false);  // So that its entrance plays again for every step.
      layout->SetActive(count >= 2);
      num->text = std::to_string(count);
    });
  }
};
