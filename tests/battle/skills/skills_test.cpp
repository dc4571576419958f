/*
 * Plays skills on a lane with a fighter, a healer and an enemy, and checks whom they reach, how
 * their values combine, how units chain them and when they end. A test adds skill components to
 * these units, or equipment to the object that manages the skills, and starts them. It then lets
 * time pass with Frames and Play and reads the outcome from that shared manager, from the coins
 * and from the effects hanging on the units.
 */
#include "battle/skills/coin_skill_controller.h"
#include "battle/skills/skill_combo_skill_controller.h"
#include "battle/skills/skill_effect_life_time_controller.h"
#include "battle/skills/unit_skill_combo_effect_controller.h"
#include "data/rows/equipment_rows.h"
#include "support/lane_test.h"

namespace {

using enum CalculationType;
using enum TargetType;

class SkillsTest : public LaneTest {
 protected:
  // The body runs after the member initializers below, so all three units are already deployed
  // when this frame passes.
  SkillsTest() { Frames(); }

  // Returns the skill before it is started, so that a test can still narrow its targets. The aura
  // is what shows on a unit that the skill decorates.
  static UnitParameterSkillController& AddBoost(SceneObject& unit, TargetType target = PlayerAll) {
    auto& skill = AddSkill(unit, target, ParameterType::Attack, Mul, 0.2f);
    skill.effect = {"Aura", [](SceneObject& aura) { aura.Add<SkillEffectLifeTimeController>(); }};
    return skill;
  }

  static void StartCoinSkill(SceneObject& unit, CoinSkillType type, float value) {
    auto& skill = unit.Add<CoinSkillController>();
    skill.skillType = type;
    skill.value = value;
    skill.effectTime = 1;
    skill.StartSkill();
  }

  static void StartChainSkill(SceneObject& unit, SkillComboSkillType type, float value) {
    auto& skill = unit.Add<SkillComboSkillController>();
    skill.effectType = type;
    skill.value = value;
    skill.effectTime = 5;
    skill.StartSkill();
  }

  void Equip(const MstEquipment& piece, int copies) {
    // Equipment sits on the manager's object and not on a unit, so no unit's death takes it away.
    skills->equipments.Add(UnitParameterSkillController::AddComponent(skills->object(), piece, copies));
  }

  // The first value is the factor, 1 when nothing acts on it; the second is the addend, 0 at rest.
  Value2 AttackOf(const SceneObject& unit) const {
    return skills->GetParameterValue(*unit.Get<UnitBaseController>(), ParameterType::Attack);
  }

  SceneObject& fighter = Deploy({});
  SceneObject& healer = Deploy({.types = {UnitType::Healer | UnitType::Human}});
  // The enemy is a healer as well, so in the first case below only its side keeps it out.
  SceneObject& enemy = Deploy({.enemy = true, .x = 9, .types = {UnitType::Healer, UnitType::Undead}});
  CoinData& coins = *battlefield->coin;
};

TEST_F(SkillsTest, ASkillReachesAndDecoratesThoseItAimsAt) {
  struct Case {
    TargetType target;
    UnitType flags;
    std::string reached, decorated;  // Of the fighter (whose skill it is), the healer and the enemy.
  };
  // The last case tells the two results apart: a skill aimed at its own unit works whatever the
  // type flags say, but the flags still decide who wears the aura.
  for (const Case& c : {Case{PlayerAll, UnitType::Healer, "-+-", "-+-"},
                        {PlayerAll, UnitType::Fighter | UnitType::Human, "++-", "++-"},
                        {EnemyAll, UnitType::Undead, "--+", "--+"},
                        {Myself, UnitType::All, "+--", "+--"},
                        {Myself, UnitType::Healer, "+--", "---"}}) {
    auto& skill = AddBoost(fighter, c.target);
    skill.targetUnit = c.flags;
    skill.StartSkill();
    std::string reached, listed, decorated;
    for (SceneObject* unit : {&fighter, &healer, &enemy}) {
      reached += AttackOf(*unit).v1 > 1 ? '+' : '-';
      listed += skills->GetSkills(*unit->Get<UnitBaseController>()).empty() ? '-' : '+';
      decorated += unit->Find("Aura") ? '+' : '-';
    }
    EXPECT_EQ(reached, c.reached);
    EXPECT_EQ(listed, c.reached);
    EXPECT_EQ(decorated, c.decorated);
    // Ends the skill and lets a frame pass, so that no aura is left to be counted in the next
    // case.
    skills->EndAll();
    Frames();
  }
}

TEST_F(SkillsTest, FactorsAndAddendsOfSkillsAndEquipmentAddUp) {
  AddSkill(fighter, PlayerAll, ParameterType::Attack, Mul, -0.1f).StartSkill();
  AddSkill(fighter, PlayerAll, ParameterType::Defense, Add, 50).StartSkill();
  const int fighters = static_cast<int>(UnitType::Fighter);
  Equip({.effect_target_type = fighters, .calcuration_type = 0, .value = 0.2f}, 3);
  Equip({.effect_target_type = fighters, .calcuration_type = 1, .value = 5}, 3);
  // Three copies of the 0.2 piece count as 0.22, not 0.6, and three of the 5 piece as 7. The
  // factor is 1 - 0.1 + 0.22 = 1.12, and the 50 for defense stays out of the attack.
  EXPECT_FLOAT_EQ(AttackOf(fighter).v1, 1.12f);
  EXPECT_FLOAT_EQ(AttackOf(fighter).v2, 7);

  // By now the skill has run out, which leaves the equipment's 1.22.
  Play(11);
  EXPECT_FLOAT_EQ(AttackOf(fighter).v1, 1.22f);
  const auto worn = skills->object().GetAll<UnitParameterSkillController>();
  const auto foretold = [&](const SceneObject& unit) {
    return UnitParameterCalcurator::GetParameterValue(*unit.Get<UnitBaseController>(), worn,
                                                      ParameterType::Attack, false);
  };
  EXPECT_EQ(foretold(fighter).v2, 7);
  EXPECT_EQ(foretold(healer).v2, 0);
}

TEST_F(SkillsTest, EachFurtherUnitIsAStepThatLengthensEverySkill) {
  fighter.Add<UnitSkillComboEffectController>();
  auto& first = AddBoost(fighter);
  first.StartSkill();
  AddBoost(fighter).StartSkill();
  Play(1);
  // Two skills of the same unit make a single step, and one step gives no bonus.
  EXPECT_EQ(skills->totalAddCountInSkillCombo.value(), 1);
  EXPECT_EQ(skills->attackBonus(), 1);
  EXPECT_FALSE(fighter.Find("Glitter"));

  // With the clock stopped, the frames below use up none of the skills' time. The first skill has
  // 9 of its 10 seconds left, and the healer and the enemy add 5 each, which makes 19.
  Clock::set_timeScale(0);
  AddBoost(healer).StartSkill();
  AddBoost(enemy).StartSkill();
  Frames(3);
  EXPECT_NEAR(first.effectTime, 9 + 2 * 5, 1e-3);
  EXPECT_FLOAT_EQ(skills->attackBonus(), 1.06f);
  EXPECT_TRUE(fighter.Find("Glitter"));

  Clock::set_timeScale(1);
  Play(19.5);
  // The lengthened 19 seconds are over but the combo still stands; it ends within the next second.
  EXPECT_TRUE(skills->inSkillCombo.value());
  Play(1);
  EXPECT_EQ(skills->totalAddCountInSkillCombo.value(), 0);
  EXPECT_EQ(skills->attackBonus(), 1);
  EXPECT_FALSE(fighter.Find("Glitter") || fighter.Find("Aura"));
}

TEST_F(SkillsTest, ASkillEndsWithItsOwnerWhoeverHasGoneBefore) {
  AddBoost(fighter).StartSkill();
  SceneObject& third = Deploy({});
  AddBoost(fighter).StartSkill();
  // The healer is one of the skill's targets and dies first, so ending the skills later has to
  // cope with a unit that no longer exists.
  Hit(healer, 100);
  Play(2);
  EXPECT_TRUE(third.Find("Aura"));
  Hit(fighter, 100);
  Frames();
  EXPECT_TRUE(skills->skills.empty());
  EXPECT_FALSE(third.Find("Aura"));
}

TEST_F(SkillsTest, ChainSkillsAddStepsOrWeightAndOutlastTheirUnit) {
  StartChainSkill(fighter, SkillComboSkillType::AddSkillComboNum, 2.9f);
  // The 2.9 is cut to 2 and added to the unit's own step. Three steps from one unit alone still
  // bring no bonus.
  EXPECT_EQ(skills->totalAddCountInSkillCombo.value(), 3);
  EXPECT_EQ(skills->attackBonus(), 1);
  Frames();
  StartChainSkill(healer, SkillComboSkillType::AttackBonusValue, 0.5f);
  EXPECT_FLOAT_EQ(skills->attackBonus(), 1.12f);

  Hit(fighter, 100);
  Hit(healer, 100);
  Play(9);
  // Both units are dead, yet a bonus remains. The fighter's skill lasts its 5 seconds and 5 more
  // for the healer's step, so it is gone after 10.1.
  EXPECT_FLOAT_EQ(skills->attackBonus(), 1.08f);
  Play(1.1);
  EXPECT_TRUE(skills->skills.empty());
}

TEST_F(SkillsTest, AGiftIsCappedAndAnIncomeLastsUntilItsUnitDies) {
  StartCoinSkill(fighter, CoinSkillType::AddCoin, 150);
  Frames();
  // The gift of 150 stops at the limit of 100.
  EXPECT_EQ(coins.coin.value(), 100);
  coins.coin.set_value(0);
  StartCoinSkill(fighter, CoinSkillType::IncomeSpeedUp, 2);
  Play(10);
  // The skill's own second is long over, but its income of 2 a second has run for all 10. Only the
  // unit's death stops it, hence no gain in the second after.
  EXPECT_TRUE(skills->skills.empty());
  EXPECT_NEAR(coins.coin.value(), 20, 1e-2);
  Hit(fighter, 100);
  Play(1);
  EXPECT_NEAR(coins.coin.value(), 20, 0.1);
}

TEST_F(SkillsTest, DiscountsAreSummedBeforeTheyAreRoundedDown) {
  const MstEquipment coupon{
      .skill_type = 1, .effect_type = static_cast<int>(CoinSkillType::CostDown), .value = 0.6f};
  // Nine copies together stay below 1 and round down to 0; one more piece lifts the sum above it.
  // Rounding piece by piece would never leave 0.
  Equip(coupon, 9);
  EXPECT_EQ(coins.downCost.value(), 0);
  Equip(coupon, 1);
  EXPECT_EQ(coins.downCost.value(), 1);
  EXPECT_EQ(skills->totalAddCountInSkillCombo.value(), 0);
  StartCoinSkill(fighter, CoinSkillType::CostDown, 1.9f);
  // The skill's 1.9 joins the fractions of the equipment and gives 3; rounded on its own it would
  // give only 2.
  EXPECT_EQ(coins.downCost.value(), 3);
  Play(1.1);
  EXPECT_EQ(coins.downCost.value(), 1);
}

}  // namespace
