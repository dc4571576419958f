/*
 * Looks for a file named by the step and the hash of its inputs, and makes and stores the product
 * when there is none.
 */
#include "content/product_cache.h"

#include "platform/bundles/hash128.h"
#include "platform/files.h"

namespace content {

std::string ProductCache::Get(std::string_view step, const std::vector<std::string_view>& inputs,
                              const std::function<std::string()>& make) const {
  std::string hashes;
  // Hashing each input on its own keeps {"ab", "c"} apart from {"a", "bc"}.
  for (std::string_view input : inputs) hashes += Hash128::Of(input).ToString();
  const std::filesystem::path file = _folder / step / Hash128::Of(hashes).ToString();
  if (std::optional<std::string> kept = files::ReadIfExists(file)) return std::move(*kept);

  std::string product = make();
  files::WriteWhole(file, product);
  return product;
}

}  // namespace content
