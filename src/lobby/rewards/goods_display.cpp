#include "lobby/rewards/goods_display.h"

#include "app/game_manager.h"
#include "engine/core/format.h"
#include "engine/core/layers.h"
#include "engine/core/template.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "foundation/data/unit.h"

namespace kv {
namespace {

// From world units to a canvas's. A holder's own scale fits the model to its card.
const Vec3 kModelScale(300, 300, 1);

void RemoveRimLight(Renderer& renderer) {
  const Material& material = *renderer.SharedMaterial();
  const bool isCharacter =
      material.GetShader() && material.GetShader()->Name() == "Toon/CharacterShader";
  if (isCharacter && material.HasProperty("_RimColor")) {
    renderer.OwnMaterial().SetColor("_RimColor", kBlack);
  }
}

}  // namespace

std::string CountText(int count) { return count >= 2 ? Format("×{0}", count) : ""; }
std::string AmountText(int amount) { return Format("×{0:N0}", amount); }

void ShowOnly(std::span<GameObject* const> objects, int index) {
  for (int i = 0; i < std::ssize(objects); ++i) {
    if (objects[i]) objects[i]->SetActive(i == index);
  }
}

void ShowHeroModel(GameObject& holder, int code) {
  const Data::Unit* hero = Data::Unit::list.Find(code);
  if (!hero || holder.ChildCount() > 0) return;
  const auto source = GameManager::LoadUnit(Format("Prefabs/Hero/{0}_1", hero->name));
  GameObject* model = source ? Instantiate(*source, &holder) : nullptr;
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
