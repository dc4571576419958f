/*
 * Fills the parts that overlays of a single unit share, and ties them to the unit's template.
 * `Prepare` starts caching the template and `isDone` follows that load, so a subclass calls it
 * before it shows the puppet. `Hide` ends the cycle by clearing the cache.
 */
#include "screens/cards/unit_detail_overlay.h"

#include <fmt/format.h>

#include "app/base/localize_id_converter.h"
#include "app/base/localize_services.h"
#include "app/base/sound_manager.h"
#include "data/assets/unit_data_cache_store.h"
#include "ui/ui_manager.h"
#include "ui/widgets/rarity_star_view.h"

void UnitDetailOverlay::OnClickBack() {
  SoundManager::instance()->PlaySEByRandomChannel(SEData::Cancel);
  UIManager::instance()->HideOverlay(object());
}

// Clears by kind of data, not by unit, so templates cached for other units go too.
void UnitDetailOverlay::Hide() { UnitDataCacheStore::ClearCache(UnitDataType::Prefab); }

void UnitDetailOverlay::Prepare(const MstUnit& unit) {
  _preparation.Start(UnitDataCacheStore::CacheUnitData({unit}, UnitDataType::Prefab));
}

void UnitDetailOverlay::DrawProfile(const MstUnit& unit, int level) {
  const LocalizeServices& texts = *LocalizeServices::instance();
  TextAt("NameBg/Name").text = texts.GetText(LocalizeIdConverter::ToUnitName(unit.unit_id));
  TextAt("Comment/Text").text = texts.GetText(LocalizeIdConverter::ToUnitDetail(unit.unit_id));
  TextAt("Level").text = fmt::format("Lv.{}", level);
  cost->UpdateView(unit.cost);
  cardInfoFrame->Find("Rarity")->Get<RarityStarView>()->UpdateView(unit.rarity);
}

Text& UnitDetailOverlay::StatText(std::string_view row, std::string_view column) const {
  return TextAt(fmt::format("Parameter/{}/{}", row, column));
}
