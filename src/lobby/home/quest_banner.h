// The lobby's three daily quests. A tap on a complete one claims its reward.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "foundation/model/my.h"

namespace kv {

class RawImage;
class RectTransform;
class Text;

class QuestBanner final : public Component {
 public:
  void UpdateQuest();
  void OnClick(int index);

  void Describe(Fields& fields) override;

 private:
  template <class T>
  using PerQuest = std::array<T*, Info::My::kQuestCount>;

  void OnClaimed(int code);

  PerQuest<GameObject> slot{};
  PerQuest<RawImage> icon{};
  PerQuest<Text> subject{};
  PerQuest<RectTransform> bar{};
  PerQuest<Text> progress{};
  PerQuest<GameObject> complete{};
  bool isBlock = false;  // A claim is under way.
};

}  // namespace kv
