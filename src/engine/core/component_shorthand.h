// Lets a layout give some of a component's fields as keys of the object itself.
#pragma once

#include <string_view>
#include <vector>

namespace kv {

// Define one at namespace scope. An object with any of the keys has that component.
struct ComponentShorthand {
  ComponentShorthand(std::string_view type, std::vector<std::string_view> keys)
      : type(type), keys(std::move(keys)) {
    All().push_back(this);
  }

  static std::vector<const ComponentShorthand*>& All() {
    static std::vector<const ComponentShorthand*> all;
    return all;
  }

  std::string_view type;
  std::vector<std::string_view> keys;
};

}  // namespace kv
