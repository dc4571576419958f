#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/routines/routine.h"

// Values that the operator can change without an update, fetched as one JSON object from the address in the
// settings. A fetch changes nothing that the game reads until it is activated; a key that the document lacks
// keeps its default.
class RemoteConfig final {
 public:
  using Value = std::variant<bool, std::string>;
  using Values = std::map<std::string, Value>;

  // A fetch under way. It always ends, and a routine waits for that with `co_await`.
  class FetchTask final {
   public:
    bool isDone() const { return _outcome->done; }
    auto operator co_await() const {
      return Until([outcome = _outcome.get()] { return outcome->done; });
    }
    // Empty unless it has failed.
    const std::string& error() const { return _outcome->error; }

   private:
    friend class RemoteConfig;

    struct Outcome {
      bool done = false;
      std::string error;
    };

    std::shared_ptr<Outcome> _outcome = std::make_shared<Outcome>();
  };

  static void SetDefaults(Values defaults);

  // The last document is kept on disk. It serves in place of a request while it is younger than `expiry`, and
  // at any age when the request fails.
  static FetchTask Fetch(std::chrono::seconds expiry = std::chrono::hours(12));
  // False when there was nothing new to activate.
  static bool ActivateFetched();

  // Empty or false for a key that has no value. "true", "1", "yes" and "on" read as true.
  static std::string GetString(const std::string& key);
  static bool GetBool(const std::string& key);

 private:
  static Routine Download(FetchTask task);
};
