/*
 * Checks two ways of turning a list of numbers into rows: a recycled list that asks an adapter for
 * a view when a row comes near, and adapters that keep child views in step with their items. A row
 * shows its number as text, so after a change the tests run frames, then read the rows through the
 * driver.
 */
#include <array>
#include <numeric>

#include "ui/lists/array_adapter.h"
#include "ui/lists/list_view_adapter.h"
#include "ui/ui_test.h"

namespace {

using namespace theme;
using testing::ElementsAre;

// Square, so that a row is 100 long on either axis. NumberAdapter passes the same 100 to its base,
// and the offsets in the tests rest on it.
const Template NUMBER_ROW{"Row", [](SceneObject& row) {
                            Put(row, Sized({100, 100}));
                            AddText(row, "", BODY);
                          }};

SceneObject& ShowNumber(SceneObject& row, int number) {
  row.Get<Text>()->text = std::to_string(number);
  return row;
}

class NumberAdapter final : public ArrayAdapter<int> {
 public:
  std::vector<int> bound;

  explicit NumberAdapter(int count) : ArrayAdapter(NUMBER_ROW, 100) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    AddRange(numbers);
  }

  // Notes the position for the tests, then rewrites the text, because a recycled row may still
  // show the number of another position.
  SceneObject& GetView(int pos, Ref<SceneObject> view) override {
    bound.push_back(pos);
    return ShowNumber(ArrayAdapter::GetView(pos, view), (*this)[pos]);
  }
};

// 600 long, with rows of 100 that are 10 apart and begin at 20. The parameter says whether it is vertical.
class RecycledListTest : public UITest, public testing::WithParamInterface<bool> {
 protected:
  void Show(int count) {
    const Spot spot = Sized({600, 600});
    list = GetParam() ? Ref<RecycledListView>(VerticalList(canvas(), spot, 10))
                      : HorizontalList(canvas(), spot, 10);
    list->padding = Insets::All(20);
    adapter = std::make_shared<NumberAdapter>(count);
    list->SetAdapter(adapter);
    driver->Frames();
    adapter->bound.clear();
  }

  // Takes the distance from the start of the list. The vertical position counts from 1 at the top
  // down to 0, hence 1 - fraction; setting both serves either axis.
  void ScrollTo(float distance) {
    const float fraction = distance / list->scroll().range()[GetParam() ? 1 : 0];
    list->scroll().set_normalizedPosition({fraction, 1 - fraction});
    driver->Frames();
  }

  std::vector<std::string> Shown() const { return driver->Texts("Scroll View"); }

  Ref<RecycledListView> list;
  std::shared_ptr<NumberAdapter> adapter;
};

TEST_P(RecycledListTest, TwentyThousandRowsLiveInNineSlots) {
  Show(20'000);
  EXPECT_THAT(Shown(), ElementsAre("0", "1", "2", "3", "4", "5"));
  // Row 10000 starts at 20 + 10000 * 110 and the window 20 further in. The window ends 620 past
  // that start; row 10005 begins at 550 and row 10006 at 660, so six rows show.
  ScrollTo(20 + 10'000 * 110 + 20);
  EXPECT_THAT(Shown(), ElementsAre("10000", "10001", "10002", "10003", "10004", "10005"));
  ScrollTo(3e6f);
  EXPECT_THAT(Shown(), ElementsAre("19994", "19995", "19996", "19997", "19998", "19999"));
  EXPECT_EQ(list->scroll().content->childCount(), 9);
}

TEST_P(RecycledListTest, ScrollingBindsOnlyTheRowsThatEnter) {
  Show(50);
  // Row 0 ends at 120, so at 100 it is still in view. At 260 row 2 comes first, and nine slots
  // from there reach row 10, which binds 9 and 10. Back at 150, row 1 leads again.
  ScrollTo(100);
  EXPECT_THAT(adapter->bound, ElementsAre());
  ScrollTo(260);
  ScrollTo(150);
  EXPECT_THAT(adapter->bound, ElementsAre(9, 10, 1));
}

TEST_P(RecycledListTest, EachChangeRebuildsOnceAndAShrunkenListComesBackIntoView) {
  Show(50);
  list->SetAdapter(adapter);
  // Two rows take 250 with their padding, so the offset of 4000 has to come back for 7 and 8 to
  // show.
  ScrollTo(4000);
  adapter->Clear();
  adapter->bound.clear();
  adapter->AddRange({7, 8});
  driver->Frames(2);
  EXPECT_THAT(Shown(), ElementsAre("7", "8"));

  adapter->bound.clear();
  EXPECT_FALSE(adapter->Remove(99));
  EXPECT_THAT(adapter->bound, ElementsAre(0, 1, 0, 1));
  EXPECT_THROW(adapter->RemoveAt(2), std::out_of_range);
}

INSTANTIATE_TEST_SUITE_P(BothAxes, RecycledListTest, testing::Bool());

class MirroredNumbers final : public ListViewAdapter<int> {
  SceneObject& OnCreateView(const Template& source, const int& item) override {
    return ShowNumber(Instantiate(source), item);
  }
  void OnUpdateView(SceneObject& view, const int& item) override { ShowNumber(view, item); }
};

using MirroredListTest = UITest;

TEST_F(MirroredListTest, DiffReusesItsViewsAndDeleteReplacesThem) {
  for (const UpdateType type : {UpdateType::Diff, UpdateType::Delete}) {
    auto& numbers = Node(canvas(), "List").Add<MirroredNumbers>();
    numbers.content = numbers.object();
    numbers.itemTemplate = NUMBER_ROW;
    numbers.type = type;
    numbers.ReplaceList({1, 2, 3});
    // Turns false once the view is destroyed, which tells reuse from replacement.
    const Ref<SceneObject> first = numbers.object().child(0);
    numbers.ReplaceList({4, 5});
    numbers.Remove(5);
    numbers.Add(6);
    driver->Frames();
    EXPECT_THAT(driver->Texts("List"), ElementsAre("4", "6"));
    EXPECT_EQ(static_cast<bool>(first), type == UpdateType::Diff);
    // The next round adds another List, and this one's texts must stay out of it.
    numbers.object().SetActive(false);
  }
}

// Knows its rows by their text.
class NumberTexts final : public ListViewAdapter<int, Text> {
  Text& OnCreateView(const Template& source, const int& item) override {
    return *ShowNumber(Instantiate(source), item).Get<Text>();
  }
  Text& OnUpdateView(Text& view, const int& item) override {
    ShowNumber(view.object(), item);
    return view;
  }
  void OnDeleteView(Text& /*view*/, const int& /*item*/) override {}
};

TEST_F(MirroredListTest, ViewsKnownByTheirComponentShowEveryChangeAndKeepTheSpareOnesOff) {
  auto& numbers = Node(canvas(), "List").Add<NumberTexts>();
  numbers.content = numbers.object();
  numbers.itemTemplate = NUMBER_ROW;
  numbers.AddRange({1, 2, 3});
  const Ref<SceneObject> first = numbers.object().child(0);
  numbers.Insert(0, 9);
  numbers.RemoveAt(2);
  numbers.Set(1, 4);
  EXPECT_FALSE(numbers.Remove(7));
  driver->Frames();
  EXPECT_THAT(driver->Texts("List"), ElementsAre("9", "4", "3"));

  numbers.Remove(4);
  driver->Frames();
  EXPECT_THAT(driver->Texts("List"), ElementsAre("9", "3"));
  // Four items at the peak made four views, two of them now spare. The view that began with 1 is
  // still the first child and now shows 9.
  EXPECT_EQ(numbers.object().childCount(), 4);
  EXPECT_EQ(Ref<SceneObject>(numbers.object().child(0)), first);

  std::array<int, 3> copy{};
  numbers.CopyTo(copy, 1);
  EXPECT_THAT(copy, ElementsAre(0, 9, 3));
  // Two items do not fit from index 2 of three, and the failed copy must leave the array
  // untouched.
  EXPECT_THROW(numbers.CopyTo(copy, 2), std::out_of_range);
  EXPECT_THAT(copy, ElementsAre(0, 9, 3));
}

}  // namespace
