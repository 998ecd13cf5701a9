/*
 * Reads particle looks, emitters, styles and the sprite sheet from JSON, and works out the colours
 * and curve values that particles are drawn with. Each Describe hands its members to Fields, which
 * fills them in, and reports bad values through Fail. Sprite names are resolved to places on the
 * sheet while an emitter, style or look is being read, so the sheet must load for a named sprite
 * to be found. Tones and curves stay unresolved until ParticleMesher asks for them with a style
 * and a progress.
 */
#include "engine/particles/particle_look.h"

#include "engine/core/json_resource.h"

namespace kv {
namespace {

constexpr std::string_view kSprites = "Particles/Sprites";
constexpr std::string_view kMotif = "motif";

// In pixels from the top left, as a drawing program shows them.
struct SpriteSheetFile {
  Vec2 size{1};
  std::vector<std::pair<std::string, Rect>> sprites;

  // The keys of "sprites" are the sprites' own names, so the fields to read are taken from the
  // JSON itself instead of a fixed list.
  struct Places {
    const Json& json;
    SpriteSheetFile& sheet;

    void Describe(Fields& fields) {
      for (const auto& entry : json.items()) {
        // The reference into the vector is used up here, before the next entry can move the
        // elements.
        fields.Value(entry.key(), sheet.sprites.emplace_back(entry.key(), Rect()).second);
      }
    }
  };

  void Describe(Fields& fields) {
    fields.Value("size", size);
    const Json* json = fields.Take("sprites");
    if (!json) return;
    Places places{*json, *this};
    if (const std::string fault = Fields::Load(*json, places); !fault.empty()) fields.Fail(fault);
  }
};

// An absent field gives nothing and is no fault; a text that is neither a tone's name nor a colour
// gives nothing and fails.
std::optional<ParticleTone> ReadTone(Fields& fields, std::string_view field) {
  using Source = ParticleTone::Source;
  std::string name;
  fields.Value(field, name);
  if (name == "main") return ParticleTone{Source::Main, {}};
  if (name == "accent") return ParticleTone{Source::Accent, {}};
  if (name == "light") return ParticleTone{Source::Light, {}};
  if (name == "dark") return ParticleTone{Source::Dark, {}};
  if (const std::optional<Color> own = Color::Parse(name)) return ParticleTone{Source::Own, *own};
  if (!name.empty()) fields.Fail("expected main, accent, light, dark or a colour");
  return std::nullopt;
}

void DescribeEmission(ParticleEmitter& emitter, Fields& fields) {
  fields.Value("delay", emitter.delay);
  fields.Value("count", emitter.count);
  fields.Value("rate", emitter.rate);
  fields.Value("emitFor", emitter.emitFor);
  fields.Value("life", emitter.life);
  fields.Value("dense", emitter.dense);
  // With a life, its range must start above 0 and not run backwards: 0.5 to 0.5 passes, 0.5 to 0.2
  // fails. Without one, particles are held for good, so a rate would pile them up without end.
  if (emitter.life ? emitter.life->x <= 0 || emitter.life->y < emitter.life->x : emitter.rate > 0) {
    fields.Fail("particles that come at a rate need a life, and a life is above 0");
  }
}

void DescribeMotion(ParticleEmitter& emitter, Fields& fields) {
  fields.Enum("shape", emitter.shape, {"point", "sphere", "disc", "circle", "arc", "box"});
  fields.Value("radius", emitter.radius);
  fields.Value("offset", emitter.offset);
  fields.Value("lift", emitter.lift);
  fields.Value("speed", emitter.speed);
  fields.Value("rise", emitter.rise);
  fields.Value("forward", emitter.forward);
  fields.Value("gravity", emitter.gravity);
  fields.Value("drag", emitter.drag);
  fields.Value("orbit", emitter.orbit);
  fields.Value("world", emitter.world);
  fields.Value("fixed", emitter.fixed);
}

void DescribeAppearance(ParticleEmitter& emitter, Fields& fields) {
  fields.Enum("form", emitter.form,
              {"ground", "band", "spike", "billboard", "ring", "streak", "axis", "upright"});
  emitter.sprite = ParticleSprites::ReadField(fields, "sprite");
  fields.Value("size", emitter.size);
  fields.Value("aspect", emitter.aspect);
  fields.Value("pivot", emitter.pivot);
  fields.Value("stretch", emitter.stretch);
  fields.Value("tile", emitter.tile);
  fields.Value("rotation", emitter.rotation);
  fields.Value("spin", emitter.spin);
  fields.Value("spinDrag", emitter.spinDrag);
  fields.Value("tilt", emitter.tilt);
  fields.Value("nearer", emitter.nearer);
  fields.Value("scale", emitter.scale.keys);
  fields.Value("alpha", emitter.alpha.keys);
  fields.Value("cycle", emitter.cycle);
  // An absent colour keeps the emitter's default, while an absent end colour stays empty, which
  // tells ParticleMesher::Add not to blend.
  emitter.color = ReadTone(fields, "color").value_or(emitter.color);
  emitter.endColor = ReadTone(fields, "endColor");
  fields.Value("glow", emitter.glow);
}

}  // namespace

std::shared_ptr<ParticleSprites> ParticleSprites::Decode(const ResourceFile& file,
                                                         std::string& error) {
  const auto sheet = DecodeDescribed<SpriteSheetFile>(file, error);
  if (!sheet) return nullptr;
  const auto decoded = std::make_shared<ParticleSprites>();
  for (const auto& [name, pixels] : sheet->sprites) {
    const Vec2 size = pixels.Size() / sheet->size;
    const Vec2 topLeft = pixels.Min() / sheet->size;
    // Turns pixels from the top into shares of the sheet from the bottom. On a sheet of 200 by
    // 200, a sprite of 50 by 50 whose top is at 50 gets y = 1 - 0.25 - 0.25 = 0.5 and a height of
    // 0.25.
    decoded->sprites.emplace_back(name, Rect{topLeft.x, 1 - topLeft.y - size.y, size.x, size.y});
  }
  return decoded;
}

std::optional<Rect> ParticleSprites::ReadField(Fields& fields, std::string_view field) {
  std::string wanted;
  fields.Value(field, wanted);
  // No name and "motif" both mean that no sprite of its own is chosen, so neither is a fault.
  if (wanted.empty() || wanted == kMotif) return std::nullopt;
  if (const auto sheet = Resources::Load<ParticleSprites>(kSprites)) {
    for (const auto& [name, place] : sheet->sprites) {
      if (name == wanted) return place;
    }
  }
  fields.Fail("there is no particle sprite \"" + wanted + "\"");
  return std::nullopt;
}

void ParticleStyle::Describe(Fields& fields) {
  fields.Value("color", color);
  fields.Value("accent", accent);
  fields.Value("size", size);
  fields.Value("length", length);
  fields.Value("arc", arc);
  fields.Value("duration", duration);
  fields.Value("delay", delay);
  fields.Value("offset", offset);
  // Assigned only when a sprite is named, so that an absent field does not clear the motif.
  if (const std::optional<Rect> named = ParticleSprites::ReadField(fields, kMotif)) motif = named;
}

Color ParticleTone::In(const ParticleStyle& style) const {
  constexpr float kLightness = 0.6f;
  constexpr Color kDusk{0.62f, 0.56f, 0.72f, 1};
  switch (source) {
    case Source::Main: return style.color;
    case Source::Accent: return style.accent;
    case Source::Light: return Lerp(style.color, kWhite, kLightness);
    // Squaring deepens the hue as well.
    case Source::Dark: return style.color * style.color * kDusk;
    case Source::Own: break;
  }
  return own;
}

// The keys are spread evenly over the life and blended in between. With keys 0, 1, 0 and a
// progress of 0.625, the position is 1.25, which gives 1 blended a quarter of the way to 0, or
// 0.75.
float LifeCurve::At(float progress) const {
  // Without keys the factor is 1, which leaves size and alpha as they are.
  if (keys.empty()) return 1;
  const size_t last = keys.size() - 1;
  const float position = Clamp01(progress) * static_cast<float>(last);
  const size_t before = ToInt(position);
  // At a progress of 1 there is no key after the last, so the last is blended with itself.
  return Lerp(keys[before], keys[std::min(before + 1, last)],
              position - static_cast<float>(before));
}

void ParticleEmitter::Describe(Fields& fields) {
  DescribeEmission(*this, fields);
  DescribeMotion(*this, fields);
  DescribeAppearance(*this, fields);
  fields.Value("inner", inner);
  fields.Value("width", width);
  fields.Value("height", height);
  fields.Value("arc", arc);
  fields.Value("repeat", repeat);
  // ParticleMesher::AddBand divides by this number and multiplies its steps by it.
  if (repeat < 1) fields.Fail("a sprite is shown at least once");
}

std::shared_ptr<ParticleLook> ParticleLook::Decode(const ResourceFile& file, std::string& error) {
  return DecodeDescribed<ParticleLook>(file, error);
}

void ParticleLook::Describe(Fields& fields) {
  motif = ParticleSprites::ReadField(fields, kMotif).value_or(motif);
  fields.Value("emitters", emitters);
}

}  // namespace kv
