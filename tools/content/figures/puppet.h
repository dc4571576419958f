#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/figures/json_source.h"
#include "content/svg_renderer.h"

namespace content {

constexpr double WORLD_UNITS_PER_SVG_UNIT = 0.01;

// A figure cut into its moving parts. Every top-level group of the drawing is a bone: one picture that turns
// about its data-pivot and is carried by its data-parent. Bones without a parent hang on the bone "root",
// which stands between the feet.
class Puppet final {
 public:
  static constexpr std::string_view ROOT_BONE = "root";

  struct Bone {
    std::string name;
    std::string parent;
    double pivot_x = 0, pivot_y = 0;
    Rendering picture;
    int order = 0;
  };

  Puppet(const Svg& figure, const SvgRenderer& renderer);

  // Back to front.
  const std::vector<Bone>& bones() const { return _bones; }
  std::string PictureName(const Bone& bone) const { return _name + "." + bone.name; }

  // Where a bone is found below the object that holds the puppet, or nothing if the figure lacks it.
  std::string PathOf(std::string_view bone) const;

  // From the feet to the top of the head, or of the whole figure if it has no head; in world units.
  double Height() const;

  // The template object of the root bone with all the others below it. Drawing orders start at `first_order`.
  Json ToObject(int first_order) const;

 private:
  const Bone* Find(std::string_view name) const;
  void ListDepthFirst(std::string_view parent, std::vector<const Bone*>& list) const;
  void AssignOrders(const Svg& figure);
  Json ChildrenOf(const Bone& parent, int first_order) const;

  std::string _name;
  Bone _root;
  std::vector<Bone> _bones;
};

// Template lengths are written with four decimals, which is far below a pixel.
double Rounded(double length);

}  // namespace content
