/*
 * Checks how a hit turns into lost life and into what the player sees: bars, rising numbers, life
 * texts, sparks and draw order. The fixture deploys one player unit and runs frames first; a test
 * then sets fields, skills or rates, calls Hit or OnChangeLife, and advances game time with Frames
 * or Play. Life can be read straight after the hit, while the canvas is read only once frames have
 * passed. Battle config, skills, ranks and canvas are shared through the fixture, so later steps
 * of a test see what earlier ones left behind.
 */
#include "app/base/game_utils.h"
#include "battle/units/unit_life_ui_component.h"
#include "engine/animation/animator.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "support/lane_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using enum CalculationType;

class DamageTest : public LaneTest {
 protected:
  // Member initialisers run before this body, so the unit is already deployed when the first
  // frames pass.
  DamageTest() { Frames(); }

  // What is on show on the world canvas, back to front.
  template <class T>
  std::vector<Ref<T>> Shown() const {
    return battlefield->worldCanvas->GetAllInChildren<T>();
  }

  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> texts;
    for (const auto& label : Shown<Text>()) texts.push_back(label->text);
    return texts;
  }

  // The second entry combines two flags, and the test of special factors depends on that. `life`
  // is initialised from `unit`, so `unit` has to be declared first.
  SceneObject& unit = Deploy({.types = {UnitType::Undead, UnitType::Archer | UnitType::Human}});
  UnitLifeComponent& life = *unit.Get<UnitLifeComponent>();
};

TEST_F(DamageTest, DefenceMeetsEachPartOnItsOwn) {
  struct Case {
    float attack, magic, defense, magicDefense;
    float lost, reported;
    int sparks;
  };
  float reported = 0;
  int sparks = 0;
  // `reported` keeps its old value when no event comes. The blocked hit of 5 against 10 expects 0
  // right after a case that left 1.5, so it also shows that a hit of zero is announced.
  unit.Get<UnitBaseController>()->onDamage.Subscribe([&](float total) { reported = total; });
  unit.Get<UnitBaseController>()->onDefense.Subscribe([&](auto, float) { ++sparks; });
  // An attack of 2 ignores even a defence of 100. Larger parts lose their own defence and stop at
  // zero: 10 against 20 gives 0, while the 10 magic beside it stays whole. Life loses the whole
  // part of the sum, not the sum of whole parts: 2.5 + 6.75 = 9.25 takes 9, where rounding the
  // parts down first would take 8. A negative defence adds damage, 10 + 4 = 14, and raises no
  // defence event.
  for (Case c : {Case{10, 0, 4, 0, 6, 6, 1},
                 {2, 0, 100, 0, 2, 2, 0},
                 {2.5f, 0, 1, 0, 1, 1.5f, 0},
                 {5, 0, 10, 0, 0, 0, 1},
                 {10, 0, -4, 0, 14, 14, 0},
                 {10, 10, 20, 0, 10, 10, 1},
                 {3.5f, 10.75f, 1, 4, 9, 9.25f, 2},
                 {0, 2, 50, 50, 2, 2, 0}}) {
    SCOPED_TRACE(testing::Message() << c.attack << '+' << c.magic << " vs " << c.defense);
    life.set_life(100);
    life.defense = c.defense;
    life.magicDefense = c.magicDefense;
    Hit(unit, c.attack, c.magic);
    EXPECT_EQ(100 - life.life(), c.lost);
    EXPECT_EQ(reported, c.reported);
    EXPECT_EQ(std::exchange(sparks, 0), c.sparks);
  }

  // Skills can shrink a heal to -0: it still heals nothing and hurts nobody, whatever the healer's magic.
  life.set_life(50);
  // No case above reports -1, so it tells "no event" apart from the 0 of a blocked hit.
  reported = -1;
  Hit(unit, -0.0f, 10);
  EXPECT_EQ(life.life(), 50);
  EXPECT_EQ(reported, -1);
}

TEST_F(DamageTest, SkillsAndRatesScaleDefenceButNeverAWeakness) {
  AddSkill(unit, TargetType::Myself, ParameterType::Defense, Mul, 0.5f).StartSkill();
  AddSkill(unit, TargetType::Myself, ParameterType::Defense, Add, 1).StartSkill();
  struct Case {
    float attack, magic, defense, attackRate, defenceRate, lost;
  };
  // The two skills turn a defence of 4 into 4 * 1.5 + 1 = 7, so 10 - 7 = 3. For -4 the multiplier
  // is left out and only the addition counts: 10 + 3 = 13. Magic defence is not touched by them:
  // 10 - 4 = 6. The rates scale both sides after the skills: 10 * 3 - 7 * 2 = 16.
  for (Case c : {Case{10, 0, 4, 1, 1, 3}, {10, 0, -4, 1, 1, 13}, {0, 10, 4, 1, 1, 6}, {10, 0, 4, 3, 2, 16}}) {
    life.set_life(100);
    life.defense = life.magicDefense = c.defense;
    battlefield->config.attackRate = c.attackRate;
    battlefield->config.defenceRate = c.defenceRate;
    Hit(unit, c.attack, c.magic);
    EXPECT_EQ(100 - life.life(), c.lost) << c.attack << '+' << c.magic << " vs " << c.defense;
  }
}

TEST_F(DamageTest, SpecialFactorsMatchWholeTypesAndAlsoScaleHeals) {
  struct Case {
    float attack;
    std::vector<SpecialUnitAttackData> data;
    float left;
  };
  // From a life of 60: Archer alone does not match the entry Archer | Human, so 10 stays 10. Two
  // matches multiply, 10 * 1.5 * 2 = 30. A heal of 20 grows to 30, and one of 50 stops at the full
  // 100.
  for (const Case& c : {Case{10, {{UnitType::Undead, 1.5f}}, 45},
                        {10, {{UnitType::Archer, 1.5f}}, 50},
                        {10, {{UnitType::Undead, 1.5f}, {UnitType::Archer | UnitType::Human, 2}}, 30},
                        {-20, {{UnitType::Undead, 1.5f}}, 90},
                        {-50, {}, 100}}) {
    life.set_life(60);
    life.OnChangeLife(c.attack, 0, c.data);
    EXPECT_EQ(life.life(), c.left) << c.attack;
  }
}

TEST_F(DamageTest, TheChainRaisesOnlyWhatOpponentsTake) {
  SceneObject& enemy = Deploy({.enemy = true, .x = 5});
  Frames();
  // Five steps raise 50 to 55 for the enemy, and the player's own unit still takes 50.
  skills->AddChainSteps(5);
  skills->inSkillCombo.set_value(true);
  Hit(enemy, 50);
  Hit(unit, 50);
  EXPECT_EQ(LifeOf(enemy), 45);
  EXPECT_EQ(LifeOf(unit), 50);
}

TEST_F(DamageTest, AUnitDiesOnceShowsAnEmptyBarAndIsRemovedLater) {
  // `unit` is a plain reference and cannot tell that its object is gone; the Ref turns false.
  const Ref dying(unit);
  int deaths = 0;
  unit.Get<UnitBaseController>()->onDeath.Subscribe([&] { ++deaths; });
  Hit(unit, 108);
  // Life may fall below zero, so the bar has to do its own clamping, checked further down.
  EXPECT_EQ(life.life(), -8);
  Play(1.4);
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(ranks->playerUnits.empty());
  EXPECT_EQ(unit.GetInChildren<Animator>()->state(), "death");
  const auto bar = Shown<Slider>().at(0);
  EXPECT_EQ(bar->value(), 0);
  // Removal falls between 1.4 and 1.6 seconds after the fatal hit, and takes the bar along.
  Play(0.2);
  EXPECT_FALSE(dying);
  EXPECT_THAT(Shown<Slider>(), IsEmpty());

  SceneObject& next = Deploy({.life = 300});
  Frames();
  EXPECT_THAT(Shown<Slider>(), IsEmpty());
  Hit(next, 150);
  Frames();
  // The slider is the very one the dead unit used, so it must have taken on the new maximum: 150
  // of 300 is 0.5.
  EXPECT_THAT(Shown<Slider>(), ElementsAre(bar));
  EXPECT_EQ(bar->normalizedValue(), 0.5f);
}

TEST_F(DamageTest, TheBarOfTheLastOneHitIsOnTopAndGoesAtFullLife) {
  SceneObject& other = Deploy({.x = 4});
  Frames();
  Hit(other, 10);
  Frames();
  // This second hit puts the unit's bar behind the other's in the list, which means drawn on top.
  Hit(unit, 20);
  Frames();
  ASSERT_EQ(Shown<Slider>().size(), 2u);
  EXPECT_EQ(Shown<Slider>().back()->value(), 80);
  Hit(unit, -50);
  Frames();
  ASSERT_EQ(Shown<Slider>().size(), 1u);
  EXPECT_NEAR(Shown<Slider>().back()->transform().position().x, 4, 1e-4);
}

TEST_F(DamageTest, NumbersRiseForASecondOfGameTime) {
  Hit(unit, 12.7f);
  Hit(unit, -20);
  Play(0.5);
  ASSERT_THAT(ShownTexts(), ElementsAre("12", "20"));
  EXPECT_EQ(Shown<Text>().back()->color, (Color{0, 1, 0, 1}));
  // A number starts one above the unit and climbs 0.5 a second: 1 + 0.5 * 0.5 = 1.25.
  EXPECT_NEAR(Shown<Text>().back()->transform().position().y, 1.25f, 1e-3);
  Play(0.5);
  EXPECT_THAT(ShownTexts(), IsEmpty());
}

// A number by a base, be it of a boss or a flier, makes its whole rise beneath the base's life text or above
// it, as one beside the text does.
TEST_F(DamageTest, NumbersKeepClearOfABaseCampsLifeText) {
  AddBaseCamp(true, 0);
  Frames();
  // The preferred size is in canvas units. The scale brings it into world units, and half of it
  // reaches from the centre to an edge.
  const auto box = [](Text& text) {
    const Vec2 half = text.PreferredSize() * (Battlefield::WORLD_CANVAS_SCALE / 2);
    return Rect{text.transform().position() - half, text.transform().position() + half};
  };
  const auto find = [&](const std::string& shown) {
    for (const Ref<Text>& text : Shown<Text>()) {
      if (text->text == shown) return text;
    }
    return Ref<Text>();
  };
  const Rect label = box(*find("800/800"));

  // Where the unit stands; its numbers begin one higher.
  for (const Vec2 at : {Vec2(0, -3), {0, -1.6f}, {0, -1.2f}, {0, -0.8f}, {0, 2}, {4, -1.6f}}) {
    SCOPED_TRACE(at.y);
    SceneObject& dummy = Deploy({.x = at.x});
    dummy.transform().set_position(at);
    Frames();
    Hit(dummy, 123456);
    Frames();
    const Ref<Text> number = find("123456");
    ASSERT_TRUE(number);
    const float start = number->transform().position().y;
    for (int quarter = 0; quarter < 4; ++quarter) {
      EXPECT_TRUE(box(*number).Intersect(label).empty()) << number->transform().position().y;
      Play(0.25);
    }
    EXPECT_NEAR(number->transform().position().y - start, 0.5f, 0.02f);
    // Gives the number time to go, so that the next round's search for the same text finds the new
    // one.
    Play(0.2);
  }
}

TEST_F(DamageTest, AFallenBaseCampStaysAndReadsZero) {
  const Ref camp(AddBaseCamp(true, 11));
  Frames();
  Hit(*camp, 50);
  Frames();
  // The life text stands alone here, so a hit on a base camp shows no rising number.
  EXPECT_THAT(ShownTexts(), ElementsAre("750/800"));
  Hit(*camp, 900);
  // Twice as long as an ordinary unit needs to be removed.
  Play(3);
  EXPECT_TRUE(camp);
  EXPECT_THAT(ShownTexts(), ElementsAre("0/800"));
}

TEST_F(DamageTest, AnEffectReturnsToItsPoolWhenItsFirstSystemStops) {
  const auto playing = [] { return Scenes::Find("Spark"); };
  battlefield->ShowEffect(spark, {3, 0});
  const auto first = playing();
  Play(0.1);
  EXPECT_TRUE(playing());
  Play(0.2);
  EXPECT_FALSE(playing());
  battlefield->ShowEffect(spark, {5, 0});
  // The same object comes back at the new place. An instance made without the pool is destroyed
  // instead, as the Ref below shows.
  EXPECT_EQ(playing(), first);
  EXPECT_EQ(first->transform().position().x, 5);

  const Ref unpooled(Instantiate(spark));
  Play(0.3);
  EXPECT_FALSE(unpooled);
  EXPECT_FALSE(playing());
}

TEST_F(DamageTest, ACrowdThatIsHitAtOnceSharesItsEffects) {
  const auto playing = [] {
    return std::ranges::count(Scenes::active().roots(), "Spark", &SceneObject::name);
  };
  // The three within 0.2 of one another share one effect; the one at 5 gets its own.
  for (const float x : {3.0f, 3.1f, 3.2f, 5.0f}) battlefield->ShowEffect(spark, {x, 0});
  EXPECT_EQ(playing(), 2);
  // Sharing also ends with time: the first two still play, yet a third starts at a place already
  // used.
  Play(0.16);
  battlefield->ShowEffect(spark, {3, 0});
  EXPECT_EQ(playing(), 3);
}

TEST_F(DamageTest, ALevelSizesTheReachAndARaisedOrderLeavesHiddenSpritesAlone) {
  struct Case {
    float attack, range, width, offset;
  };
  // An attacker's box runs from the unit to its range, 1 ± 1 for a range of 2, and an attack of 0
  // counts as an attacker. A healer's runs from -4.5 to 0.5, so it lies mostly behind.
  for (Case c : {Case{5, 2, 2, 1}, {0, 2, 2, 1}, {-5, 2, 5, -2}}) {
    const auto box = Deploy({.range = c.range, .attack = c.attack}).Find("AttackRange")->Get<BoxCollider>();
    EXPECT_EQ(box->size, Vec2(c.width, 2)) << c.attack;
    EXPECT_EQ(box->offset, Vec2(c.offset, 1)) << c.attack;
  }

  SceneObject& figure = *unit.Find("Figure");
  const auto shown = figure.Get<SpriteRenderer>();
  auto& hidden = figure.Add<SpriteRenderer>();
  hidden.sortingOrder = 7;
  hidden.set_enabled(false);
  // The call hands the unit back, which allows nesting. The outer order of 30 puts the visible
  // sprite at 31.
  GameUtils::SetUnitOrderInLayer(GameUtils::SetUnitOrderInLayer(unit, 0), 30);
  EXPECT_EQ(shown->sortingOrder, 31);
  EXPECT_EQ(hidden.sortingOrder, 7);
}

TEST_F(DamageTest, AMenuFigureNeedsNoBattleAndNeitherWalksNorDies) {
  battlefield->object().Destroy();
  unit.Destroy();
  SceneObject& figure = Deploy({.speed = 5, .life = 0});
  // The life display is kept off for the first frames and switched on afterwards, so that it also
  // starts with no battlefield around.
  figure.Get<UnitLifeUIComponent>()->set_enabled(false);
  GameUtils::SetUnitObjectSettingsInMenuPage(GameUtils::SetUnitOrderInLayer(figure, 100), 0.5f, 0.25f);
  Frames();
  figure.Get<UnitLifeUIComponent>()->set_enabled(true);
  Play(3);
  EXPECT_NEAR(glm::distance(figure.transform().position(), Vec2(0, -3)), 0, 1e-4);
  EXPECT_EQ(figure.GetInChildren<Animator>()->state(), "idle");
  EXPECT_EQ(figure.GetInChildren<SpriteRenderer>()->sortingOrder, 101);
}

}  // namespace
