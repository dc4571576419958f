#pragma once

#include <memory>
#include <utility>
#include <vector>

enum class BTreeStatus { RUNNING, SUCCESS, FAILURE };

// A node of a behaviour tree. One that is running is ticked again; one that has ended begins anew at its next
// tick.
class ILeafNode {
 public:
  virtual ~ILeafNode() = default;
  virtual BTreeStatus Tick(float deltaTime) = 0;
};

// A node that ticks its children in order, and remembers which of them is running.
class ICompositeNode : public ILeafNode {
 public:
  void AddChild(std::unique_ptr<ILeafNode> child) { _children.push_back(std::move(child)); }

 protected:
  // Goes on to the next child for as long as they end with `status`, and gives the last answer.
  BTreeStatus TickWhile(BTreeStatus status, float deltaTime) {
    BTreeStatus answer = status;
    while (answer == status && _current < _children.size()) {
      answer = _children[_current]->Tick(deltaTime);
      if (answer == BTreeStatus::RUNNING) return answer;
      ++_current;
    }
    _current = 0;
    return answer;
  }

 private:
  std::vector<std::unique_ptr<ILeafNode>> _children;
  std::size_t _current = 0;
};

// A whole tree. A tick of it succeeds, whatever its root is doing.
class BehaviorTree final : public ILeafNode {
 public:
  explicit BehaviorTree(std::unique_ptr<ILeafNode> root) : _root(std::move(root)) {}

  BTreeStatus Tick(float deltaTime) override {
    _root->Tick(deltaTime);
    return BTreeStatus::SUCCESS;
  }

 private:
  std::unique_ptr<ILeafNode> _root;
};
