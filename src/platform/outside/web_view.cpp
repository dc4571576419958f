/*
 * Fetches a page in a detached routine and shows its text on a surface that exists only between
 * showing and hiding. Loading and showing may come in either order: both leave their results in
 * the fields, and Refresh copies those to the labels whenever the surface is up. One handle holds
 * the fetch, so a new Load or a press on Close stops the old one, while Hide alone lets it run on.
 */
#include "platform/outside/web_view.h"

#include "engine/animation/tween.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/size_to_content.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "platform/net/web_request.h"
#include "platform/outside/page_text.h"
#include "platform/system/system_ui.h"

using namespace system_ui;

namespace {

constexpr std::size_t LARGEST_PAGE = 512 * 1024;
constexpr float WINDOW_INSET = 64;
constexpr float MARGIN = 24;
constexpr float BAR_HEIGHT = 56;
constexpr float CLOSE_WIDTH = 144;
constexpr float SPINNER_SIZE = 56;

Text& AddPage(SceneObject& view, Box box) {
  SceneObject& content =
      *ScrollView::AddTo(AddBox(view, "Page", box), ScrollView::Direction::Vertical).content;
  Text& page = content.Add<Text>("", 22, INK);
  page.bold = false;
  // The text comes from outside, so it is shown as it stands and not read as markup.
  page.markup = false;
  page.lineSpacing = 1.6f;
  page.alignment = anchor::TOP_LEFT;
  content.Add<SizeToContent>();
  return page;
}

SceneObject& AddSpinner(SceneObject& view) {
  const Vec2 corner = (SCREEN_SIZE - SPINNER_SIZE) / 2.0f;
  SceneObject& spinner =
      AddPicture(view, "Spinner", SystemPicture("spinner"), {corner.x, corner.y, SPINNER_SIZE, SPINNER_SIZE});
  tween::Rotate(spinner, -360, 1).Using(Ease::Linear).In(TimeBase::Real).Loops(Tween::FOREVER);
  return spinner;
}

}  // namespace

void WebView::Load(std::string address) {
  // Stopped first, or the earlier page could arrive late and overwrite this one.
  _fetch.Stop();
  _address = address;
  _pageText.clear();
  _loading = true;
  _fetch = RunDetached(*this, Fetch(std::move(address)));
  Refresh();
}

void WebView::Show() {
  if (isShown()) return;
  // Refresh has to follow the assignment, since it does nothing while `_view` is empty.
  _view = AddSurface("WebView", [this](SceneObject& view) { Build(view); });
  Refresh();
}

void WebView::Hide() {
  if (!isShown()) return;
  TakeDown();
  didHide(*this);
}

Routine WebView::Fetch(std::string address) {
  const WebRequest request(HttpRequest{.url = std::move(address), .maxResponseBytes = LARGEST_PAGE});
  co_await request;
  const std::string error = request.error();
  _loading = false;
  _pageText = error.empty() ? PageText(request.bytes()) : "ページを表示できません。\n" + error;
  // The fields and labels are settled before the event goes out, so a handler finds the loading
  // over.
  Refresh();
  if (!error.empty()) {
    failedToLoad(*this, error);
  } else if (showsWhenLoaded) {
    Show();
  }
}

void WebView::Build(SceneObject& view) {
  const float inset = fullScreen ? 0 : WINDOW_INSET;
  const Vec2 size = SCREEN_SIZE - 2 * inset;
  view.Add<Image>(colors::BLACK.WithAlpha(0.55f));
  AddPicture(view, "Paper", nullptr, {inset, inset, size.x, size.y}, PAPER);

  // `left` serves as the top edge too. In a window it is 64 + 24 = 88, which puts the page at 88 +
  // 56 + 24 = 168; in full screen the two are 24 and 104.
  const float left = inset + MARGIN, width = size.x - 2 * MARGIN;
  const float address_width = hasCloseButton ? width - CLOSE_WIDTH - 12 : width;
  SceneObject& bar =
      AddPicture(view, "Bar", SystemPicture("pill"), {left, left, address_width, BAR_HEIGHT}, FIELD);
  _addressLabel = AddLabel(bar, "Address", "", {MARGIN, 0, address_width - 2 * MARGIN, BAR_HEIGHT},
                           {.size = 20, .color = MUTED});
  if (hasCloseButton) {
    AddButton(view, "Close", "閉じる", {left + width - CLOSE_WIDTH, left, CLOSE_WIDTH, BAR_HEIGHT},
              ButtonStyle::Filled, Bind(*this, &WebView::Close));
  }
  const float page_top = left + BAR_HEIGHT + MARGIN;
  _pageLabel =
      AddPage(view, {left + MARGIN, page_top, width - 2 * MARGIN, inset + size.y - MARGIN - page_top});
  _spinner = AddSpinner(view);
  // Going back closes the view even when it has no close button.
  Input::CaptureBack(view, Bind(*this, &WebView::Close));
}

void WebView::Refresh() {
  if (!isShown()) return;
  _addressLabel->text = _address;
  _pageLabel->text = _pageText;
  _spinner->SetActive(_loading && showsSpinner);
}

// A page that the player has closed must not come back when it has loaded.
void WebView::Close() {
  _fetch.Stop();
  _loading = false;
  Hide();
}

void WebView::TakeDown() {
  // `_view` is emptied before the surface is dismissed, so the view already counts as hidden and a
  // second call does nothing. Destroyed comes here directly and so raises no didHide.
  if (const Ref<SceneObject> view = std::exchange(_view, nullptr)) Dismiss(*view);
}
