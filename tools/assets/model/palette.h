// The named colours of a model's source.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "assets/model/mesh.h"

namespace kv::art {

class Arguments;

class Palette {
 public:
  void Define(const std::string& name, const Paint& paint) { paints[name] = paint; }

  // A name or "#RRGGBB", followed by any of '+' (lighter), '-' (darker) and '*' (glowing).
  std::optional<Paint> Find(std::string_view word) const;
  // The same, failing the statement when there is no such colour.
  Paint Require(std::string_view word, const Arguments& statement) const;

  // Carries out one "name=colour". False when it is not of that form.
  bool Recolour(std::string_view assignment);

 private:
  std::map<std::string, Paint, std::less<>> paints;
};

// Painted shade is cool and painted light is warm, as the sun's are.
Paint Darker(const Paint& paint, float amount = 1);
Paint Lighter(const Paint& paint);

}  // namespace kv::art
