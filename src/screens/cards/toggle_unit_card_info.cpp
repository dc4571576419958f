/*
 * Writes the chosen number into a card's caption, and names each choice for the button that
 * switches them.
 */
#include "screens/cards/toggle_unit_card_info.h"

void ToggleUnitCardInfo::UpdateView(Type type, int hp, int attack, int level) {
  // For `None` the whole frame is hidden, and the old text stays in it.
  text->object().parent()->SetActive(type != Type::None);
  if (type == Type::HP) text->text = std::to_string(hp);
  if (type == Type::Attack) text->text = std::to_string(attack);
  if (type == Type::Level) text->text = "Lv" + std::to_string(level);
}

std::string ToggleUnitCardInfoButton::GetSortTypeString(ToggleUnitCardInfo::Type type) {
  using enum ToggleUnitCardInfo::Type;
  return type == HP ? "LIFE" : type == Attack ? "攻撃力" : type == Level ? "レベル" : "表示なし";
}
