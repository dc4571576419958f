#pragma once

#include "app/base/version_utility.h"
#include "engine/canvas/text.h"

// Shows the app's version on a label.
class ApplicationVersionView final : public Component {
 public:
  Ref<Text> text;

  void Created() override { text->text = "ver. " + VersionUtility::GetVersionString(); }
};
