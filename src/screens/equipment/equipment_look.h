#pragma once

#include "data/assets/asset_bundle_sprite_loader.h"
#include "data/rows/equipment_rows.h"

// Loads a piece's icon, and leaves as many children of `stars` switched on as it has rarity.
void ShowEquipment(const MstEquipment& piece, AssetBundleSpriteLoader& icon, SceneObject& stars);
