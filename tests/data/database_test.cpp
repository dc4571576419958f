/*
 * Checks the mapping between row structs and SQLite tables on a database in memory that each test
 * gets anew. Sample, a struct with a column of every type, goes through the writing, reading,
 * querying and transaction calls of SQLiteConnection. Two tests turn to the game's own tables, for
 * compound keys, column defaults and checks. Expected results are mostly lists of the key column,
 * which Indices takes from a query.
 */
#include "data/mapping/sqlite_connection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/rows/tables.h"
#include "data/rows/unit_rows.h"

namespace {

using testing::ElementsAre;

// Has a column of every type, one of them named like a keyword.
struct Sample {
  static const TableSchema& schema() {
    using R = Sample;
    // Only the last column may be absent, so a table without it can still be read. The table is
    // built once, on first use.
    static const TableSchema table(
        "sample", {ROW_COLUMN(text).Length(8), ROW_COLUMN(index).Key(), ROW_COLUMN(big), ROW_COLUMN(real),
                   ROW_COLUMN(flag), ROW_COLUMN(late).MayBeAbsent()});
    return table;
  }
  bool operator==(const Sample&) const = default;

  std::string text;
  int index = 0;
  std::int64_t big = 0;
  float real = 0;
  bool flag = false;
  std::string late;
};

class DatabaseTest : public testing::Test {
 protected:
  void AddSamples(std::initializer_list<int> indices) {
    db.CreateTable(Sample::schema());
    // The values are chosen for sorting and filtering: big falls as index rises, and flag is true
    // for even numbers. Index 4 gives big -4 and flag true.
    for (int index : indices) db.Insert(Sample{.index = index, .big = -index, .flag = index % 2 == 0});
  }

  static std::vector<int> Indices(const Query<Sample>& query) {
    std::vector<int> indices;
    for (const Sample& row : query.ToList()) indices.push_back(row.index);
    return indices;
  }

  SQLiteConnection db{":memory:", SQLiteConnection::Access::ReadWriteCreate};
};

TEST_F(DatabaseTest, EveryTypeSurvivesEveryWayOfWriting) {
  AddSamples({});
  // The text holds a quote, a statement and characters beyond ASCII, so it survives only if it is
  // bound and not pasted into the SQL. The large number lies above 2^53, where a detour through a
  // double would change it.
  Sample row{"'); DROP TABLE sample; -- 弓兵", 7, 99'999'999'999'999'999, 1.05f, true, "x"};
  EXPECT_EQ(db.Insert(row), 1);
  EXPECT_EQ(db.Get<Sample>(7), row);
  EXPECT_ANY_THROW(db.Insert(row));

  row.flag = false;
  db.InsertOrReplace(row);
  EXPECT_EQ(db.Table<Sample>().Where(&Sample::text, row.text).First(), row);

  row.text = "changed";
  EXPECT_EQ(db.Update(row), 1);
  // An update of a key that is not there reports 0 rows and inserts nothing, as the list after it
  // shows.
  EXPECT_EQ(db.Update(Sample{.index = 8}), 0);
  EXPECT_THAT(db.Table<Sample>().ToList(), ElementsAre(row));

  EXPECT_EQ(db.DeleteAll<Sample>(), 1);
  EXPECT_FALSE(db.Find<Sample>(7));
  EXPECT_THROW(db.Get<Sample>(7), std::out_of_range);
}

TEST_F(DatabaseTest, QueriesNarrowOrderAndCount) {
  AddSamples({1, 2, 3, 4, 5});
  const Query<Sample> all = db.Table<Sample>();
  const std::pair<Is, std::vector<int>> cases[] = {{Is::Equal, {2}},       {Is::NotEqual, {1, 3, 4, 5}},
                                                   {Is::Below, {1}},       {Is::AtMost, {1, 2}},
                                                   {Is::Above, {3, 4, 5}}, {Is::AtLeast, {2, 3, 4, 5}}};
  for (const auto& [comparison, expected] : cases) {
    EXPECT_EQ(Indices(all.Where(&Sample::index, comparison, 2)), expected);
  }
  // Or() splits the conditions into groups: index = 1, or flag and index > 2 together. Rows 1 and
  // 4 match. Read strictly from left to right, the last condition would have thrown row 1 out.
  const auto mixed =
      all.Where(&Sample::index, 1).Or().Where(&Sample::flag, true).Where(&Sample::index, Is::Above, 2);
  EXPECT_THAT(Indices(mixed.OrderBy(&Sample::big)), ElementsAre(4, 1));
  // The second OrderBy only breaks ties of the first: false sorts before true, and within each
  // half the smallest big comes first.
  EXPECT_THAT(Indices(all.OrderBy(&Sample::flag).OrderBy(&Sample::big)), ElementsAre(5, 3, 1, 4, 2));
  EXPECT_EQ(all.OrderBy(&Sample::big).ElementAt(1).index, 4);
  EXPECT_THROW(all.ElementAt(5), std::out_of_range);

  EXPECT_EQ(mixed.Count(), 2);
  // Row 6 has its flag set and lies above 2, so the query object made earlier now finds three
  // rows.
  db.Insert(Sample{.index = 6, .flag = true});
  EXPECT_EQ(mixed.Count(), 3) << "a query is put anew each time";
}

TEST_F(DatabaseTest, ForeignFilesReadAsZeroWhereTheyHoldNothingUsable) {
  // The columns have no types and late is missing altogether. NULL reads as zero or empty text,
  // and a flag of 2 reads as false.
  db.Execute(R"(CREATE TABLE sample ("index" INTEGER PRIMARY KEY, text, big, real, flag))");
  db.Execute("INSERT INTO sample VALUES (?, NULL, NULL, NULL, ?)", {1, 2});
  EXPECT_EQ(db.Get<Sample>(1), Sample{.index = 1});

  // On a table that exists, this adds the missing column and keeps the row, which the update then
  // finds.
  db.CreateTable(Sample::schema());
  db.Update(Sample{.index = 1, .late = "added"});
  EXPECT_EQ(db.Get<Sample>(1).late, "added");
}

TEST_F(DatabaseTest, MissingColumnsAndValuesAreErrors) {
  db.Execute("CREATE TABLE t_user_deck (deck_id, unit_id)");
  EXPECT_ANY_THROW(db.RequireTable(TblUserDeck::schema()));

  db.CreateTable(TblUserDeck::schema());
  db.Insert(TblUserDeck{1, 7, 3});
  EXPECT_EQ(db.Get<TblUserDeck>(1, 7).num, 3);
  // The key has two columns, so a single value is refused and not taken as a partial key.
  EXPECT_THROW(db.Find<TblUserDeck>(1), std::logic_error);
}

TEST_F(DatabaseTest, AFailedTransactionTakesBackOnlyItsOwnWrites) {
  AddSamples({1});
  {
    Transaction outer(db);
    db.Insert(Sample{.index = 2});
    // Row 3 goes in before the duplicate 1 fails. Only this call is undone: row 2 stays, and the
    // outer transaction can go on to commit.
    EXPECT_ANY_THROW(db.InsertAll<Sample>({{.index = 3}, {.index = 1}}));
    db.InsertAll<Sample>({{.index = 4}});
    outer.Commit();
  }
  {
    Transaction abandoned(db);
    // This succeeds, but it lies inside a transaction that is never committed, so row 5 is lost
    // with it.
    db.InsertAll<Sample>({{.index = 5}});
  }
  EXPECT_THAT(Indices(db.Table<Sample>()), ElementsAre(1, 2, 4));
}

TEST_F(DatabaseTest, TheGamesTablesCarryTheirKeysDefaultsAndChecks) {
  EXPECT_EQ(MasterTables().size(), 20u);
  EXPECT_EQ(UserTables().size(), 18u);
  for (const TableSchema* table : MasterTables()) db.Execute(table->CREATE_SQL);
  for (const TableSchema* table : UserTables()) db.Execute(table->CREATE_SQL);

  db.Execute("INSERT INTO t_user_unit (unit_id) VALUES (7)");
  EXPECT_EQ(db.Get<TblUserUnit>(7).unit_level, 1);
  EXPECT_TRUE(db.Get<TblUserUnit>(7).is_new);
  // Insert writes the struct's own false, so the column's default of 1 does not apply here.
  db.Insert(TblUserUnit{.unit_id = 8});
  EXPECT_FALSE(db.Get<TblUserUnit>(8).is_new) << "the game writes every column";

  db.Execute("INSERT INTO m_quest (stage_id, quest_id) VALUES (0, 1)");
  // The row before left difficulty out and got its default 0, so this one has the same key.
  EXPECT_ANY_THROW(db.Execute("INSERT INTO m_quest (stage_id, quest_id, difficulty) VALUES (0, 1, 0)"));
  EXPECT_ANY_THROW(db.Execute("INSERT INTO m_daily_quest (day, quest_id) VALUES (0, 1)"));
  // A check runs only on rows that are touched, so this relies on the quest inserted above.
  EXPECT_ANY_THROW(db.Execute("UPDATE m_quest SET is_boss = 2"));
}

}  // namespace
