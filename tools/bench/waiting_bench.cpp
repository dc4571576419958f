#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <stdexcept>

#include "app/base/game_data_manager.h"
#include "app/base/scene_loader.h"
#include "bench_folder.h"
#include "data/rows/quest_rows.h"
#include "engine/scene/scenes.h"
#include "game.h"
#include "platform/platform.h"
#include "progression/quests/stage_quest_model.h"

// How long a player waits: from starting the game to a title page that takes touches, on a new installation
// and on any later start, and from choosing a quest to its battle. Each frame is 1/30 s and runs at once, so
// the time is that of the work alone. `frames` counts the frames that the wait spans, and `window_s` adds
// them at 30 a second, which is longer than a window ever waits for them.

namespace {

using Clock = std::chrono::steady_clock;
constexpr double FRAME = 1.0 / 30.0;

struct Wait {
  double seconds = 0;
  int frames = 0;
};

class Waits final {
 public:
  explicit Waits(benchmark::State& state) : _state(state) {}

  ~Waits() {
    _state.counters["frames"] = benchmark::Counter(_frames, benchmark::Counter::kAvgIterations);
    _state.counters["window_s"] = benchmark::Counter(_bound, benchmark::Counter::kAvgIterations);
  }

  void Add(const Wait& wait) {
    _state.SetIterationTime(wait.seconds);
    _frames += wait.frames;
    _bound += wait.seconds + wait.frames * FRAME;
  }

 private:
  benchmark::State& _state;
  double _frames = 0, _bound = 0;
};

class Player final {
 public:
  // From the start of the game until its title page takes touches.
  Wait Start() {
    const Clock::time_point start = Clock::now();
    _game.emplace(Game::Options{.platform = {.dataFolder = _folder.path}});
    Wait wait = StepUntil([] { return Scenes::Named("Title") && !SceneLoader::instance()->changing(); });
    wait.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return wait;
  }

  void Quit() { _game.reset(); }

  // From the title to the first quest's battle, as the deck page's button goes there.
  Wait EnterBattle() {
    const auto data = GameDataManager::instance();
    data->t_quest = StageQuestModel::GetOpenQuests(0).at(QuestDifficulty::Normal).front();
    data->quest = data->t_quest->mst();
    SceneLoader::instance()->LoadScene("Card", true);
    return StepUntil([] { return Scenes::Named("Card") && !SceneLoader::instance()->changing(); });
  }

 private:
  template <class Condition>
  Wait StepUntil(Condition holds) {
    const Clock::time_point start = Clock::now();
    Wait wait;
    for (; !holds(); ++wait.frames) {
      if (wait.frames == 3000) throw std::runtime_error("the wait does not end; is the content built?");
      Platform::SettleTransfers();
      _game->Step(FRAME);
    }
    wait.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return wait;
  }

  const BenchFolder _folder;
  std::optional<Game> _game;
};

void TitleOnFirstStart(benchmark::State& state) {
  Waits waits(state);
  for (auto _ : state) waits.Add(Player().Start());
}
BENCHMARK(TitleOnFirstStart)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void TitleOnLaterStart(benchmark::State& state) {
  Waits waits(state);
  Player player;
  player.Start();
  for (auto _ : state) {
    player.Quit();
    waits.Add(player.Start());
  }
}
BENCHMARK(TitleOnLaterStart)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BattleLoading(benchmark::State& state) {
  Waits waits(state);
  Player player;
  player.Start();
  for (auto _ : state) {
    waits.Add(player.EnterBattle());
    player.Quit();
    player.Start();
  }
}
BENCHMARK(BattleLoading)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
