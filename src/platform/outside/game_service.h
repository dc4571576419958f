#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The stand-in for the device's game service: sign-in, leaderboards and achievements. The player's standing
// is kept in the data folder, and the leaderboards are those of the packaged "leaderboards.json". A
// completion never runs inside the call that asked for it.
class GameService final {
 public:
  // The error is empty on success.
  using Completion = std::function<void(const std::string& error)>;

  // How the service behaves in this run.
  struct Conditions {
    bool available = true;
    // Unless it is empty, sign-ins and reports fail with this.
    std::string outage;
  };

  struct Score {
    std::int64_t value = 0;
    std::int64_t time = 0;  // Unix seconds.
  };

  static Conditions& conditions();

  static bool isAvailable() { return conditions().available; }
  static bool isSignedIn();
  // Asks the player on the sheet "System/SignIn". The answer lasts until a sign-out, also across runs.
  static void SignIn(Completion completion = {});
  static void SignOut();

  static void ReportScore(std::string leaderboard, std::int64_t score, Completion completion = {});
  // An achievement's progress never falls.
  static void ReportProgress(std::string achievement, double progress, Completion completion = {});
  // Shows the best scores of all time on "System/Leaderboard", and completes when that is closed.
  static void ShowLeaderboard(const std::string& leaderboard, Completion completion = {});

  // The few best, the best first.
  static std::vector<Score> BestScores(const std::string& leaderboard);
  static std::optional<double> Progress(const std::string& achievement);
};
