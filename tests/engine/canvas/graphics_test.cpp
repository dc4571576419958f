/*
 * Looks at the vertices that images and texts produce and at the list of shapes a whole canvas
 * draws. MeshOf fills a mesh for a single graphic and Bounds reduces it to a rectangle, in
 * position or texture space, which a test can compare exactly. Where order, opacity or clipping
 * matter, the tests read the finished draw list instead.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_test.h"
#include "engine/canvas/clip_rect.h"
#include "engine/canvas/text.h"

namespace {

class GraphicsTest : public CanvasTest {
 protected:
  static std::vector<Vertex> MeshOf(const Graphic& graphic) {
    std::vector<Vertex> mesh;
    graphic.FillMesh(mesh);
    return mesh;
  }

  static Rect Bounds(std::span<const Vertex> mesh, Vec2 Vertex::*part = &Vertex::position) {
    // The start is inside out, so the first vertex sets both corners. Rounding to hundredths takes
    // away float noise, for instance from the radial fill.
    Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
    for (const Vertex& vertex : mesh)
      bounds = {glm::min(bounds.min, vertex.*part), glm::max(bounds.max, vertex.*part)};
    return {glm::round(bounds.min * 100.0f) / 100.0f, glm::round(bounds.max * 100.0f) / 100.0f};
  }

  SceneObject& box = AddBox(root, "Box", {{0, 0}, {200, 100}});
  Image& image = *box.Get<Image>();
};

class Raiser final : public Component, public IMeshModifier {
 public:
  int calls = 0;

  void ModifyMesh(std::vector<Vertex>& mesh) override {
    ++calls;
    for (Vertex& vertex : mesh) vertex.position.y += 10;
  }
};

TEST_F(GraphicsTest, AFillShowsPartOfThePictureWithoutSqueezingIt) {
  struct Case {
    Image::Fill fill;
    bool reversed;
    Rect part;
  };
  image.fillAmount = 0.25f;
  for (const Case c : {Case{Image::Fill::Horizontal, false, {{0, 0}, {0.25f, 1}}},
                       {Image::Fill::Vertical, true, {{0, 0.75f}, {1, 1}}},
                       {Image::Fill::Radial, false, {{0.5f, 0.5f}, {1, 1}}},
                       {Image::Fill::Radial, true, {{0, 0.5f}, {0.5f, 1}}}}) {
    image.fill = c.fill;
    image.fillReversed = c.reversed;
    EXPECT_EQ(Bounds(MeshOf(image), &Vertex::uv), c.part);
    // The same part must be cut from position and texture: a quarter from the left covers x 0 to
    // 50 of 200 and u 0 to 0.25. If the two differed, the picture would be squeezed.
    EXPECT_EQ(Bounds(MeshOf(image)), (Rect{c.part.min * Vec2(200, 100), c.part.max * Vec2(200, 100)}));
  }
  image.fillAmount = 0;
  EXPECT_TRUE(MeshOf(image).empty());
}

TEST_F(GraphicsTest, CornersKeepTheirSizeUntilTheyWouldOverlap) {
  image.sprite = Picture::FromBitmap("panel", Bitmap({80, 80}), 2, Insets::All(10));
  // The first six vertices are two triangles, the piece in the bottom left corner.
  const auto corner = [&] { return Bounds(std::span<const Vertex>(MeshOf(image)).first(6)); };
  EXPECT_EQ(corner(), (Rect{{0, 0}, {10, 10}}));
  // Two corners of 10 do not fit into a height of 10, so they shrink by half, in width as well to
  // keep their shape.
  box.transform().set_size({200, 10});
  EXPECT_EQ(corner(), (Rect{{0, 0}, {5, 5}}));
}

TEST_F(GraphicsTest, TheOverridePictureGivesTheShapeAndTheNativeSize) {
  image.sprite = Picture::FromBitmap("wide", Bitmap({400, 10}));
  image.overrideSprite = Picture::FromBitmap("tall", Bitmap({40, 80}), 2);
  image.preserveAspect = true;
  box.transform().set_pivot(anchor::CENTER);
  // The override is twice as high as wide, so at the full height of 100 it is 50 wide. Positions
  // count from the pivot, now in the centre.
  EXPECT_EQ(Bounds(MeshOf(image)), (Rect{{-25, -50}, {25, 50}}));
  // At two pixels per unit, 40 by 80 pixels make 20 by 40 units.
  image.SetNativeSize();
  EXPECT_EQ(box.transform().size(), Vec2(20, 40));
}

TEST_F(GraphicsTest, ANestedCanvasKeepsTheOpacityAboveItButNotTheOrderOrTheClip) {
  box.Add<CanvasGroup>().alpha = 0.5f;
  box.Add<ClipRect>();
  AddBox(box, "Nested", {{0, 0}, {10, 10}}).Add<Canvas>(1);
  AddBox(box, "Inner", {{0, 0}, {20, 20}}).Add<CanvasGroup>().alpha = 0.5f;
  AddBox(root, "Later", {{0, 0}, {30, 30}});

  const DrawList list = Drawn();
  std::vector<std::tuple<float, float, float>> drawn;  // Width, opacity, and the clip's width.
  for (const DrawList::Shape& shape : list.shapes()) {
    drawn.emplace_back(Bounds(list.VerticesOf(shape)).width(), list.VerticesOf(shape)[0].color.a,
                       shape.clip.width());
  }
  // The box's own clip binds its children but not itself. Inner multiplies both opacities to 0.25,
  // while the nested canvas keeps the 0.5 from above, drops the clip and comes last because of its
  // order 1.
  EXPECT_EQ(drawn, (decltype(drawn){{200, 0.5f, 1136}, {20, 0.25f, 200}, {30, 1, 1136}, {10, 0.5f, 1136}}));
}

TEST_F(GraphicsTest, ATextIsSetAnewOnlyWhenItChangesAndItsModifierGetsAFreshMesh) {
  Text& text = box.Add<Text>("あ い");
  const float top = text.layout().mesh().at(0).position.y;
  Raiser& raiser = box.Add<Raiser>();
  // Frames alone do not build the mesh; drawing or asking for the layout does.
  Frames(3);
  EXPECT_EQ(raiser.calls, 0);
  Drawn();
  text.color.a = 0.5f;
  box.transform().set_anchoredPosition({50, 50});
  Drawn();
  EXPECT_EQ(raiser.calls, 1);

  text.text = "あ う";
  // Three characters, the space included, have six vertices each. The height is raised by 10, not
  // 20, so the modifier did not work on its own earlier result.
  EXPECT_EQ(text.layout().mesh().size(), 18u);
  EXPECT_FLOAT_EQ(text.layout().mesh()[0].position.y, top + 10);
  raiser.set_enabled(false);
  EXPECT_FLOAT_EQ(text.layout().mesh()[0].position.y, top);
}

}  // namespace
