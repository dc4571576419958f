/*
 * Grants one card and shows it in an overlay. CreateGetCardDataAndSave writes the card to the
 * collection and returns the data for display, ShowCard fills the widgets from it, and Close runs
 * the follow-up that the caller attached. Granting and showing are separate steps, so the card is
 * saved before the overlay appears.
 */
#include "screens/gacha/get_card_ui_component.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "app/base/localize_id_converter.h"
#include "app/base/localize_services.h"
#include "app/base/sound_manager.h"
#include "data/data_services2.h"
#include "platform/outside/share_sheet.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/wallet_trade.h"
#include "ui/ui_manager.h"

namespace {

constexpr int MOST_COPIES = 99;

void AddCopies(TblUserUnit row, int copies) {
  // Adds no more than the room left below the limit. With 95 owned and 10 given, 4 are added and
  // the count is 99. A count already above the limit, say 120, leaves a room of 0 and stays as it
  // is instead of shrinking.
  row.num += std::min(copies, std::max(MOST_COPIES - row.num, 0));
  row.is_new = false;
  UserDB().Update(row);
  PlayerCardDataModel::CacheUnitData(true);
}

std::string Digits(int value) { return std::to_string(value); }
// Seven significant digits without trailing zeros, so 12.50 reads 12.5 and 30.0 reads 30.
std::string Digits(float value) { return fmt::format("{:.7g}", value); }

template <class Number>
std::string Growth(Number before, Number after) {
  // Equal values give the bare number. A rise from 120 to 150 gives 150(30↑) in the highlight
  // color.
  if (after == before) return Digits(after);
  return fmt::format("<color=#7CF781>{}({}↑)</color>", Digits(after), Digits(after - before));
}

void ShareOn(SocialNetwork network) {
  if (ShareSheet::IsAvailable(network))
    ShareSheet::ComposeWithScreenshot(network, "レアユニットをゲット！#ヴェルトラ");
}

}  // namespace

GetCardUIComponent::GetCardData GetCardUIComponent::GetCardData::CreateGetCardDataAndSave(
    const GashaUtility::GetCardData& card, std::string title, OnBack onBack, bool isVideo) {
  const MstUnit& unit = card.unit.value();
  bool isNew = false;
  // A grant, like every other, lands whole or not at all, though the wallet pays nothing for it.
  TradeWithWallet(
      [&] {
        // No cached row for the unit means that the card is new. The answer is kept outside the
        // lambda because the overlay's texts depend on it.
        const TblUserUnit* owned = PlayerCardDataModel::GetCachedTblUserUnit(unit.unit_id);
        isNew = owned == nullptr;
        if (isNew) {
          PlayerCardDataModel::InsertOrUpdateTblUserUnit(unit, card.num);
        } else {
          // AddCopies takes the row by value, so the count changes on a copy and reaches the cache
          // through the database.
          AddCopies(*owned, card.num);
        }
      },
      [](UserData&) {});
  const MstUnitLevelParameter numbers = PlayerCardDataModel::LoadMstUnitLevelParameter(unit.unit_id).value();
  return {unit, numbers, numbers, std::move(title), isNew, std::move(onBack), isVideo};
}

void GetCardUIComponent::ShowCard(GetCardData shown) {
  data = std::move(shown);
  SoundManager::instance()->PlaySEByRandomChannel(SEData::CardGet);
  title->text = data.title;
  dialogTitle->text = data.isNew ? "カード獲得！！" : "カード獲得！レベルアップ！";
  newImage->object().SetActive(data.isNew);

  unitNameText->text =
      LocalizeServices::instance()->GetText(LocalizeIdConverter::ToUnitName(data.unit.unit_id));
  level->text = fmt::format("Lv{}", data.after.level);
  card->UpdateView(data.unit);
  stars->UpdateView(data.unit.rarity);
  lifeValueText->text = Growth(data.before.life, data.after.life);
  // Physical and magic attack are summed on both sides, so the gain shown covers the two together.
  attackValueText->text =
      Growth(data.before.attack + data.before.magic_attack, data.after.attack + data.after.magic_attack);

  // A share button needs both a video reward and a network that is available on the device.
  twitterShare->object().SetActive(data.isVideo && ShareSheet::IsAvailable(SocialNetwork::Twitter));
  facebookShare->object().SetActive(data.isVideo && ShareSheet::IsAvailable(SocialNetwork::Facebook));
}

void GetCardUIComponent::Close() {
  UIManager::instance()->HideOverlay(object());
  // The callback is moved out before it runs, so a second Close finds none, and a ShowCard from
  // within the callback can replace the data without destroying the function being run.
  const GetCardData::OnBack onBack = std::exchange(data.onBack, nullptr);
  if (!onBack) return;
  // There are two stages: onBack is called first and may return an action, which then runs.
  if (const std::function<void()> next = onBack()) next();
}

void GetCardUIComponent::OnClickTwitterShare() { ShareOn(SocialNetwork::Twitter); }

void GetCardUIComponent::OnClickFacebookShare() { ShareOn(SocialNetwork::Facebook); }
