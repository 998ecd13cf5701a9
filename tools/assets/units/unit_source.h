// A unit's source: a model, the units that wear it and how it sits for its portraits.
#pragma once

#include "assets/model/model.h"

namespace kv::art {

// One `unit` statement. A source has several when it comes in both sides' colours.
struct UnitVariant {
  std::string type;  // the unit table's: Hero, Minion, Monster, Tower or Base
  std::string name;
  float radius = 0;  // of its collider and ground shadow
  std::vector<std::string> recolours;
};

struct Sitting {
  int code = 0;          // the hero's row in the unit table
  std::string backdrop;  // a colour
  float span = 0;        // the height of the medallion's view, in units
  float yaw = 0;
};

struct UnitSource {
  std::vector<std::filesystem::path> files;
  std::vector<UnitVariant> variants;
  std::optional<Sitting> sitting;
  std::vector<Statement> body;
};

// Throws SourceError.
UnitSource ReadUnitSource(const std::filesystem::path& file);

// The text of the unit's template, which shows the model at the resource path given.
std::string UnitTemplate(const UnitVariant& variant, const Model& model,
                         const std::string& modelPath);

}  // namespace kv::art
