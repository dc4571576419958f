#pragma once

#include <fmt/core.h>

#include "app/base/game_config.h"
#include "content/build.h"
#include "data/assets/asset_bundle_name_helper.h"

namespace content {

// The result of a build as the checks see it: what the game would receive, with every row still knowing the
// line it came from. It is a plain value, so a test can damage a copy.
struct CheckedContent {
  using Rows = std::vector<SourceRow>;

  std::filesystem::path source;
  std::map<std::string, Rows> tables;
  std::map<std::string, SourceRow> texts;
  std::map<std::string, Output::Files> bundles;
  Output::Files packaged;

  // These are empty for a name that nothing was made for.
  const Rows& Table(const std::string& name) const;
  const Output::Files& Bundle(const std::string& name) const;
  Rows Where(const std::string& table, const std::string& column, long long value) const;

  Place File(const std::string& path) const { return {source / path}; }
  // The file of that name, with any extension and at any depth below `folder`; else the folder itself.
  Place FileIn(const std::string& folder, const std::filesystem::path& name) const;
  GameConfig Config() const;

  // Each throws a ContentError at `user` when the thing is missing.
  const SourceRow& NeedRow(const std::string& table, const std::string& column, long long value,
                           const Place& user) const;
  const std::string& NeedAsset(const AssetBundleLoaderArguments& asset, const std::string& extension,
                               const Place& user) const;
  void NeedPicture(const AssetBundleLoaderArguments& asset, const Place& user) const;
  const std::string& NeedPackaged(const std::string& path, const Place& user) const;
  const SourceRow& NeedText(const std::string& key, const Place& user) const;
};

template <class... Args>
void Demand(bool holds, const Place& place, fmt::format_string<Args...> message, Args&&... args) {
  if (!holds) throw ContentError(place, fmt::format(message, std::forward<Args>(args)...));
}

// Runs one of the game's own readers, and reports what it throws as a mistake at `place`.
auto ReadingAt(const Place& place, auto read) {
  try {
    return read();
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& error) {
    throw ContentError(place, error.what());
  }
}

}  // namespace content
