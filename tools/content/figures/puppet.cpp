/*
 * Renders the groups of an SVG into pictures and links them into a tree of bones that can be
 * written as template objects. The constructor makes sure that names are unique, that there is a
 * bone at all and that the parents lead to the root; PathOf, Height and ChildrenOf rely on that.
 * The drawing has y down, so y is flipped where template values are written.
 */
#include "content/figures/puppet.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "content/content_error.h"

namespace content {
namespace {

// Enough for the battle camera at its closest on a full-HD screen.
constexpr double DENSITY = 1.5;
// The feet stand this far above the lower edge of the drawing.
constexpr double FOOT_MARGIN = 30;
// Units are drawn ten orders apart, and the shadow takes the first.
constexpr int MOST_ORDERS = 9;

Puppet::Bone ReadBone(const Svg& figure, const SvgElement& group, const SvgRenderer& renderer) {
  const auto name = group.Attribute("id");
  if (group.name != "g" || !name) {
    throw ContentError({figure.origin(), group.line}, "a figure is made of groups, each with an id");
  }
  const std::vector<double> pivot = figure.Numbers(group, "data-pivot", 2);
  const std::string parent = group.Attribute("data-parent").value_or(std::string(Puppet::ROOT_BONE));
  const RenderOptions options{.element = *name, .density = DENSITY, .trim = true};
  return {*name, parent, pivot[0], pivot[1], renderer.Render(figure, options)};
}

}  // namespace

// Adding 0.0 turns a negative zero into a plain one: -0.00001 rounds to -0.0 and comes out as 0.0.
double Rounded(double length) { return std::round(length * 1e4) / 1e4 + 0.0; }

Puppet::Puppet(const Svg& figure, const SvgRenderer& renderer)
    : _name(figure.origin().stem()),
      _root{std::string(ROOT_BONE), "", figure.width() / 2, figure.height() - FOOT_MARGIN, {}} {
  for (const SvgElement& element : figure.root().children) {
    if (element.name == "defs" || element.name == "title" || element.name == "style") continue;
    Bone bone = ReadBone(figure, element, renderer);
    // Find knows the root too, so no group can take the name "root".
    if (Find(bone.name)) throw ContentError({figure.origin(), element.line}, bone.name + " is taken");
    _bones.push_back(std::move(bone));
  }
  if (_bones.empty()) throw ContentError({figure.origin()}, "has no bones");
  AssignOrders(figure);
}

const Puppet::Bone* Puppet::Find(std::string_view name) const {
  if (name == ROOT_BONE) return &_root;
  const auto found = std::ranges::find(_bones, name, &Bone::name);
  return found == _bones.end() ? nullptr : &*found;
}

// Names are unique and none is the root's, so a loop of parents is never entered from the root and
// the recursion ends.
void Puppet::ListDepthFirst(std::string_view parent, std::vector<const Bone*>& list) const {
  for (const Bone& bone : _bones) {
    if (bone.parent != parent) continue;
    list.push_back(&bone);
    ListDepthFirst(bone.name, list);
  }
}

// Sprites of equal order are drawn as the template lists them, parents first. A new order is spent only where
// the drawing disagrees with that.
void Puppet::AssignOrders(const Svg& figure) {
  std::vector<const Bone*> listed;
  ListDepthFirst(ROOT_BONE, listed);

  int order = 0;
  auto previous = listed.begin();
  for (Bone& bone : _bones) {
    const auto place = std::ranges::find(listed, &bone);
    if (place == listed.end()) {
      throw ContentError({figure.origin()}, "the parents of " + bone.name + " do not lead to the root");
    }
    // Going back in the list costs a new order. If arm, body and head are drawn in that sequence
    // and body carries the other two, the list is body, arm, head: arm gets order 0, body lies
    // before it and gets 1, head follows and stays at 1.
    if (place < previous) ++order;
    if (order == MOST_ORDERS) throw ContentError({figure.origin()}, "has too many interleaved bones");
    bone.order = order;
    previous = place;
  }
}

std::string Puppet::PathOf(std::string_view name) const {
  const Bone* bone = Find(name);
  if (!bone) return "";
  return bone == &_root ? bone->name : PathOf(bone->parent) + "/" + bone->name;
}

double Puppet::Height() const {
  const auto top = [](const Bone& bone) { return bone.picture.top; };
  const Bone* head = Find("head");
  // The smallest top is the highest. With the root at 270 and the head's top at 50 the height is
  // 220 * 0.01 = 2.2.
  const Bone& highest = head ? *head : *std::ranges::min_element(_bones, {}, top);
  return (_root.pivot_y - top(highest)) * WORLD_UNITS_PER_SVG_UNIT;
}

Json Puppet::ToObject(int first_order) const {
  return {{"name", _root.name}, {"children", ChildrenOf(_root, first_order)}};
}

Json Puppet::ChildrenOf(const Bone& parent, int first_order) const {
  Json children = Json::array();
  for (const Bone& bone : _bones) {
    if (bone.parent != parent.name) continue;
    const Rendering& picture = bone.picture;
    // The pivot is a fraction of the picture, from its left and lower edges. A pivot_x of 110 in a
    // picture that starts at 100 and is 40 wide gives 0.25.
    const Json sprite = {{"component", "SpriteRenderer"},
                         {"picture", PictureName(bone)},
                         {"pivot",
                          {Rounded((bone.pivot_x - picture.left) / picture.width),
                           Rounded(1 - (bone.pivot_y - picture.top) / picture.height)}},
                         {"order", first_order + bone.order}};
    // Positions count from the parent's pivot, not from the root.
    children.push_back({{"name", bone.name},
                        {"position",
                         {Rounded((bone.pivot_x - parent.pivot_x) * WORLD_UNITS_PER_SVG_UNIT),
                          Rounded((parent.pivot_y - bone.pivot_y) * WORLD_UNITS_PER_SVG_UNIT)}},
                        {"components", Json::array({sprite})},
                        {"children", ChildrenOf(bone, first_order)}});
  }
  return children;
}

}  // namespace content
