// One row of a ranking: the place, the player, and what that place earns when the season ends.
#pragma once

#include <array>
#include <memory>

#include "engine/core/component.h"

namespace kv {

class RawImage;
class Text;

namespace Info {
struct Rank;
}

namespace UI {

class Rank final : public Component {
 public:
  // Whether the entry is the signed-in player's. Those of others come with no `usn`.
  static bool IsMine(const Info::Rank& entry);

  // `hero` is the code of the list's hero, or 0 for the overall list.
  void Initialize(int hero, std::shared_ptr<Info::Rank> entry);

  void Describe(Fields& fields) override;

 private:
  enum Count { kReward, kGrade };

  void ShowReward(int hero);

  Text* order = nullptr;  // Its children are the medals.
  Text* userName = nullptr;
  Text* trophy = nullptr;
  GameObject* ruby = nullptr;  // Shares a parent with `heroIcon` and the reward's count.
  RawImage* heroIcon = nullptr;
  std::array<Text*, 2> counts{};
  GameObject* bg = nullptr;  // Optional.
  std::shared_ptr<Info::Rank> rank;
};

}  // namespace UI
}  // namespace kv
