/*
 * Captures through the current renderer, at SCREEN_SIZE times `scale` rounded to whole pixels.
 */
#include "engine/render/screenshot.h"

#include "engine/render/renderer.h"

std::string CaptureScreenshot(float scale) {
  return Renderer::current().Capture(glm::round(SCREEN_SIZE * scale)).ToPng();
}
