/*
 * Chooses the words for a failed start and lays them out on a card whose shapes are drawn in code.
 * WordsFor sorts the error into a title, a message and a detail, and Show creates the surface on
 * which Build places them. Build measures all texts before it places anything, because the card's
 * height and its centring depend on them, and then works from top to bottom, moving one running
 * position down.
 */
#include "app/base/start_failure_screen.h"

#include <algorithm>
#include <cmath>

#include "app/base/storage_failure.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/render/utf8.h"
#include "platform/platform.h"
#include "platform/system/system_ui.h"

using namespace system_ui;

namespace {

constexpr const char* UNSTARTED = "ゲームを開始できませんでした";
constexpr const char* ALREADY_RUNNING = "ゲームはすでに起動しています";
constexpr const char* CLOSE_THE_OTHER =
    "同じ保存データで、もう一つのゲームが開いています。\nそちらを閉じてから、もう一度お試しください。";

// The night of the game's own screens, behind the card.
constexpr Color BACKDROP = Color::Hex(0x0e1636);
constexpr float WIDTH = 640;
constexpr float MARGIN = 32;
constexpr float GAP = 20;
// Kept free between the card and the screen's edges.
constexpr float EDGE = 24;
constexpr float CORNER = 18;
constexpr Vec2 BUTTON{184, 60};
constexpr LabelStyle TITLE_STYLE{.size = 28, .bold = true};
constexpr LabelStyle MESSAGE_STYLE{.size = 22, .color = MUTED};
constexpr LabelStyle DETAIL_STYLE{.size = 18, .color = MUTED};
// However long the cause, its small type never shrinks beyond this, as it is cut short first.
constexpr float SMALLEST_DETAIL = 12;
// In characters, not bytes.
constexpr std::size_t LONGEST_DETAIL = 240;

// White with round corners of this radius, to be tinted. Drawn here, since the package's pictures may be
// what could not be reached.
Sprite RoundedPlate(float radius) {
  constexpr float DENSITY = 2;
  const int round = static_cast<int>(std::ceil(radius * DENSITY));
  // Two corner radii and two pixels between them, the part that can stretch. A radius of 18 gives
  // a round of 36, a side of 74 and insets of 18.
  const int side = 2 * round + 2;
  Bitmap bitmap({side, side});
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const Vec2 centre(x + 0.5f, y + 0.5f);
      // The nearest point of the inner square. For a pixel in a corner that is the centre of the
      // corner's arc, so the distance below is measured from there; a pixel inside the square has
      // distance 0 and is fully covered.
      const Vec2 core = glm::clamp(centre, Vec2(round), Vec2(side - round));
      // The added half makes the edge fade over one pixel. With a round of 36, a distance of 35.5
      // still gives 1, 36 gives 0.5 and 36.5 gives 0.
      const float coverage = std::clamp(round + 0.5f - glm::distance(centre, core), 0.0f, 1.0f);
      const auto byte = static_cast<std::uint8_t>(std::lround(coverage * 255));
      // White at this coverage with the colour already multiplied by alpha, so all four channels
      // are equal.
      bitmap.at(x, y) = {byte, byte, byte, byte};
    }
  }
  return Picture::FromBitmap("rounded plate", std::move(bitmap), DENSITY, Insets::All(round / DENSITY));
}

SceneObject& AddRounded(SceneObject& parent, std::string name, Box box, Color color, float radius) {
  SceneObject& object = AddBox(parent, std::move(name), box);
  object.Add<Image>(RoundedPlate(radius), color);
  return object;
}

// An empty text measures exactly 0, without the 2 of slack, and Build takes that as the sign to
// leave out both the label and its gap.
float Measure(const std::string& text, const LabelStyle& style, float width) {
  if (text.empty()) return 0;
  const TextStyle measured{.size = style.size, .bold = style.bold, .markup = false};
  return TextLayout::Measure(text, measured, width).y + 2;
}

// Counts and cuts decoded characters, so a cut cannot split a UTF-8 sequence, which matters for
// Japanese text. A cause of 241 characters keeps its first 240 and gains an ellipsis.
std::string CutShort(const std::string& text) {
  const std::u32string characters = utf8::Decode(text);
  if (characters.size() <= LONGEST_DETAIL) return text;
  return utf8::Encode(characters.substr(0, LONGEST_DETAIL)) + "…";
}

}  // namespace

StartFailureScreen::Words StartFailureScreen::WordsFor(const std::exception_ptr& error) {
  // Asked first, so that a storage failure gets the game's own words instead of ending below as
  // the bare text of an exception.
  if (IsStorageFailure(error)) return {STORAGE_FAILURE_TITLE, std::string(LACK_OF_STORAGE), {}};
  try {
    std::rethrow_exception(error);
  } catch (const Platform::FolderInUse&) {
    return {ALREADY_RUNNING, CLOSE_THE_OTHER, {}};
  } catch (const std::exception& other) {
    return {UNSTARTED, {}, CutShort(other.what())};
  } catch (...) {
    // What was thrown is no std::exception and has no text to quote, so the title stands alone.
    return {UNSTARTED, {}, {}};
  }
}

StartFailureScreen& StartFailureScreen::Show(const Words& words) {
  SceneObject& surface =
      AddSurface("StartFailure", [&](SceneObject& object) { object.Add<StartFailureScreen>().Build(words); });
  return *surface.Get<StartFailureScreen>();
}

void StartFailureScreen::Build(const Words& words) {
  SceneObject& screen = object();
  const float inner = WIDTH - 2 * MARGIN;
  const float title_height = Measure(words.title, TITLE_STYLE, inner);
  const float message_height = Measure(words.message, MESSAGE_STYLE, inner);
  // Everything but the detail. With a title 40 high and no message this is 64 + 40 + 20 + 60 =
  // 184.
  const float fixed =
      2 * MARGIN + title_height + GAP + (message_height > 0 ? message_height + GAP : 0) + BUTTON.y;
  // The cause takes what room is left, and shrinks into it.
  const float room = SCREEN_SIZE.y - 2 * EDGE - fixed - GAP;
  const float detail_height = std::min(Measure(words.detail, DETAIL_STYLE, inner), room);
  // The detail's gap counts only when there is a detail, just as add_label moves on only for a
  // label it adds. The two must agree for the button to end one MARGIN above the card's lower
  // edge.
  const float height = fixed + (detail_height > 0 ? detail_height + GAP : 0);
  const Vec2 corner = (SCREEN_SIZE - Vec2(WIDTH, height)) / 2.0f;

  screen.Add<Image>(BACKDROP);
  AddRounded(screen, "Card", {corner.x, corner.y, WIDTH, height}, PAPER, CORNER);
  // The labels and the button are added to the screen and not to the card, so their positions
  // include the card's corner.
  const float left = corner.x + MARGIN;
  float top = corner.y + MARGIN;
  const auto add_label = [&](std::string name, const std::string& text, float label_height,
                             const LabelStyle& style) -> Text* {
    // No label and no step down, so an empty text leaves no hole. The caller gets null and has to
    // check for it before using the label.
    if (label_height <= 0) return nullptr;
    Text& label = AddLabel(screen, std::move(name), text, {left, top, inner, label_height}, style);
    top += label_height + GAP;
    return &label;
  };
  add_label("Title", words.title, title_height, TITLE_STYLE);
  add_label("Message", words.message, message_height, MESSAGE_STYLE);
  if (Text* detail = add_label("Detail", words.detail, detail_height, DETAIL_STYLE)) {
    detail->minSize = SMALLEST_DETAIL;
  }

  // Its right edge meets that of the texts, and a radius of half its height, 30, makes its ends
  // fully round.
  SceneObject& button =
      AddRounded(screen, "Quit", {left + inner - BUTTON.x, top, BUTTON.x, BUTTON.y}, ACCENT, BUTTON.y / 2);
  button.Add<Button>().onClick.Subscribe(Application::Quit);
  AddLabel(button, "Label", "終了", {0, 0, BUTTON.x, BUTTON.y},
           {.color = colors::WHITE, .bold = true, .align = Align::Center});
  Input::CaptureBack(*this, Application::Quit);
}
