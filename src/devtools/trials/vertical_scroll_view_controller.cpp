/*
 * Fills a recycled list with equal rows and then keeps appending to the same adapter, so that the
 * list is tried both at size and while it grows.
 */
#include "devtools/trials/vertical_scroll_view_controller.h"

#include "engine/canvas/text.h"

namespace {

constexpr int FIRST_ROWS = 20'000;
constexpr float SECONDS_PER_ROW = 3;

class TextAdapter final : public ArrayAdapter<std::string> {
 public:
  using ArrayAdapter::ArrayAdapter;

  SceneObject& GetView(int pos, Ref<SceneObject> view) override {
    SceneObject& row = ArrayAdapter::GetView(pos, view);
    // Set on every call, since a view passed in for reuse may still show another position's text.
    row.GetInChildren<Text>()->text = (*this)[pos];
    return row;
  }
};

}  // namespace

void VerticalScrollViewController::Created() {
  adapter = std::make_shared<TextAdapter>(prefab, ROW_HEIGHT);
  adapter->AddRange(std::vector<std::string>(FIRST_ROWS, "test"));
  view->SetAdapter(adapter);
  StartRoutine(Grow());
}

Routine VerticalScrollViewController::Grow() {
  for (int number = 1;; ++number) {
    co_await Seconds(SECONDS_PER_ROW);
    adapter->Add("Test" + std::to_string(number));
  }
}
