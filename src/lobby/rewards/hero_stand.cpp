#include "lobby/rewards/hero_stand.h"

#include "app/game_manager.h"
#include "engine/core/format.h"
#include "engine/core/layers.h"
#include "engine/core/template.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/ui/rect_transform.h"
#include "foundation/data/unit.h"

namespace kv {
namespace {

// From world units to a canvas's. The stand's own scale fits the model to its card.
const Vec3 kModelScale(300, 300, 1);

// How far beyond either side of the screen a stand counts as near, as a share of its width.
constexpr float kNearMargin = 0.15f;

void RemoveRimLight(Renderer& renderer) {
  const Material& material = *renderer.SharedMaterial();
  const bool isCharacter =
      material.GetShader() && material.GetShader()->Name() == "Toon/CharacterShader";
  if (isCharacter && material.HasProperty("_RimColor")) {
    renderer.OwnMaterial().SetColor("_RimColor", kBlack);
  }
}

}  // namespace

KV_COMPONENT(HeroStand);

void HeroStand::Show(int code) {
  if (Object().ChildCount() == 0) awaitedHero = code;
}

void HeroStand::OnLateFrame() {
  if (awaitedHero && IsNearScreen()) MakeModel(*std::exchange(awaitedHero, std::nullopt));
}

bool HeroStand::IsNearScreen() const {
  const std::optional<Vec2> point = RectTransform::Of(Object()).LocalToScreen(Vec2(0));
  return point && std::abs(point->x / Screen::Size().x - 0.5f) < 0.5f + kNearMargin;
}

void HeroStand::MakeModel(int code) {
  const Data::Unit* hero = Data::Unit::list.Find(code);
  if (!hero) return;
  const auto source = GameManager::LoadUnit(Format("Prefabs/Hero/{0}_1", hero->name));
  GameObject* model = source ? Instantiate(*source, &Object()) : nullptr;
  if (!model) return;

  Transform& transform = model->GetTransform();
  transform.SetLocalPosition(kZero);
  transform.SetLocalRotation(AngleAxis(180, kUp));
  transform.SetLocalScale(kModelScale);
  for (Renderer* renderer : model->GetComponentsInChildren<Renderer>(Include::Inactive)) {
    renderer->Object().SetLayer(Layers::Index("UI"));
    RemoveRimLight(*renderer);
  }
}

}  // namespace kv
