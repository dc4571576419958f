/*
 * Shows a card in place of an advert, lets it run down a few seconds and then reports how it
 * ended. Play either puts the card on a surface of its own or starts Fail, which does nothing but
 * report the failure. On the card, Frame lowers the remaining time and End closes it, with
 * Finished from the clock or Skipped from the button.
 */
#include "platform/outside/advert_card.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "platform/system/system_ui.h"

using namespace system_ui;

namespace {

constexpr Color BACKDROP = Color::Hex(0x10131c);
constexpr Box POSTER{120, 104, 896, 448};
constexpr float BAR_TOP = 28;
constexpr float BAR_HEIGHT = 56;

Routine Fail(AdvertCard::Callback callback) {
  callback(VideoAdResult::Failed);
  co_return;
}

}  // namespace

void AdvertCard::Play(int design, bool playable, Callback callback) {
  if (playable) {
    AddSurface("Advert", [&](SceneObject& card) { card.Add<AdvertCard>(std::move(callback)).Build(design); });
  } else {
    // Failing goes through a routine so that the answer comes later, as it does from a card, and
    // not in the middle of the caller's own call.
    RunDetached(Fail(std::move(callback)));
  }
}

void AdvertCard::Frame() {
  _secondsLeft -= Clock::deltaTime(TimeBase::Real);
  _secondsLeft > 0 ? ShowTimeLeft() : End(VideoAdResult::Finished);
}

void AdvertCard::Build(int design) {
  SceneObject& card = object();
  card.Add<Image>(BACKDROP);
  AddPicture(card, "Poster", SystemPicture(fmt::format("advert_{}", design)), POSTER);

  SceneObject& badge =
      AddPlate(card, "Badge", {POSTER.x, BAR_TOP + 8, 80, BAR_HEIGHT - 16}, Color::Hex(0xffd45a));
  AddLabel(badge, "Label", "広告", {0, 0, 80, BAR_HEIGHT - 16},
           {.size = 22, .bold = true, .align = Align::Center});
  _countdown = AddLabel(card, "Countdown", "", {POSTER.x + 96, BAR_TOP, 560, BAR_HEIGHT}, {.color = PAPER});
  AddButton(card, "Skip", "スキップ", {POSTER.x + POSTER.width - 168, BAR_TOP, 168, BAR_HEIGHT},
            ButtonStyle::Plain, Bind(*this, &AdvertCard::End, VideoAdResult::Skipped));

  const Box track{POSTER.x, POSTER.y + POSTER.height + 24, POSTER.width, 6};
  AddPicture(card, "Track", nullptr, track, colors::WHITE.WithAlpha(0.18f));
  _progress = AddPicture(card, "Progress", nullptr, track, Color::Hex(0xffd45a)).Get<Image>();

  // A stray key must not cost the player the reward.
  Input::CaptureBack(*this, [] {});
  // Fills in the empty countdown text and the bar before the first Frame.
  ShowTimeLeft();
}

void AdvertCard::ShowTimeLeft() {
  // Rounding up shows 5 for 4.2 seconds left, and 1 until the end. The bar runs the other way:
  // with 2 of 5 seconds left it stands at 1 - 2 / 5 = 0.6.
  _countdown->text = fmt::format("終了まであと{}秒", static_cast<int>(std::ceil(_secondsLeft)));
  _progress->fillAmount = 1 - _secondsLeft / SECONDS;
}

void AdvertCard::End(VideoAdResult result) {
  Dismiss(object());
  _callback(result);
}
