#pragma once

#include <string>
#include <utility>

#include "engine/behavior/behavior_tree.h"
#include "engine/behavior/global_variables.h"
#include "engine/core/random.h"

// The nodes that any tree may use.

// Fails with the first child that fails.
class SequenceNode final : public ICompositeNode {
 public:
  BTreeStatus Tick(float deltaTime) override { return TickWhile(BTreeStatus::SUCCESS, deltaTime); }
};

// Succeeds with the first child that succeeds.
class SelectorNode final : public ICompositeNode {
 public:
  BTreeStatus Tick(float deltaTime) override { return TickWhile(BTreeStatus::FAILURE, deltaTime); }
};

// A sequence that never ends: however a round turns out, the next tick begins another.
class RepeatNode final : public ICompositeNode {
 public:
  BTreeStatus Tick(float deltaTime) override {
    TickWhile(BTreeStatus::SUCCESS, deltaTime);
    return BTreeStatus::RUNNING;
  }
};

// Runs until its ticks add up to a time.
class WaitNode final : public ILeafNode {
 public:
  explicit WaitNode(float seconds) : _seconds(seconds) {}

  BTreeStatus Tick(float deltaTime) override {
    _waited += deltaTime;
    if (_waited < _seconds) return BTreeStatus::RUNNING;
    _waited = 0;
    return BTreeStatus::SUCCESS;
  }

 private:
  float _seconds;
  float _waited = 0;
};

// Sets a global variable to a whole number from 0 up to but not including a bound.
class RandomIntNode final : public ILeafNode {
 public:
  RandomIntNode(std::string variable, int below) : _variable(std::move(variable)), _below(below) {}

  BTreeStatus Tick(float) override {
    GlobalVariables::Set(_variable, Random::Range(0, _below));
    return BTreeStatus::SUCCESS;
  }

 private:
  std::string _variable;
  int _below;
};
