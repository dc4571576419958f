#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "battle/card_manager.h"
#include "battle/game_manager.h"
#include "bench_folder.h"
#include "drive/driver.h"
#include "engine/window/frame_pacer.h"
#include "game.h"

// Long plays of the whole game, drawn as on a screen: how its memory stands after many battles, and how much
// of a core it takes in a menu where nothing happens. Each runs once; the figures are its counters.

namespace {

constexpr const char* START_BUTTON = "Canvas/Pages/Title/TitleBackground/StartButton";
constexpr const char* FIRST_QUEST = "QuestSelectView/Scroll View/Viewport/Content/item_0/Quest";
constexpr const char* BATTLE_BUTTON = "Canvas/Pages/DeckSelect/Footer/Button/Button";

// Drawn offscreen unless a display is asked for.
void DrawAnywhere() { setenv("SDL_VIDEODRIVER", "offscreen", 0); }

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A new player who accepts the terms, on the map.
void ReachMap(Driver& driver) {
  driver.WaitScene("Title");
  driver.WaitUntil("the title page", [&] {
    if (driver.CanTap("System/SignIn/Cancel")) driver.Tap("System/SignIn/Cancel");
    driver.Frames(2);
    return driver.CanTap(START_BUTTON);
  });
  driver.Tap(START_BUTTON);
  driver.TapTextWhenReady("同意する");
  driver.WaitUntil("the map",
                   [&] { return driver.IsActive("Stages/Stage0") && !driver.IsActive("Overlay/TOS"); });
}

// From the title scene to the first quest's battle, past any story.
void EnterBattle(Driver& driver) {
  driver.WaitUntil("the first quest", [&] {
    if (driver.CanTap(FIRST_QUEST)) return true;
    if (driver.CanTap("Stages/Stage0")) driver.Tap("Stages/Stage0");
    driver.Frames(5);
    return false;
  });
  driver.ScrollIntoView(FIRST_QUEST);
  driver.TapWhenReady(FIRST_QUEST);
  driver.TapWhenReady(BATTLE_BUTTON);
  driver.WaitUntil("the battle", [&] {
    if (driver.SceneName() == "Story" && driver.CanTap("Canvas/Skip")) driver.Tap("Canvas/Skip");
    driver.Frames();
    return driver.SceneName() == "Card";
  });
  driver.WaitScene("Card");
}

// Plays whichever card the coins allow, and then presses on through the result back to the title scene.
void Fight(Driver& driver) {
  driver.WaitGone("StartText");
  driver.WaitUntil(
      "the battle's end",
      [&] {
        for (const Ref<CardButton>& card : CardManager::instance()->hands) {
          if (card && driver.CanTap(card->object().path())) {
            driver.Tap(card->object());
            break;
          }
        }
        driver.Seconds(0.3);
        return GameManager::instance()->hasFinish;
      },
      600);
  driver.WaitUntil("the way back to the menus", [&] {
    const std::string scene = driver.SceneName();
    if (scene == "Card" || scene == "Story") {
      if (const std::vector<std::string> buttons = driver.Buttons(); !buttons.empty())
        driver.Tap(buttons.back());
    }
    driver.Seconds(0.3);
    return scene == "Title";
  });
  driver.WaitScene("Title");
}

// The first quest, won fifty times over. The resident memory after the fifth battle and after the fiftieth,
// and how far the second is from the first.
void Battles(benchmark::State& state) {
  DrawAnywhere();
  for (auto _ : state) {
    const BenchFolder folder;
    Driver driver(
        Game::Options{.platform = {.dataFolder = folder.path, .fixedTime = 1'736'910'000}, .seed = 1},
        Driver::Display::Window);
    ReachMap(driver);
    double after_five = 0;
    for (int battle = 1; battle <= state.range(0); ++battle) {
      EnterBattle(driver);
      Fight(driver);
      if (battle == 5) after_five = ResidentMegabytes();
    }
    const double at_end = ResidentMegabytes();
    state.counters["MB_after_5"] = after_five;
    state.counters[fmt::format("MB_after_{}", state.range(0))] = at_end;
    state.counters["growth_percent"] = (at_end - after_five) / after_five * 100;
    if (!driver.Close().empty()) state.SkipWithError("the game had faults");
  }
}
BENCHMARK(Battles)->Arg(50)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Half a minute on the stage map, where a player who has stopped to think rests, at the real frame rate and
// drawn, once the map has settled: a new player's, where the tutorial's arrow bobs, and after the first win,
// when nothing moves. What counts is the whole process, the graphics driver's threads too.
void MenuAtRest(benchmark::State& state) {
  DrawAnywhere();
  constexpr double SETTLING = 5, MEASURED = 30;
  for (auto _ : state) {
    const BenchFolder folder;
    Driver driver(Game::Options{.platform = {.dataFolder = folder.path}}, Driver::Display::Window);
    ReachMap(driver);
    if (state.range(0) > 0) {
      EnterBattle(driver);
      Fight(driver);
    }
    FramePacer pacer;
    const auto rest = [&](double seconds) {
      for (int frame = 0; frame < seconds * Driver::FRAME_RATE; ++frame) {
        driver.Frames();
        pacer.SleepUntilDue(Driver::FRAME_RATE);
      }
    };
    rest(SETTLING);
    const double cpu_from = CpuSeconds();
    const auto wall_from = std::chrono::steady_clock::now();
    rest(MEASURED);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wall_from;
    state.counters["core_percent"] = (CpuSeconds() - cpu_from) / wall.count() * 100;
    if (!driver.Close().empty()) state.SkipWithError("the game had faults");
  }
}
BENCHMARK(MenuAtRest)->ArgName("won")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
