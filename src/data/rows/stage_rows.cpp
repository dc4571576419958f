/*
 * Looks up the displayed titles of stages and events in the text service, by a text id converted
 * from the row's id.
 */
#include "data/rows/stage_rows.h"

#include "app/base/localize_id_converter.h"
#include "app/base/localize_services.h"

std::string TblStage::titleText() const {
  return LocalizeServices::instance()->GetText(LocalizeIdConverter::ToStageTextId(stage_id));
}

std::string MstEvent::titleText() const {
  return LocalizeServices::instance()->GetText(LocalizeIdConverter::ToEventTextId(event_id));
}
