#pragma once

#include <string>
#include <string_view>

// The readable text of an HTML page: no tags, scripts or styles, one line for each block, and the common
// character references spelled out.
std::string PageText(std::string_view html);
