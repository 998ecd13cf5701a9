/*
 * Draws a panel that swaps in one template at a time and lists its clips for blending by hand,
 * while the pointer turns the parent rig about the world origin. Picking a template destroys the
 * old unit, puts the new one at that origin and calls InitUnit, which prepares the layers and
 * stores the clip names. Each draw looks the clips up again by name, so the panel keeps no
 * pointers into the player.
 */
#include "devtools/viewers/animation_test.h"

#include "engine/anim/clip_player.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace kv {
namespace {

constexpr float kTurnSpeed = 10;  // Degrees for each pixel, times the frame's seconds.
constexpr float kZoomSpeed = 5;
constexpr int kAttackLayer = 1;
constexpr int kSkillLayer = 2;
constexpr float kHighestLayer = 20;
constexpr float kPickerWidth = 200;
constexpr float kControlWidth = 100;

// Position and rotation take the same turn, so the origin keeps its distance and its place in the
// rig's view. Normalizing stops rounding errors from piling up in the rotation over many frames.
void TurnAboutOrigin(Transform& transform, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  transform.SetPosition(turn * transform.Position());
  transform.SetRotation(glm::normalize(turn * transform.Rotation()));
}

void AssignLayer(ClipState& clip) {
  const auto nameHas = [&clip](const char* word) {
    return clip.Name().find(word) != std::string::npos;
  };
  // "Attack" is tested first, so a clip named "SkillAttack" lands on layer 1. Only attacks have
  // their weight set here; names that match nothing keep their layer, weight and wrap mode.
  if (nameHas("Attack")) {
    clip.layer = kAttackLayer;
    clip.weight = 1;
  } else if (nameHas("Skill") || nameHas("Special")) {
    clip.layer = kSkillLayer;
  } else {
    return;
  }
  // Looping, it would hide the layers below for good.
  clip.wrapMode = WrapMode::Once;
}

}  // namespace

KV_COMPONENT(AnimationTest);

void AnimationTest::Describe(Fields& fields) { fields.Resource("templates", templates); }

void AnimationTest::InitUnit() {
  if (!unit) return;
  player = unit->GetComponent<ClipPlayer>();
  if (!player) player = unit->AddComponent<ClipPlayer>();

  aniNameList.clear();
  for (ClipState& clip : player->Clips()) {
    aniNameList.push_back(clip.Name());
    AssignLayer(clip);
  }
  if (ClipState* idle = player->Find("Idle")) {
    idle->enabled = true;
    idle->weight = 1;
    player->CrossFade("Idle");
  }
}

void AnimationTest::OnFrame() {
  if (Gui::HoldsPointer() || !Object().Parent()) return;
  Transform& rig = Object().Parent()->GetTransform();
  if (Input::PointerDown()) {
    // Set only by a press that gets past the panel check above; holding the pointer without it
    // turns nothing.
    clicked = true;
  } else if (Input::PointerHeld() && clicked) {
    // At 60 frames a second, a move of 30 pixels gives 30 * 10 / 60 = 5 degrees. Right() is read
    // after the turn about kUp, so the second turn uses the axis that the rig has by then.
    const Vec2 degrees = (oldPos - Input::PointerPosition()) * kTurnSpeed * Time::Delta();
    TurnAboutOrigin(rig, kUp, degrees.x);
    TurnAboutOrigin(rig, rig.Right(), degrees.y);
  } else {
    clicked = false;
  }
  // Updated without a press as well, so that a drag measures from where it began and not from
  // where an earlier one ended.
  oldPos = Input::PointerPosition();
  rig.SetPosition(rig.Position() + rig.Forward() * Input::Wheel() * kZoomSpeed);
}

void AnimationTest::OnGui() {
  if (Gui::Button(selectChamp, kPickerWidth)) openPopup = !openPopup;
  Gui::SameLine();
  Gui::Toggle("ShowDetail", showDetail);
  // A pick has just replaced the unit and its clips, so the rows wait for the next draw.
  if (openPopup && DrawTemplateList()) return;
  if (!player) return;

  for (const std::string& name : aniNameList) {
    if (ClipState* clip = player->Find(name)) DrawClipRow(*clip);
  }
  if (Gui::Button("Open", kControlWidth)) {
    player->CrossFade("Idle_Open");
    player->Play("Open");
  }
  if (Gui::Button("Close", kControlWidth)) {
    player->CrossFade("Idle");
    player->CrossFade("Close");
  }
}

bool AnimationTest::DrawTemplateList() {
  for (const std::shared_ptr<Template>& source : templates) {
    if (!source || !Gui::Button(source->Name(), kPickerWidth)) continue;
    openPopup = false;
    if (unit) unit->Destroy();
    selectChamp = source->Name();
    unit = Instantiate(*source);
    if (unit) unit->GetTransform().SetPosition(kZero);
    InitUnit();
    return true;
  }
  return false;
}

void AnimationTest::DrawClipRow(ClipState& clip) {
  Gui::Toggle("", clip.enabled);
  Gui::SameLine();
  if (Gui::Button(clip.Name(), kControlWidth)) player->CrossFade(clip.Name());

  Gui::SameLine();
  Gui::Slider(clip.weight, 0, 1, kControlWidth);
  Gui::SameLine();
  Gui::Label(Format("Weight {0:000}", clip.weight * 100));

  // The slider works on a float, so the layer goes through a copy. The cast drops the fraction,
  // 2.7 becoming 2, and the layer is written only when the slider reports a change.
  auto layer = static_cast<float>(clip.layer);
  Gui::SameLine();
  if (Gui::Slider(layer, 0, kHighestLayer, kControlWidth)) clip.layer = static_cast<int>(layer);
  Gui::SameLine();
  Gui::Label(Format("Layer {0:00}", clip.layer));

  if (!showDetail) return;
  Gui::SameLine();
  Gui::Label(Format("Time {0:000.00}   Length {1:000.00}   Speed {2:000.00}   {3}", clip.time,
                    clip.Length(), clip.speed, ToString(clip.wrapMode)));
}

}  // namespace kv
