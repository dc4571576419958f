/*
 * Looks up textKey in the text table and writes the result to the label on the same object.
 */
#include "app/base/localize_component.h"

#include <utility>

#include "app/base/localize_services.h"
#include "engine/canvas/text.h"

void LocalizeComponent::UpdateText() {
  object().Get<Text>()->text = LocalizeServices::instance()->GetText(textKey);
}

void LocalizeComponent::UpdateText(const std::vector<FormatArgument>& args) {
  object().Get<Text>()->text = FormatText(LocalizeServices::instance()->GetText(textKey), args);
}

// The key is stored before the update, which reads it, and it stays for later calls of UpdateText.
void LocalizeComponent::SetAndUpdateText(std::string key) {
  textKey = std::move(key);
  UpdateText();
}

void LocalizeComponent::SetAndUpdateText(std::string key, const std::vector<FormatArgument>& args) {
  textKey = std::move(key);
  UpdateText(args);
}
