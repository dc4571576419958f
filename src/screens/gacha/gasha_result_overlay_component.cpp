/*
 * Fills in the result of a ten-draw and shares it. Show pairs the card views below the overlay
 * with the drawn units by position and keeps the close action for later, while DoTweet signs in
 * first if need be and then composes the post.
 */
#include "screens/gacha/gasha_result_overlay_component.h"

#include "screens/cards/unit_card_view.h"
#include "services/social_share_controller.h"

void GashaCardView::UpdateView(const MstUnit& unit) {
  object().Get<UnitCardView>()->UpdateView(unit);
  // Index 0 stands for rarity 3, so a rarity of 5 lights particles[2] and a rarity of 2 lights
  // none.
  for (int i = 0; i < std::ssize(particles); ++i)
    particles[i]->SetActive(unit.rarity == FIRST_SHINING_RARITY + i);
}

void GashaResultOverlayComponent::Show(const std::any& data) {
  BaseOverlayComponent::Show(data);
  const auto& arg = std::any_cast<const Arguments&>(data);
  onFinish = arg.onFinish;
  const std::vector<Ref<GashaCardView>> cards = object().GetAllInChildren<GashaCardView>();
  // Fewer units than card views make at() throw.
  for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->UpdateView(arg.units.at(i));
  twitter->object().SetActive(SocialShareController::instance()->twitter()->IsAvailable());
}

Routine GashaResultOverlayComponent::DoTweet() {
  const auto channel = SocialShareController::instance()->twitter();
  if (!channel->IsLogin()) {
    const auto login = channel->Login();
    co_await Until([&] { return login->isDone; });
    // A sign-in that ends with a code other than 0 drops the post without a message.
    if (login->code != 0) co_return;
  }
  channel->ComposeWithScreenShot("スカウトで傭兵を獲得!!");
}
