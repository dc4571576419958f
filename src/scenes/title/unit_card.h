#pragma once

#include <string>

#include "scenes/theme/spot.h"
#include "screens/cards/toggle_unit_card_info.h"
#include "screens/cards/unit_card_view.h"

// The pieces of a unit's card in the menus. A page builds the face and adds the parts that it needs.
namespace unit_card {

inline constexpr Vec2 SIZE{120, 156};
// How far the level or the count hangs below the face. A list leaves this much room under each card.
inline constexpr float FOOT = 32;

// Makes a card of the object itself, `scale` times the usual size: its art and its cost.
UnitCardView& AddFace(SceneObject& object, float scale = 1);
// Both write on a pill under the face, so a card has one or the other.
void AddLevel(UnitCardView& card);
void AddCount(UnitCardView& card);
// Makes the card pressable. It has no sound yet.
ExtButton& AddButton(UnitCardView& card);
// A strip across the lower part of the face, beside the class sign, hidden at first.
ToggleUnitCardInfo& AddCaption(UnitCardView& card);

// "InfoButton", which switches those captions.
ToggleUnitCardInfoButton& CaptionButton(SceneObject& parent, const theme::Spot& spot);

}  // namespace unit_card
