/*
 * Starts a check for waiting rewards when created, and switches the badge on or off as the
 * manager's flag reports.
 */
#include "screens/achievements/achievement_badge.h"

#include "engine/scene/scene_object.h"
#include "progression/achievement_manager.h"

void AchievementBadge::Created() {
  AchievementManager& manager = AchievementManager::instance();
  RunDetached(manager, manager.CheckHasEnableRecieveAchivement());
  manager.hasEnableRecieveAchivement.Subscribe(*this, Bind(*badge, &SceneObject::SetActive));
}
