// A step of the trophy road, with its reward and the tier that begins there.
#pragma once

#include <array>
#include <functional>

#include "engine/core/component.h"

namespace kv {

class Image;
class ScaleAnimation;
class Text;

namespace Data {
struct TrophyRow;
}

class TrophyItem final : public Component {
 public:
  enum class State { TooFewTrophies = 0, NotNext = 1, Claimable = 2, Taken = 3 };
  using Callback = std::function<void(const TrophyItem&)>;

  int Index() const { return index; }

  // `step` is a row of the road's table. Fill the steps in order: the first box that is not yet
  // taken gets the call-out.
  void Initialize(int step, Callback callBack);
  void OnClick();

  void Describe(Fields& fields) override;

 private:
  void ShowTier(int rowTier);
  void ShowReward(const Data::TrophyRow& row);
  void ShowState(const Data::TrophyRow& row);

  static bool isFirstBox;  // The call-out is still to be placed in this fill.

  Image* trophyBar = nullptr;
  std::array<GameObject*, 5> tierList{};
  Text* tier = nullptr;
  Text* count = nullptr;
  GameObject* card = nullptr;
  std::array<GameObject*, 3> rewardList{};  // By the row's type.
  std::array<GameObject*, 3> boxList{};
  Text* label = nullptr;
  ScaleAnimation* ani = nullptr;
  GameObject* check = nullptr;
  GameObject* highlight = nullptr;
  GameObject* pop = nullptr;

  Callback clickCallBack;
  int index = 0;
  State isReward = State::TooFewTrophies;
};

}  // namespace kv
