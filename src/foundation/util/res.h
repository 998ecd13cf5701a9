// The game's door to resource loading. Each gives null, or none, when nothing is at the path.
#pragma once

#include "engine/core/resources.h"

namespace kv::Res {

template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  return Resources::Load<T>(path);
}

template <class T>
Resources::Request<T> LoadAsync(std::string path) {
  return Resources::Request<T>(std::move(path));
}

inline std::optional<std::string> LoadText(std::string_view path) {
  return Resources::LoadText(path);
}

}  // namespace kv::Res
