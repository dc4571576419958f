#pragma once

#include <string>
#include <vector>

#include "app/base/number_text.h"
#include "engine/scene/component.h"

// Shows a text of the text table on the label of its object, first when it is created.
class LocalizeComponent final : public Component {
 public:
  std::string textKey;

  void UpdateText();
  // With the text's placeholders filled in.
  void UpdateText(const std::vector<FormatArgument>& args);
  void SetAndUpdateText(std::string key);
  void SetAndUpdateText(std::string key, const std::vector<FormatArgument>& args);

  void Created() override { UpdateText(); }
};
