// Decoding for the kinds of resource that are JSON files with a Describe.
#pragma once

#include <memory>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/json.h"

namespace kv {

// Null, with the reason in `error`, when the file is faulty.
template <class T>
std::shared_ptr<T> DecodeDescribed(const ResourceFile& file, std::string& error) {
  const std::optional<Json> json = ParseJson(file.bytes, &error);
  if (!json) return nullptr;
  const auto resource = std::make_shared<T>();
  error = Fields::Load(*json, *resource);
  return error.empty() ? resource : nullptr;
}

}  // namespace kv
