/*
 * Locks or opens the additional quest button from the remote settings and a stored flag, and
 * watches it each frame for being enabled elsewhere.
 */
#include "screens/stage_map/additional_quest_button.h"

#include "app/base/game_preference.h"
#include "app/base/version_utility.h"
#include "engine/scene/scene_object.h"
#include "platform/preference_store.h"
#include "services/remote_config_constants.h"

namespace {

bool IsOpenedByOperator() {
  if (!RemoteConfig::GetBool(RemoteConfigConstants::USE_REMOTE_CONFIG_OPEN_ADDITIONAL_QUEST)) return false;
  const std::optional<VersionInfo> from = VersionUtility::GetVersion(
      RemoteConfig::GetString(RemoteConfigConstants::OPEN_ADDITIONAL_QUEST_VERSION));
  // A version that cannot be read keeps this way closed; otherwise the named version itself
  // already counts as open.
  return from && VersionUtility::GetVersion() >= from;
}

}  // namespace

void AdditionalQuestButton::CheckOpenAdditionalQuest() {
  const bool open = IsOpenedByOperator() || PreferenceStore::GetBool(GamePreference::UNLOCK_ADDITIONAL_QUEST);
  // Both are set together, so `Frame` does not take this change for one from outside.
  button->interactable = _wasInteractable = open;
  lockImage->object().SetActive(!open);
}

void AdditionalQuestButton::Frame() {
  if (button->interactable && !_wasInteractable) CheckOpenAdditionalQuest();
  _wasInteractable = button->interactable;
}
