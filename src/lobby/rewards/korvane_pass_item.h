// A step of the pass, with its reward on each of the two tracks.
#pragma once

#include <array>
#include <functional>

#include "engine/core/component.h"

namespace kv {

class Image;
class RawImage;
class ScaleAnimation;
class Text;

class KorvanePassItem final : public Component {
 public:
  enum class State { TooFewPoints = 0, Claimable = 1, NotNext = 2, Taken = 3 };
  using Callback = std::function<void(bool isFree, const KorvanePassItem&)>;

  int Index() const { return index; }

  // `step` is a row of the pass table.
  void Initialize(int step, Callback callBack);
  void OnClickBattlePass();
  void OnClickFreePass();

  void Describe(Fields& fields) override;

 private:
  enum Slot { kPassSlot, kFreeSlot };
  template <class T>
  using PerSlot = std::array<T, 2>;
  using RewardObjects = std::array<GameObject*, 6>;  // By Data::RewardKind; entry 0 is unused.

  void SetReward(Slot slot, const RewardObjects& objects, int type, int value);
  void SetState(Slot slot, State state);
  void Answer(Slot slot);

  Image* passBar = nullptr;
  Text* tier = nullptr;
  Text* point = nullptr;
  RewardObjects battleReward{};
  RewardObjects freeReward{};
  PerSlot<GameObject*> card{};
  PerSlot<Text*> label{};
  PerSlot<RawImage*> stone{};
  PerSlot<Text*> count{};
  PerSlot<GameObject*> check{};
  PerSlot<GameObject*> highlight{};
  PerSlot<ScaleAnimation*> ani{};
  GameObject* padlock = nullptr;  // On the pass track, for a player without the pass.

  Callback clickCallBack;
  int index = 0;
  PerSlot<State> isOpen{};
};

}  // namespace kv
