#pragma once

#include <filesystem>
#include <map>
#include <string>

// Makes `folder` a content folder of links to the built content, in which one bundle holds these entries in
// place of its own. Returns the folder.
std::filesystem::path ContentWithBundle(const std::filesystem::path& folder, const std::string& bundle,
                                        const std::map<std::string, std::string>& entries);
