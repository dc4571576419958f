/*
 * Gives the checks their look-ups into a finished build. Table, Bundle and Where answer an unknown
 * name with something empty, while the Need methods turn a missing thing into a ContentError at
 * the place that asked for it. Apart from Where, which copies, the row and asset look-ups return
 * references into this object, so it must outlive their results.
 */
#include "content/checks/checked_content.h"

#include <algorithm>

#include "content/disk.h"

namespace content {
namespace {

template <class Value>
const Value& OrEmpty(const std::map<std::string, Value>& values, const std::string& name) {
  // Static because a reference to it is returned; there is one for each type of value.
  static const Value EMPTY;
  const auto found = values.find(name);
  return found == values.end() ? EMPTY : found->second;
}

}  // namespace

const CheckedContent::Rows& CheckedContent::Table(const std::string& name) const {
  return OrEmpty(tables, name);
}

const Output::Files& CheckedContent::Bundle(const std::string& name) const { return OrEmpty(bundles, name); }

CheckedContent::Rows CheckedContent::Where(const std::string& table, const std::string& column,
                                           long long value) const {
  Rows rows;
  std::ranges::copy_if(Table(table), std::back_inserter(rows),
                       [&](const SourceRow& row) { return row.Integer(column) == value; });
  return rows;
}

Place CheckedContent::FileIn(const std::string& folder, const std::filesystem::path& name) const {
  // Both names lose their last extension, so hero.png finds hero.json. Folders within the name are
  // ignored, and the first match in the order of ListFiles wins.
  for (const auto& file : ListFiles(source / folder)) {
    if (file.stem() == name.stem()) return {file};
  }
  return File(folder);
}

GameConfig CheckedContent::Config() const {
  const Place file = File("packaged/game_config.json");
  // A ContentError from NeedPackaged passes through unchanged; any other exception from the parser
  // is reported at the file.
  return ReadingAt(file, [&] { return GameConfig::FromJson(NeedPackaged("game_config.json", file)); });
}

const SourceRow& CheckedContent::NeedRow(const std::string& table, const std::string& column, long long value,
                                         const Place& user) const {
  // If several rows match, the first one counts.
  for (const SourceRow& row : Table(table)) {
    if (row.Integer(column) == value) return row;
  }
  throw ContentError(user, fmt::format("{} has no {} {}", table, column, value));
}

const std::string& CheckedContent::NeedAsset(const AssetBundleLoaderArguments& asset,
                                             const std::string& extension, const Place& user) const {
  const Output::Files& entries = Bundle(asset.assetBundleName);
  const auto entry = entries.find(asset.assetName + extension);
  // Must come before the entry is used, as it may be end(). A missing bundle ends up here too,
  // since Bundle gives an empty one.
  Demand(entry != entries.end(), user, "the bundle {} has no {}", asset.assetBundleName, asset.assetName);
  return entry->second;
}

void CheckedContent::NeedPicture(const AssetBundleLoaderArguments& asset, const Place& user) const {
  NeedAsset(asset, ".png", user);
}

const std::string& CheckedContent::NeedPackaged(const std::string& path, const Place& user) const {
  Demand(packaged.contains(path), user, "nothing makes the packaged file {}", path);
  return packaged.at(path);
}

const SourceRow& CheckedContent::NeedText(const std::string& key, const Place& user) const {
  // A text whose "ja" cell is empty counts as missing. The key is tested first, so that at() is
  // not called for an absent one.
  Demand(texts.contains(key) && !texts.at(key).Text("ja").empty(), user, "there is no text {}", key);
  return texts.at(key);
}

}  // namespace content
