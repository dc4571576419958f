/*
 * Runs a battle from its opening banner to the result page. Time stands still until the start
 * animation reports its end; a fallen base then leads to OnGameClear or OnGameOver, and Finish
 * lets only the first of them through. A win is stored before its page is shown. If storing fails,
 * the win is kept in memory, and the player can try again with StoreWinAgain or drop it with
 * GiveUpWin.
 */
#include "battle/game_manager.h"

#include <utility>

#include "app/base/game_data_manager.h"
#include "app/base/scene_loader.h"
#include "app/base/sound_manager.h"
#include "battle/skills/skill_manager.h"
#include "battle/skills/unit_parameter_skill_controller.h"
#include "battle/time_control.h"
#include "battle/units/unit_life_component.h"
#include "data/rows/quest_rows.h"
#include "data/save_transaction.h"
#include "engine/animation/animator.h"
#include "engine/core/faults.h"
#include "progression/cards/multiple_deck_manager.h"
#include "progression/equipment/equipment_model.h"
#include "progression/quests/game_result_factory.h"
#include "progression/upgradable_parameter_model.h"
#include "services/video_recording.h"
#include "ui/ui_manager.h"

namespace {

constexpr float BANNER_DELAY = 0.1f;
constexpr auto QUEST_BATTLE = GameDataManager::BattleType::QuestAndDailyQuest;

void StartMusic() {
  const auto sound = SoundManager::instance();
  sound->SetBGMVolume(OptionData::GetBGMVolume());
  sound->PlayBGM(static_cast<BGMData>(GameDataManager::instance()->quest->bgm), false, true);
  sound->ResetBGM();  // After a restart the same tune is playing already.
}

void EquipDeck() {
  const auto skills = SkillManager::instance();
  const int deckId = MultipleDeckManager::instance()->GetDeckId();
  for (const TblUserDeckEquipment& slot : EquipmentModel::GetEquipmentsAreEquippedWith(deckId)) {
    // An id of 0 marks an empty slot. It is skipped before the two lookups below, whose results
    // are dereferenced.
    if (slot.equipment_id == 0) continue;
    skills->equipments.Add(UnitParameterSkillController::AddComponent(skills->object(), *slot.mstEquipment(),
                                                                      slot.tblEquipment()->num));
  }
}

void StartRecording() {
  const auto recorder = VideoRecording::instance();
  // A capture that is still running is ended first, even when the option is now off and no new one
  // will start.
  if (recorder->IsCapturing()) recorder->StopRecoding();
  if (recorder->IsSupported() && OptionData::GetVideoRecording()) recorder->StartRecording();
}

GameResultFactory::Victory VictoryOf(const UnitLifeComponent& playerBase) {
  // Copies the time and the base's life as plain numbers, so judging or storing the win later does
  // not depend on the battle's objects.
  return {.time = TimeControl::Instance()->totalTime.value(),
          .baseLife = playerBase.GetLife(),
          .baseMaxLife = playerBase.maxLife};
}

}  // namespace

void GameManager::PlaySE(ClearStatus clearStatus) {
  constexpr ClearStatus PERFECT = ClearStatus::NoDamege | ClearStatus::ClearTargetTime;
  // Both bits must be set. With only one of them the masked value differs from PERFECT, and the
  // ordinary sound plays.
  SoundManager::instance()->PlaySEByRandomChannel((clearStatus & PERFECT) == PERFECT ? SEData::ClearPerfect
                                                                                     : SEData::Clear);
}

void GameManager::Created() {
  const auto time = TimeControl::Instance();
  // Holds the battle still from the outset. OnFinishStartAnimation later sets the speed that the
  // player chose.
  time->set_currentGameSpeed(GameSpeed::Stop);
  time->useFast3X = UpgradableParameterModel::instance().HasUnlocked(UpgradeID::UNLOCK_FAST3X);
  Battlefield::Created();
}

void GameManager::Started() {
  StartMusic();
  EquipDeck();
  StartRecording();
  StartRoutine(StartAnimation());
}

Routine GameManager::StartAnimation() {
  // Shows the chosen speed on the control while the game itself is still stopped.
  TimeControl::Instance()->UpdateView(OptionData::GetGameSpeed());
  // Counted in real time, because game time does not advance at GameSpeed::Stop.
  co_await RealSeconds(BANNER_DELAY);
  StartText->GetInChildren<Animator>()->SetTrigger("Start");
}

void GameManager::OnFinishStartAnimation() {
  TimeControl::Instance()->set_currentGameSpeed(OptionData::GetGameSpeed());
}

void GameManager::OnGameClear() {
  // Has to come first: a base that falls after the battle is decided must not settle a second
  // result or replace the page.
  if (!Finish()) return;
  SoundManager::instance()->PlayBGM(BGMData::JINGLE_WIN, false, true);
  ResultData result = SettleWin(VictoryOf(*playerLife->Get<UnitLifeComponent>()));
  // Needs the status that SettleWin worked out, and has to read it before the result is moved into
  // the page below.
  PlaySE(result.clearStatus);
  UIManager::instance()->ShowPage("Result", std::move(result));
}

void GameManager::OnGameOver() {
  if (!Finish()) return;
  const auto sound = SoundManager::instance();
  sound->PlayBGM(BGMData::JINGLE_LOSE, false, false);
  sound->PlaySEByRandomChannel(SEData::Lose);
  UIManager::instance()->ShowPage("Result", GameResultFactory::CreateLoseInstance(QUEST_BATTLE));
}

void GameManager::AfterStorageFailure() {
  // Leaves only once the battle is over; during play this does nothing.
  if (hasFinish) LeaveForTheMap();
}

// The player is told on the result page, which offers to store the win again.
ResultData GameManager::SettleWin(const GameResultFactory::Victory& victory) {
  try {
    unsavedWin.reset();
    winInDoubt.reset();
    return GameResultFactory::SettleWin(victory);
  } catch (...) {
    Faults::ReportQuietly("storing a won battle", std::current_exception());
    unsavedWin = victory;
    // Remembers a change whose commit may or may not have gone through, so that StoreWinAgain can
    // ask about it before storing the win a second time.
    winInDoubt = SaveTransaction::changeInDoubt();
    // The page still needs a result to show, so the win is judged without being stored, and the
    // flag marks it as such.
    ResultData unsaved = GameResultFactory::JudgeWin(victory);
    unsaved.unsaved = true;
    return unsaved;
  }
}

// Returns a result once the win is stored, and nothing when no win is waiting or the attempt
// failed. After a failure the win stays pending, so the call can be repeated.
std::optional<ResultData> GameManager::StoreWinAgain() {
  if (!unsavedWin) return std::nullopt;
  // A win whose commit turned out to have landed is stored already, though what it brought was not seen.
  if (winInDoubt) {
    bool landed = false;
    try {
      landed = SaveTransaction::HasLanded(*winInDoubt);
    } catch (...) {
      Faults::ReportQuietly("asking whether a won battle was stored", std::current_exception());
      // The doubt is kept as well, so the next attempt asks the same question again instead of
      // storing blindly.
      return std::nullopt;
    }
    // Cleared only after a definite answer. If the change did not land, the win is stored afresh
    // below.
    winInDoubt.reset();
    // Empties unsavedWin while judging it, so another call finds nothing to store and the rewards
    // are not given twice.
    if (landed) return GameResultFactory::JudgeWin(*std::exchange(unsavedWin, std::nullopt));
  }
  ResultData result = SettleWin(*unsavedWin);
  // SettleWin reports a failed store through this flag rather than by throwing.
  if (result.unsaved) return std::nullopt;
  return result;
}

void GameManager::GiveUpWin() {
  // Once this is empty StoreWinAgain returns at once, whatever winInDoubt still holds.
  unsavedWin.reset();
  GameDataManager::instance()->previousBattleStatus = GameDataManager::BattleStatus::None;
  LeaveForTheMap();
}

void GameManager::LeaveForTheMap() {
  // Set before the load, so that the flag is already there when the title scene starts.
  GameDataManager::instance()->showQuestSelectPage = true;
  SceneLoader::instance()->LoadScene("Title", true);
}

bool GameManager::Finish() {
  // The exchange tests and sets the flag in one step: the first call sees false and goes on, and
  // later calls see true and are turned away.
  if (std::exchange(hasFinish, true)) return false;
  // Brings the game back to normal speed for the ending, whether it was running fast or stood
  // still.
  TimeControl::Instance()->set_currentGameSpeed(GameSpeed::Normal);
  return true;
}

// The battle type has no influence here; the result rests on the clock and the base's life alone.
ResultData GameResultFactory::CreateWinInstance(GameDataManager::BattleType,
                                                const UnitLifeComponent& playerBase) {
  return SettleWin(VictoryOf(playerBase));
}

ResultData GameResultFactory::CreateLoseInstance(GameDataManager::BattleType) {
  // A loss is settled from the elapsed time only, with no need for the state of the base.
  return SettleLoss(TimeControl::Instance()->totalTime.value());
}
