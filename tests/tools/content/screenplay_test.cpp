/*
 * Compiles short screenplays and checks the step script that comes out, by playing it through
 * StoryScript as the game would read it. Compile supplies a fixed cast, and Pages boils the steps
 * down to what is on show at each message, so the staging rules can be read as plain lines. Two
 * more tests check that an error names the line of the screenplay and that a compiled step can be
 * traced back to it.
 */
#include "content/steps/screenplay.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "screens/story/story_script.h"

namespace content {
namespace {

// a, b and c are friends, x is the foe, and v has a name but no portrait. Pictures are named by
// portrait, with the mood added: "b smile" gives char_b_smile.
std::string Compile(std::string_view screenplay) {
  const auto cast = ParseCsv(
      "speaker,name,portrait,foe\na,甲,char_a,0\nb,乙,char_b,0\nc,丙,char_c,0\nx,敵,char_x,1\nv,声,,0\n",
      "cast.csv");
  return CompileScreenplay(screenplay, "tale.story", cast);
}

// What the player sees at each message: "left | right | name: text", with a dimmed picture in brackets.
std::vector<std::string> Pages(const StoryScript& script) {
  struct Look {
    std::string picture;
    bool shown = false, dimmed = false;
    std::string Text() const { return !shown ? "-" : dimmed ? "(" + picture + ")" : picture; }
  };
  std::map<StoryTarget, Look> looks;
  std::vector<std::string> pages;
  // The End step is the one way out of this loop, so a script has to contain it.
  for (int index = StoryScript::FIRST_STEP;; ++index) {
    const StoryStep step = script.Step(index);
    if (step.target == StoryTarget::End) return pages;
    if (step.target == StoryTarget::Message) {
      // The page is taken from the steps before the message, so a portrait that enters after its
      // own line would be missing here.
      pages.push_back(fmt::format("{} | {} | {}: {}", looks[StoryTarget::Left].Text(),
                                  looks[StoryTarget::Right].Text(), step.name, step.text));
    }
    Look& look = looks[step.target];
    // A step without an image keeps the picture already there, as when a portrait is merely dimmed
    // or lit again.
    if (!step.image.empty()) look.picture = step.image;
    look.shown = step.action != ActionType::Hide;
    look.dimmed = step.action == ActionType::Deactive;
  }
}

TEST(Screenplay, StagesItsSpeakers) {
  const StoryScript script(Compile(R"([scene field]
    a: 一 / 二
    b smile: 三
    c: 四
    x: 五
    a: 六
    b: 七
    v: 八
    [picture tutorial_a]
    b: 九
    [scene camp]
    : 十)"));
  // The third friend takes the left place from a, who is silent, and the foe takes the right. When
  // b returns, it replaces a on the left although a spoke last, since the foe holds the right; it
  // also comes back without its smile. A voice without a portrait dims both sides, and a new scene
  // clears them.
  EXPECT_THAT(
      Pages(script),
      testing::ElementsAre("char_a | - | 甲: 一\n二", "(char_a) | char_b_smile | 乙: 三",
                           "char_c | (char_b_smile) | 丙: 四", "(char_c) | char_x | 敵: 五",
                           "char_a | (char_x) | 甲: 六", "char_b | (char_x) | 乙: 七",
                           "(char_b) | (char_x) | 声: 八", "tutorial_a | char_b | 乙: 九", "- | - | : 十"));
  EXPECT_THAT(script.PictureNames(),
              testing::UnorderedElementsAre("field", "camp", "tutorial_a", "char_a", "char_b", "char_b_smile",
                                            "char_c", "char_x"));
}

TEST(Screenplay, AMistakeNamesItsLine) {
  // The comment and the blank line above it make the tested line the third.
  for (const char* line : {"nobody: 一", "[exit nobody]", "[music LOUD]", "[dance]", "一", "a: 一\t二"}) {
    EXPECT_THAT([&] { Compile(fmt::format("# A comment\n\n{}\n", line)); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith("tale.story:3: ")))
        << line;
  }
}

TEST(Screenplay, AStepIsTracedBackToItsLine) {
  const std::string script = Compile("a: 一\n\nb: 二\n# The end");
  // The compiled script has one step per line, so the line breaks before 二, plus one, give the
  // number of its step. The .story name asks for the line in the screenplay; under another name
  // the number stays as it is.
  const int step = 1 + std::ranges::count(script.substr(0, script.find("二")), '\n');
  EXPECT_EQ(AsWritten({"tale.story", step}, script).line, 3);
  EXPECT_EQ(AsWritten({"tale.txt", step}, script).line, step);
}

}  // namespace
}  // namespace content
