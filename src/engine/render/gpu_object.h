// Owns one object of the drawing context. Resources may outlive a window, so an object made for an
// earlier context reads as not made.
#pragma once

#include <utility>

namespace kv {

class GpuObject {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

  explicit GpuObject(Kind kind) : kind(kind) {}

  // A copy makes an object of its own when it needs one.
  GpuObject(const GpuObject& other) : kind(other.kind) {}
  GpuObject& operator=(const GpuObject&) {
    Release();
    return *this;
  }
  ~GpuObject() { Release(); }

  bool Exists() const { return name != 0 && context == currentContext; }
  unsigned Name() const { return Exists() ? name : 0; }

  // Replaces the object by a new one.
  unsigned Create();
  void Release();

  static void ForgetAll() { ++currentContext; }

 private:
  static inline int currentContext = 0;

  Kind kind;
  unsigned name = 0;
  int context = 0;
};

}  // namespace kv
