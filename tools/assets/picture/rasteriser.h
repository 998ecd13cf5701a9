// Draws a mesh in the game's toon look with no display, and to the same pixels every time.
#pragma once

#include "assets/model/mesh.h"
#include "assets/picture/picture.h"

namespace kv::art {

struct Shot {
  int width = 256;
  int height = 256;
  int supersampling = 3;

  Vec3 target{0};
  float span = 2;  // how many units the picture's height covers at the target
  float distance = 14;
  float yaw = 0;    // degrees; 0 looks the model in the face, positive moves to its right side
  float pitch = 0;  // degrees above it
  float roll = 0;

  Vec3 rim{0.45f, 0.40f, 0.30f};
  float ink = 0;  // the width of the outline, in pixels
  bool castShadows = true;
};

// The mesh on a clear ground. It must lie wholly in front of the camera.
Picture Render(const Mesh& mesh, const Shot& shot);

}  // namespace kv::art
