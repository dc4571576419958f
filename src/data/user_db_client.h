#pragma once

#include <string>

#include "data/db_client.h"
#include "engine/routines/routine.h"

// The user database, which holds the player's progress. It starts as a copy of the seed that ships with the
// game, and once it exists it is never replaced, whatever state it is in. While it is open the preferences
// are written through its connection, so that a change of the save commits both at once (`SaveTransaction`).
class UserDBClient final : public DBClient {
 public:
  static constexpr const char* fileName = "bbc12bbdb29e447389773d045fe2f3c5";
  // The seed's name in the package.
  static constexpr const char* user_database = "user_data.sqlite";

  UserDBClient() : DBClient(fileName) {}
  ~UserDBClient() { UserDBClient::Dispose(); }

  // Hands the preferences back to their own connection first.
  void Dispose() override;

  // Copies the seed for a new player, and opens the file. Ends with an `UnreadableFile` when it cannot.
  Routine Initialize();
  // The seed's address.
  static std::string GetStreamingAssetsDatabasePath();

 private:
  Routine CopySeed();
  void Open();
};
