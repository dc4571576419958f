/*
 * Shows a piece's icon and rarity; of five stars, rarity 3 lights children 0 to 2.
 */
#include "screens/equipment/equipment_look.h"

#include "engine/scene/scene_object.h"

void ShowEquipment(const MstEquipment& piece, AssetBundleSpriteLoader& icon, SceneObject& stars) {
  icon.StartLoadAssetBundle(AssetBundleNameHelper::ToEquipmentIcon(piece.image));
  for (int i = 0; i < stars.childCount(); ++i) stars.child(i).SetActive(i < piece.rarity);
}
