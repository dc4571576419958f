/*
 * Builds behavior trees from JSON text and ticks them by hand, with scripted leaves that log each
 * tick. Leaf and Node write the JSON, Read wraps it into a template with one runner, and the log
 * then shows which leaves ran in which tick.
 */
#include <fmt/format.h>

#include "engine/behavior/behavior_tree_runner.h"
#include "engine/templates/json_value.h"
#include "engine/templates/template_reader.h"
#include "support/engine_test.h"

namespace {

// Writes its name at every tick, and answers from its script in turn: R(unning), S(uccess) or F(ailure).
class Scripted final : public ILeafNode {
 public:
  Scripted(std::string* log, std::string script) : _log(log), _script(std::move(script)) {}

  BTreeStatus Tick(float) override {
    *_log += _script.front();
    // The first character is the name, so the answers start at index 1 and come round again: "bRS"
    // answers R, S, R. A script needs at least one answer, or this would divide by zero.
    const char answer = _script[1 + _ticks++ % (_script.size() - 1)];
    return answer == 'R' ? BTreeStatus::RUNNING : answer == 'S' ? BTreeStatus::SUCCESS : BTreeStatus::FAILURE;
  }

 private:
  std::string* _log;
  std::string _script;
  std::size_t _ticks = 0;
};

std::string Leaf(const char* script) {
  return fmt::format(R"({{"node": "Scripted", "script": "{}"}})", script);
}

std::string Node(const char* kind, std::vector<std::string> children) {
  return fmt::format(R"({{"node": "{}", "children": [{}]}})", kind, fmt::join(children, ","));
}

class BehaviorTreeTest : public EngineTest {
 protected:
  BehaviorTreeTest() {
    // The reader keeps this fixture's address for the log, so it must not be used once the fixture
    // is gone.
    const auto read = [this](JsonObject& json) {
      return RecipeOf<Scripted>(&log, json.Need("script").Text());
    };
    BehaviorTreeRunner::AddReader({{"Scripted", read}});
  }

  static Template Read(const std::string& root) {
    return ReadTemplate("tree",
                        R"({"components": [{"component": "BehaviorTreeRunner", "root": )" + root + "}]}", {});
  }

  std::string log;
};

TEST_F(BehaviorTreeTest, CompositesResumeAtTheRunningChildAndStartOverWhenTheyEnd) {
  // In the first case b is still running after one tick, so the second starts at b, then c fails
  // and d is not reached; the third starts at a again. In the last case each tick passes one
  // second, so a runs in the second tick only.
  const std::pair<std::string, const char*> cases[] = {
      {Node("Sequence", {Leaf("aS"), Leaf("bRS"), Leaf("cF"), Leaf("dS")}), "ab bc ab "},
      {Node("Selector", {Leaf("aF"), Leaf("bRF"), Leaf("cS"), Leaf("dS")}), "ab bc ab "},
      {Node("Sequence", {Node("Repeat", {Leaf("aSF"), Leaf("bS")}), Leaf("cS")}), "ab a ab "},
      {Node("Sequence", {Node("Selector", {}), Leaf("aS")}), "   "},
      {Node("Sequence", {R"({"node": "Wait", "seconds": 2})", Leaf("aS")}), " a  "},
  };
  for (const auto& [root, expected] : cases) {
    const auto tree = Instantiate(Read(root)).Get<BehaviorTreeRunner>();
    log.clear();
    for (int tick = 0; tick < 3; ++tick) {
      tree->Tick(1);
      log += ' ';
    }
    EXPECT_EQ(log, expected) << root;
  }
}

TEST_F(BehaviorTreeTest, AnUnknownNodeIsAnErrorOfTheDocument) {
  EXPECT_THAT([] { Read(Node("Sequence", {R"({"node": "Dance"})"})); },
              testing::ThrowsMessage<std::exception>(testing::HasSubstr("Dance")));
}

}  // namespace
