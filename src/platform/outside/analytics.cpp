/*
 * Appends each event as a line of JSON to a log and starts a new log when the old one is full.
 * LineOf builds the text and Append writes it; SendCustomEvent runs both under one guard.
 */
#include "platform/outside/analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/faults.h"
#include "platform/device_clock.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

std::string LineOf(std::string_view name, const Analytics::Parameters& parameters) {
  auto values = nlohmann::ordered_json::object();
  for (const auto& [key, value] : parameters) {
    // A key that occurs twice keeps its last value.
    std::visit([&](const auto& held) { values[key] = held; }, value);
  }
  const nlohmann::ordered_json event = {
      {"time", DeviceClock::unixSeconds()}, {"event", name}, {"parameters", values}};
  return event.dump() + '\n';
}

void Append(const fs::path& file, const std::string& line) {
  fs::create_directories(file.parent_path());
  // The file is moved before a line would take it over the limit: 262,100 bytes and a line of 100
  // make 262,200, more than 262,144.
  if (fs::exists(file) && fs::file_size(file) + line.size() > Analytics::LARGEST_FILE) {
    fs::rename(file, fs::path(file).replace_extension(".previous.jsonl"));
  }
  // Without the flush the line could still sit in the buffer when the stream is tested, and a
  // failed write would go unnoticed.
  if (!(std::ofstream(file, std::ios::app) << line << std::flush)) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace

void Analytics::SendCustomEvent(std::string_view name, const Parameters& parameters) {
  Faults::Guard("analytics", [&] { Append(file(), LineOf(name, parameters)); });
}

fs::path Analytics::file() { return Platform::servicesFolder() / "analytics.jsonl"; }
