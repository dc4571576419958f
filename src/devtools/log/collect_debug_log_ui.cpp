/*
 * Shows the collected log in a viewer that rereads it twice a second while open. Refresh copies
 * the collector's messages into the adapter, and the adapter dresses each row and passes a tapped
 * row's stack trace to the label.
 */
#include "devtools/log/collect_debug_log_ui.h"

#include <algorithm>

#include "devtools/scene/log_viewer.h"
#include "engine/canvas/button.h"
#include "engine/routines/streams.h"

namespace {

constexpr float REFRESH_SECONDS = 0.5f;

const RunLocal<Ref<CollectDebugLogUI>> ui;

std::string Coloured(const CollectDebugLog::LogData& entry) {
  switch (entry.type) {
    case LogType::Error:
    case LogType::Exception:
      return CollectDebugLogUI::WrapColor("red", entry.condition);
    case LogType::Warning:
      return CollectDebugLogUI::WrapColor("yellow", entry.condition);
    default:
      return entry.condition;
  }
}

}  // namespace

SceneObject& CollectDebugLogUI::LogListAdapter::GetView(int pos, Ref<SceneObject> view) {
  SceneObject& row = ArrayAdapter::GetView(pos, view);
  const CollectDebugLog::LogData& entry = (*this)[pos];
  row.GetInChildren<Text>()->text = Coloured(entry) + "\n";
  Event<>& click = row.GetInChildren<Button>()->onClick;
  // Rows are reused for other positions; without this a tap would also run the handler of an
  // earlier message.
  click.Clear();
  // Handler and trace are captured as copies, because Refresh empties the adapter while the row
  // may still be on screen.
  click.Subscribe([show = onClick, trace = entry.stackTrace] { show(trace); });
  return row;
}

void CollectDebugLogUI::ShowLogUI() {
  if (!*ui) *ui = Instantiate({"CollectDebugLogUI", BuildLogViewer}).Get<CollectDebugLogUI>();
  (*ui)->Show();
}

std::string CollectDebugLogUI::WrapColor(const std::string& color, const std::string& message) {
  return "<color=" + color + ">" + message + "</color>";
}

void CollectDebugLogUI::Show() {
  object().SetActive(true);
  adapter->rowTemplate = textPrefab;
  adapter->height = ROW_HEIGHT;
  adapter->onClick = [label = stackTrace](const std::string& trace) { label->text = trace; };
  Refresh();
  scroll->SetAdapter(adapter);
  // Show may be called again on a viewer that is already open; the earlier timer must end, or two
  // would refresh the list.
  disposable.Stop();
  disposable = Every(*this, REFRESH_SECONDS, [this] { Refresh(); });
}

void CollectDebugLogUI::Hide() {
  object().SetActive(false);
  disposable.Stop();
}

void CollectDebugLogUI::Refresh() {
  // Cleared before the collector is looked up, so the list is empty when there is none.
  adapter->Clear();
  const Ref<CollectDebugLog> collector = CollectDebugLog::instance();
  if (!collector) return;
  std::vector<CollectDebugLog::LogData> entries = collector->GetLogList();
  std::ranges::reverse(entries);
  adapter->AddRange(entries);
}
