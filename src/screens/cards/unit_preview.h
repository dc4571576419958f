#pragma once

#include <memory>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

class UnitBaseController;
struct MstUnit;

// A unit's puppet on an overlay, grown to fill the room that this object's rectangle leaves it. The puppet
// stands in the world, in front of the whole menu, so it is switched off while another overlay is on top, and
// it goes when its own does.
class UnitPreview final : public Component {
 public:
  // The viewport point of its feet.
  static constexpr Vec2 FEET{0.225f, 0.4f};
  // Its parts are drawn from this order up.
  static constexpr int ORDER = 100;

  // The unit's template must be in the cache.
  void Show(const MstUnit& unit);
  // A jump for joy.
  void Cheer();
  // The side and the types of the unit on show.
  const UnitBaseController& traits() const { return *_traits; }

  void LateFrame() override;
  void Disabled() override { Remove(); }

 private:
  void FitFigure();
  void Remove();

  Ref<SceneObject> _figure;
  // Shared, because a puppet in a menu is stripped of this component.
  std::shared_ptr<const UnitBaseController> _traits;
};
