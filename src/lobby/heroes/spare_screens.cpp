/*
 * One screen remembers the hero card it was opened with and can add the model layer to its camera.
 * The other clears the game mode when it opens and sets it again from the name its button passes.
 * The chosen mode lives in Info::Game, not in the screen.
 */
#include "lobby/heroes/spare_screens.h"

#include <algorithm>
#include <array>

#include "battle/presentation/sound_container.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "foundation/model/game.h"
#include "lobby/heroes/hero_item.h"

namespace kv {
namespace {

// In the order of Info::Game::Mode.
constexpr std::array<std::string_view, 5> kModeNames = {"None", "MOBA", "Test", "BattleRoyale",
                                                        "Max"};
// An index into `modeInfo`. Active checks it against the size, since the layout may supply fewer
// notes.
constexpr size_t kModeWithNote = 2;

}  // namespace

KV_COMPONENT(CharacterPreview);
KV_COMPONENT(ModeSelect);

void CharacterPreview::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields.Reference("threeDCamera", threeDCamera);
  fields.Handler("OnSelectUnit", &CharacterPreview::OnSelectUnit);
  fields.Handler("OnClickSkillToggle", &CharacterPreview::OnClickSkillToggle);
  fields.Handler("OnClickSummon", &CharacterPreview::OnClickSummon);
}

void CharacterPreview::Open(const UIParameters& uiParameter) {
  UIBase::Open(uiParameter);
  // With any other number of parameters the card from an earlier opening stays.
  if (uiParameter.size() == 1) curSelectUnitInfo = UIParameter<HeroItem*>(uiParameter, 0);
}

Routine CharacterPreview::RevealModel() {
  co_await NextFrame();
  // The layer is added to the mask, so what the camera saw before remains visible.
  threeDCamera->cullingMask = threeDCamera->cullingMask | LayerMask::Of({"3DUI"});
}

void ModeSelect::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields.Reference("emblem", emblem);
  fields.Reference("modeInfo", modeInfo);
  fields.Handler("OnClickMode", &ModeSelect::OnClickMode);
}

void ModeSelect::Open(const UIParameters& uiParameter) {
  UIBase::Open(uiParameter);
  Active(uiParameter);
  // Only Open clears the mode. Active on its own leaves an earlier choice in place.
  Info::Game::Singleton().mode = Info::Game::Mode::None;
}

void ModeSelect::Active(const UIParameters&) {
  ShowTopBar(COTopUI::TButton::Home | COTopUI::TButton::Coin | COTopUI::TButton::Ruby);
  emblem->SetActive(true);
  if (kModeWithNote < modeInfo.size()) modeInfo[kModeWithNote]->SetActive(true);
}

void ModeSelect::OnClickMode(std::string mode) {
  PlayButtonSound();
  const auto found = std::ranges::find(kModeNames, mode);
  // An unknown name is logged and leaves the mode as it was.
  if (found == kModeNames.end()) return Log::Error("There is no game mode \"{}\"", mode);
  // The position in `kModeNames` becomes the enum's value, so "BattleRoyale" gives 3. The names
  // must therefore keep the enum's order.
  Info::Game::Singleton().mode = static_cast<Info::Game::Mode>(found - kModeNames.begin());
}

}  // namespace kv
