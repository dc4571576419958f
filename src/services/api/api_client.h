#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

// A client of the JSON API at the address in the settings. The game keeps all progress on the device and
// makes no such client; this is how a server would be reached.
class APIClient final {
 public:
  // Filled when the request ends.
  struct APIResult {
    std::int64_t statusCode = 0;
    bool isDone = false;
    // The exchange broke off. An answer with a bad status is not an error in this sense.
    bool isError = false;
    std::string error;
    std::string body;

    template <class Record>
    Record Convert() const {
      return Record::FromJson(body);
    }
  };

  // With an empty token, requests carry no authorisation.
  explicit APIClient(std::string token = {}) : _token(std::move(token)) {}

  // Posts the text, and once more unless the answer is 200. The request outlives the client.
  std::shared_ptr<const APIResult> Send(std::string_view path, std::string json) const;

  template <class Record>
  requires requires(Record record) { record.ToJson(); }
  std::shared_ptr<const APIResult> Send(std::string_view path, const Record& record) const {
    return Send(path, record.ToJson());
  }

 private:
  std::string _token;
};
