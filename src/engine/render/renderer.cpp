/*
 * Turns the draw list of a frame into SDL geometry and redraws as little of the window as it can.
 * Present fills _next, compares it with _shown and takes one of three ways: the whole frame
 * straight onto the window, the changed part onto a window that keeps its pixels, or the changed
 * part onto a kept texture that is then copied. Present and Capture both draw through Render,
 * which gathers triangles in Batches before sending them. The lists are swapped when something was
 * drawn, so _shown stays the list of the last frame shown.
 */
#include "engine/render/renderer.h"

#include <SDL.h>

#include "engine/core/ref.h"
#include "engine/core/run.h"
#include "engine/render/drawable.h"

namespace {

// A frame that changes more than this share of the screen is drawn whole.
constexpr float MOST_KEPT = 0.25f;

SdlOwned<SDL_Window> OpenHiddenWindow() {
  SdlOwned<SDL_Window> window(
      SDL_CreateWindow("", 0, 0, SCREEN_SIZE.x, SCREEN_SIZE.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
  CheckSdl(window != nullptr, "draw offscreen");
  return window;
}

struct Offscreen {
  // The order matters: video starts before the window and the window before its renderer, and they
  // end in reverse.
  SdlVideo video{SdlVideo::Output::Offscreen};
  SdlOwned<SDL_Window> window = OpenHiddenWindow();
  Renderer renderer{*window};
};

RunLocal<Ref<Renderer>> newest;
RunLocal<Offscreen> offscreen;

SdlOwned<SDL_Renderer> StartOpenGl(SDL_Window& window) {
  // SDL reads these hints while it creates the renderer, so they must be set before.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SdlOwned<SDL_Renderer> renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC));
  SDL_RendererInfo info;
  CheckSdl(renderer != nullptr && SDL_GetRendererInfo(renderer.get(), &info) == 0 &&
               (info.flags & SDL_RENDERER_ACCELERATED) != 0,
           "start OpenGL");
  return renderer;
}

// With premultiplied colour one blend mode serves both ways: what claims to cover nothing is simply added.
SDL_Color Premultiplied(Color color, Blend blend) {
  const float alpha = std::clamp(color.a, 0.0f, 1.0f);
  const auto byte = [&](float channel) {
    return Uint8(std::lround(std::clamp(channel, 0.0f, 1.0f) * alpha * 255));
  };
  // Red 1, green 0.5, blue 0 at alpha 0.5 become 128, 64, 0, 128 for normal blending, and 128, 64,
  // 0, 0 for additive.
  return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Additive ? 0 : 1)};
}

SDL_BlendMode PremultipliedBlending() {
  // The source is added in full, having been multiplied already, and the target keeps one minus
  // the source's alpha. At alpha 0 the target keeps everything, which is plain addition.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// How many of the picture's pixels fall on a screen unit, going by the less shrunk of two edges: a picture
// that is squeezed one way must not blur the other.
float PixelsOnUnit(const Picture& picture, std::span<const Vertex> triangle) {
  // An edge that spans 100 picture pixels over 50 units gives 2. The lower bound avoids dividing
  // by zero where an edge has collapsed to a point.
  const auto along = [&](const Vertex& a, const Vertex& b) {
    return glm::length((a.uv - b.uv) * Vec2(picture.pixelSize())) /
           std::max(glm::distance(a.position, b.position), 1e-3f);
  };
  return std::min(along(triangle[0], triangle[1]), along(triangle[1], triangle[2]));
}

SDL_Rect ToPixels(const Rect& rect, const Letterbox& letterbox) {
  // Window y runs downwards, so the top right corner gives the rectangle's y. Rounding the edges,
  // not the width and height, lets rectangles that share an edge meet without gap or overlap.
  const glm::ivec2 bottom_left = glm::round(letterbox.ToPixel(rect.min));
  const glm::ivec2 top_right = glm::round(letterbox.ToPixel(rect.max));
  return {bottom_left.x, top_right.y, top_right.x - bottom_left.x, bottom_left.y - top_right.y};
}

// Every pixel that the rectangle touches, and one more on each side for what rounds outwards.
SDL_Rect CoverInPixels(const Rect& rect, const Letterbox& letterbox) {
  const glm::ivec2 bottom_left = glm::floor(letterbox.ToPixel(rect.min)) + Vec2(-1, 1);
  const glm::ivec2 top_right = glm::ceil(letterbox.ToPixel(rect.max)) + Vec2(1, -1);
  return {bottom_left.x, top_right.y, top_right.x - bottom_left.x, bottom_left.y - top_right.y};
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{};
  SDL_IntersectRect(&a, &b, &both);
  return both;
}

}  // namespace

// A frame as the driver takes it. All of it is gathered before any is sent, because filling a texture that a
// waiting call uses would make the driver finish that call first.
struct Renderer::Batches {
  struct State {
    SDL_Texture* texture;
    Rect clip;
    bool blends;

    // Neighbouring shapes go out in one call only if all three members agree.
    bool operator==(const State&) const = default;
  };

  struct Batch {
    State state;
    int count = 0;
  };

  std::vector<SDL_Vertex> vertices;
  std::vector<Batch> batches;

  void Add(const DrawList::Shape& shape, std::span<const Vertex> triangles,
           const TextureCache::Region& region, const Letterbox& letterbox) {
    // A backdrop starts without blending. One vertex whose alpha is not 255 turns it on for the
    // shape, and additive vertices have alpha 0.
    State state{region.texture, shape.clip, !region.backdrop};
    for (const Vertex& vertex : triangles) {
      const Vec2 pixel = letterbox.ToPixel(vertex.position);
      // Here v counts upwards, in the texture downwards, so 0.9 becomes 0.1. The clamp keeps a
      // shape inside its own region of the texture.
      const Vec2 uv = region.uv.At(glm::clamp(Vec2(vertex.uv.x, 1 - vertex.uv.y), 0.0f, 1.0f));
      vertices.push_back({{pixel.x, pixel.y}, Premultiplied(vertex.color, shape.blend), {uv.x, uv.y}});
      state.blends |= vertices.back().color.a != 255;
    }
    // Compared with the last batch alone: joining an earlier one would draw the shape beneath
    // those that came between.
    if (batches.empty() || batches.back().state != state) batches.push_back({state});
    batches.back().count += triangles.size();
  }

  void Send(SDL_Renderer* renderer, const Letterbox& letterbox, const SDL_Rect& area) {
    const SDL_Vertex* next = vertices.data();
    for (const auto& [state, count] : batches) {
      const SDL_Rect clip = Intersection(ToPixels(state.clip, letterbox), area);
      SDL_RenderSetClipRect(renderer, &clip);
      SDL_SetTextureBlendMode(state.texture, state.blends ? PremultipliedBlending() : SDL_BLENDMODE_NONE);
      if (!SDL_RectEmpty(&clip)) SDL_RenderGeometry(renderer, state.texture, next, count, nullptr, 0);
      // Moves on even when the batch was clipped away, because the vertices of all batches lie in
      // one row.
      next += count;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    vertices.clear();
    batches.clear();
  }
};

// Making the offscreen renderer also enters it in `newest`, so later calls take the first way.
Renderer& Renderer::current() { return *newest ? **newest : offscreen->renderer; }

Renderer::Renderer(SDL_Window& window)
    : _renderer(StartOpenGl(window)),
      _textures(*_renderer),
      _batches(std::make_unique<Batches>()),
      _white(Picture::FromBitmap("white", Bitmap({1, 1}, {255, 255, 255, 255}))),
      _surface(*_renderer) {
  *newest = this;
}

// Defined here, where Batches is a complete type that unique_ptr can delete.
Renderer::~Renderer() = default;

bool Renderer::Present() {
  const glm::ivec2 size = pixelSize();
  const Letterbox letterbox(size);
  Drawable::DrawAll(_next, letterbox.pixelsPerUnit());
  // After a resize, or after Invalidate has zeroed the stored size, the old list says nothing
  // about the window, so the whole screen counts as changed.
  const Rect changed = size == _shownSize ? _next.ChangedArea(_shown) : SCREEN_RECT;
  if (!changed.empty()) {
    if (changed.width() * changed.height() > SCREEN_RECT.width() * SCREEN_RECT.height() * MOST_KEPT) {
      // This frame bypasses the kept texture, which would be out of date from here on.
      _frame.reset();
      Render(_next, letterbox, SCREEN_RECT);
      _surface.ShowWhole();
    } else if (_surface.keeps()) {
      // A whole frame clears the bars beside the screen too.
      const bool holds = _surface.holdsLastFrame();
      const SDL_Rect drawn = Render(_next, letterbox, holds ? changed : SCREEN_RECT);
      // When the window did not hold the last frame, the bars were redrawn too, so the whole
      // window is shown and not just the screen's part.
      _surface.ShowPart(holds ? drawn : SDL_Rect{0, 0, size.x, size.y});
    } else {
      const bool kept = _frame != nullptr;
      // A kept texture has the right size here: a resize counts as a change of the whole screen,
      // and the first branch drops the texture. A new one has no old pixels to build on, so it is
      // drawn whole.
      if (!kept) _frame = MakeTarget(size);
      CheckSdl(SDL_SetRenderTarget(_renderer.get(), _frame.get()) == 0, "draw the frame");
      Render(_next, letterbox, kept ? changed : SCREEN_RECT);
      SDL_SetRenderTarget(_renderer.get(), nullptr);
      // The window keeps nothing, so all of the texture is copied, however small the change.
      SDL_RenderCopy(_renderer.get(), _frame.get(), nullptr, nullptr);
      _surface.ShowWhole();
    }
    std::swap(_next, _shown);
    _shownSize = size;
  }
  _next.Begin(1);  // Lets go of its pictures.
  _textures.Tidy();
  return !changed.empty();
}

// Borrows _next and leaves _shown, _shownSize and _frame alone, so the next Present still compares
// with what the window shows.
Bitmap Renderer::Capture(glm::ivec2 size) {
  const Letterbox letterbox(size);
  Drawable::DrawAll(_next, letterbox.pixelsPerUnit());
  // SDL goes back to drawing on the window when its target is destroyed.
  const SdlOwned<SDL_Texture> target = MakeTarget(size);
  CheckSdl(SDL_SetRenderTarget(_renderer.get(), target.get()) == 0, "capture the frame");
  Render(_next, letterbox, SCREEN_RECT);
  Bitmap frame(size);
  CheckSdl(SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_BGRA32, &frame.at(0, 0),
                                size.x * sizeof(Pixel)) == 0,
           "read the frame");
  _next.Begin(1);
  _textures.Tidy();
  return frame;
}

std::optional<Bitmap> Renderer::Shown() {
  if (!_frame && !_surface.holdsLastFrame()) return std::nullopt;
  Bitmap frame(_shownSize);
  // Without a kept texture the target is null, which for SDL means the window itself, so the same
  // call reads from either.
  CheckSdl(SDL_SetRenderTarget(_renderer.get(), _frame.get()) == 0 &&
               SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_BGRA32, &frame.at(0, 0),
                                    frame.size().x * sizeof(Pixel)) == 0,
           "read the frame");
  SDL_SetRenderTarget(_renderer.get(), nullptr);
  return frame;
}

void Renderer::TreatWindowAsSwapped() {
  _surface.StopKeeping();
  // Makes the next Present draw the whole screen, not a part on top of pixels that no longer count
  // as kept.
  Invalidate();
}

glm::ivec2 Renderer::pixelSize() const {
  glm::ivec2 size(0);
  SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
  return size;
}

SdlOwned<SDL_Texture> Renderer::MakeTarget(glm::ivec2 size) {
  SdlOwned<SDL_Texture> target(
      SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
  CheckSdl(target != nullptr, "make a frame to draw on");
  // Copying must replace what is there, not blend with it. The copy is pixel for pixel, so nothing
  // needs smoothing.
  SDL_SetTextureBlendMode(target.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(target.get(), SDL_ScaleModeNearest);
  return target;
}

SDL_Rect Renderer::Render(const DrawList& list, const Letterbox& letterbox, const Rect& area) {
  _textures.BeginFrame();
  for (const DrawList::Shape& shape : list.shapes()) {
    if (shape.bounds.Intersect(area).empty()) continue;
    const Sprite& picture = shape.picture ? shape.picture : _white;
    const std::span<const Vertex> triangles = list.VerticesOf(shape);
    const auto region =
        _textures.Find(picture, PixelsOnUnit(*picture, triangles) / letterbox.pixelsPerUnit());
    if (region.texture != nullptr) _batches->Add(shape, triangles, region, letterbox);
  }

  // The bars beside the screen are drawn with the whole of it, and never change.
  const SDL_Rect screen = ToPixels(SCREEN_RECT, letterbox);
  const bool whole = area == SCREEN_RECT;
  const SDL_Rect pixels = whole ? screen : Intersection(CoverInPixels(area, letterbox), screen);
  SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 255);
  // SDL clears the whole target, bars included, while the fill below stays within the screen.
  if (whole) SDL_RenderClear(_renderer.get());
  // A whole frame has its black already; a part of one must have its old pixels covered, black or not.
  if (!whole || list.background() != colors::BLACK) {
    const SDL_Color color = Premultiplied(list.background(), Blend::Normal);
    SDL_SetRenderDrawColor(_renderer.get(), color.r, color.g, color.b, 255);
    SDL_RenderFillRect(_renderer.get(), &pixels);
  }
  // A shape that touches the area was added whole. Clipping to `pixels` keeps it from being
  // blended a second time over old pixels outside.
  _batches->Send(_renderer.get(), letterbox, pixels);
  return pixels;
}
