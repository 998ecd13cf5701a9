/*
 * Turns a hero's figures into the state of widgets that the caller passes in, and keeps nothing
 * between calls.
 */
#include "lobby/heroes/hero_display.h"

#include "engine/core/format.h"
#include "engine/ui/ui.h"
#include "foundation/model/unit.h"
#include "foundation/tables/safe_numbers.h"

namespace kv {
namespace {

constexpr float kStatBarWidth = 412;
constexpr float kStatBarHeight = 45;
constexpr PerStat<float> kFullStats = {1000, 70, 300};

}  // namespace

void ShowQuality(const GameObject& markers, const Info::Unit& hero) {
  const auto quality = static_cast<int>(hero.GetQuality());
  // The children must stand in the order of the quality values; a quality without a child hides
  // them all.
  for (int i = 0; i < markers.ChildCount(); ++i) markers.Child(i)->SetActive(i == quality);
}

PerStat<float> ShownStats(const Info::Unit& hero) {
  return {hero.status->Hp(), hero.status->Damage(), hero.status->MagicalDamage()};
}

void ShowStatBars(const PerStat<RectTransform*>& bars, const Info::Unit& hero) {
  const PerStat<float> stats = ShownStats(hero);
  for (size_t i = 0; i < bars.size(); ++i) {
    // A life of 500 against the full 1000 gives a width of 206.
    bars[i]->SetSize({stats[i] * kStatBarWidth / kFullStats[i], kStatBarHeight});
  }
}

void ShowStones(RawImage& icon, RectTransform& bar, float fullWidth, Text& count,
                const Info::Unit& hero) {
  icon.SetTexture(hero.StoneIcon());
  // Only the bar is clamped: 30 stones of 20 fill it, while the text reads "30/20".
  bar.SetWidth(Clamp01(Ratio(hero.stone, hero.UpgradeStone())) * fullWidth);
  count.SetText(Format("{0}/{1}", hero.stone, hero.UpgradeStone()));
}

}  // namespace kv
