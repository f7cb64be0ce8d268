#pragma once
// Scripted draws for the game's one generator (RandomRange and Chance take them in order).
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

#include "random.h"

// Feeds RandomRange and Chance the given draws; counts them, and fails a test that draws more.
class ScriptedDraws {
 public:
  ScriptedDraws(std::initializer_list<int32_t> values = {}) : ScriptedDraws(std::vector<int32_t>(values)) {}
  explicit ScriptedDraws(const std::vector<int32_t>& values) : values_(values.begin(), values.end()) {
    reviva::SetRandomSource([this] {
      ++drawn_;
      if (values_.empty()) {
        ADD_FAILURE() << "more random draws than scripted";
        return 0;
      }
      const int32_t v = values_.front();
      values_.pop_front();
      return v;
    });
  }
  ~ScriptedDraws() { reviva::SetRandomSource({}); }
  ScriptedDraws(const ScriptedDraws&) = delete;
  ScriptedDraws& operator=(const ScriptedDraws&) = delete;

  int Drawn() const { return drawn_; }
  size_t Left() const { return values_.size(); }

 private:
  std::deque<int32_t> values_;
  int drawn_ = 0;
};
