/*
 * Formats counts and shows one object out of a group; ShowOnly skips null entries, and an index of
 * -1 hides the whole group.
 */
#include "lobby/rewards/goods_display.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"

namespace kv {

std::string CountText(int count) { return count >= 2 ? Format("×{0}", count) : ""; }
std::string AmountText(int amount) { return Format("×{0:N0}", amount); }

void ShowOnly(std::span<GameObject* const> objects, int index) {
  for (int i = 0; i < std::ssize(objects); ++i) {
    if (objects[i]) objects[i]->SetActive(i == index);
  }
}

}  // namespace kv
