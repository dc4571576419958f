/*
 * Reads and writes options in PreferenceStore, with a map in front of it for the values whose
 * write threw. Set tries the store first and fills the map only on failure, while Get asks the map
 * first, so that the newest value wins over an older one still in the store.
 */
#include "app/base/option_store.h"

#include <fmt/format.h>

#include <map>
#include <string>
#include <variant>

#include "engine/core/faults.h"
#include "engine/core/run.h"
#include "platform/preference_store.h"

namespace {

using Value = std::variant<int, float, bool>;

// The options of this run that the store could not take, until it takes them.
const RunLocal<std::map<std::string, Value, std::less<>>> unstored;

template <class T>
T Get(std::string_view key, T fallback, T (*read)(std::string_view, T)) {
  // Only a value kept as the same type counts: an int kept under this key is passed over by
  // GetFloat, which goes on to the store.
  if (const auto kept = unstored->find(key); kept != unstored->end()) {
    if (const T* value = std::get_if<T>(&kept->second)) return *value;
  }
  return read(key, fallback);
}

template <class T>
void Set(std::string_view key, T value, void (*write)(std::string_view, T)) {
  try {
    write(key, value);
    // Once the store has taken the new value the kept one must go, or Get would go on answering
    // with the older.
    if (const auto kept = unstored->find(key); kept != unstored->end()) unstored->erase(kept);
  } catch (...) {
    unstored->insert_or_assign(std::string(key), value);
    Faults::ReportQuietly(fmt::format("storing the option {}, which holds for this run", key),
                          std::current_exception());
  }
}

}  // namespace

int OptionStore::GetInt(std::string_view key, int fallback) {
  return Get(key, fallback, &PreferenceStore::GetInt);
}

float OptionStore::GetFloat(std::string_view key, float fallback) {
  return Get(key, fallback, &PreferenceStore::GetFloat);
}

bool OptionStore::GetBool(std::string_view key, bool fallback) {
  return Get(key, fallback, &PreferenceStore::GetBool);
}

void OptionStore::SetInt(std::string_view key, int value) { Set(key, value, &PreferenceStore::SetInt); }

void OptionStore::SetFloat(std::string_view key, float value) { Set(key, value, &PreferenceStore::SetFloat); }

void OptionStore::SetBool(std::string_view key, bool value) { Set(key, value, &PreferenceStore::SetBool); }
