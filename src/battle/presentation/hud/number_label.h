// A label for a number that is looked at every frame but seldom changes.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/text.h"

namespace kv {

class NumberLabel {
 public:
  Handle<Text> label;  // May be empty.

  // `spell` makes the text, and is called only when the number has changed.
  template <class Spell>
  void Show(int number, Spell spell) {
    if (shown == number || !label) return;
    shown = number;
    label->SetText(spell(number));
  }

  void Show(int number) {
    Show(number, [](int value) { return std::to_string(value); });
  }

  void Clear() {
    shown.reset();
    if (label) label->SetText("");
  }

 private:
  std::optional<int> shown;
};

}  // namespace kv
