// Labels and pictures that follow the player's language.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/format.h"

namespace kv {

class Text;

// Fills a label with the text of a key.
class Localize final : public Component {
 public:
  using Arguments = std::vector<FormatArgument>;

  const std::string& KeyName() const { return keyName; }

  void Change();
  void SetParam(Arguments arg);
  // Shows its object with that text, or hides it when the key is empty.
  void Set(std::string_view key, Arguments arg = {});

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override { Change(); }

  Text* text = nullptr;  // By default, its own.
  std::string keyName;
  std::optional<std::string> value;  // One argument from the layout, unless code gives `param`.
  Arguments param;
};

// Swaps its picture for the localised one of the same name.
class LocalizeImage final : public Component {
 public:
  void Change();

  void Describe(Fields& fields) override;
};

// Fills a label with a text that the layout itself holds.
class LocalizeInAppData final : public Component {
 public:
  static std::string GetString(std::string key) { return key; }

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;

  Text* text = nullptr;
  std::string keyName;
  bool separated = false;  // Shows only the piece `index` of the key, cut at '/'.
  int index = 0;
};

}  // namespace kv
