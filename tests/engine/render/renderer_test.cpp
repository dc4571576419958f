/*
 * Draws small scenes offscreen and compares single pixels, or whole frames, with values worked out
 * by hand. Sprites go through scene objects, while closures given to a drawable fill the draw list
 * directly. Capturing gives a fresh bitmap of any size, whereas presenting goes to the window and
 * may redraw a part of it or nothing. Several tests play the two against each other, or watch how
 * many texture bytes the renderer holds between presents. World and layout coordinates have y
 * pointing up, but bitmap rows count from the top.
 */
#include "engine/render/renderer.h"

#include <zlib.h>

#include <thread>

#include "engine/render/camera.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_layout.h"
#include "support/engine_test.h"

namespace {

constexpr Pixel BLACK{0, 0, 0, 255}, WHITE{255, 255, 255, 255};
// Pixel stores blue first and red third, which is why RED has its 255 in the third place.
constexpr Pixel RED{0, 0, 255, 255}, GREEN{0, 255, 0, 255}, BLUE{255, 0, 0, 255};

class Sketch final : public Drawable {
 public:
  explicit Sketch(std::function<void(DrawList&)> draw) : _draw(std::move(draw)) {}
  void Draw(DrawList& list, const Affine&) override { _draw(list); }

 private:
  std::function<void(DrawList&)> _draw;
};

MATCHER_P(Near, want, "") {
  *result_listener << "rgb " << +arg.r << " " << +arg.g << " " << +arg.b;
  // Allows each channel to be off by 3 for blending and filtering, and leaves alpha out of the
  // comparison.
  return std::max({std::abs(arg.r - want.r), std::abs(arg.g - want.g), std::abs(arg.b - want.b)}) <= 3;
}

Sprite Solid(Pixel pixel, int side = 100) {
  return Picture::FromBitmap("solid", Bitmap({side, side}, pixel));
}

std::string BigEndian(std::uint32_t n) { return {char(n >> 24), char(n >> 16), char(n >> 8), char(n)}; }

// Text chunks may stand anywhere after the header, which ends at byte 33.
std::string Described(std::string png, std::string_view description) {
  const std::string body = std::string("tEXtveltra") + '\0' + std::string(description);
  const uLong sum = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
  // The length field counts the data without the four letters of the chunk type, while the
  // checksum covers both. A wrong value in either would make the PNG itself invalid and hide what
  // the description does.
  return png.insert(33, BigEndian(body.size() - 4) + body + BigEndian(sum));
}

class RendererTest : public EngineTest {
 protected:
  static SpriteRenderer& Show(Sprite picture, Vec2 position = {}) {
    auto& shown = AddRoot("Sprite").Add<SpriteRenderer>();
    shown.sprite = std::move(picture);
    shown.transform().set_position(position);
    return shown;
  }
  static void Draw(std::function<void(DrawList&)> draw) { AddRoot("Sketch").Add<Sketch>(std::move(draw)); }
  static Bitmap Shot(glm::ivec2 size = SCREEN_SIZE) { return Renderer::current().Capture(size); }
  // The screen is 1136 by 640, so this is the pixel at its centre, where sprites at the origin
  // appear when the camera has not moved.
  static Pixel Middle() { return Shot().at(568, 320); }
};

TEST(PictureTest, ReadsItsDescriptionAndRefusesWhatIsUnusable) {
  const std::string png = Bitmap({40, 20}, RED).ToPng();
  const Sprite picture = Picture::FromPng("panel", Described(png, "density=2 border=1 2 3 4.5"));
  // A density of 2 halves the 40 by 20 pixels to a size of 20 by 10. The border stays as written,
  // and decoding still gives the full bitmap.
  EXPECT_EQ(picture->size(), Vec2(20, 10));
  EXPECT_EQ(picture->border(), (Insets{1, 2, 3, 4.5f}));
  EXPECT_EQ(picture->Decode(), Bitmap({40, 20}, RED));

  // Width and height stand at bytes 16 and 20 of a PNG, so the replacements give a zero width, a
  // huge one, and a picture of 8000 by 8000. Each edit works on a copy, so png stays intact for
  // the next entry.
  for (const std::string& bad :
       {std::string(), std::string(64, 'x'), png.substr(0, 20), png.substr(0, png.size() - 1),
        std::string(png).replace(16, 4, BigEndian(0)), std::string(png).replace(16, 4, BigEndian(0xffffffff)),
        std::string(png).replace(16, 8, BigEndian(8000) + BigEndian(8000)), Described(png, "density=0"),
        Described(png, "border=1 2")}) {
    EXPECT_THROW(Picture::FromPng("bad", bad), std::runtime_error);
  }
}

TEST_F(RendererTest, ADamagedPictureIsReportedOnceAndOnlyWhenDrawn) {
  std::string png = Bitmap({100, 100}, RED).ToPng();
  // The flipped byte lies in the image data near the end. The header stays readable, so FromPng
  // accepts the file and the damage shows only on decoding.
  png[png.size() - 24] ^= 0x55;
  Show(Solid(GREEN));
  Show(Picture::FromPng("broken", png));
  Frames(2);
  EXPECT_THAT(Faults::all(), testing::IsEmpty());

  // The first capture decodes the broken picture, reports it and leaves the green sprite visible.
  // The second must give the same pixel without another report.
  EXPECT_EQ(Middle(), GREEN);
  EXPECT_EQ(Middle(), GREEN);
  EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(RendererTest, TheHigherOrderAndThenTheYoungerIsInFront) {
  SpriteRenderer& red = Show(Solid(RED));
  SpriteRenderer& green = Show(Solid(GREEN));
  // Among equal sorting orders the later created sprite is in front. Moving green to the front of
  // the sibling list must not change that.
  green.object().SetAsFirstSibling();
  EXPECT_EQ(Middle(), GREEN);
  red.sortingOrder = 1;
  EXPECT_EQ(Middle(), RED);
  red.object().SetActive(false);
  EXPECT_EQ(Middle(), GREEN);
  green.Destroy();
  // Destruction takes effect at the end of a frame, so one has to pass before the capture.
  Frames();
  EXPECT_EQ(Middle(), BLACK);
}

TEST_F(RendererTest, SpritesFollowPivotFlipRotationAndCamera) {
  auto& camera = AddRoot("Camera").Add<Camera>();
  camera.orthographicSize = 3.2f;  // A world unit is 100 pixels.
  camera.transform().set_position({1, 0});
  Bitmap flag({100, 100}, BLUE);
  // Only the upper left quarter is red, so a wrong flip, turn or pivot would put blue or
  // background at the probed pixel.
  for (int y = 0; y < 50; ++y) std::fill_n(&flag.at(0, y), 50, RED);
  SpriteRenderer& sprite = Show(Picture::FromBitmap("flag", flag), {2, 1});
  sprite.pivot = anchor::BOTTOM_LEFT;
  // The point is one unit right of the camera and one above it: 568 + 100 = 668 and 320 + 100 =
  // 420. In the bitmap that height is row 640 - 420 = 220.
  EXPECT_EQ(camera.WorldToScreenPoint({2, 1}), Vec2(668, 420));
  EXPECT_LT(glm::distance(camera.ViewportToWorldPoint({0.5f, 1}), Vec2(1, 3.2f)), 1e-4f);

  EXPECT_EQ(Shot().at(668 + 25, 220 - 75), RED);
  sprite.flipX = true;
  EXPECT_EQ(Shot().at(668 - 25, 220 - 75), RED);
  sprite.transform().set_rotation(90);
  // The flipped probe was 25 left of the pivot and 75 above it. A quarter turn counterclockwise
  // takes it to 75 left and 25 below.
  EXPECT_EQ(Shot().at(668 - 75, 220 + 25), RED);
}

TEST_F(RendererTest, BlendsAddsAndClipsInsideTheLetterbox) {
  Draw([](DrawList& list) {
    list.AddQuad(nullptr, {}, {Vec2(-5000), Vec2(5000)}, {0, 0, 1, 1});
    list.AddQuad(nullptr, {}, {{0, 0}, {100, 100}}, {1, 0, 0, 0.5f});
    list.AddQuad(nullptr, {}, {{100, 0}, {200, 100}}, {1, 0, 0, 0.5f}, WHOLE_PICTURE, Blend::Additive);
    // At half size the clip covers columns 150 to 199 and rows 40 to 59, the first rows below the
    // upper bar. The probes at 149 and 150, and at row 60, stand on both sides of its edges.
    list.set_clip({{300, 600}, {400, 640}});
    list.AddQuad(nullptr, {}, SCREEN_RECT, {0, 1, 0, 1});
  });
  const Bitmap shot = Shot({568, 400});  // Half size, with bars of 40 above and below.

  // Half red over blue leaves about 128 of red and 127 of blue. The additive quad next to it adds
  // its red and keeps blue at 255.
  EXPECT_THAT(shot.at(25, 335), Near(Pixel{.b = 127, .r = 128}));
  EXPECT_THAT(shot.at(75, 335), Near(Pixel{.b = 255, .r = 128}));
  EXPECT_EQ(shot.at(150, 39), BLACK);
  EXPECT_EQ(shot.at(150, 40), GREEN);
  EXPECT_EQ(shot.at(149, 40), BLUE);
  EXPECT_EQ(shot.at(150, 60), BLUE);
  EXPECT_EQ(shot.at(567, 359), BLUE);
  EXPECT_EQ(shot.at(567, 360), BLACK);
}

TEST_F(RendererTest, EdgesTakeNothingFromClearPixelsOrAtlasNeighbours) {
  AddRoot("Camera").Add<Camera>().backgroundColor = colors::WHITE;
  Bitmap dot({3, 3});
  dot.at(1, 1) = WHITE;
  // The small black sprite is hidden behind the white one but may share an atlas page with it.
  // Black in the scanned row would mean that filtering reached a neighbour, or took colour from
  // the clear pixels around the dot.
  Show(Solid(BLACK, 3));
  Show(Solid(WHITE, 3)).transform().set_scale(100);
  Show(Picture::FromPng("dot", dot.ToPng())).transform().set_scale(100);

  const Bitmap shot = Shot();
  for (int x = 400; x < 700; ++x) ASSERT_THAT(shot.at(x, 320), Near(WHITE)) << x;
}

TEST_F(RendererTest, ThinLinesDrawnSmallAreAveragedNotSkipped) {
  Bitmap stripes({300, 300}, BLACK);
  for (int y = 0; y < 300; y += 2) std::fill_n(&stripes.at(0, y), 300, WHITE);
  Draw([picture = Picture::FromBitmap("stripes", stripes)](DrawList& list) {
    list.AddQuad(picture, {}, {{0, 540}, {100, 640}}, colors::WHITE);
  });

  const Bitmap shot = Shot();
  // Three stripe rows fall on one pixel row. Sampling a single one of them would give pure black
  // or white, so mid-grey on each row shows that they were averaged.
  for (int y = 0; y < 100; ++y) ASSERT_THAT(shot.at(50, y), Near(Pixel{128, 128, 128})) << y;
}

TEST_F(RendererTest, TextIsAsSharpInALargeWindowAndFollowsItsMesh) {
  TextLayout layout;
  layout.Set("一", {.size = 100, .outlineWidth = 6, .outlineColor = {1, 0, 0, 1}}, SCREEN_RECT);
  Draw([&](DrawList& list) { layout.Draw(list, {}); });
  const auto count_down_the_middle = [](const Bitmap& shot, auto matches) {
    int count = 0;
    for (int y = 0; y < shot.size().y; ++y) count += matches(shot.at(shot.size().x / 2, y));
    return count;
  };

  const Bitmap large = Bitmap::FromPng(CaptureScreenshot(3));
  // The column crosses the outline above and below the stroke, each 6 units wide at triple scale,
  // which makes 36 red pixels. At most four blended pixels may lie on the edges; a small picture
  // scaled up would have more.
  EXPECT_NEAR(count_down_the_middle(large, [](Pixel p) { return p == RED; }), 2 * 6 * 3, 2);
  EXPECT_LE(count_down_the_middle(large, [](Pixel p) { return p != RED && p != WHITE && p != BLACK; }), 4);

  const Affine turn = Affine::From(SCREEN_SIZE * 0.5f, 90, Vec2(1)) * Affine{.origin = SCREEN_SIZE * -0.5f};
  // The sketch draws from this same layout, so moving its vertices changes the next capture. The
  // stroke now runs down the middle column and fills more than 80 of its pixels.
  for (Vertex& vertex : layout.mesh()) vertex.position = turn(vertex.position);
  EXPECT_GT(count_down_the_middle(Shot(), [](Pixel p) { return p == WHITE; }), 80);
}

TEST_F(RendererTest, AFrameEqualToTheLastIsNotDrawn) {
  Renderer& renderer = Renderer::current();
  SpriteRenderer& sprite = Show(Solid(RED));
  EXPECT_TRUE(renderer.Present());
  EXPECT_FALSE(renderer.Present());
  sprite.sprite = Solid(GREEN);
  EXPECT_TRUE(renderer.Present());
  sprite.color.a = 0.5f;
  EXPECT_TRUE(renderer.Present());
  EXPECT_FALSE(renderer.Present());
  // The scene has not changed since the last frame, so only the invalidation can make this present
  // draw.
  renderer.Invalidate();
  EXPECT_TRUE(renderer.Present());
}

TEST_F(RendererTest, AFrameRedrawsOnlyWhatMovedAndLooksAsIfDrawnWhole) {
  // Offscreen the window keeps its pixels; most windows keep nothing, and the renderer keeps a copy instead.
  for (const bool window_keeps : {true, false}) {
    SCOPED_TRACE(window_keeps ? "on a window that keeps its pixels" : "on a copy of the window");
    // The sketch from the first pass still refers to a TextLayout that is gone, so the scene must
    // be cleared before anything is drawn again. The renderer is fetched after this for the same
    // run.
    if (!window_keeps) RestartRun();
    Renderer& renderer = Renderer::current();
    if (!window_keeps) renderer.TreatWindowAsSwapped();
    AddRoot("Camera").Add<Camera>().backgroundColor = {0.2f, 0.3f, 0.4f, 1};
    Show(Solid(RED, 300), {-1, 0});
    SpriteRenderer& moving = Show(Solid(GREEN, 40));
    moving.color.a = 0.5f;
    TextLayout layout;
    layout.Set("動く", {.size = 60}, {{500, 300}, {700, 400}});
    Draw([&](DrawList& list) { layout.Draw(list, {}); });
    renderer.Present();
    for (const Vec2 step : {Vec2(0.013f, 0.4f), Vec2(0.3f, -0.27f), Vec2(-2.5f, 0.1f), Vec2(0, 0)}) {
      moving.transform().set_position(moving.transform().position() + step);
      renderer.Present();
      ASSERT_TRUE(renderer.Shown());
      // The capture draws the whole scene at the window's size and serves as the reference. Pixels
      // left behind by a partial redraw would make the two differ.
      EXPECT_EQ(*renderer.Shown(), Shot(renderer.pixelSize())) << step.x << " " << step.y;
    }
    // Much now changes: the frame is drawn straight onto the window, and a window that keeps nothing has
    // nothing to show for it afterwards.
    moving.transform().set_scale(20);
    renderer.Present();
    EXPECT_EQ(renderer.Shown().has_value(), window_keeps);
    moving.transform().set_scale(1);
    renderer.Present();
    renderer.Present();
    moving.transform().set_position(moving.transform().position() + Vec2(1, 1));
    renderer.Present();
    ASSERT_TRUE(renderer.Shown());
    EXPECT_EQ(*renderer.Shown(), Shot(renderer.pixelSize()));
  }
}

TEST(DrawListTest, TheChangedAreaCoversWhatDiffersBetweenTheSharedStartAndEnd) {
  const auto frame = [](std::vector<Rect> rects, Color background = colors::BLACK) {
    DrawList list;
    list.Begin(1, background);
    for (const Rect& rect : rects) list.AddQuad(nullptr, {}, rect, colors::WHITE);
    return list;
  };
  const Rect a{{0, 0}, {10, 10}}, b{{100, 100}, {120, 110}}, c{{50, 0}, {60, 5}}, d{{200, 0}, {210, 10}};
  struct Case {
    DrawList before, after;
    Rect changed;
  };
  // Quads equal at the start and end of both lists are left out, and the area bounds the rest.
  // Replacing b by d between a and c gives x from 100 to 210 and y from 0 to 110. Swapping a and b
  // leaves no shared start or end, so both count, and a new background changes the whole screen.
  for (const Case& test : {
           Case{frame({a, b, c}), frame({a, b, c}), {}},
           {frame({a, b, c}), frame({a, d, c}), {{100, 0}, {210, 110}}},
           {frame({a, b}), frame({a, b, c}), c},
           {frame({a, b, c}), frame({b, c}), a},
           {frame({a}), frame({a}, colors::WHITE), SCREEN_RECT},
           {frame({a, b}), frame({b, a}), {{0, 0}, {120, 110}}},
       }) {
    EXPECT_EQ(test.after.ChangedArea(test.before), test.changed)
        << test.changed.min.x << " " << test.changed.max.x;
  }
}

TEST_F(RendererTest, TexturesComeWithWarmingAndGoWithTheirPictures) {
  Renderer& renderer = Renderer::current();
  Sprite picture = Solid(RED, 700);
  Picture::Warm(picture);
  // Warming finishes in its own time and its texture appears during a present, so the loop keeps
  // presenting until there are bytes to count.
  while (renderer.textureBytes() == 0) {
    renderer.Present();
    std::this_thread::yield();
  }
  picture.reset();
  renderer.Present();
  EXPECT_EQ(renderer.textureBytes(), 0u);
}

TEST_F(RendererTest, PicturesOutOfSightMakeWayAndComeBack) {
  std::vector<Sprite> kept;
  SpriteRenderer& sprite = Show(nullptr);
  for (int i = 0; i < 6; ++i) {
    // Holding on to each picture means that only the budget can push its texture out. One takes
    // 2048 * 2048 * 4 bytes, or 16 MiB.
    sprite.sprite = kept.emplace_back(Solid(i == 0 ? RED : GREEN, 2048));
    Renderer::current().Present();
    EXPECT_LE(Renderer::current().textureBytes(), TextureCache::BUDGET_BYTES);
  }
  sprite.sprite = kept.front();
  EXPECT_EQ(Middle(), RED);
}

}  // namespace
