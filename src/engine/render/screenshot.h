#pragma once

#include <string>

// The scenes as they are now, as the bytes of a PNG file with `scale` pixels to a screen unit. Works with a
// window and with no display at all; throws when there is no OpenGL.
std::string CaptureScreenshot(float scale = 1);
