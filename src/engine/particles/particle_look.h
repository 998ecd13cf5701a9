// A kind of particle effect, such as a burst or an aura, that each user gives its own colours and
// measures. docs/effects.md explains the fields.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace kv {

class Fields;
struct ResourceFile;

// Where each named sprite lies in the particle texture.
struct ParticleSprites {
  static constexpr std::string_view kExtensions[] = {".json"};
  static constexpr bool kKeptAcrossReset = true;
  static std::shared_ptr<ParticleSprites> Decode(const ResourceFile& file, std::string& error);

  // Reads a sprite's name and gives its texture coordinates; empty when the field is left out.
  static std::optional<Rect> ReadField(Fields& fields, std::string_view field);

  std::vector<std::pair<std::string, Rect>> sprites;
};

// What one user chooses.
struct ParticleStyle {
  Color color = kWhite;
  Color accent = kWhite;
  float size = 1;      // A radius, or half a strip's width.
  float length = 1;    // Along +z.
  float arc = 120;     // Degrees, centred on +z.
  float duration = 0;  // Of whatever lasts; 0 is for ever.
  float delay = 0;     // Before anything shows.
  Vec3 offset{0};
  std::optional<Rect> motif;

  void Describe(Fields& fields);
};

// One of the style's colours, or a colour of the look's own.
struct ParticleTone {
  enum class Source { Main, Accent, Light, Dark, Own };

  Source source = Source::Main;
  Color own;

  Color In(const ParticleStyle& style) const;
};

// Values spread evenly over a particle's life.
struct LifeCurve {
  std::vector<float> keys;

  // 1 when there are no keys.
  float At(float progress) const;
};

// A Vec2 here is a range, from which each particle draws its value.
struct ParticleEmitter {
  enum class Shape { Point, Sphere, Disc, Circle, Arc, Box };
  enum class Form { Ground, Band, Spike, Billboard, Ring, Streak, Axis, Upright };

  // When and how many.
  float delay = 0;
  int count = 1;
  float rate = 0;  // Bursts per second; 0 gives one only.
  std::optional<float> emitFor;
  std::optional<Vec2> life;  // With none a particle is held for the style's duration.
  bool dense = false;

  // Where they start, and how they move.
  Shape shape = Shape::Point;
  float radius = 1;
  Vec3 offset{0};
  float lift = 0;
  Vec2 speed{0};
  Vec2 rise{0};
  Vec2 forward{0};
  float gravity = 0;
  float drag = 0;
  float orbit = 0;
  bool world = false;
  bool fixed = false;

  // What they look like.
  Form form = Form::Billboard;
  std::optional<Rect> sprite;  // With none it shows the motif.
  Vec2 size{1};
  float aspect = 1;
  float pivot = 0.5f;
  bool stretch = false;
  bool tile = false;
  Vec2 rotation{0};
  Vec2 spin{0};
  float spinDrag = 0;
  float tilt = 0;
  float nearer = 0;
  LifeCurve scale;
  LifeCurve alpha;
  float cycle = 1;
  ParticleTone color;
  std::optional<ParticleTone> endColor;
  float glow = 0;

  // Of bands and rings.
  float inner = 0.8f;
  std::optional<float> width;
  float height = 0;
  float arc = 360;
  int repeat = 1;

  void Describe(Fields& fields);
};

struct ParticleLook {
  static constexpr std::string_view kExtensions[] = {".json"};
  static constexpr bool kKeptAcrossReset = true;
  static std::shared_ptr<ParticleLook> Decode(const ResourceFile& file, std::string& error);

  Rect motif;  // For a style that names none.
  std::vector<ParticleEmitter> emitters;

  void Describe(Fields& fields);
};

}  // namespace kv
