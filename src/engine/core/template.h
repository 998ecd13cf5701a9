// A tree of objects described in JSON, from which any number of copies can be made.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"

namespace kv {

struct ResourceFile;

class Template {
 public:
  static constexpr std::string_view kExtensions[] = {".json"};
  static constexpr bool kKeptAcrossReset = true;
  static std::shared_ptr<Template> Decode(const ResourceFile& file, std::string& error);

  // The root object's name: the file's own, unless it gives another.
  const std::string& Name() const;

 private:
  friend class Instantiation;
  std::shared_ptr<const TemplateNode> root;
};

// Makes the objects with the template's local pose, binds their fields, and runs the created and
// enabled hooks of those that are active. A faulty template logs one error and gives null.
GameObject* Instantiate(const Template& source, GameObject* parent = nullptr);

// The same by resource path; a missing template is an error too.
GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);

// The same for what the program cannot go on without: a fault ends it (Runtime::Fail), naming the
// file, in place of an error.
GameObject* InstantiateRequired(const Template& source, GameObject* parent = nullptr);

// Makes another of an object that came from a scene or template, such as a hidden list row. The
// copy has the original's present pose and active state; all else is as the file describes it.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

}  // namespace kv
