#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/csv.h"
#include "content/jobs.h"
#include "content/output.h"
#include "content/product_cache.h"
#include "content/svg_renderer.h"

namespace content {

// What the steps of one content build share. A step is a function that takes the build: it does quick work at
// once and leaves slow work to `jobs`, which may use `cache`, `renderer` and `output` but nothing else here.
struct Build {
  Build(const std::filesystem::path& source_folder, const std::filesystem::path& cache_folder)
      : source(source_folder), cache(cache_folder), renderer(source / "art", cache) {}

  const std::filesystem::path source;
  const ProductCache cache;
  const SvgRenderer renderer;
  Jobs jobs;
  Output output;

  // The rows of both databases, by table name.
  std::map<std::string, std::vector<SourceRow>> tables;
  // The rows of the text table, by key.
  std::map<std::string, SourceRow> texts;
};

// Runs every step in order and leaves the result in `build.output`.
void RunSteps(Build& build);

}  // namespace content
