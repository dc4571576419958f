/*
 * Drives whole battles through the buttons on screen and checks the clock, the units, the speed,
 * the result and the camera. Each test gives ChooseQuest a script, whose first line is the life of
 * the enemy base and whose other lines are one enemy each, and then lets LoadBattle or BeginBattle
 * bring up the scene. The battle's singletons are read directly, while a base's life is set by
 * hand where an ending has to be forced. Settings go in between ChooseQuest and the start of the
 * battle, because leaving the battle before can store values of its own.
 */
#include <fmt/format.h>

#include "app/base/game_data_manager.h"
#include "app/base/scene_loader.h"
#include "app/base/sound_manager.h"
#include "battle/camera_move_controller.h"
#include "battle/enemy/enemy_script_parser.h"
#include "battle/spawn_unit_manager.h"
#include "battle/units/unit_attack_controller.h"
#include "battle/units/unit_base_controller.h"
#include "battle/units/unit_move_controller.h"
#include "battle/units/unit_toughness_component.h"
#include "data/rows/quest_rows.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "platform/preference_store.h"
#include "progression/cards/player_card_data_model.h"
#include "services/interstitial_advertisement.h"
#include "support/battle_test.h"
#include "ui/ui_manager.h"

namespace {

using BattleStatus = GameDataManager::BattleStatus;
using testing::ElementsAre;
using testing::FieldsAre;

class BattleFlowTest : public BattleTest {
 protected:
  // Dereferences what it finds, so the battle scene must be loaded and must hold an object of this
  // name.
  static UnitLifeComponent& LifeOf(std::string_view base) {
    return *Scenes::Find(base)->Get<UnitLifeComponent>();
  }
  // Goes through the current instance at each call, so a test can use it on both sides of a
  // restart without holding on to an old list.
  static const SpawnUnitManager::UnitList& enemies() { return SpawnUnitManager::instance()->enemyUnits; }
};

TEST_F(BattleFlowTest, NothingRunsUntilTheBannerEndsAndThenAtTheSavedSpeed) {
  // A time of 0.01 rather than 0 matters: an enemy due at 0 enters even while the clock stands
  // still, and the list could not be empty below.
  ChooseQuest("500\n0.01,,Slime,1,10,0,1,5,0");
  OptionData::SetGameSpeed(GameSpeed::Fast2x);
  LoadBattle();
  const float startCoins = coins().coin.value();
  driver->Seconds(1);
  EXPECT_EQ(clock(), 0);
  EXPECT_EQ(coins().coin.value(), startCoins);
  EXPECT_TRUE(enemies().empty());
  EXPECT_FALSE(driver->CanTap("Stop"));
  EXPECT_EQ(driver->Get<Image>("Speed").sprite,
            TimeControl::Instance()->gameSpeedToSprite.at(GameSpeed::Fast2x));

  // Each copy of a card counts, not each kind: two cards with num 3 and 1 add 4, for a base life
  // of 804.
  int ownedCards = 0;
  for (const TblUserUnit& unit : PlayerCardDataModel::LoadHaveCards()) ownedCards += unit.num;
  EXPECT_EQ(LifeOf("PlayerBase").GetLife(), 800 + ownedCards);
  EXPECT_EQ(LifeOf("EnemyBase").GetLife(), 500);

  driver->WaitGone("StartText");
  EXPECT_EQ(Pace(), 2);
  EXPECT_EQ(enemies().size(), 1);
}

TEST_F(BattleFlowTest, CardsWinTheBattleOnceAndTheRestOfTheScriptStaysHome) {
  // The wolf is due at 60 seconds, long after the win, so it can tell whether the script still
  // runs once the battle is over.
  ChooseQuest("50\n1,,Slime,1,10,0,1,5,0\n60,,Wolf,1,10,0,1,5,0");
  SetDeck({{RECRUIT, 15}});
  BeginBattle();
  // Leaves normal speed on purpose, so that the pace of 1 expected after the win shows that the
  // ending put it back.
  driver->Tap("Speed");
  Deploy(0);
  WaitForResult();
  EXPECT_EQ(GameDataManager::instance()->previousBattleStatus, BattleStatus::Win);
  EXPECT_NE(GameDataManager::instance()->t_quest->clear_status, 0);
  EXPECT_NEAR(GameDataManager::instance()->t_quest->best_time(), clock(), 0.2f);
  EXPECT_EQ(SoundManager::instance()->currentBGM(), BGMData::JINGLE_WIN);
  EXPECT_EQ(Pace(), 1);
  EXPECT_FALSE(driver->CanTap("Stop"));

  // The player's base falls after the win. A second ending would add a page or turn the status to
  // Lose, and the 60 seconds also give the wolf time to appear if it could.
  LifeOf("PlayerBase").set_life(0);
  driver->Seconds(60);
  EXPECT_THAT(UIManager::instance()->pages(), ElementsAre("Result"));
  EXPECT_EQ(GameDataManager::instance()->previousBattleStatus, BattleStatus::Win);
  EXPECT_TRUE(enemies().empty());
}

TEST_F(BattleFlowTest, AnUndefendedBaseLosesTheBattleOnceAndStoresNothing) {
  ChooseQuest("50\n0,,Wolf,500,100,0,5,5,0");
  BeginBattle();
  WaitForResult();
  EXPECT_EQ(SoundManager::instance()->currentBGM(), BGMData::JINGLE_LOSE);

  // The opposite of the test above: the enemy base falls after the defeat, which must neither
  // become a win nor mark the quest as cleared.
  LifeOf("EnemyBase").set_life(0);
  driver->Seconds(5);
  EXPECT_THAT(UIManager::instance()->pages(), ElementsAre("Result"));
  EXPECT_EQ(GameDataManager::instance()->previousBattleStatus, BattleStatus::Lose);
  EXPECT_EQ(GameDataManager::instance()->t_quest->clear_status, 0);
}

TEST_F(BattleFlowTest, TheSpeedButtonReachesTripleSpeedOnlyWithTheUpgrade) {
  // Takes three taps, returns the pace after each, and checks that each choice is also written to
  // the options.
  const auto paces = [&] {
    std::vector<float> seen;
    for (int tap = 0; tap < 3; ++tap) {
      driver->Tap("Speed");
      seen.push_back(Pace());
      EXPECT_EQ(OptionData::GetGameSpeed(), TimeControl::Instance()->currentGameSpeed());
    }
    return seen;
  };
  ChooseQuest(QUIET);
  BeginBattle();
  EXPECT_THAT(paces(), ElementsAre(2, 1, 2));

  ChooseQuest(QUIET);
  Unlock(UpgradeID::UNLOCK_FAST3X);
  BeginBattle();
  // The first round ended on 2 and stored it, so this battle starts at 2. One tap now leads to 3,
  // and the next ones go round to 1 and 2.
  EXPECT_THAT(paces(), ElementsAre(3, 1, 2));
}

TEST_F(BattleFlowTest, ThePauseMenuResumesRestartsAndRetreats) {
  ChooseQuest("500\n1,,Slime,1,10,0,1,5,0");
  BeginBattle();
  // At double speed a resume that fell back to 1 would be noticed.
  driver->Tap("Speed");
  driver->Tap("Stop");
  EXPECT_EQ(Pace(), 0);
  driver->TapText("再開");
  EXPECT_EQ(Pace(), 2);

  driver->Tap("Stop");
  driver->Back();
  EXPECT_FALSE(driver->IsActive("Pause"));
  EXPECT_EQ(Pace(), 2) << "the back key resumes as the menu does";
  driver->Tap("Stop");
  driver->TapText("再開");
  EXPECT_EQ(Pace(), 2);
  TimeControl& time = *TimeControl::Instance();
  time.Stop(false);
  time.Stop(false);
  time.Restart();
  EXPECT_EQ(Pace(), 2) << "a second stop keeps the speed of before the first";
  driver->Tap("Speed");
  EXPECT_EQ(Pace(), 1);

  // Puts a unit on the field, so that the empty list after the restart means something.
  Deploy(0);
  driver->Tap("Stop");
  driver->TapTextWhenReady("やり直す");
  driver->Wait("StartText");
  EXPECT_EQ(clock(), 0);
  EXPECT_TRUE(SpawnUnitManager::instance()->playerUnits.empty());
  driver->WaitGone("StartText");
  // The last tap on the speed button left it at 1, so 1.1 seconds carry the clock just past the
  // slime's time of 1.
  driver->Seconds(1.1);
  EXPECT_EQ(enemies().size(), 1);

  // Set by hand, so that None after the retreat can only come from the retreat itself.
  GameDataManager::instance()->previousBattleStatus = BattleStatus::Win;
  driver->Tap("Stop");
  driver->TapTextWhenReady("撤退");
  driver->WaitScene("Title");
  EXPECT_EQ(Clock::timeScale(), 1);
  EXPECT_EQ(GameDataManager::instance()->previousBattleStatus, BattleStatus::None);
  EXPECT_TRUE(InterstitialAdvertisement::instance()->IsNeedCalculateQuitAdvertisements);
}

TEST_F(BattleFlowTest, EnemiesEnterInTheScriptsOrderOneToAFrameWithItsNumbers) {
  // The last row is due at 1 but stands behind two rows due at 2, so it has to wait for them. Its
  // name has blanks around it, which must be gone when the unit is named. The speed of 0 keeps the
  // slimes and the boar where they enter.
  ChooseQuest(
      "500\n0,,Slime,1,10,0,0,5,0\n2,,Wolf,11,12,13,14,15,16,17,18\n2,,Boar,1,10,0,0,5,0\n1,, Slime "
      ",1,10,0,0,5,0");
  BeginBattle();
  EXPECT_EQ(enemies().size(), 1) << "a time of 0 has come even while the game is stopped";
  driver->WaitUntil("the wolf", [] { return enemies().size() > 1; });
  EXPECT_NEAR(clock(), 2, 0.04f);
  // The newest enemy is last in the list. One frame is let pass after each check, so two enemies
  // entering in the same frame would fail here.
  for (const char* name : {"Wolf", "Boar", "Slime"}) {
    EXPECT_EQ(enemies().items().back()->name, name);
    driver->Frames();
  }

  const SceneObject& wolf = *enemies().items()[1];
  const auto attack = wolf.Get<UnitAttackController>();
  const auto life = wolf.Get<UnitLifeComponent>();
  // The eight numbers of the wolf's row all differ, so two columns read in the wrong order cannot
  // go unnoticed. The tuple follows the order of the row.
  EXPECT_THAT(
      std::tuple(attack->attack, life->GetLife(), life->defense, wolf.Get<UnitMoveController>()->speed,
                 wolf.Get<UnitToughnessComponent>()->toughness(), attack->decreaseToughness,
                 life->magicDefense, attack->magicAttack),
      FieldsAre(11, 12, 13, 14, 15, 16, 17, 18));
}

TEST_F(BattleFlowTest, AScriptSavedWithAByteOrderMarkKeepsItsBaseAndItsFirstEnemy) {
  // The mark is a literal of its own because a hex escape takes in as many hex digits as follow:
  // joined to the 500, the last byte would swallow it.
  ChooseQuest(
      "\xef\xbb\xbf"
      "500\n0,,Slime,1,10,0,0,5,0");
  LoadBattle();
  const EnemyScriptData& script = *GameDataManager::instance()->scriptData;
  EXPECT_EQ(script.baseCampLife, 500);
  EXPECT_EQ(script.enemyData.size(), 1);
}

TEST_F(BattleFlowTest, AScriptThatCannotBePlayedEndsInAnAlertAndTheTitle) {
  struct Case {
    const char *script, *asset, *message;
  };
  // Three ways to fail: a row with too few values, reported by its line counted from the base's
  // line as 1; an enemy that does not exist, reported by name; and a script asset that is not
  // there, though the text itself is fine.
  for (const Case c : {Case{"500\n1,,Slime,oops", "trial", "2行目"},
                       {"500\n1,,Nobody,1,1,1,1,1,1", "trial", "Nobody"},
                       {QUIET, "missing", "見つかりません"}}) {
    ChooseQuest(c.script);
    GameDataManager::instance()->quest->script = c.asset;
    SceneLoader::instance()->LoadScene("Card", true);
    driver->WaitText(c.message);
    driver->TapWhenReady("System/Alert/OK");
    driver->WaitScene("Title");
  }
}

TEST_F(BattleFlowTest, AutoPlayWinsAloneAndTheSameSeedGivesTheSameBattle) {
  const auto play = [&](std::uint64_t seed) {
    options.seed = seed;
    // Each run gets a folder of its own, so the win stored by one run cannot change the next.
    options.platform.dataFolder += "+";
    std::string script = "400\n";
    // Twelve enemies, one every 3 seconds from 0 to 33, slimes and wolves in turn.
    for (int i = 0; i < 12; ++i)
      script += fmt::format("{},,{},10,90,0,1.5,8,3\n", i * 3, i % 2 ? "Wolf" : "Slime");
    ChooseQuest(script);
    Unlock(UpgradeID::UNLOCK_AUTO_PLAY);
    BeginBattle();
    driver->Tap("Auto");
    WaitForResult();
    EXPECT_EQ(GameDataManager::instance()->previousBattleStatus, BattleStatus::Win);

    // The clock and each surviving unit's name, place and life make up the fingerprint of a
    // battle. The default format writes a float so that it reads back to the same value, so equal
    // strings mean equal numbers.
    std::string field = fmt::format("{}", clock());
    for (const Ref<SceneObject>& unit : SpawnUnitManager::instance()->playerUnits) {
      field += fmt::format(" {} {} {}", unit->name, unit->transform().position().x,
                           unit->Get<UnitLifeComponent>()->life());
    }
    return field;
  };
  const std::string first = play(5);
  EXPECT_EQ(play(5), first);
  EXPECT_NE(play(6), first);
}

class BattleCameraTest : public BattleTest {
 protected:
  void Begin(float size) {
    ChooseQuest(QUIET);
    // Comes after ChooseQuest, which leaves a running battle, and that battle stores its own size
    // as it goes. The other way round, this value would be overwritten.
    PreferenceStore::SetFloat(CameraMoveController::PREF_KEY, size);
    BeginBattle();
  }

  static float x() { return Camera::main().transform().position().x; }
  static float size() { return Camera::main().orthographicSize; }
  // 0 is the left edge of the view and 1 the right edge.
  static float ViewportX(std::string_view base) {
    return Camera::main().WorldToViewportPoint(Scenes::Find(base)->transform().position()).x;
  }
};

TEST_F(BattleCameraTest, ADragPansTwiceAsFarUpToTheLanesEndsButNotFromTheHand) {
  Begin(2);
  ASSERT_EQ(size(), 4);  // 80 canvas units to a world unit.
  // 80 canvas units to the left are one world unit, and the camera moves two.
  driver->Drag({600, 250}, {520, 300});
  EXPECT_NEAR(x(), 2, 1e-3f);
  // This drag starts at a height of 560, over the hand, so the camera stays.
  driver->Drag({900, 560}, {300, 560});
  EXPECT_NEAR(x(), 2, 1e-3f);

  driver->Drag({1000, 250}, {100, 250});
  EXPECT_NEAR(ViewportX("EnemyBase"), 0.8f, 1e-3f);
  driver->Drag({100, 250}, {1000, 250});
  EXPECT_NEAR(ViewportX("PlayerBase"), 0.2f, 1e-3f);

  driver->Get<CameraMoveController>("Main Camera").cameraMoveLimitOffsset = 0.1f;
  driver->Wheel(-100);
  // Looks at two frames in a row, so a camera that jumped between its two limits would be caught.
  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_NEAR(x(), 0, 1e-3f) << "a view wider than the lane rests on its middle";
    driver->Frames();
  }
}

TEST_F(BattleCameraTest, AStoredSizeIsClampedAndABattleWithoutOneStoresTheScenes) {
  Begin(12);
  EXPECT_EQ(size(), 9);

  ChooseQuest(QUIET);
  // Only now, since leaving the first battle has just stored its size again.
  PreferenceStore::DeleteKey(CameraMoveController::PREF_KEY);
  BeginBattle();
  const float scene = size();
  ChooseQuest(QUIET);  // Which leaves the battle.
  EXPECT_EQ(PreferenceStore::GetFloat(CameraMoveController::PREF_KEY, 0), scene);
}

TEST_F(BattleCameraTest, APinchOrTheWheelZoomsAndTheNextBattleRemembers) {
  Begin(8);  // 40 canvas units to a world unit.
  Input::QueuePointerDown(1, {400, 400});
  Input::QueuePointerDown(2, {500, 400});
  driver->Frames(2);
  // The size is checked before each move, so the moves to 520, 540 and 560 must leave it at 8, and
  // only the wider one from 560 to 600 brings it to 7.
  for (const float finger : {520, 540, 560, 600}) {
    EXPECT_EQ(size(), 8);
    Input::QueuePointerMove(2, {finger, 400});
    driver->Frames();
  }
  EXPECT_NEAR(size(), 7, 1e-3f);
  Input::QueuePointerCancel();

  driver->Wheel(-100);
  EXPECT_EQ(size(), 9);
  // Turned back from the limit of 9, so that the size remembered is neither a limit nor the one
  // this test began with.
  driver->Wheel(3);
  const float last = size();
  EXPECT_LT(last, 8);
  ChooseQuest(QUIET);
  BeginBattle();
  EXPECT_EQ(size(), last);
}

}  // namespace
