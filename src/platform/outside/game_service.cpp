/*
 * Keeps one player's sign-in, scores and achievements, and changes them through a queue. Methods
 * that change something wrap the change in a function and Submit it; ServeRequests later applies
 * all that are waiting to a copy of the account, saves that copy once and calls the completions. A
 * change refuses by throwing, and the text of the exception becomes the error its completion gets.
 * BestScores and Progress read the saved account, so they do not see a report that is still
 * waiting.
 */
#include "platform/outside/game_service.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/core/faults.h"
#include "engine/core/run.h"
#include "platform/device.h"
#include "platform/device_clock.h"
#include "platform/outside/leaderboard.h"
#include "platform/service_record.h"
#include "platform/system/system_sheet.h"

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameService::Score, value, time)

namespace {

using Completion = GameService::Completion;

constexpr std::string_view RECORD = "game_service";

// What the service knows of the player.
struct Account {
  bool signed_in = false;
  std::map<std::string, std::vector<GameService::Score>> scores;
  std::map<std::string, double> achievements;
};

// A field that the record lacks takes its default, whereas a Score can be read only with both of
// its fields.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account, signed_in, scores, achievements)

// A change to the account, which refuses by throwing.
struct Request {
  std::function<void(Account&)> apply;
  Completion completion;
  std::string error{};
};

struct State {
  GameService::Conditions conditions;
  Account account = service_record::Read<Account>(RECORD);
  std::vector<Request> requests;
  // Everyone who waits for the one sign-in sheet.
  std::vector<Completion> signingIn;
};

const RunLocal<State> state;

// The record is written before the account in memory is replaced, so a write that throws leaves
// that account as it was. Comparing as JSON spares the write when nothing has changed, for example
// after a score too low for a full list.
void Save(Account account) {
  if (nlohmann::json(account) == nlohmann::json(state->account)) return;
  service_record::Write(RECORD, account);
  state->account = std::move(account);
}

template <class Action>
std::string ErrorOf(Action action) {
  try {
    action();
    return {};
  } catch (const std::exception& error) {
    return error.what();
  }
}

// A won battle makes dozens of reports: all those of a frame share one write.
Routine ServeRequests() {
  // Taking the whole list leaves an empty one behind, so a request made by a completion below
  // starts a routine of its own.
  std::vector<Request> requests = std::exchange(state->requests, {});
  Account account = state->account;
  // The changes run in order on the same copy, so a score queued right after a successful sign-in
  // is accepted. One that throws does not stop those after it.
  for (Request& request : requests) request.error = ErrorOf([&] { request.apply(account); });
  const std::string not_saved = ErrorOf([&] { Save(std::move(account)); });
  // If saving failed, no change was kept, so every completion gets that error in place of its own
  // result. The guard keeps one that throws from silencing the rest.
  for (const Request& request : requests) {
    if (!request.completion) continue;
    Faults::Guard("the game service",
                  [&] { request.completion(not_saved.empty() ? request.error : not_saved); });
  }
  co_return;
}

void Submit(std::function<void(Account&)> apply, Completion completion) {
  // Only the first request of a batch starts the routine, so this test has to come before the
  // push. The routine takes the list when it runs, which is after this call.
  if (state->requests.empty()) RunDetached(ServeRequests());
  state->requests.push_back({std::move(apply), std::move(completion)});
}

// Sends an error that is already known through the queue, so that the completion still runs
// outside the caller's call.
void Refuse(std::string reason, Completion completion) {
  Submit([reason](Account&) { throw std::runtime_error(reason); }, std::move(completion));
}

void RequireService() {
  if (!state->conditions.available) throw std::runtime_error("ゲームサービスを利用できません。");
  if (!state->conditions.outage.empty()) throw std::runtime_error(state->conditions.outage);
}

void RequirePlayer(const Account& account) {
  RequireService();
  if (!account.signed_in) throw std::runtime_error("サインインしていません。");
}

Leaderboard Registered(const std::string& id) {
  const std::optional<Leaderboard> board = Leaderboard::Find(id);
  if (!board) throw std::runtime_error("ランキング " + id + " は登録されていません。");
  return *board;
}

// Needs the list sorted, best first, and keeps it so. The score goes in before the first one that
// is not better: where higher is better, 80 lands before the 70 in 90, 70, 50, while a second 70
// changes nothing and leaves the old time. On a full list, a score worse than all goes in last and
// is dropped again.
void Enter(std::vector<GameService::Score>& best, const Leaderboard& board, std::int64_t score) {
  const auto place =
      std::ranges::find_if(best, [&](const auto& old) { return !board.IsBetter(old.value, score); });
  if (place != best.end() && place->value == score) return;
  best.insert(place, {.value = score, .time = DeviceClock::unixSeconds()});
  if (std::ssize(best) > Leaderboard::PLACES) best.pop_back();
}

void FinishSignIn(bool accepted) {
  const auto apply = [accepted](Account& account) {
    if (!accepted) throw std::runtime_error("サインインがキャンセルされました。");
    // Asked when the request is served, since the service may have become unavailable while the
    // sheet was open.
    RequireService();
    account.signed_in = true;
  };
  // The list of waiters is emptied here, so the next SignIn can open a sheet again.
  for (Completion& completion : std::exchange(state->signingIn, {})) Submit(apply, std::move(completion));
}

}  // namespace

GameService::Conditions& GameService::conditions() { return state->conditions; }

bool GameService::isSignedIn() { return isAvailable() && state->account.signed_in; }

void GameService::SignIn(Completion completion) {
  state->signingIn.push_back(std::move(completion));
  // No sheet is needed in either case: the queued request fails with the reason, or finds the
  // player signed in already.
  if (!isAvailable() || isSignedIn()) return FinishSignIn(true);
  if (state->signingIn.size() > 1) return;
  SystemSheet::Show({.name = "SignIn",
                     .icon = "account",
                     .title = "ゲームサービスにサインイン",
                     .message = std::string(Device::PRODUCT_NAME) +
                                "のランキングと実績を記録します。\n記録はこの端末の中だけに保存されます。",
                     .width = 600,
                     .cancel = {{"Cancel", "あとで", [] { FinishSignIn(false); }}},
                     .confirm = {{"OK", "サインイン", [] { FinishSignIn(true); }}}});
}

void GameService::SignOut() {
  Submit([](Account& account) { account.signed_in = false; }, {});
}

void GameService::ReportScore(std::string leaderboard, std::int64_t score, Completion completion) {
  const auto apply = [id = std::move(leaderboard), score](Account& account) {
    RequirePlayer(account);
    // Looked up before scores[id], which would otherwise create an entry for an id that is not
    // registered.
    const Leaderboard board = Registered(id);
    Enter(account.scores[id], board, score);
  };
  Submit(apply, std::move(completion));
}

void GameService::ReportProgress(std::string achievement, double progress, Completion completion) {
  const auto apply = [id = std::move(achievement), progress](Account& account) {
    RequirePlayer(account);
    double& kept = account.achievements[id];
    // A new achievement starts at 0, and a report of 40 after one of 60 leaves 60.
    kept = std::max(kept, progress);
  };
  Submit(apply, std::move(completion));
}

void GameService::ShowLeaderboard(const std::string& leaderboard, Completion completion) {
  const std::string error = ErrorOf([&] {
    RequirePlayer(state->account);
    // The completion is copied into the closing handler because Refuse still needs it below if
    // anything here throws.
    Registered(leaderboard).Show(BestScores(leaderboard), [completion] {
      if (completion) completion({});
    });
  });
  if (!error.empty()) Refuse(error, std::move(completion));
}

std::vector<GameService::Score> GameService::BestScores(const std::string& leaderboard) {
  const auto found = state->account.scores.find(leaderboard);
  return found != state->account.scores.end() ? found->second : std::vector<Score>();
}

std::optional<double> GameService::Progress(const std::string& achievement) {
  const auto found = state->account.achievements.find(achievement);
  if (found == state->account.achievements.end()) return std::nullopt;
  return found->second;
}
