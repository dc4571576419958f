/*
 * Looks up how a leaderboard is set up and shows its scores on a sheet with a fixed number of
 * rows. Find reads the packaged list anew on each call. Show has AddRow build a row for each
 * place, with the date and the formatted score, or a placeholder where there is no score.
 */
#include "platform/outside/leaderboard.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/canvas/text.h"
#include "platform/packaged_resources.h"
#include "platform/system/system_sheet.h"
#include "platform/system/system_ui.h"

namespace {

constexpr float WIDTH = 640;
constexpr float ROW_WIDTH = WIDTH - 2 * SystemSheet::MARGIN;
constexpr float ROW_HEIGHT = 52;
// Rows are 52 high, so this leaves a gap of 4 between them.
constexpr float ROW_PITCH = 56;

void AddRow(SceneObject& list, int index, const std::string& date, const std::string& score) {
  using namespace system_ui;
  // An empty date marks a place without a score, so the first row is highlighted only when it
  // holds one.
  const bool best = index == 0 && !date.empty();
  SceneObject& row =
      AddPlate(list, "Row", {0, index * ROW_PITCH, ROW_WIDTH, ROW_HEIGHT}, best ? TINT : FIELD);
  AddLabel(row, "Place", fmt::format("{}位", index + 1), {20, 0, 64, ROW_HEIGHT},
           {.color = best ? ACCENT : MUTED, .bold = true});
  AddLabel(row, "Date", date, {88, 0, 144, ROW_HEIGHT}, {.size = 20, .color = MUTED});
  const LabelStyle score_style{.color = date.empty() ? MUTED : INK, .bold = true, .align = Align::Right};
  AddLabel(row, "Score", score, {232, 0, ROW_WIDTH - 252, ROW_HEIGHT}, score_style).wrap = false;
}

}  // namespace

std::optional<Leaderboard> Leaderboard::Find(const std::string& id) {
  // A missing file counts as an empty list, in which no id is found. A file that is not valid JSON
  // throws, and so does an entry without a title.
  const auto list = nlohmann::json::parse(PackagedResources::ReadFile("leaderboards.json").value_or("{}"));
  const auto entry = list.find(id);
  if (entry == list.end()) return std::nullopt;
  return Leaderboard{.title = entry->at("title"),
                     .lowerIsBetter = entry->value("lower_is_better", false),
                     .isTime = entry->value("is_time", false),
                     .unit = entry->value("unit", "")};
}

std::string Leaderboard::Format(std::int64_t score) const {
  if (!isTime) return system_ui::WithCommas(score) + unit;
  // 83456 gives 1:23.456. Minutes do not roll over into hours: 3725000 gives 62:05.000.
  return fmt::format("{}:{:02}.{:03}", score / 60'000, score / 1000 % 60, score % 1000);
}

void Leaderboard::Show(std::span<const GameService::Score> scores, std::function<void()> on_closed) const {
  // Captures the locals of this call by reference, so it may run only while this call lasts.
  const auto rows = [&](SceneObject& list) {
    for (int i = 0; i < PLACES; ++i) {
      if (i < std::ssize(scores)) {
        AddRow(list, i, fmt::format("{:%Y/%m/%d}", fmt::localtime(scores[i].time)), Format(scores[i].value));
      } else {
        AddRow(list, i, "", "記録なし");
      }
    }
  };
  SystemSheet::Show({.name = "Leaderboard",
                     .icon = "trophy",
                     .title = title,
                     .message = "この端末での記録（全期間）",
                     .width = WIDTH,
                     .body = rows,
                     .bodyHeight = PLACES * ROW_PITCH,
                     .cancel = {{"Close", "閉じる", std::move(on_closed)}}});
}
