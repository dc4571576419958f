/*
 * Plays out fights on a test lane and checks targets, timing, sounds, walking, knock-back and
 * instant cards. Tests deploy units with chosen ranges and attacks, let game time run, and then
 * read life, position, animator state or toughness. Much of the arithmetic rests on the default
 * rhythm, a wind-up of 0.5 seconds and an interval of 2, so the play times decide how many blows
 * fit in. GameSpeedTest repeats the sensitive timings at two game speeds, where a frame covers
 * more or less game time.
 */
#include <fmt/format.h>

#include <algorithm>

#include "app/base/sound_manager.h"
#include "battle/units/mana_unit_controller.h"
#include "battle/units/spell_unit_cointroller.h"
#include "battle/units/unit_cost_controller.h"
#include "battle/units/unit_defense_effect.h"
#include "battle/units/unit_toughness_component.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "support/lane_test.h"

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using enum CalculationType;
using enum UnitAttackController::AttackType;

using FightingTest = LaneTest;

TEST_F(FightingTest, EachAttackTypePicksItsTargets) {
  struct Other {
    float x, before, after;
  };
  struct Case {
    std::string rule;
    AttackType type;
    std::vector<Other> others;
    float selfBefore = 100, selfAfter = 100;
  };
  // The archer's pair at 3.1 and 3 overlaps, and the arrow must spend itself on the nearer one. An
  // area unit ignores somebody at 1.2 but starts for one at 1, and then also hits the one at 3.
  // The healer, at 0 with 50 life, prefers the ally at -2 to the worse wounded one at 2, and
  // passes over the one at -3 because its life is full.
  const Case cases[] = {
      {"melee: the nearest", Single, {{2, 100, 100}, {1, 100, 90}, {3, 100, 100}}},
      {"melee: not behind or beyond", Single, {{-1, 100, 100}, {5, 100, 100}}},
      {"area: waits for one within the start range", Range, {{1.2f, 100, 100}, {3, 100, 100}}},
      {"area: then all in the box", Range, {{1, 100, 90}, {3, 100, 90}, {5, 100, 100}}},
      {"heal: the leftmost wounded", Heal, {{2, 50, 50}, {-2, 80, 90}, {-3, 100, 100}}, 50, 50},
      {"heal: itself when nobody else needs it", Heal, {{1, 100, 100}}, 50, 60},
      {"archer: the first in the arrow's path, once",
       Archer,
       {{3.1f, 100, 100}, {3, 100, 90}, {4, 100, 100}}},
      {"archer: holds fire with nobody in range", Archer, {{6, 100, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const bool heals = c.type == Heal;
    SceneObject& unit = Deploy({.type = c.type, .range = 4, .attack = heals ? -10.0f : 10.0f});
    std::vector<Ref<SceneObject>> others;
    // A healer's targets are on its own side, the others' on the opposite one.
    for (Other other : c.others) others.emplace_back(Deploy({.enemy = !heals, .x = other.x}));
    Frames();
    unit.Get<UnitLifeComponent>()->set_life(c.selfBefore);
    for (std::size_t i = 0; i < others.size(); ++i)
      others[i]->Get<UnitLifeComponent>()->set_life(c.others[i].before);
    // Room for one blow only: the first melee blow lands at 0.5 seconds and a second would come
    // about 2.5 later.
    Play(2);
    EXPECT_EQ(LifeOf(unit), c.selfAfter);
    for (std::size_t i = 0; i < others.size(); ++i) {
      EXPECT_EQ(LifeOf(*others[i]), c.others[i].after) << "at " << c.others[i].x;
      others[i]->Destroy();
    }
    // The lane has to be empty before the next case, or its leftovers would be targets too.
    unit.Destroy();
    Frames();
  }
}

TEST_F(FightingTest, MeleeWearsOnlySurvivorsDownTurnsToTheNextAndMissesOneWhoLeft) {
  Deploy({.range = 2, .attack = 100, .stagger = 40});
  const Ref first(Deploy({.enemy = true, .x = 1}));
  const Ref second(Deploy({.enemy = true, .x = 2, .life = 500}));
  Play(0.6);
  // The blow at 0.5 seconds killed the first enemy, so its toughness stays whole.
  EXPECT_EQ(first->Get<UnitToughnessComponent>()->toughness(), 100);
  // By 3.5 seconds the second blow has landed on the next enemy, at about 3.0: 500 - 100 life and
  // 100 - 40 toughness.
  Play(2.9);
  EXPECT_FALSE(first);
  EXPECT_EQ(second->Get<UnitToughnessComponent>()->toughness(), 60);
  EXPECT_EQ(LifeOf(*second), 400);
  Play(2);
  // At 5.5 seconds the third wind-up is under way. Its target is moved out of reach before the
  // blow falls, so no life is lost.
  second->transform().set_position({9, 0});
  Play(2);
  EXPECT_EQ(LifeOf(*second), 400);
}

TEST_F(FightingTest, AHealerPassesOverTheBaseCampAndTheOtherSide) {
  SceneObject& healer = Deploy({.type = Heal, .range = 4, .attack = -10});
  SceneObject& camp = AddBaseCamp(false, -1);
  SceneObject& enemy = Deploy({.enemy = true, .x = 1});
  Frames();
  Hit(camp, 50);
  Hit(enemy, 50);
  Play(1);
  // An interval would mean that a heal had taken place. Both wounded neighbours are in reach, so
  // it is their kind that rules them out.
  EXPECT_FALSE(healer.Get<UnitAttackController>()->isInterval);
  // Half the range less 3: a range of 4 gives -1, as a range of 2 gives -2 in the damage tests.
  EXPECT_EQ(healer.Find("AttackRange")->Get<BoxCollider>()->offset.x, -1);
}

TEST_F(FightingTest, SkillsResizeAnAttackButNeverTurnItRound) {
  struct Case {
    float attack, mul, add, result;
  };
  // The sizes are worked out without the sign, which is put back at the end: -10 becomes -(10 *
  // 1.2 + 3) = -15. What would cross zero stops there: 10 - 20 gives 0, not a heal turned into a
  // hit.
  for (Case c :
       {Case{10, 1.2f, 3, 15}, {-10, 1.2f, 3, -15}, {0, 1.2f, 3, 3}, {10, -0.5f, 0, 0}, {-10, 1, -20, 0}}) {
    EXPECT_FLOAT_EQ(UnitAttackController::Cal(c.attack, c.mul, c.add), c.result) << c.attack;
  }

  SceneObject& healer = Deploy({.type = Heal, .range = 2, .attack = -10});
  SceneObject& archer = Deploy({.x = 10, .type = Archer, .range = 4});
  SceneObject& enemy = Deploy({.enemy = true, .x = 13});
  // The magic would show up if a heal reduced to nothing still went through as a hit.
  healer.Get<UnitAttackController>()->magicAttack = 30;
  // The skill reaches the healer as well, so both attacks of 10 end at zero.
  AddSkill(archer, TargetType::PlayerAll, ParameterType::Attack, Add, -50).StartSkill();
  Frames();
  Hit(healer, 50);
  Hit(enemy, 50);
  Play(2);
  EXPECT_EQ(LifeOf(healer), 50);
  EXPECT_EQ(LifeOf(enemy), 50);
}

TEST_F(FightingTest, DeathCancelsAWindUpButNotAnArrowInFlight) {
  // Its attack of 1 is a marker: had its blow landed, the enemy would end at 82.
  SceneObject& fighter = Deploy({.x = 7, .range = 2, .attack = 1});
  SceneObject& archer = Deploy({.type = Archer, .range = 9});
  SceneObject& enemy = Deploy({.enemy = true, .x = 8});
  AddSkill(archer, TargetType::Myself, ParameterType::Attack, Mul, 0.5f).StartSkill();
  AddSkill(archer, TargetType::Myself, ParameterType::Attack, Add, 2).StartSkill();
  Play(0.3);
  // At 0.3 seconds the fighter is still winding up.
  Hit(fighter, 100);
  Play(0.3);
  ASSERT_TRUE(Scenes::Find("Arrow"));
  Hit(archer, 100);
  Play(1);
  // The arrow keeps the strength its dead archer gave it: 10 * 1.5 + 2 = 17.
  EXPECT_EQ(LifeOf(enemy), 83);
}

TEST_F(FightingTest, AnArrowThatMissesIsGoneAfterItsTime) {
  Deploy({.type = Archer, .range = 4});
  // The target goes during the wind-up, and the arrow is shot all the same.
  Deploy({.enemy = true, .x = 3}).Destroy(0.3f);
  Play(1.4);
  EXPECT_TRUE(Scenes::Find("Arrow"));
  Play(0.3);
  EXPECT_FALSE(Scenes::Find("Arrow"));
}

TEST_F(FightingTest, AnArcherDoesNotTakeAnArrowForATarget) {
  Deploy({.type = Archer, .range = 9});
  // The arrow crosses this archer's own short range on its way. Going into an interval would mean
  // it had shot at the arrow.
  SceneObject& enemy = Deploy({.enemy = true, .x = 8, .type = Archer, .range = 1});
  Play(1.5);
  EXPECT_EQ(LifeOf(enemy), 90);
  EXPECT_FALSE(enemy.Get<UnitAttackController>()->isInterval);
}

// The effect channels that are playing, as "Hit on 3".
std::vector<std::string> Heard() {
  const auto sound = SoundManager::instance();
  std::vector<std::string> heard;
  for (int channel = 0; channel < SoundManager::CHANNELS; ++channel) {
    const AudioSource& source = *sound->seSources[channel];
    if (!source.isPlaying()) continue;
    // The position of a clip in SeList is used as an index into SE_NAMES, so both must keep the
    // same order.
    const auto clip = std::ranges::find(sound->SeList, source.clip) - sound->SeList.begin();
    heard.push_back(fmt::format("{} on {}", SE_NAMES.at(clip), channel));
  }
  return heard;
}

void Hush() {
  for (const auto& source : SoundManager::instance()->seSources) source->Stop();
}

TEST_F(FightingTest, ABlowSoundsOnItsChannelWhenItLandsAndOnlyWhileTheBattleLasts) {
  struct Case {
    std::string rule;
    AttackType type;
    SEData se;
    bool finished;
    std::vector<std::string> heard;
  };
  // Without a sound of its own a blow falls back on the one for its attack type, with a fixed
  // channel, while an arrow stays silent. Only a blow's own sound uses the unit's channel 6; an
  // arrow plays on 3 even with 6 set. The end of the battle silences blows but not arrows.
  const Case cases[] = {
      {"melee", Single, SEData::None, false, {"Hit on 3"}},
      {"area", Range, SEData::None, false, {"Fire on 2"}},
      {"heal", Heal, SEData::None, false, {"Heal on 1"}},
      {"a sound of its own, on its own channel", Single, SEData::SwordHit, false, {"SwordHit on 6"}},
      {"a blow after the battle, in silence", Single, SEData::None, true, {}},
      {"an arrow, when it lands", Archer, SEData::ArrowHit, false, {"ArrowHit on 3"}},
      {"an arrow, also after the battle", Archer, SEData::ArrowHit, true, {"ArrowHit on 3"}},
      {"an arrow without a sound", Archer, SEData::None, false, {}},
  };
  LetSoundsPlay();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const bool heals = c.type == Heal;
    SceneObject& unit = Deploy({.type = c.type, .range = 4, .attack = heals ? -10.0f : 10.0f});
    auto& attack = *unit.Get<UnitAttackController>();
    attack.se = c.se;
    attack.soundChannel = 6;
    SceneObject& target = Deploy({.enemy = !heals, .x = 1});
    battlefield->hasFinish = c.finished;
    Frames();
    // Brings the target to 50, which gives the healer something to do and the loop below a value
    // to watch. The sounds of this hit are then stopped so that they are not counted.
    Hit(target, 50);
    Hush();
    // Goes frame by frame to show that the sound comes with the blow and not with the wind-up. The
    // limit of 60 ends the loop if no blow lands, and the check after it then fails.
    for (int frame = 0; LifeOf(target) == 50 && frame < 60; ++frame) {
      EXPECT_THAT(Heard(), IsEmpty()) << "at frame " << frame;
      Frames();
    }
    EXPECT_NE(LifeOf(target), 50);
    EXPECT_EQ(Heard(), c.heard);
    unit.Destroy();
    target.Destroy();
    Frames();
  }

  // The last case left hasFinish false, so the battle is still on for this part.
  SceneObject& guard = Deploy({});
  guard.Get<UnitLifeComponent>()->defense = 1;
  guard.Get<UnitDefenseEffect>()->normalSE = SEData::deffenceEffect;
  Frames();
  Hush();
  Hit(guard, 3);
  EXPECT_THAT(Heard(), ElementsAre("deffenceEffect on 5"));
  Hush();
  Hit(guard, 200);
  Frames();
  // The fatal hit adds the death sound to the defence sound. The list is in channel order, not in
  // the order of playing.
  EXPECT_THAT(Heard(), ElementsAre("hiyoko on 4", "deffenceEffect on 5"));
}

TEST_F(FightingTest, NothingStartsOrMovesWhileTheGameIsStopped) {
  SceneObject& unit = Deploy({.range = 2});
  SceneObject& enemy = Deploy({.enemy = true, .x = 9, .speed = 1});
  Frames();
  Clock::set_timeScale(0);
  const float x = LaneX(enemy);
  // Reports the contact by hand, since the enemy at 9 is far outside the range of 2.
  unit.Get<UnitAttackController>()->ContactBegan(enemy);
  Frames(30);
  EXPECT_FALSE(unit.Get<UnitAttackController>()->isAttacking);
  EXPECT_EQ(LaneX(enemy), x);
}

TEST_F(FightingTest, WalksAtTheSpeedThatSkillsGiveUpToTheStopLine) {
  AddBaseCamp(false, -11);
  AddBaseCamp(true, 11);
  SceneObject& unit = Deploy({.speed = 1.5f});
  for (auto* skill : {&AddSkill(unit, TargetType::PlayerAll, ParameterType::Speed, Mul, 0.2f),
                      &AddSkill(unit, TargetType::PlayerAll, ParameterType::Speed, Add, 0.5f)}) {
    skill->StartSkill();
  }
  Play(1);
  // 1.5 * 1.2 + 0.5 = 2.3 in one second. Once the skills end, the next second adds the plain 1.5,
  // giving 3.8.
  EXPECT_NEAR(LaneX(unit), 2.3f, 1e-3);
  skills->EndAll();
  Play(1);
  EXPECT_NEAR(LaneX(unit), 3.8f, 1e-3);
  EXPECT_EQ(unit.GetInChildren<Animator>()->state(), "walk");
  Play(5);
  // Five seconds at 1.5 would lead to 11.3, but the unit halts 1.5 short of the enemy camp at 11
  // and changes to idle.
  EXPECT_EQ(LaneX(unit), 9.5f);
  EXPECT_EQ(unit.GetInChildren<Animator>()->state(), "idle");
}

TEST_F(FightingTest, AnAreaUnitWalksOnUntilATargetIsWithinItsStartRange) {
  SceneObject& unit = Deploy({.type = Range, .range = 4, .speed = 1});
  SceneObject& enemy = Deploy({.enemy = true, .x = 3});
  // The enemy lies within the range of 4 from the start, yet at a distance of 1.5 the unit is
  // still walking.
  Play(1.5);
  EXPECT_EQ(LifeOf(enemy), 100);
  Play(1.5);
  // It stops at a distance of 1, reached after two seconds, and its blow lands half a second
  // later.
  EXPECT_NEAR(LaneX(unit), 2, 0.05f);
  EXPECT_EQ(LifeOf(enemy), 90);
}

TEST_F(FightingTest, AHealerWalksOnlyBehindAnAlly) {
  SceneObject& healer = Deploy({.speed = 1, .types = {UnitType::Healer | UnitType::Human}});
  Deploy({.enemy = true, .x = 9});
  Play(1);
  // An enemy ahead is no reason to walk. With an ally at 5 it follows and stays about 1.4 behind.
  EXPECT_EQ(LaneX(healer), 0);
  Deploy({.x = 5});
  Play(10);
  EXPECT_NEAR(LaneX(healer), 3.6f, 0.15f);
}

TEST_F(FightingTest, ASpellStrikesTheLivingAndBothInstantCardsLeaveTheRanks) {
  SceneObject& ally = Deploy({});
  SceneObject& dying = Deploy({.enemy = true, .x = 3});
  SceneObject& enemy = Deploy({.enemy = true, .x = 6});
  Frames();
  // Killed just beforehand, so its body can still be on the lane when the spell strikes.
  Hit(dying, 100);
  Frames();
  const Ref spell(Deploy({})), mana(Deploy({}));
  spell->Add<SpellUnitCointroller>().damage = 30;
  mana->Add<ManaUnitController>().coinDelta = 2;
  Play(1);
  EXPECT_EQ(LifeOf(enemy), 70);
  EXPECT_EQ(LifeOf(ally), 100);
  EXPECT_NEAR(battlefield->coin->coin.value(), 2, 1e-3);
  // The mana card has left the ranks by now; the spell is still listed and goes in the next 0.6
  // seconds.
  EXPECT_THAT(ranks->playerUnits.items(), ElementsAre(Ref(ally), spell));
  Play(0.6);
  EXPECT_FALSE(spell || mana);
  EXPECT_EQ(ranks->playerUnits.size(), 1);
}

TEST_F(FightingTest, ADiscountStopsAtFreeAndNeverRaisesAPrice) {
  auto& card = AddRoot("card").Add<UnitCostController>();
  card.cost = 3;
  struct Case {
    int discount;
    float price;
  };
  // A discount of 5 on a cost of 3 stops at 0, and one of -2 counts as none. Having exactly the
  // price is enough; 0.01 less is not.
  for (Case c : {Case{0, 3}, {1, 2}, {5, 0}, {-2, 3}}) {
    EXPECT_EQ(card.CulcurateCost(10, c.discount), 10 - c.price);
    EXPECT_TRUE(card.EnableCreateUnit(c.price, c.discount));
    EXPECT_FALSE(card.EnableCreateUnit(c.price - 0.01f, c.discount));
  }
}

class GameSpeedTest : public LaneTest, public testing::WithParamInterface<int> {
 protected:
  GameSpeedTest() { Clock::set_timeScale(GetParam()); }

  // Each cycle loses one frame between its end and the next start.
  const double frame = FRAME * GetParam();
};

TEST_P(GameSpeedTest, ACycleIsTheWindUpPlusTheInterval) {
  struct Case {
    float mul, add;
    double cycle;
  };
  // The skills change the interval only, not the wind-up: 0.5 + 2 * 0.5 = 1.5 and 0.5 + 2 + 1 =
  // 3.5. The last pair would push it below zero, but a lower limit holds the cycle at 0.8 plus a
  // frame.
  for (Case c : {Case{0, 0, 2.5}, {-0.5f, 0, 1.5}, {0, 1, 3.5}, {-1, -5, 0.8 + frame}}) {
    SceneObject& unit = Deploy({.range = 2});
    SceneObject& enemy = Deploy({.enemy = true, .x = 1});
    AddSkill(unit, TargetType::Myself, ParameterType::AttackInterval, Mul, c.mul).StartSkill();
    AddSkill(unit, TargetType::Myself, ParameterType::AttackInterval, Add, c.add).StartSkill();
    std::vector<double> hits;
    // The wind-up begins one frame after deployment.
    const double start = Clock::now() + frame;
    enemy.Get<UnitBaseController>()->onDamage.Subscribe([&](float) { hits.push_back(Clock::now() - start); });
    // Ends half a cycle after the third hit, before a fourth could be recorded.
    Play(0.5 + 2.5 * c.cycle + 2 * frame);
    EXPECT_THAT(hits, ElementsAre(DoubleNear(0.5, 1e-3), DoubleNear(0.5 + c.cycle + frame, 1e-3),
                                  DoubleNear(0.5 + 2 * (c.cycle + frame), 1e-3)));
    unit.Destroy();
    enemy.Destroy();
    Frames();
  }
}

TEST_P(GameSpeedTest, ToughnessBelowZeroKnocksBackOneUnitAndRefills) {
  Deploy({.range = 4, .stagger = 4});
  SceneObject& enemy = Deploy({.enemy = true, .x = 1, .toughness = 8});
  const auto meter = enemy.Get<UnitToughnessComponent>();
  Play(5);
  // Two hits of 4 take 8 down to exactly 0, which does not knock back yet. The third, at about 5.5
  // seconds, goes below and triggers both the push and the refill.
  EXPECT_EQ(meter->toughness(), 0);
  EXPECT_EQ(LaneX(enemy), 1);
  Play(0.9);
  EXPECT_EQ(meter->toughness(), 8);
  EXPECT_EQ(enemy.GetInChildren<Animator>()->state(), "hit");
  Play(1);
  EXPECT_NEAR(LaneX(enemy), 2, 0.05f);
  EXPECT_FALSE(meter->IsKnockBack);
}

TEST_P(GameSpeedTest, ANegativeMaximumKnocksBackOnceAHit) {
  Deploy({.enemy = true, .x = 1, .range = 4});
  // With a maximum of -5 the meter is below zero even when full, so it must not set off one push
  // after another.
  SceneObject& unit = Deploy({.toughness = -5});
  Play(2);
  EXPECT_NEAR(LaneX(unit), -1, 0.05f);
}

TEST_P(GameSpeedTest, AnArrowNeverPassesThroughItsTarget) {
  Deploy({.type = Archer, .range = 9});
  SceneObject& enemy = Deploy({.enemy = true});
  // The distance changes by 0.35 from shot to shot, so the arrow's steps fall differently around
  // the target. At triple speed those steps are three times as long.
  for (int shot = 1; shot <= 6; ++shot) {
    enemy.transform().set_position({4 + 0.35f * shot, 0});
    // One full cycle, so one arrow is shot in each round.
    Play(2.5 + frame);
    EXPECT_EQ(LifeOf(enemy), 100 - 10 * shot);
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, GameSpeedTest, testing::Values(1, 3));

}  // namespace
