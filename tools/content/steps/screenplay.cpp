/*
 * Compiles a screenplay into a tab-separated script and leads places in that script back to the
 * writer's lines. Director takes one trimmed line at a time and turns each direction, narration or
 * speech into steps, which all pass through Write. Its slots and flags mirror what the stage shows
 * at that point, so that entrances, dimming and window changes are written only when they are due.
 * Finish comes last, because only then is the list of pictures for the script's first line
 * complete.
 */
#include "content/steps/screenplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "app/base/number_text.h"
#include "app/base/split_text.h"
#include "screens/story/story_script.h"

namespace content {
namespace {

constexpr float SCENE_FADE = 0.4f;
constexpr float ENTRANCE = 0.15f;

// "word rest" as its two halves.
std::pair<std::string, std::string> Halves(std::string_view text, char separator) {
  // Without a separator both positions are clamped to the end, since substr throws beyond it:
  // "anna happy" gives "anna" and "happy", while "anna" gives "anna" and an empty half.
  const std::size_t at = std::min(text.find(separator), text.size());
  return {std::string(TrimSpace(text.substr(0, at))),
          std::string(TrimSpace(text.substr(std::min(at + 1, text.size()))))};
}

// Follows a screenplay line by line, keeps track of the stage and writes down the steps that change it.
class Director final {
 public:
  Director(const std::filesystem::path& origin, const std::vector<SourceRow>& cast)
      : _place{origin}, _cast(cast) {}

  void Follow(std::string_view line) {
    // Blank lines and comments count too, or the numbers would drift from those in the writer's
    // file.
    ++_place.line;
    if (line.empty() || line.starts_with('#')) return;
    // A tab would shift the cells of the step that it ends up in.
    if (line.find('\t') != line.npos) throw ContentError(_place, "a screenplay has no tabs");
    // Tested before the colon, so a direction may contain one.
    if (line.starts_with('[') && line.ends_with(']')) return Direct(line.substr(1, line.size() - 2));
    if (line.find(':') == line.npos)
      throw ContentError(_place, "expected \"speaker: text\" or a [direction]");
    // Splits at the first colon only; later ones stay in the text. A line that starts with the
    // colon has no speaker and is narrated.
    const auto [who, text] = Halves(line, ':');
    who.empty() ? Narrate(text) : Speak(who, text);
  }

  std::string Finish() {
    DropCurtain();
    return fmt::format("{}\ntarget\tline\timage\taction\t\ttime\t\tname\ttext\tbgm\n{}{}\n",
                       fmt::join(_pictures, "\t"), _steps, static_cast<int>(StoryTarget::End));
  }

 private:
  // One side of the stage. `speaker` is empty when the side holds a picture or nothing.
  struct Slot {
    enum class Holds { Nothing, Friend, Foe, Picture };

    StoryTarget target;
    Holds holds = Holds::Nothing;
    std::string speaker{};
    bool lit = false;
  };
  using Holds = Slot::Holds;

  void Direct(std::string_view direction) {
    const auto [verb, object] = Halves(direction, ' ');
    if (verb == "scene") {
      // The old scene is cleared before the new background appears; ahead of the first scene this
      // writes nothing.
      DropCurtain();
      Change(StoryTarget::Background, ActionType::Show, SCENE_FADE, object);
      _sceneIsSet = true;
    } else if (verb == "music") {
      const auto music = ParseBGMData(object);
      if (!music) throw ContentError(_place, "there is no music " + object);
      Write({.target = StoryTarget::Music, .bgm = *music});
    } else if (verb == "picture") {
      // A picture takes the left side from whoever stands there, and SlotFor then sends new
      // speakers to the right.
      Enter(left(), Holds::Picture, {}, object);
    } else if (verb == "exit") {
      Exit(object);
    } else {
      throw ContentError(_place, "there is no direction " + verb);
    }
  }

  void Narrate(const std::string& text) {
    LightOnly(nullptr);
    Change(StoryTarget::NamePlate, ActionType::Hide);
    Change(StoryTarget::MessagePanel, ActionType::Show);
    // The panel shows but the name plate does not, so the next speech has to show the window
    // again.
    _wholeWindowShows = false;
    Say({}, text);
  }

  void Speak(const std::string& who, const std::string& text) {
    const auto [speaker, face] = Halves(who, ' ');
    const SourceRow& role = Role(speaker);
    const std::string portrait = role.Text("portrait") + (face.empty() ? "" : "_" + face);
    const Holds as = role.Integer("foe") != 0 ? Holds::Foe : Holds::Friend;

    // A role without a portrait speaks from off stage: it takes no side, and everybody else is
    // dimmed.
    Slot* const slot = role.Text("portrait").empty() ? nullptr : &SlotFor(speaker, as);
    LightOnly(slot);
    if (!_wholeWindowShows) Change(StoryTarget::MessagePanel, ActionType::Show);
    if (slot != nullptr) Enter(*slot, as, speaker, portrait);
    // The flag changes only here, so that the panel's test above still sees the old value: the
    // panel shows before the speaker enters, the name plate after.
    if (!std::exchange(_wholeWindowShows, true)) Change(StoryTarget::NamePlate, ActionType::Show);
    Say(role.Text("name"), text);
  }

  // Foes stand on the right. A friend takes a free side, or else that of whoever has been silent longer.
  Slot& SlotFor(const std::string& speaker, Holds as) {
    for (Slot& slot : _slots) {
      if (slot.speaker == speaker) return slot;
    }
    if (as == Holds::Foe || left().holds == Holds::Picture) return right();
    if (left().holds == Holds::Nothing || right().holds == Holds::Foe) return left();
    // Here the left holds a friend, and the right is empty or holds another friend. If the left
    // was lit last, the right has been silent longer and gives way.
    return right().holds == Holds::Nothing || _lastLit == &left() ? right() : left();
  }

  void Enter(Slot& slot, Holds as, const std::string& speaker, const std::string& picture) {
    // Written at every speech, since the face may have changed; only a new occupant also gets the
    // entrance below.
    Change(slot.target, ActionType::Active, 0, picture);
    if (slot.holds != as || slot.speaker != speaker) {
      Change(slot.target, ActionType::Hide);
      Change(slot.target, ActionType::Show, ENTRANCE);
    }
    slot = {slot.target, as, speaker, true};
    _lastLit = &slot;
  }

  // Of one speaker, or with no name of everybody and the picture.
  void Exit(const std::string& speaker) {
    // Called only for its error: a misspelt name would otherwise match no slot and pass unnoticed.
    if (!speaker.empty()) Role(speaker);
    for (Slot& slot : _slots) {
      if (slot.holds == Holds::Nothing || (!speaker.empty() && slot.speaker != speaker)) continue;
      Change(slot.target, ActionType::Hide);
      slot = {slot.target};
    }
  }

  void LightOnly(const Slot* speaking) {
    for (Slot& slot : _slots) {
      if (&slot == speaking || slot.holds == Holds::Picture) continue;
      // The exchange writes the dimming once, however many lines the others stay silent.
      if (std::exchange(slot.lit, false)) Change(slot.target, ActionType::Deactive);
    }
  }

  void DropCurtain() {
    if (!_sceneIsSet) return;
    Exit({});
    Change(StoryTarget::WholeWindow, ActionType::Hide);
    _wholeWindowShows = false;
    Change(StoryTarget::Background, ActionType::Hide, SCENE_FADE);
  }

  const SourceRow& Role(const std::string& speaker) const {
    for (const SourceRow& role : _cast) {
      if (role.Text("speaker") == speaker) return role;
    }
    throw ContentError(_place, "the cast has no " + speaker);
  }

  void Change(StoryTarget target, ActionType action, float time = 0, const std::string& picture = {}) {
    if (!picture.empty()) _pictures.insert(picture);
    Write({.target = target, .image = picture, .action = action, .time = time});
  }

  void Say(const std::string& name, const std::string& text) {
    // A slash in the text marks a line break: "Wait / for me" becomes two trimmed lines.
    std::vector<std::string_view> lines = SplitText(text, '/');
    std::ranges::transform(lines, lines.begin(), TrimSpace);
    const std::string message = fmt::to_string(fmt::join(lines, StoryScript::LINE_BREAK));
    Write({.target = StoryTarget::Message, .name = name, .text = message});
  }

  void Write(const StoryStep& step) {
    // The cells, empty ones included, must match the header in Finish. AsWritten reads the second
    // one.
    _steps += fmt::format("{}\t{}\t{}\t{}\t\t{}\t\t{}\t{}\t{}\n", static_cast<int>(step.target), _place.line,
                          step.image, static_cast<int>(step.action), step.time, step.name, step.text,
                          static_cast<int>(step.bgm));
  }

  Slot& left() { return _slots[0]; }
  Slot& right() { return _slots[1]; }

  Place _place;
  const std::vector<SourceRow>& _cast;
  std::array<Slot, 2> _slots{Slot{StoryTarget::Left}, Slot{StoryTarget::Right}};
  // Points into `_slots`, so a copied Director would compare against the slots of the original.
  const Slot* _lastLit = nullptr;
  bool _sceneIsSet = false;
  // True while both the message panel and the name plate show.
  bool _wholeWindowShows = false;
  std::set<std::string> _pictures;
  std::string _steps;
};

}  // namespace

std::string CompileScreenplay(std::string_view screenplay, const std::filesystem::path& origin,
                              const std::vector<SourceRow>& cast) {
  Director director(origin, cast);
  for (std::string_view line : SplitText(screenplay, '\n')) director.Follow(TrimSpace(line));
  return director.Finish();
}

Place AsWritten(Place place, std::string_view script) {
  if (!IsScreenplay(place.file)) return place;
  const auto cells = SplitText(SplitText(script, '\n').at(place.line - 1), '\t');
  place.line = cells.size() > 1 ? ParseNumber<int>(cells[1]).value_or(0) : 0;
  return place;
}

}  // namespace content
