/*
 * Lays out a panel from top to bottom in the middle of the screen and closes it on the first
 * choice. Show has AddSurface create the object and run Build on it, then fades it in. The buttons
 * and the back key all end in Choose, which dismisses the sheet before it runs the action.
 */
#include "platform/system/system_sheet.h"

#include "engine/animation/tween.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "platform/system/system_ui.h"

using namespace system_ui;

namespace {

constexpr float GAP = 20;
constexpr float ICON_SIZE = 56;
constexpr float BUTTON_HEIGHT = 60;
constexpr float BUTTON_WIDTH = 184;
// How far the panel's picture reaches beyond the panel, for its shadow.
constexpr float SHADOW = 32;
constexpr LabelStyle MESSAGE_STYLE{.size = 22, .color = MUTED};
constexpr Color SCRIM = colors::BLACK.WithAlpha(0.55f);
constexpr float FADE_SECONDS = 0.12f;

float MessageHeight(const std::string& message, float width) {
  // Size and weight come from the style that the label is drawn with, so that the height measured
  // here fits the text shown.
  const TextStyle style{.size = MESSAGE_STYLE.size, .bold = MESSAGE_STYLE.bold, .markup = false};
  return TextLayout::Measure(message, style, width).y + 2;
}

}  // namespace

SystemSheet& SystemSheet::Show(const Content& content) {
  SceneObject& surface =
      AddSurface(content.name, [&](SceneObject& object) { object.Add<SystemSheet>().Build(content); });
  // It begins half visible, because it takes touches from its first frame.
  auto& group = surface.Add<CanvasGroup>();
  group.alpha = 0.5f;
  tween::Fade(group, 1, FADE_SECONDS).In(TimeBase::Real).Using(Ease::OutQuad);
  return *surface.Get<SystemSheet>();
}

void SystemSheet::Build(const Content& content) {
  SceneObject& sheet = object();
  const float inner = content.width - 2 * MARGIN;
  const float message_height = MessageHeight(content.message, inner);
  // The gap belongs to the body, so a sheet without one has a single gap between message and
  // buttons.
  const float body_height = content.body ? content.bodyHeight + GAP : 0;
  // With a message 28 high and no body this is 64 + 56 + 20 + 28 + 20 + 0 + 60 = 248; a body of
  // 100 adds 120.
  const float height = 2 * MARGIN + ICON_SIZE + GAP + message_height + GAP + body_height + BUTTON_HEIGHT;
  const Vec2 corner = (SCREEN_SIZE - Vec2(content.width, height)) / 2.0f;

  // Added directly and not through AddPicture, which would turn its touchTarget off: the sheet has
  // to take the touches beside the panel too.
  sheet.Add<Image>(SCRIM);
  AddPicture(sheet, "Panel", SystemPicture("panel"),
             {corner.x - SHADOW, corner.y - SHADOW, content.width + 2 * SHADOW, height + 2 * SHADOW});

  const float left = corner.x + MARGIN;
  float top = corner.y + MARGIN;
  AddPicture(sheet, "Icon", SystemPicture(content.icon), {left, top, ICON_SIZE, ICON_SIZE});
  AddLabel(sheet, "Title", content.title, {left + ICON_SIZE + 16, top, inner - ICON_SIZE - 16, ICON_SIZE},
           {.size = 28, .bold = true});
  top += ICON_SIZE + GAP;
  AddLabel(sheet, "Message", content.message, {left, top, inner, message_height}, MESSAGE_STYLE);
  top += message_height + GAP;
  if (content.body) content.body(AddBox(sheet, "Body", {left, top, inner, content.bodyHeight}));
  AddButtons(content, {left + inner, top + body_height});

  // The cancelling choice is copied, because the key can come long after the caller's content is
  // gone. Without one the key is still captured and does nothing.
  Input::CaptureBack(*this, [this, cancel = content.cancel] {
    if (cancel) Choose(cancel->action);
  });
}

// From the top right corner of their row leftwards, the confirming one first.
void SystemSheet::AddButtons(const Content& content, Vec2 corner) {
  const auto add = [&](const Choice& choice, ButtonStyle style) {
    corner.x -= BUTTON_WIDTH;
    AddButton(object(), choice.name, choice.label, {corner.x, corner.y, BUTTON_WIDTH, BUTTON_HEIGHT}, style,
              Bind(*this, &SystemSheet::Choose, choice.action));
    // At the default width the row ends at 456 from the left margin: the confirming button spans
    // 272 to 456, the cancelling one 76 to 260. A cancelling choice alone takes the right-hand
    // place.
    corner.x -= 12;
  };
  if (content.confirm) add(*content.confirm, ButtonStyle::Filled);
  if (content.cancel) add(*content.cancel, ButtonStyle::Plain);
}

void SystemSheet::Choose(const std::function<void()>& action) {
  if (!object().activeSelf()) return;  // The back key and a touch in one frame make only one choice.
  // This makes the sheet inactive before the action runs, which is what the test above relies on.
  Dismiss(object());
  if (action) action();
}
