/*
 * Keeps the accepted version as a single text in the preferences, under the prefix followed by
 * `PREF_KEY`, so that services with different prefixes do not share an acceptance.
 */
#include "services/tos_service.h"

#include <utility>

#include "platform/bundles/asset_bundle.h"
#include "platform/preference_store.h"

TOSService::TOSService(std::string new_version, std::string tos_text, std::string prefix)
    : newVersion(std::move(new_version)), tosText(std::move(tos_text)), _key(prefix.append(PREF_KEY)) {}

TOSService::TOSService(std::shared_ptr<AssetBundle> bundle, std::string prefix)
    : TOSService(bundle->LoadAsset<TextAsset>("version").value(), bundle->LoadAsset<TextAsset>("tos").value(),
                 std::move(prefix)) {
  // Moved only here, after the delegated constructor has read both texts from it.
  _tos = std::move(bundle);
}

// With nothing accepted this gives "__DEFAULT__", which differs from an ordinary version, so
// `CheckUpdateTOS` asks.
std::string TOSService::GetVersion() const { return PreferenceStore::GetString(_key, "__DEFAULT__"); }

void TOSService::SetVersion(std::string_view version) const { PreferenceStore::SetString(_key, version); }

void TOSService::Delete() const { PreferenceStore::DeleteKey(_key); }
