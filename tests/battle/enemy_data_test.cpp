/*
 * Checks the two readers of enemy data: the parser of text scripts, which give a base camp's life
 * and the enemies' spawn rows, and the unpacking of a deck from MessagePack. Tables of good and
 * bad input pin down what is skipped, what is accepted and what is refused with an exception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/enemy/enemy_deck_data.h"
#include "battle/enemy/enemy_script_parser.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(EnemyScriptParserTest, ReadsEveryColumnWhateverTheSpacingAndLineEnds) {
  // The second column is dropped, the last two numbers are optional and become 0, and further
  // columns are ignored. The 2 and 3 near the end of the expected rows match the lines they stand
  // on, counted from one.
  const EnemyScriptData script = EnemyScriptParser::Parse(
      "500\r\n9.5, note, Wolf , 1, 2, 3, 4, 5, 6\r\n+1e1,,Ant,1,2,3,4,-5,6,7,8,ignored\r\n");
  EXPECT_EQ(script.baseCampLife, 500);
  EXPECT_THAT(script.enemyData, ElementsAre(FieldsAre(9.5f, "Wolf", 1, 2, 3, 4, 5, 6, 0, 0, 2, nullptr),
                                            FieldsAre(10, "Ant", 1, 2, 3, 4, -5, 6, 7, 8, 3, nullptr)));
}

TEST(EnemyScriptParserTest, TellsTheBaseLineFromRowsAndSkipsTheRest) {
  struct Case {
    const char* text;
    float life;
    std::vector<float> times;
  };
  // The first line that begins with a finite number gives the life, even if it looks like a spawn
  // row: "7,,A" becomes a life of 7. After it, lines with fewer than three columns are skipped,
  // and rows keep their written order instead of being sorted by time.
  const Case cases[] = {
      {"", 0, {}},
      {"time,note,name\n300\n5,,A,1,1,1,1,1,1", 300, {5}},
      {"300,a,b,c\ntime,note,name\n5,,A,1,1,1,1,1,1", 300, {5}},
      {"7,,A,1,1,1,1,1,1\n8,,A,1,1,1,1,1,1", 7, {8}},
      {"300\n400\n\n1,2\nremark", 300, {}},
      {"nan\ninf\n300", 300, {}},
      {"300\n9,,A,1,1,1,1,1,1\n2,,A,1,1,1,1,1,1", 300, {9, 2}},
  };
  for (const Case& c : cases) {
    const EnemyScriptData script = EnemyScriptParser::Parse(c.text);
    std::vector<float> times;
    for (const EnemySpawnData& row : script.enemyData) times.push_back(row.time);
    EXPECT_EQ(script.baseCampLife, c.life) << c.text;
    EXPECT_EQ(times, c.times) << c.text;
  }
}

TEST(EnemyScriptParserTest, OneMalformedRowFailsTheScriptAndNamesItsLine) {
  for (const std::string row :
       {"1,,A", "1,,A,1,1,1,1,1", "1,,A,1,1,1,1,1,1,1", "Time,,A,1,1,1,1,1,1", "1,,A,1,,1,1,1,1",
        "nan,,A,1,1,1,1,1,1", "1,,A,inf,1,1,1,1,1", "1,,A,1,1,1,1,1,1,1,0x1"}) {
    EXPECT_THAT([&] { EnemyScriptParser::Parse("300\n\n" + row); },
                testing::Throws<EnemyScriptError>(testing::Field(&EnemyScriptError::line, 3)))
        << row;
  }
}

std::string Pack(const char* json) {
  std::string bytes;
  nlohmann::json::to_msgpack(nlohmann::json::parse(json), bytes);
  return bytes;
}

TEST(EnemyDeckDataTest, UnpacksADeckAndRefusesAnythingElse) {
  const std::string bytes = Pack(R"({"life": 2000, "equipmentData": [{"id": 4, "num": 2}],
      "deckData": [{"id": 7, "level": 3, "num": 15}, {"id": 8, "level": 1, "num": 5}]})");
  EnemyDeckData deck = EnemyDeckData::Unpack(bytes);
  EXPECT_THAT(deck, FieldsAre(2000, ElementsAre(FieldsAre(7, 3, 15), FieldsAre(8, 1, 5)),
                              ElementsAre(FieldsAre(4, 2))));
  EXPECT_TRUE(deck.Validate());
  // The entries hold 15 and 5 copies, 20 together; without the second only 15 are left and the
  // deck no longer validates.
  deck.deckData.pop_back();
  EXPECT_FALSE(deck.Validate());

  // The number 3,000,000,000 does not fit a signed 32-bit int. The byte 0x91 opens a MessagePack
  // array of one element, so the last two inputs are nested as deep as they are long and must be
  // refused without exhausting the stack.
  for (const std::string& bad : {std::string(), bytes.substr(0, bytes.size() - 1), Pack("[1]"),
                                 Pack(R"({"life": 1, "deckData": 3, "equipmentData": []})"),
                                 Pack(R"({"life": 3000000000, "deckData": [], "equipmentData": []})"),
                                 std::string(4000, '\x91'), std::string(1'000'000, '\x91')}) {
    EXPECT_THROW(EnemyDeckData::Unpack(bad), std::invalid_argument);
  }
}

}  // namespace
