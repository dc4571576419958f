/*
 * Lays out short texts and reads the results back from the characters, the mesh and the font size.
 * The mesh has six vertices for each laid-out character, including line breaks, so an index into
 * one gives the place in the other. Parsing tags, replacing unreadable bytes, breaking lines and
 * shrinking to fit are each tested with worked cases. A seeded jumble of tags and bytes then
 * checks that the vertex count holds for mixed input.
 */
#include <random>

#include "engine/render/font.h"
#include "engine/render/markup.h"
#include "engine/render/text_layout.h"
#include "engine/render/utf8.h"
#include "support/engine_test.h"

namespace {

using TextTest = EngineTest;

// The text with "|" wherever it goes on in a lower line.
std::string Wrapped(std::string_view text, float width) {
  TextLayout layout;
  layout.Set(text, {.size = 10, .alignment = anchor::TOP_LEFT, .lineSpacing = 10}, {{0, -1000}, {width, 50}});
  std::u32string marked;
  long line = 0;
  for (std::size_t i = 0; i < layout.characters().size(); ++i) {
    // Lines lie 10 * 10 = 100 units apart, so the height of a character's first vertex rounds to
    // its line number whatever the glyph's shape. One bar is added per line passed.
    for (; line < std::lround((45 - layout.mesh()[i * 6].position.y) / 100); ++line) marked += U'|';
    marked += layout.characters()[i];
  }
  return utf8::Encode(marked);
}

TEST_F(TextTest, LinesBreakWhereJapaneseAndEnglishAllow) {
  struct Case {
    std::string_view fits, lines;
  };
  // The box is as wide as the first text, and the second shows where the breaks must fall. A full
  // stop may not start a line, so it pulls the character before it down. An opening bracket may
  // not end one, digits stay together, and a trailing space needs no room. With no width at all,
  // each character still gets a line.
  for (const Case& c : std::initializer_list<Case>{
           {"天空城下", "天空城下|町"},
           {"天空城下", "天空城|下。町"},
           {"天空城下", "天空城|下」町"},
           {"天空城「", "天空城|「下」"},
           {"天空城チ", "天空城|チャ"},
           {"天空城ゴ", "天空城|ゴー"},
           {"天空城下", "天空城|下……"},
           {"天空城12", "天空城|123"},
           {"one two", "one two |three"},
           {"one two th", "one two |three"},
           {"WWW", "WWW|WWW|W"},
           {"", "天|空"},
           {"天空城下", "天\n|\n|空"},
           {"天空", "天空\n|城"},
       }) {
    std::string text(c.lines);
    std::erase(text, '|');
    EXPECT_EQ(Wrapped(text, TextLayout::Measure(c.fits, {.size = 10}).x), c.lines);
  }
}

TEST_F(TextTest, OnlySoundTagsAreHidden) {
  // A tag with a bad value, or a closing tag with nothing open, stays visible as typed. In the
  // last case each unreadable byte becomes its own replacement character, so the three bytes of an
  // encoded surrogate give three.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<color=#ff0>金</color><size=30>貨</size>", "金貨"},
      {"<color=\"yellow\">open", "open"},
      {"1 < 2 > 0", "1 < 2 > 0"},
      {"</color>a</size>", "</color>a</size>"},
      {"<color=>a<color=nope>", "<color=>a<color=nope>"},
      {"<size=nan><size=-1><size=1e9><size=2x><size=>", "<size=nan><size=-1><size=1e9><size=2x><size=>"},
      {"<<size=9>a<size=9", "<a<size=9"},
      {"\xe5\xa4x\xc0\x80\xed\xa0\x80😀\xf0", "��x�����😀�"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(TextLayout::PlainText(text), shown);
}

// Whatever bytes reach a text box, it lays them out. U+FFFF would end the line breaker's text early.
TEST_F(TextTest, WhatCannotBeReadIsLaidOutAsAReplacementCharacter) {
  // Well-formed noncharacters become one replacement each, while broken sequences become one per
  // byte. The last row holds their nearest valid neighbours, which must pass unchanged.
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"a\xef\xbf\xbf\n\xef\xbf\xbf", U"a\ufffd\n\ufffd"},
      {"\xef\xbf\xbe\xef\xb7\x90\xef\xb7\xaf\xf4\x8f\xbf\xbf\xf0\x9f\xbf\xbe",
       U"\ufffd\ufffd\ufffd\ufffd\ufffd"},
      {"\xed\xa0\xbd\xed\xb8\x80", U"\ufffd\ufffd\ufffd\ufffd\ufffd\ufffd"},
      {"天\xe5\xa4", U"天\ufffd\ufffd"},
      {"\xef\xb7\xb0\xef\xbf\xbd\xef\xbf\xbc\xf4\x8f\xbf\xbd", U"\ufdf0\ufffd\ufffc\U0010fffd"},
  };
  for (const bool markup : {true, false}) {
    for (const auto& [text, laid_out] : cases) {
      TextLayout layout;
      layout.Set(text, {.markup = markup, .minSize = 10}, {{0, 0}, {30, 30}});
      EXPECT_EQ(layout.characters(), laid_out) << text;
      EXPECT_EQ(layout.mesh().size(), laid_out.size() * 6) << text;
    }
  }
}

TEST_F(TextTest, TagsNestAndKeepTheTextsOpacity) {
  std::vector<StyledCharacter> out;
  markup::Parse("a<color=#f00><size=40>b<color=#00f>c</color></size>d</color>e", 20, {1, 1, 1, 0.5f}, out);

  const Color white{1, 1, 1, 0.5f}, red{1, 0, 0, 0.5f}, blue{0, 0, 1, 0.5f};
  const auto is = [](char32_t code, float size, Color color) {
    return testing::FieldsAre(code, size, color);
  };
  // A closing tag brings back what was in force before its opening tag, so "d" is red again at
  // size 20. The colours in the tags carry no alpha, and the 0.5 of the base colour stays.
  EXPECT_THAT(out, testing::ElementsAre(is('a', 20, white), is('b', 40, red), is('c', 40, blue),
                                        is('d', 20, red), is('e', 20, white)));
}

TEST_F(TextTest, AnyJumbleOfTagsAndBytesGivesOneQuadACharacter) {
  const std::string_view pieces[] = {"<size=499>", "</size>", "<color=red>", "</color>", "<",    ">",    "\n",
                                     " ",          "天",      "ー",          "\xff",     "\xe3", {"", 1}};
  std::minstd_rand random;
  TextLayout layout;
  DrawList list;
  for (int round = 0; round < 60; ++round) {
    std::string text;
    // Odd rounds pick from the first three pieces only, which gives long runs of tags with little
    // or no text. The generator has its default seed, so a failure repeats.
    for (int i = 0; i < round * 3; ++i) text += pieces[random() % (round % 2 == 0 ? std::size(pieces) : 3)];
    // The first four rounds give the box a negative width, which the layout must survive as well.
    layout.Set(text, {.minSize = 8}, {{0, 0}, {round * 5 - 20, 100}});
    layout.Draw(list, {});
    ASSERT_EQ(layout.mesh().size(), utf8::Decode(TextLayout::PlainText(text)).size() * 6) << text;
  }
}

TEST_F(TextTest, ShrinksJustEnoughAndNoFurtherThanAllowed) {
  const auto size_in = [](Vec2 room, bool wrap) {
    TextLayout layout;
    layout.Set("天空城下", {.size = 40, .lineSpacing = 1, .wrap = wrap, .minSize = 12}, {{0, 0}, room});
    return layout.fontSize();
  };
  // Four characters at size 40 need 160 units and fit. In a width of 100 they need size 25 on one
  // line, or 30 on two lines that fill the height of 60. The last box would need 2.5, so the
  // minimum of 12 wins.
  EXPECT_EQ(size_in({200, 50}, false), 40);
  EXPECT_EQ(size_in({100, 60}, false), 25);
  EXPECT_EQ(size_in({100, 60}, true), 30);
  EXPECT_EQ(size_in({10, 60}, false), 12);
}

TEST_F(TextTest, AlignmentPlacesTheLinesInTheBox) {
  TextLayout layout;
  for (const Vec2 alignment : {anchor::TOP_LEFT, anchor::CENTER, anchor::BOTTOM_RIGHT}) {
    layout.Set("国\n国", {.size = 20, .alignment = alignment, .lineSpacing = 1.5f}, {{0, 0}, {120, 150}});
    EXPECT_EQ(layout.size(), Vec2(20, 50));
    // Vertex 15 belongs to the second visible character, since the line break has six vertices
    // too. Halfway between the two vertices is the middle of the block, which has 100 units to
    // spare in both directions.
    const Vec2 middle = (layout.mesh()[0].position + layout.mesh()[15].position) * 0.5f;
    EXPECT_LT(glm::distance(middle, Vec2(10, 25) + alignment * 100.0f), 1);
  }
}

TEST(FontTest, KnowsWhichCharactersItHas) {
  const Font font(true);
  EXPECT_TRUE(font.Has(U'骸'));
  EXPECT_FALSE(font.Has(U'😀'));
}

}  // namespace
