// How the post box, the reward box and the two tracks show goods.
#pragma once

#include <span>
#include <string>

namespace kv {

class GameObject;

// "×12", or nothing for a single thing.
std::string CountText(int count);
// "×1,200".
std::string AmountText(int amount);

// Shows the object at `index` and hides the others; all of them, if there is no such index.
void ShowOnly(std::span<GameObject* const> objects, int index);

}  // namespace kv
