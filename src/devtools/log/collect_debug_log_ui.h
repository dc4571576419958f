#pragma once

#include <functional>
#include <memory>
#include <string>

#include "devtools/log/collect_debug_log.h"
#include "engine/canvas/text.h"
#include "ui/lists/array_adapter.h"
#include "ui/lists/recycled_list_view.h"

// Lists the collected log on the device itself, newest first and coloured by kind. A tap on a message shows
// the calls that led to it.
class CollectDebugLogUI final : public Component {
 public:
  static constexpr int ROW_HEIGHT = 50;

  class LogListAdapter final : public ArrayAdapter<CollectDebugLog::LogData> {
   public:
    // Gets the stack trace of the row that was tapped.
    std::function<void(const std::string&)> onClick;

    SceneObject& GetView(int pos, Ref<SceneObject> view) override;
  };

  // With a text and a button.
  Template textPrefab;
  Ref<Text> stackTrace;
  Ref<VerticalRecycledListView> scroll;

  // Over whatever scene is there. The viewer is made once and reused until it is destroyed.
  static void ShowLogUI();
  static std::string WrapColor(const std::string& color, const std::string& message);

  void Show();
  void Hide();

 private:
  void Refresh();

  std::shared_ptr<LogListAdapter> adapter = std::make_shared<LogListAdapter>();
  RoutineHandle disposable;
};
