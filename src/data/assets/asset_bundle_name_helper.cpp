/*
 * Turns ids and names into pairs of bundle and asset name by string building alone, so a pair may
 * name something that does not exist. Most kinds share one fixed bundle and differ in the asset;
 * gasha images and battle backgrounds have a bundle for each picture, and story textures choose
 * among three by prefix.
 */
#include "data/assets/asset_bundle_name_helper.h"

#include <fmt/format.h>

namespace {

// Changes ASCII letters only, so digits, underscores and the bytes of other characters pass
// through.
std::string LowerCase(std::string name) {
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return name;
}

}  // namespace

AssetBundleLoaderArguments AssetBundleNameHelper::ToUnitCard(int id) {
  // Pads to at least three digits: 7 gives card_007, 1234 gives card_1234.
  return {"card", fmt::format("card_{:03}", id)};
}

AssetBundleLoaderArguments AssetBundleNameHelper::ToUnitPrefab(const std::string& prefab) {
  return {"unit_prefab", prefab};
}

AssetBundleLoaderArguments AssetBundleNameHelper::ToEnemyPrefab(const std::string& enemy) {
  return {"enemy_prefab", enemy};
}

AssetBundleLoaderArguments AssetBundleNameHelper::ToSkillIconEffect(int id) {
  return {"unit_skill", fmt::format("SkillIcon_{:03}", id)};
}

AssetBundleLoaderArguments AssetBundleNameHelper::ToSkillEffectImage(int id) {
  return {"unit_skill", fmt::format("SkillUp_{:03}", id)};
}

AssetBundleLoaderArguments AssetBundleNameHelper::ToStageHeaderSprite(const std::string& imageName) {
  return {"stage_header", imageName};
}

AssetBundleLoaderArguments AssetBundleNameHelper::ToGashaImage(const std::string& image_name) {
  // Only the bundle name is lowered: Summer01 gives bundle gasha_summer01 and asset Summer01.
  return {"gasha_" + LowerCase(image_name), image_name};
}

AssetBundleLoaderArguments AssetBundleNameHelper::ToItemImage(int id) {
  // Not padded, unlike the cards: 7 gives item_7.
  return {"item", fmt::format("item_{}", id)};
}

AssetBundleLoaderArguments AssetBundleNameHelper::ToQuestScript(const std::string& script) {
  return {"stage", script};
}

AssetBundleLoaderArguments AssetBundleNameHelper::ToEquipmentIcon(const std::string& image) {
  return {"equipments", image};
}

AssetBundleLoaderArguments AssetBundleNameHelper::ToBattleBackground(const std::string& bg) {
  return {"bg_" + LowerCase(bg), bg};
}

AssetBundleLoaderArguments AssetBundleNameHelper::ToStoryTexture(const std::string& image) {
  // The prefixes are case-sensitive: char_01 goes to story_char, but Char_01 falls through to
  // story_bg.
  if (image.starts_with("char")) return {"story_char", image};
  if (image.starts_with("tutorial")) return {"story_tutorial", image};
  return {"story_bg", image};
}

AssetBundleLoaderArguments AssetBundleNameHelper::ToQuestPanel(const std::string& image) {
  return {"quest_panel", image};
}

AssetBundleLoaderArguments AssetBundleNameHelper::ToEventPanel(const std::string& image) {
  return {"event_panel", image};
}

AssetBundleLoaderArguments AssetBundleNameHelper::ToDateBonusBanner(int val) {
  return {"date_bonus_banner", fmt::format("banner_{}", val)};
}
