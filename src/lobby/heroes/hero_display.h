// How the hero screens show a hero's quality, stats and stones.
#pragma once

#include <array>

namespace kv {

namespace Info {
class Unit;
}

class GameObject;
class RawImage;
class RectTransform;
class Text;

// Life, physical attack and magical attack, in that order.
template <class T>
using PerStat = std::array<T, 3>;

// The lobby offers no upgrade from this grade on.
inline constexpr int kTopGrade = 5;

// Of the children of `markers`, shows only the one for the hero's quality.
void ShowQuality(const GameObject& markers, const Info::Unit& hero);

PerStat<float> ShownStats(const Info::Unit& hero);
// A bar can come out wider than its mask.
void ShowStatBars(const PerStat<RectTransform*>& bars, const Info::Unit& hero);

// The stones held, against those that the next grade takes.
void ShowStones(RawImage& icon, RectTransform& bar, float fullWidth, Text& count,
                const Info::Unit& hero);

}  // namespace kv
