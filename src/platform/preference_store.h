#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace SQLite {
class Database;
}

// Small values that outlive the run, under case-sensitive keys, in an SQLite file of their own. A set has
// reached the disk when it returns, unless a transaction holds it; reads come from memory. A key that is
// absent, or holds another kind of value (whole number, real number or text), reads as the fallback. Texts
// may hold any bytes. A file that is not a sound database is set aside at the start, and every preference
// reads as its fallback.
class PreferenceStore final {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static bool GetBool(std::string_view key, bool fallback = false);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetLong(std::string_view key, std::int64_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetBool(std::string_view key, bool value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  // From here on the file is written through `connection`, which attaches it as the schema "preferences",
  // so that its transactions take the preferences along with its own files: a commit lands in all or none.
  // The connection must outlive the hand-over, which ends with `WriteOwn`.
  static void WriteThrough(SQLite::Database& connection);
  static void WriteOwn();
  // Reads every value from the file again, after a transaction that wrote some of them was rolled back.
  static void ReadAgain();

 private:
  friend class Platform;

  static void Open(const std::filesystem::path& file);
};
