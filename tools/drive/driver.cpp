/*
 * Plays the game from outside by queuing input and running frames. The game advances only in Step,
 * which the waits, touches and drags all call. To tap something, AimAt seeks a screen point whose
 * touch would reach it, or else words the obstacle, and Touch then presses there. Points that
 * callers give or get count y from the top and are flipped to screen points, which count it from
 * the bottom. Faults of the whole run, teardown included, reach the caller through Close.
 */
#include "drive/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "drive/object_paths.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_input.h"
#include "engine/canvas/running.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/canvas/touch_blocker.h"
#include "engine/core/application.h"
#include "engine/core/faults.h"
#include "engine/input/input.h"
#include "engine/render/screenshot.h"
#include "engine/scene/scenes.h"
#include "engine/window/window.h"
#include "platform/device.h"
#include "platform/files.h"

namespace {

constexpr int FINGER = 0;
constexpr int DRAG_FRAMES = 10;
constexpr int REST_FRAMES = 4;
constexpr int MOST_DRAGS = 500;

// Goes with the run, after its scenes and before its fault sink, and so also sees the faults of the teardown.
struct FaultWitness {
  std::vector<std::string>* report = nullptr;

  ~FaultWitness() { *report = Faults::all(); }
};

const RunLocal<FaultWitness> witness;

// Between the driver's points and screen points, either way.
Vec2 Flipped(Vec2 point) { return {point.x, SCREEN_SIZE.y - point.y}; }

int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds * Driver::FRAME_RATE)); }

std::optional<std::string> ShownText(const SceneObject& object) {
  const Text* text = Running<Text>(object);
  if (text == nullptr || text->text.empty() || text->color.a * Canvas::Opacity(object) <= 0)
    return std::nullopt;
  // A text spills over its rectangle, so even one with no area shows.
  const Rect visible = Canvas::VisibleRect(object);
  const bool in_sight =
      Canvas::ScreenRect(object).empty() ? visible.width() >= 0 && visible.height() >= 0 : !visible.empty();
  // A determinant of 0 means that the object is scaled to nothing, so its text has no area on the
  // screen.
  if (!in_sight || Canvas::ToScreen(object).determinant() == 0) return std::nullopt;
  return text->PlainText();
}

std::string WhyUnreachable(const SceneObject& object) {
  const Rect visible = Canvas::VisibleRect(object);
  if (TouchBlocker::Blocks(object.scene())) return "is in a scene whose touches are blocked";
  if (visible.empty()) return "is out of sight";
  const Ref<SceneObject> hit = Canvas::HitTest(visible.center());
  return hit ? "would lose the touch to " + object_paths::Of(*hit) : "takes no touches";
}

// A screen point at which a drag that goes `travel` belongs to the view and stays on it.
Vec2 GripOn(ScrollView& view, Vec2 travel) {
  const Rect visible = Canvas::VisibleRect(*view.viewport);
  // The middle is tried first; the other places serve when something else there would take the
  // drag.
  for (const float part : {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.02f, 0.98f}) {
    // The drag is centred on the place: for a travel of 100 up and a middle at 300, it runs from
    // 250 to 350.
    const Vec2 point = visible.At(Vec2(part)) - travel / 2.0f;
    if (NearestWith<IDragHandler>(CanvasInput::TargetAt(point)).get() == &view.object()) return point;
  }
  throw DriverError(object_paths::Of(view.object()) + " " + WhyUnreachable(view.object()));
}

}  // namespace

Driver::Driver(Game::Options options, Display display) : _game(std::make_unique<Game>(std::move(options))) {
  // The witness writes here when the run ends, so _faultsAtEnd must outlive _game.
  witness->report = &_faultsAtEnd;
  if (display == Display::Window) _window = std::make_unique<Window>(std::string(Device::PRODUCT_NAME));
  Step();
}

Driver::~Driver() = default;

std::vector<std::string> Driver::Close() {
  _window.reset();
  // Destroying the game ends the run and fills _faultsAtEnd, so the list is read only afterwards.
  // A second call returns an empty list, and a later Step throws.
  _game.reset();
  return std::exchange(_faultsAtEnd, {});
}

void Driver::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    Step();
    // Returns before the next Step could throw, so quitting during these frames is no error here.
    if (Application::quitting()) return;
  }
}

void Driver::Seconds(double seconds) { Frames(FramesIn(seconds)); }

void Driver::WaitUntil(std::string_view what, const std::function<bool()>& holds, double patience) {
  // The condition is tested before the first frame and after the last: a patience of 3 frames
  // gives four tests, and one of 0 still gives one.
  for (int left = FramesIn(patience); !holds(); --left) {
    if (left <= 0)
      throw DriverError(fmt::format("waited {} s in vain for {}, in {}", patience, what, SceneName()));
    Step();
  }
}

SceneObject& Driver::Wait(std::string_view path) {
  WaitUntil(path, [&] { return IsActive(path); });
  return Find(path);
}

void Driver::WaitGone(std::string_view path) {
  WaitUntil(fmt::format("{} to go", path), [&] { return !IsActive(path); });
}

void Driver::WaitText(std::string_view text) {
  WaitUntil(fmt::format("the text \"{}\"", text), [&] { return Shows(text); });
}

void Driver::WaitScene(std::string_view name) {
  // Holds only once the change is over and the scene is alone, so a name that turns up while
  // another scene is still loaded does not count.
  WaitUntil(fmt::format("the scene {}", name),
            [&] { return !Scenes::changing() && Scenes::loaded().size() == 1 && SceneName() == name; });
}

void Driver::Tap(SceneObject& object) { Touch(AimAt(object).Require(), 0); }

void Driver::TapText(std::string_view label) { Touch(AimAtLabel(label).Require(), 0); }

void Driver::Hold(double seconds, std::string_view path) {
  // The time counts from the frame that sees the press.
  Touch(AimAt(Find(path)).Require(), 1 + FramesIn(seconds));
}

void Driver::TapWhenReady(std::string_view path) {
  TouchWhenReady(path, [&] {
    const Ref<SceneObject> object = object_paths::Find(path);
    return object ? AimAt(*object) : Aim{{}, "it is not active"};
  });
}

void Driver::TapTextWhenReady(std::string_view label) {
  TouchWhenReady(label, [&] { return AimAtLabel(label); });
}

void Driver::TapAt(Vec2 point) { Touch(Flipped(point), 0); }

void Driver::Drag(Vec2 from, Vec2 to) {
  Input::QueuePointerDown(FINGER, Flipped(from));
  Step();
  // Starts at 1, as the press was already at `from`: a drag from 0 to 100 moves to 10, 20 and so
  // on up to 100.
  for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
    Input::QueuePointerMove(FINGER, Flipped(Lerp(from, to, static_cast<float>(frame) / DRAG_FRAMES)));
    Step();
  }
  Frames(REST_FRAMES);
  Input::QueuePointerUp(FINGER, Flipped(to));
  Step();
}

void Driver::ScrollIntoView(std::string_view path) {
  const Ref<SceneObject> object = Find(path);
  const Ref<ScrollView> view = object->GetInParent<ScrollView>();
  if (!view) throw DriverError(fmt::format("{} is in no scroll view", path));
  for (int drags = 0; drags < MOST_DRAGS; ++drags) {
    const Rect rect = Canvas::ScreenRect(*object);
    // Leads from the middle of the view to that of the object. Scroll counts down as positive and
    // the screen counts up, hence the minus below.
    const Vec2 miss = rect.center() - Canvas::VisibleRect(*view->viewport).center();
    if (Canvas::VisibleRect(*object) == rect || !Scroll(*view, {miss.x, -miss.y})) break;
  }
  // Partly in sight is enough, since an object larger than the view cannot be shown whole.
  if (Canvas::VisibleRect(*object).empty())
    throw DriverError(fmt::format("{} cannot be scrolled into sight", path));
}

void Driver::ScrollUntil(std::string_view view_path, const std::function<bool()>& holds) {
  const Ref<ScrollView> view = Get<ScrollView>(view_path);
  for (int drags = 0; !holds(); ++drags) {
    // SCREEN_SIZE just asks for as far as one drag goes, as Scroll cuts it down. The search goes
    // forward alone, so what lies before the present offset is not visited.
    if (drags == MOST_DRAGS || !Scroll(*view, SCREEN_SIZE)) {
      throw DriverError(fmt::format("scrolled {} to its end in vain", view_path));
    }
  }
}

void Driver::Wheel(float notches) {
  Input::QueueWheel(notches);
  Step();
}

void Driver::Type(std::string_view text) {
  if (!Input::wantsText()) throw DriverError("no input field is being edited");
  Input::QueueText(std::string(text));
  Step();
}

void Driver::Back() {
  Input::QueueBack();
  Step();
}

void Driver::Pause() { Application::set_paused(true); }

void Driver::Resume() {
  Application::set_paused(false);
  Step();
}

bool Driver::IsActive(std::string_view path) const { return static_cast<bool>(object_paths::Find(path)); }

SceneObject& Driver::Find(std::string_view path) const {
  if (const Ref<SceneObject> found = object_paths::Find(path)) return *found;
  throw DriverError(fmt::format("no active object is at \"{}\" in {}", path, SceneName()));
}

bool Driver::CanTap(std::string_view path) const {
  const Ref<SceneObject> object = object_paths::Find(path);
  return object && AimAt(*object).point;
}

// A part is enough here: "Play" is found in "Play again", while AimAtLabel wants the whole text.
bool Driver::Shows(std::string_view text) const {
  return std::ranges::any_of(Texts(),
                             [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::string Driver::SceneName() const { return Scenes::active().name(); }

std::vector<std::string> Driver::Texts(std::string_view path) const {
  std::vector<std::string> texts;
  for (const Ref<SceneObject>& object : Subtree(path)) {
    if (auto text = ShownText(*object)) texts.push_back(std::move(*text));
  }
  return texts;
}

std::vector<std::string> Driver::Buttons() const {
  std::vector<std::string> paths;
  for (const Ref<SceneObject>& object : object_paths::Below()) {
    // The object must handle the pointer itself, so a mere label inside a button is left out, as
    // are controls that are covered or cannot be pressed.
    if (Running<IPointerHandler>(*object) != nullptr && AimAt(*object).point) {
      paths.push_back(object_paths::Of(*object));
    }
  }
  return paths;
}

std::vector<Driver::Node> Driver::Tree(std::string_view path) const {
  std::vector<Node> nodes;
  for (const Ref<SceneObject>& object : Subtree(path)) {
    const Rect rect = Canvas::ScreenRect(*object);
    nodes.push_back({object_paths::Of(*object), Flipped(rect.At(anchor::TOP_LEFT)), rect.size()});
  }
  return nodes;
}

void Driver::Shot(const std::filesystem::path& file) const {
  files::WriteWhole(std::filesystem::absolute(file), CaptureScreenshot());
}

Vec2 Driver::Aim::Require() const {
  if (!point) throw DriverError(obstacle);
  return *point;
}

Driver::Aim Driver::AimAt(SceneObject& object) {
  const std::optional<Vec2> point = CanvasInput::PointReaching(object);
  if (!point) return {{}, object_paths::Of(object) + " " + WhyUnreachable(object)};
  // The handler that gets the touch need not be the object: a label may pass it on to its button.
  // Both are tested below, so that a control that cannot be pressed is reported and not touched in
  // vain.
  const Ref<SceneObject> receiver = NearestWith<IPointerHandler>(CanvasInput::TargetAt(*point));
  for (const Ref<SceneObject>& control : {Ref(object), receiver}) {
    const Ref<Selectable> selectable = control ? control->Get<Selectable>() : nullptr;
    if (selectable && !selectable->CanBePressed())
      return {{}, object_paths::Of(*control) + " cannot be pressed"};
  }
  return {point};
}

Driver::Aim Driver::AimAtLabel(std::string_view label) {
  Aim aim{{}, fmt::format("no control on show is labelled \"{}\"", label)};
  for (const Ref<SceneObject>& object : object_paths::Below()) {
    if (ShownText(*object) != label) continue;
    // Several texts may carry the label: the first whose control can be pressed wins, and
    // otherwise the obstacle of the last control is reported.
    if (const Ref<SceneObject> control = NearestWith<IPointerHandler>(object)) aim = AimAt(*control);
    if (aim.point) break;
  }
  return aim;
}

void Driver::Step() {
  if (!_game || Application::quitting()) throw DriverError("the game has quit");
  if (_window) _window->PumpEvents();
  Platform::SettleTransfers();
  // The step is fixed, so game time depends on the number of frames and not on the clock.
  _game->Step(1.0 / FRAME_RATE);
  if (!_window) return;
  _window->Draw();
  if (_window->closed()) Application::Quit();
}

void Driver::Touch(Vec2 screen_point, int frames_held) {
  // A tap goes down and up within one frame, so that a control in motion cannot slip from under it.
  Input::QueuePointerDown(FINGER, screen_point);
  Frames(frames_held);
  Input::QueuePointerUp(FINGER, screen_point);
  Step();
}

void Driver::TouchWhenReady(std::string_view what, const std::function<Aim()>& aim) {
  try {
    WaitUntil(fmt::format("a chance to tap {}", what), [&] { return !Scenes::changing() && aim().point; });
  } catch (const DriverError& error) {
    // The wait knows only that time ran out, so a fresh aim adds what stood in the way.
    throw DriverError(fmt::format("{}: {}", error.what(), aim().obstacle));
  }
  Touch(aim().Require(), 0);
}

bool Driver::Scroll(ScrollView& view, Vec2 distance) {
  // Goes half a view at most, so that both ends of the drag fit on it; the max turns a negative
  // size, of a view out of sight, into 0.
  const Vec2 reach = glm::max(Canvas::VisibleRect(*view.viewport).size() * 0.5f, 0.0f);
  // Keeps to what is left: at offset 30 in a range of 100, from -30 to 70.
  distance = glm::clamp(distance, -view.offset(), view.range() - view.offset());
  distance = glm::clamp(distance, -reach, reach) * Vec2(view.horizontal, view.vertical);
  const float length = glm::length(distance);
  // Less than a unit counts as arrived, and this false is what stops the callers' loops at the end
  // of the range.
  if (length < 1) return false;

  // Any shorter and it would be a tap on whatever lies there.
  distance *= std::max(1.0f, 1.5f * CanvasInput::DRAG_THRESHOLD / length);
  // The content follows the finger, so the finger moves left to scroll right, and up, which is +y
  // on the screen, to scroll down.
  const Vec2 travel(-distance.x, distance.y), from = GripOn(view, travel);
  const Ref<ScrollView> dragged = view;
  Drag(Flipped(from), Flipped(from + travel));
  // The next call measures from the offset, which must have settled by then.
  WaitUntil("a scroll view to come to rest", [&] { return !dragged->moving(); });
  return true;
}

std::vector<Ref<SceneObject>> Driver::Subtree(std::string_view path) const {
  if (path.empty()) return object_paths::Below();
  SceneObject& top = Find(path);
  std::vector<Ref<SceneObject>> objects = object_paths::Below(top);
  // Below leaves out the object itself, so it is put in front.
  objects.emplace(objects.begin(), top);
  return objects;
}
