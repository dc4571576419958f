/*
 * Fills the pages that announce gold, diamonds, an item or a piece of equipment, and passes the
 * tap on their button to a callback. All but the gold page receive the callback within their
 * arguments and keep a copy of both. The gold page reads a bare record, so its callback has to be
 * set separately before the tap.
 */
#include "screens/result/reward_pages.h"

#include <fmt/format.h>

#include "app/base/localize_id_converter.h"
#include "app/base/localize_services.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

namespace {

// Any type other than the two star rewards gets the title of the video reward.
const char* TitleOf(EquipmentGetUIController::GetEquipmentType type) {
  using enum EquipmentGetUIController::GetEquipmentType;
  return type == OneStar ? "★1コンプリート報酬" : type == FullStar ? "★3コンプリート報酬" : "動画広告報酬";
}

}  // namespace

void GoldGetUIController::Show(const std::any& data) {
  // Casting to a reference reads the amount without copying the whole record.
  text->text = std::to_string(std::any_cast<const ResultData&>(data).gold);
}

void GoldGetUIController::OnClickNextButton() const {
  // An empty function would throw when called, so a tap without an action does nothing.
  if (action) action();
}

void DiamondGetUIController::Show(const std::any& data) {
  args = std::any_cast<Arguments>(data);
  text->text = fmt::format("{} 個", args.data.diamond);
}

void DiamondGetUIController::OnClickNext() const {
  if (args.onClick) args.onClick();
}

void ItemGetUIController::Show(const std::any& data) {
  arg = std::any_cast<Arguments>(data);
  num->text = fmt::format("x{}", arg.data.num);
  icon->StartLoadAssetBundle(AssetBundleNameHelper::ToItemImage(arg.data.item.value().id));
}

void ItemGetUIController::OnClickNext() const {
  if (arg.onClick) arg.onClick();
}

void EquipmentGetUIController::Show(const std::any& data) {
  // Overwrites the former piece and its callback together, so a tap always belongs to the piece on
  // show.
  arg = std::any_cast<Arguments>(data);
  const MstEquipment& piece = arg.data.equipment;
  title->text = TitleOf(arg.getType);
  num->text = fmt::format("x{}", arg.data.num);
  icon->StartLoadAssetBundle(AssetBundleNameHelper::ToEquipmentIcon(piece.image));
  itemName->text = LocalizeServices::instance()->GetText(LocalizeIdConverter::ToEquipmentName(piece.id));
  // Two pieces can come in a row, and the page is not switched off between them.
  object().Get<Animator>()->SetTrigger("show");
}

void EquipmentGetUIController::OnClickNext() const {
  if (arg.onClick) arg.onClick();
}
