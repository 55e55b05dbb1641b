// Keyboard layouts for window tests: a layout loads when its identifier is
// among those the test's system "has", and every load and activation is
// recorded by identifier. The layout active before the first activation is
// the learner's own, which a restore puts back.
#pragma once

#include <QStringList>
#include <set>
#include <string>
#include <vector>

#include "platform/KeyboardLayouts.h"

namespace zelto::test {

class FakeKeyboardLayouts final : public KeyboardLayouts {
 public:
  static constexpr const char* kLearners = "learner's own";

  std::optional<Layout> Load(const std::string& identifier) override {
    loads << QString::fromStdString(identifier);
    if (!available.count(identifier)) return std::nullopt;
    loaded.push_back(identifier);
    return static_cast<Layout>(loaded.size() - 1);
  }
  void Activate(std::optional<Layout> layout) override {
    if (!layout) return;
    if (!changed_) {
      changed_ = true;
      before_ = active;
    }
    active = loaded.at(static_cast<std::size_t>(*layout));
    activations << QString::fromStdString(active);
  }
  void Restore() override {
    if (!changed_) return;
    changed_ = false;
    active = before_;
    ++restores;
  }

  std::set<std::string> available = {"00000409", "00000419", "00000407"};
  std::vector<std::string> loaded;
  QStringList loads;
  QStringList activations;
  std::string active = kLearners;  // the last layout activated or put back
  int restores = 0;

 private:
  bool changed_ = false;
  std::string before_;
};

}  // namespace zelto::test
