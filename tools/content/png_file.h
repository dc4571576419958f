#pragma once

#include <string>

#include "engine/render/bitmap.h"

namespace content {

// A PNG file as the game ships it: well compressed, without alpha when it is opaque, and with `metadata` in
// its "veltra" text chunk.
std::string EncodePng(const Bitmap& bitmap, const std::string& metadata);

}  // namespace content
