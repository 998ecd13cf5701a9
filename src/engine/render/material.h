// A shader with values for its named properties.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace kv {

class Shader;
class Texture;
struct ResourceFile;

// A loaded material is shared by all who name it; copy it to change it for one user.
class Material {
 public:
  static constexpr std::string_view kMainTexture = "_MainTex";
  static constexpr std::string_view kExtensions[] = {".json"};
  static std::shared_ptr<Material> Decode(const ResourceFile& file, std::string& error);

  // With no shader it draws nothing.
  explicit Material(std::shared_ptr<Shader> shader) : shader(std::move(shader)) {}

  const std::shared_ptr<Shader>& GetShader() const { return shader; }
  void SetShader(std::shared_ptr<Shader> newShader) { shader = std::move(newShader); }

  // Whether the shader declares it or it has been set.
  bool HasProperty(std::string_view name) const;

  void SetFloat(std::string_view name, float value) { Set(name, Vec4(value, 0, 0, 0)); }
  void SetColor(std::string_view name, Color value) { Set(name, value.ToVec4()); }
  void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
  void SetMatrix(std::string_view name, const Mat4& value) { Set(name, value); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    Set(name, std::move(value));
  }

  // A property that was never set reads as the shader's default, else as zero.
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  Color GetColor(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  Mat4 GetMatrix(std::string_view name) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;

 private:
  using Value = std::variant<Vec4, Mat4, std::shared_ptr<Texture>>;

  void Set(std::string_view name, Value value);
  template <class T>
  const T* Find(std::string_view name) const;

  std::shared_ptr<Shader> shader;
  std::vector<std::pair<std::string, Value>> values;
};

}  // namespace kv
