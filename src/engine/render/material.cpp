/*
 * Reads materials from JSON and keeps their property values by name. Decode finds the shader
 * first, then hands the remaining fields to ReadProperty, which stores them through the same
 * setters that other code uses. Getters look among the stored values through Find, and GetVector
 * then falls back on the shader's declared default. A fault in any field rejects the whole
 * material.
 */
#include "engine/render/material.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace kv {
namespace {

// A number, up to four numbers, a colour, or a texture's path. A faulty texture's fault goes to
// `error`.
bool ReadProperty(Material& material, const std::string& name, const Json& json,
                  std::string& error) {
  if (json.is_string()) {
    const auto& text = json.get_ref<const std::string&>();
    // Colour comes first, so a string that parses as a colour is never looked up as a texture.
    if (const std::optional<Color> color = Color::Parse(text)) {
      material.SetColor(name, *color);
      return true;
    }
    material.SetTexture(name, Resources::Load<Texture>(text));
    if (material.GetTexture(name)) return true;
    error = Resources::Fault<Texture>(text);
    return false;
  }

  Vec4 vector(0);
  int count = 0;
  // A bare number iterates as one element, so 0.5 becomes (0.5, 0, 0, 0), just as SetFloat stores
  // it. An array of two leaves the last two parts zero, and a fifth number is refused.
  for (const Json& number : json) {
    if (!number.is_number() || count == 4) return false;
    vector[count++] = number.get<float>();
  }
  material.SetVector(name, vector);
  return true;
}

}  // namespace

std::shared_ptr<Material> Material::Decode(const ResourceFile& file, std::string& error) {
  const std::optional<Json> json = ParseJson(file.bytes, &error);
  if (!json) return nullptr;

  const auto shaderName = json->find("shader");
  const bool named = shaderName != json->end() && shaderName->is_string();
  // A missing name and an unknown shader both leave the material without a shader, so one check
  // below catches them; `named` then picks the message.
  const auto material =
      std::make_shared<Material>(named ? Shader::Find(shaderName->get<std::string>()) : nullptr);
  if (!material->shader) {
    error = named ? fmt::format("field \"shader\": {}",
                                Shader::Unusable(shaderName->get<std::string>()))
                  : "field \"shader\" names no shader";
    return nullptr;
  }
  for (const auto& [name, value] : json->items()) {
    std::string fault;
    // Fields other than "shader" must start with an underscore, so a misspelt setting is reported
    // rather than ignored. An empty fault means that the value's form was wrong, not that a
    // texture failed.
    if (name == "shader" || (name.starts_with('_') && ReadProperty(*material, name, value, fault)))
      continue;
    error = fault.empty() ? fmt::format("field \"{}\" is not a property with a usable value", name)
                          : fmt::format("field \"{}\": {}", name, fault);
    return nullptr;
  }
  return material;
}

template <class T>
const T* Material::Find(std::string_view name) const {
  for (const auto& [key, value] : values) {
    // A value of another type gives null, as if it were not set. Asking for the vector of a name
    // that holds a texture thus ends at the shader's default.
    if (key == name) return std::get_if<T>(&value);
  }
  return nullptr;
}

bool Material::HasProperty(std::string_view name) const {
  return (shader && shader->FindProperty(name)) ||
         std::ranges::any_of(values, [name](const auto& entry) { return entry.first == name; });
}

Color Material::GetColor(std::string_view name) const {
  const Vec4 value = GetVector(name);
  return {value.r, value.g, value.b, value.a};
}

Vec4 Material::GetVector(std::string_view name) const {
  if (const Vec4* value = Find<Vec4>(name)) return *value;
  const Shader::Property* declared = shader ? shader->FindProperty(name) : nullptr;
  return declared ? declared->defaultValue : Vec4(0);
}

Mat4 Material::GetMatrix(std::string_view name) const {
  const Mat4* value = Find<Mat4>(name);
  return value ? *value : Mat4(0);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  const auto* value = Find<std::shared_ptr<Texture>>(name);
  return value ? *value : nullptr;
}

void Material::Set(std::string_view name, Value value) {
  const auto found =
      std::ranges::find_if(values, [name](auto& entry) { return entry.first == name; });
  // Replacing in place keeps one entry per name, which Find relies on as it stops at the first
  // match. The new value may be of another type.
  if (found != values.end()) {
    found->second = std::move(value);
  } else {
    values.emplace_back(name, std::move(value));
  }
}

}  // namespace kv
