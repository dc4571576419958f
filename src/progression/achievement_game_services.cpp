/*
 * Passes achievement progress on to the platform's game service and holds back repeats, with a
 * stored flag for signing in and a set kept for the run for achievements without steps.
 */
#include <set>

#include "data/save_transaction.h"
#include "platform/outside/game_service.h"
#include "platform/preference_store.h"
#include "progression/achievement_manager.h"

namespace {

constexpr const char* SIGN_IN_TRIED_KEY = "SERVICE_LOGIN_CANCEL";

}  // namespace

bool AchievementManager::GameServices::IsAuthenticated() {
  return GameService::isAvailable() && GameService::isSignedIn();
}

void AchievementManager::GameServices::AuthenticateIfNeeded() {
  if (GameService::isSignedIn() || PreferenceStore::GetBool(SIGN_IN_TRIED_KEY)) return;
  // Stored before the attempt, so a refused or failed sign-in is not tried again in later runs.
  PreferenceStore::SetBool(SIGN_IN_TRIED_KEY, true);
  GameService::SignIn();
}

void AchievementManager::GameServices::SingOut() { GameService::SignOut(); }

void AchievementManager::GameServices::ReportProgress(const std::string& id, double progress) {
  // Captured by value, because the report can run after the caller has returned.
  SaveTransaction::AfterCommit([id, progress] { GameService::ReportProgress(id, progress); });
}

void AchievementManager::GameServices::ReportNotIncrementalAchievementProgressWithGID(const std::string& id) {
  static const RunLocal<std::set<std::string>> achieved;
  // Only the first insertion of an id succeeds, so each is reported once in a run.
  if (achieved->insert(id).second) ReportProgress(id, 100);
}
