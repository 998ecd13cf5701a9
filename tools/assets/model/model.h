// A finished model, and the reader that makes one from its source (docs/assets.md has the words).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "assets/model/clip.h"
#include "assets/model/palette.h"
#include "assets/model/script.h"

namespace kv::art {

// A named place on the model, such as the tip of its weapon.
struct Marker {
  Vec3 position{0};  // in the bind pose
  int joint = 0;
};

struct Model {
  Mesh mesh;
  Skeleton skeleton;  // no joints for scenery
  std::vector<Clip> clips;
  std::map<std::string, Marker> markers;
  Palette palette;

  const Clip* FindClip(std::string_view name) const;
  // The bind pose when the model has no such clip.
  Pose PoseAt(std::string_view clip, float time) const;
  Mesh MeshAt(std::string_view clip, float time) const;
  Vec3 MarkerAt(const Marker& marker, const Pose& pose) const;
};

// `recolours` are "name=colour" words that replace colours of the source. Throws SourceError.
Model BuildModel(const std::vector<Statement>& statements,
                 const std::vector<std::string>& recolours = {});

}  // namespace kv::art
