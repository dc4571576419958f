/*
 * Looks up once what each channel of a graph moves and then writes poses to it. The constructor
 * sends every channel through Bind, with BindColor for colours, and Add gathers channels that meet
 * on the same number into one target. A pose is indexed by the channel's place in the graph.
 * ApplySwitches turns objects on and off and ApplyLooks writes the rest, both passing over targets
 * whose life has ended.
 */
#include "engine/animation/pose_binding.h"

#include <algorithm>
#include <stdexcept>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/render/sprite_renderer.h"

namespace {

float& ChannelOf(Color& color, Animated property) {
  switch (property) {
    case Animated::Red:
      return color.r;
    case Animated::Green:
      return color.g;
    case Animated::Blue:
      return color.b;
    default:
      return color.a;
  }
}

}  // namespace

PoseBinding::PoseBinding(const AnimatorGraph& graph, SceneObject& root) {
  for (std::size_t i = 0; i < graph.channels().size(); ++i) {
    const AnimatorGraph::Channel& channel = graph.channels()[i];
    const Ref<SceneObject> object = root.Find(channel.path);
    if (!object) throw std::runtime_error("nothing to animate at \"" + channel.path + '"');
    Bind(*object, channel, i);
  }
}

void PoseBinding::ApplySwitches(std::span<const float> pose) const {
  for (const Target& target : _switches) {
    if (!target.life.alive()) continue;
    // Switches cannot be blended, so the channel bound last decides.
    const float value = pose[target.channels.back()];
    // The as-built mark brings back the state found at binding; otherwise anything but 0 means on.
    target.object->SetActive((value == AnimatorGraph::ACTIVE_AS_BUILT ? target.rest : value) != 0);
  }
}

void PoseBinding::ApplyLooks(std::span<const float> pose) const {
  for (const Target& target : _looks) {
    if (!target.life.alive()) continue;
    // Starting from the rest value instead of the present one keeps frames from piling up.
    float value = target.rest;
    for (const std::size_t channel : target.channels) {
      // Leans on the order of the enum: up to Rotation channels are offsets, after it factors. A
      // rest x of 100 with 5 and -2 gives 103; a rest alpha of 0.5 with 0.5 gives 0.25.
      value = target.property <= Animated::Rotation ? value + pose[channel] : value * pose[channel];
    }
    Write(target, value);
  }
}

void PoseBinding::Bind(SceneObject& object, const AnimatorGraph::Channel& channel, std::size_t index) {
  const Transform& transform = object.transform();
  const auto bind = [&](Animated property, float rest) {
    Add({object.life(), &object, property, nullptr, rest}, index);
  };
  switch (channel.property) {
    case Animated::X:
      return bind(Animated::X, transform.anchoredPosition().x);
    case Animated::Y:
      return bind(Animated::Y, transform.anchoredPosition().y);
    case Animated::Rotation:
      return bind(Animated::Rotation, transform.rotation());
    case Animated::Scale:
      // An even scale is bound as both axes, so that it shares its targets with channels that move
      // one axis alone.
      bind(Animated::ScaleX, transform.scale().x);
      [[fallthrough]];
    case Animated::ScaleY:
      return bind(Animated::ScaleY, transform.scale().y);
    case Animated::ScaleX:
      return bind(Animated::ScaleX, transform.scale().x);
    case Animated::Active:
      return bind(Animated::Active, object.activeSelf());
    default:
      return BindColor(object, channel, index);
  }
}

void PoseBinding::BindColor(SceneObject& object, const AnimatorGraph::Channel& channel, std::size_t index) {
  const auto bind = [&](const Component& holder, float& value) {
    // The life is that of the component holding the colour, because the pointer leads into it.
    Add({holder.life(), &object, channel.property, &value, value}, index);
  };
  if (const auto group = object.Get<CanvasGroup>(); group && channel.property == Animated::Alpha) {
    // A group takes the alpha for everything below it; going on to the children would apply the
    // fade twice.
    return bind(*group, group->alpha);
  }
  if (const auto graphic = object.Get<Graphic>()) bind(*graphic, ChannelOf(graphic->color, channel.property));
  if (const auto sprite = object.Get<SpriteRenderer>())
    bind(*sprite, ChannelOf(sprite->color, channel.property));
  if (!channel.deep) return;
  // Each child is asked for a group first too, so the descent ends at a nested one when alpha is
  // bound.
  for (SceneObject& child : object.children()) BindColor(child, channel, index);
}

void PoseBinding::Add(Target target, std::size_t channel) {
  std::vector<Target>& targets = target.property == Animated::Active ? _switches : _looks;
  // The rest value of the first channel stays; later channels only add their index.
  auto known = std::ranges::find_if(targets, [&](const Target& other) {
    return other.life == target.life && other.property == target.property;
  });
  if (known == targets.end()) known = targets.insert(known, std::move(target));
  known->channels.push_back(channel);
}

void PoseBinding::Write(const Target& target, float value) {
  Transform& transform = target.object->transform();
  switch (target.property) {
    case Animated::X:
      // Each axis is written on its own and takes the other from the transform, so targets may
      // come in any order.
      return transform.set_anchoredPosition({value, transform.anchoredPosition().y});
    case Animated::Y:
      return transform.set_anchoredPosition({transform.anchoredPosition().x, value});
    case Animated::Rotation:
      return transform.set_rotation(value);
    case Animated::ScaleX:
      return transform.set_scale({value, transform.scale().y});
    case Animated::ScaleY:
      return transform.set_scale({transform.scale().x, value});
    default:
      *target.colorChannel = std::clamp(value, 0.0f, 1.0f);
  }
}
