/*
 * Opens the built unit and enemy bundles and puts each template that can attack through a short
 * life on a bare lane. It has to walk to a target and change that one's life, then use its skills,
 * die with the death animation and disappear. The test goes through both bundles with a single
 * pair of base camps, so each unit and its target must be gone before the next one comes.
 */
#include "app/base/game_utils.h"
#include "battle/units/unit_life_component.h"
#include "battle/units/unit_move_controller.h"
#include "data/rows/unit_rows.h"
#include "engine/animation/animator.h"
#include "platform/bundles/asset_bundle.h"
#include "support/lane_test.h"

namespace {

// The templates that the content build has made, on a bare lane.
class BuiltUnitsTest : public LaneTest {
 protected:
  static AssetBundle Open(const std::string& bundle) {
    return AssetBundle(Platform::Options().contentFolder / "production-v1/Android" / bundle);
  }

  // Sets the unit down before a target (a wounded ally, for a healer) and tells whether that one's life
  // changes.
  bool ReachesItsTarget(SceneObject& unit) {
    const bool enemy = unit.layer == "EnemyUnit";
    auto& attack = *unit.Get<UnitAttackController>();
    const bool heals = attack.attackType == AttackType::Heal;
    // A healer's attack is negative, so that its hit adds life.
    attack.attack = heals ? -10 : 10;
    unit.Get<UnitLifeComponent>()->maxLife = 100;
    unit.Get<UnitMoveController>()->speed = 4;
    unit.transform().set_position({enemy ? 7.0f : -7.0f, 0});
    // The object was created switched off, so these values are in place before it first acts.
    unit.SetActive(true);

    // A healer gets an ally of its own side, any other unit the opposing base camp.
    SceneObject& target = heals ? Deploy({.enemy = enemy}) : AddBaseCamp(!enemy, 0);
    Frames();
    // The wound comes before the life is noted, so that healing has something to restore and the
    // wound itself does not count as a change.
    Hit(target, 50);
    const float before = LifeOf(target);
    // Gives the unit at most 20 steps of 0.25, five seconds of play, and stops at the first
    // change.
    for (int step = 0; step < 20 && LifeOf(target) == before; ++step) Play(0.25);
    const bool reached = LifeOf(target) != before;

    target.Get<UnitBaseController>()->LeaveRanks();
    target.Destroy();
    return reached;
  }

  // Takes a Ref because the object is destroyed on the way: the last check reads the Ref as empty,
  // where a plain reference would dangle.
  static void ExpectItUsesItsSkillsAndDies(Ref<SceneObject> unit) {
    for (const auto& skill : unit->GetAll<IUnitSkillController>()) skill->StartSkill();
    unit->Get<UnitLifeComponent>()->set_life(0);
    Play(0.5);
    Animator::PoseAllForDrawing();
    EXPECT_EQ(unit->GetInChildren<Animator>()->state(), "death");
    Play(4);
    EXPECT_FALSE(unit);
  }
};

TEST_F(BuiltUnitsTest, EveryTemplateLoadsAndEveryFighterReachesItsTargetAndDies) {
  // The camps stand far outside the stretch between -7 and 7 where the units meet their targets.
  AddBaseCamp(false, -40);
  AddBaseCamp(true, 40);
  int fighters = 0;
  for (const char* name : {"unit_prefab", "enemy_prefab"}) {
    AssetBundle bundle = Open(name);
    for (const std::string& asset : bundle.GetAllAssetNames()) {
      const Template source = bundle.LoadAsset<Template>(asset);
      // An asset that is not a template loads as nothing and is passed over, as are templates
      // without an enabled attack below.
      if (!source) continue;
      SceneObject& object = InstantiateOff(source);
      const auto attack = object.Get<UnitAttackController>();
      if (!attack || !attack->enabled()) continue;
      ++fighters;
      SCOPED_TRACE(asset);
      EXPECT_TRUE(ReachesItsTarget(object));
      ExpectItUsesItsSkillsAndDies(object);
    }
  }
  // Without this the test would also pass if the loops had skipped everything.
  EXPECT_GT(fighters, 0);
}

}  // namespace
