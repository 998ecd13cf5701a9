// Makes objects from a template's nodes. For the engine core's own use.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/template.h"

namespace kv {

class Instantiation {
 public:
  using Node = std::shared_ptr<const TemplateNode>;

  // A fault is logged, or with `required` ends the program.
  static GameObject* Make(const Template& source, GameObject* parent, bool required = false);
  static GameObject* MakeCopy(const GameObject& original, GameObject* parent);
  // Gives the fault that left the scene unmade, or the empty text.
  static std::string MakeScene(const Template& scene);

 private:
  struct Unbound;

  GameObject* Build(const Node& node, GameObject* parent);
  std::string Bind();

  // Binds the roots, then wakes them under `parent`. A fault removes them instead.
  std::string Finish(std::span<GameObject* const> roots, GameObject* parent,
                     const Transform* pose = nullptr);

  std::vector<Unbound> unbound;
};

}  // namespace kv
