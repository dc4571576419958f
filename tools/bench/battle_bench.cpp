/*
 * Measures what a frame of battle costs, first the game step alone and then with drawing. A Melee
 * starts the game on a temporary data folder, walks it from the title into a battle, fills both
 * sides and runs until the fight is steady; the benchmarks then time single frames of it. Verify
 * comes last, while the Melee still lives, and turns a run that went astray into an error.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "allocation_count.h"
#include "app/base/game_data_manager.h"
#include "app/base/scene_loader.h"
#include "battle/card_manager.h"
#include "battle/coin_data.h"
#include "battle/enemy/enemy_script_spawn_system.h"
#include "battle/game_manager.h"
#include "battle/spawn_unit_manager.h"
#include "battle/units/unit_life_component.h"
#include "bench_folder.h"
#include "data/assets/unit_data_cache_store.h"
#include "data/rows/quest_rows.h"
#include "engine/core/faults.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "game.h"
#include "progression/quests/stage_quest_model.h"

// The real battle scene, with the starter deck and as many enemies locked in one melee that nobody wins.

namespace {

constexpr double FRAME = 1.0 / 30.0;
// Large enough that nobody falls, yet below the 16,777,216 up to which a float holds whole numbers
// exactly, so a hit of 1 still shows in Verify.
constexpr float ENDLESS_LIFE = 1e7f;
constexpr float GROUND = -1.4f;
const std::vector<std::string> ENEMIES{"Wolf", "Skeleton", "BoneArcher", "Boar", "Yeti", "Slime"};

class Melee final {
 public:
  explicit Melee(int units) {
    _game.emplace(Game::Options{.platform = {.dataFolder = _folder.path}});
    EnterBattle();
    // Units come in pairs, so the count must be even: 20 gives 10 a side, while 21 would give 20
    // units and fail Verify.
    for (int pair = 0; pair < units / 2; ++pair) {
      AddHero(pair);
      AddEnemy(pair);
    }
    for (int frame = 0; frame < 150; ++frame) Step();  // Until the lines have met and the pools have filled.
  }

  void Step() { _game->Step(FRAME); }

  // Whether what was measured is what was meant.
  static void Verify(benchmark::State& state) {
    const auto ranks = SpawnUnitManager::instance();
    const bool whole = ranks->playerUnits.size() + ranks->enemyUnits.size() == state.range(0);
    const auto hurt = [](const Ref<SceneObject>& unit) {
      return unit->Get<UnitLifeComponent>()->life() < ENDLESS_LIFE;
    };
    // A fault, a missing unit or enemies that nobody has hurt would each make the times
    // meaningless.
    if (!Faults::all().empty() || !whole || std::ranges::none_of(ranks->enemyUnits, hurt)) {
      state.SkipWithError("the melee did not hold");
    }
  }

 private:
  template <class Condition>
  void StepUntil(Condition holds) {
    for (int frame = 0; !holds(); ++frame) {
      // 3000 frames are 100 seconds of game time. Without a limit, a condition that never holds
      // would hang the benchmark.
      if (frame == 3000) throw std::runtime_error("the battle does not begin; is the content built?");
      Platform::SettleTransfers();
      Step();
    }
  }

  void EnterBattle() {
    StepUntil([] { return Scenes::Named("Title") && !SceneLoader::instance()->changing(); });
    const auto data = GameDataManager::instance();
    data->t_quest = StageQuestModel::GetOpenQuests(0).at(QuestDifficulty::Normal).front();
    data->quest = data->t_quest->mst();
    SceneLoader::instance()->LoadScene("Card", true);
    StepUntil([] { return Scenes::Named("Card") && !SceneLoader::instance()->changing(); });

    // Once more, without the quest's own enemies.
    data->scriptData = std::make_shared<const EnemyScriptData>(EnemyScriptData{ENDLESS_LIFE});
    SceneLoader::instance()->LoadScene("Card", false);
    const RoutineHandle caching = RunDetached(UnitDataCacheStore::CacheEnemyPrefab(ENEMIES));
    // AddEnemy needs the cached enemies, and the start text has to be gone before the sides are
    // filled.
    StepUntil([&] { return !caching.running() && !Scenes::Find("StartText"); });
    if (const Ref<SceneObject> signIn = Scenes::Find("System/SignIn")) signIn->Destroy();
    // Given an empty list, so that the enemies are those AddEnemy asks for.
    _spawner.emplace(std::vector<EnemySpawnData>(), *Scenes::Find("EnemyBase"));
  }

  static void AddHero(int index) {
    CardManager& cards = *CardManager::instance();
    const std::vector<TblUserDeck> deck = CardManager::CurrentDeck();
    // The deck must not be empty, as its size is the divisor. Larger indices go round it again.
    cards.deck.Push(deck[index % deck.size()].unit_id);
    cards.startPosition = {Random::Range(-2.0f, -0.5f), GROUND};
    CardButton& card = *cards.hands[0];
    // Set before the click that plays the card, and the coins are made to match its exact cost so
    // that it can be afforded.
    card.data->Get<UnitLifeComponent>()->maxLife = ENDLESS_LIFE;
    GameManager::instance()->coin->coin.set_value(card.cost());
    card.onClick();
  }

  void AddEnemy(int index) {
    const EnemySpawnData row{.name = ENEMIES[index % ENEMIES.size()],
                             .attack = 20,
                             .maxLife = ENDLESS_LIFE,
                             .defense = 2,
                             .agility = 1.5f,
                             .toughnes = 60,
                             .decreaseToughness = 3};
    _spawner->InstatiateUnit(row);
    // The instance is there once the spawner has made the unit. It is then moved to face the
    // heroes, at least 1 away from them.
    row.instance->transform().set_position({Random::Range(0.5f, 2.0f), GROUND});
  }

  const BenchFolder _folder;
  std::optional<Game> _game;
  // Declared last, so it goes first: the spawner before the game, and the game before the folder.
  std::optional<EnemyScriptSpawnSystem> _spawner;
};

// One whole frame, not drawn.
void BattleFrame(benchmark::State& state) {
  Melee melee(state.range(0));
  {
    // The inner block ends the count before Verify runs, so its allocations are not added to those
    // of the frames.
    const AllocationCount allocations(state);
    for (auto _ : state) melee.Step();
  }
  Melee::Verify(state);
}
BENCHMARK(BattleFrame)->Arg(20)->Arg(60)->Arg(200)->Unit(benchmark::kMicrosecond);

// Drawing that frame. The graphics driver works on threads of its own, so we wait for it. `slowest_ms` is
// the longest of the frames, run and drawn.
void DrawFrame(benchmark::State& state) {
  Melee melee(state.range(0));
  Renderer& renderer = Renderer::current();
  for (int frame = 0; frame < 150; ++frame) {  // Until the pictures that were loaded are decoded.
    melee.Step();
    renderer.Present();
  }
  const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  std::chrono::steady_clock::duration slowest{};
  for (auto _ : state) {
    // Taken before the pause, so `slowest` includes the step, which the benchmark's own time
    // leaves out.
    const auto start = std::chrono::steady_clock::now();
    state.PauseTiming();
    melee.Step();
    state.ResumeTiming();
    renderer.Present();
    finish();
    slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
  }
  state.counters["slowest_ms"] = std::chrono::duration<double, std::milli>(slowest).count();
  Melee::Verify(state);
}
// Real time includes the wait for the driver, and process CPU time includes the work of its
// threads.
BENCHMARK(DrawFrame)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
