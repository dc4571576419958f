/*
 * Runs the units of the two production bundles through a short fight on the test lane. UnitsOf
 * collects the templates that have an enabled attack, and ExpectItFightsAndDies gives a copy fixed
 * parameters, a dummy to hurt or heal, and finally a fatal hit.
 */
#include "app/base/game_utils.h"
#include "battle/units/unit_move_controller.h"
#include "data/rows/unit_rows.h"
#include "engine/animation/animator.h"
#include "platform/bundles/asset_bundle.h"
#include "support/lane_test.h"

namespace {

class ShippedUnitsTest : public LaneTest {
 protected:
  static std::vector<Template> UnitsOf(const std::string& bundle_name) {
    AssetBundle bundle(Platform::Options().contentFolder / "production-v1/Android" / bundle_name);
    std::vector<Template> units;
    for (const std::string& name : bundle.GetAllAssetNames()) {
      const Template asset = bundle.LoadAsset<Template>(name);
      // Assets that do not load as a template are passed over.
      if (!asset) continue;
      SceneObject& sample = InstantiateOff(asset);
      if (const auto attack = sample.Get<UnitAttackController>(); attack && attack->enabled())
        units.push_back(asset);
      sample.Destroy();
    }
    return units;
  }

  // Sets a unit walking at a dummy that it should hurt, or if it is a healer, heal.
  void ExpectItFightsAndDies(const Template& source, bool enemy) {
    const Ref unit(InstantiateOff(source));
    const bool heals = unit->Get<UnitAttackController>()->attackType == AttackType::Heal;
    // Set while the copy is still switched off, so it becomes active with these values.
    GameUtils::SetUnitParameter(*unit,
                                {.life = 100, .attack = heals ? -5.0f : 5.0f, .agility = 2, .range = 4});
    unit->SetActive(true);
    // Fighters face the other side and healers their own: for a player's healer, false == true
    // makes the dummy a player unit.
    SceneObject& dummy = Deploy({.enemy = enemy == heals, .x = enemy ? -6.0f : 6.0f, .life = 1000});
    Frames();
    // Half of its life leaves room to see a change either way.
    Hit(dummy, 500);
    // Starting the skills and ending them at once exercises them without affecting the fight.
    for (const auto& skill : unit->GetAll<IUnitSkillController>()) skill->StartSkill();
    skills->EndAll();
    Play(6);
    Animator::PoseAllForDrawing();
    EXPECT_TRUE(heals ? LifeOf(dummy) > 500 : LifeOf(dummy) < 500) << LifeOf(dummy);

    Hit(*unit, 1000);
    Hit(dummy, 10000);
    Play(0.5);
    EXPECT_EQ(unit->GetInChildren<Animator>()->state(), "death");
    Play(4);
    EXPECT_FALSE(unit);
  }
};

TEST_F(ShippedUnitsTest, EveryUnitReachesItsTargetAndCanDie) {
  for (const bool enemy : {false, true}) {
    const std::vector<Template> units = UnitsOf(enemy ? "enemy_prefab" : "unit_prefab");
    EXPECT_FALSE(units.empty());
    for (const Template& unit : units) {
      SCOPED_TRACE(unit.name);
      ExpectItFightsAndDies(unit, enemy);
    }
  }
}

}  // namespace
