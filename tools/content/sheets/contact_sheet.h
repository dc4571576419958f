#pragma once

#include <string>
#include <vector>

namespace content {

struct SheetEntry {
  std::string caption;
  std::string png;
  // Pixels of the sheet to a pixel of the picture.
  double scale = 1;
};

// A PNG file with the pictures in captioned rows `width` pixels wide, each row standing on one line.
std::string DrawContactSheet(const std::vector<SheetEntry>& entries, int width);

}  // namespace content
