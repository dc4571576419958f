#pragma once

// What the page "EquipmentEdit" is opened with.
struct EquipmentEditArgument {
  int deckId = 0;
};
