/*
 * Describes an asset by its bundle's name and its own, and declares the rules that build such
 * pairs from ids and names. The pair is a plain value, which the loaders take as an argument and
 * the sprite cache turns into a key.
 */
#pragma once

#include <string>

// Names one asset of one bundle.
struct AssetBundleLoaderArguments {
  std::string assetBundleName;
  std::string assetName;

  // Compares both names exactly, case included, since equal asset names in different bundles are
  // different assets.
  bool operator==(const AssetBundleLoaderArguments&) const = default;
};

// Which bundle holds the picture, template or script of a thing, and under which name.
class AssetBundleNameHelper final {
 public:
  static AssetBundleLoaderArguments ToUnitCard(int id);
  static AssetBundleLoaderArguments ToUnitPrefab(const std::string& prefab);
  static AssetBundleLoaderArguments ToEnemyPrefab(const std::string& enemy);
  // This and the next share one bundle and the same ids; only the prefix of the asset name tells
  // them apart.
  static AssetBundleLoaderArguments ToSkillIconEffect(int id);
  static AssetBundleLoaderArguments ToSkillEffectImage(int id);
  static AssetBundleLoaderArguments ToStageHeaderSprite(const std::string& imageName);
  static AssetBundleLoaderArguments ToGashaImage(const std::string& image_name);
  static AssetBundleLoaderArguments ToItemImage(int id);
  static AssetBundleLoaderArguments ToQuestScript(const std::string& script);
  static AssetBundleLoaderArguments ToEquipmentIcon(const std::string& image);
  static AssetBundleLoaderArguments ToBattleBackground(const std::string& bg);
  static AssetBundleLoaderArguments ToStoryTexture(const std::string& image);
  static AssetBundleLoaderArguments ToQuestPanel(const std::string& image);
  static AssetBundleLoaderArguments ToEventPanel(const std::string& image);
  static AssetBundleLoaderArguments ToDateBonusBanner(int val);
};
