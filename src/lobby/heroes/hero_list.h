// Every hero as a card, the usable ones first. An advertisement buys a trial of any other.
#pragma once

#include <memory>
#include <vector>

#include "lobby/stack/ui_base.h"

namespace kv {

class HeroItem;
class Template;
class Text;

class HeroList final : public UIBase {
 public:
  enum class Mode { List = 0, Team = 1, Ship = 2 };
  static constexpr ScreenType kType = ScreenType::HeroList;

  // Kept for a list that picks heroes; this one does not use them.
  int selectHero = 0;
  std::vector<Handle<HeroItem>> heroList;

  HeroList() : UIBase(Kind::FullScreen) {}

  void Open(const UIParameters& uiParameter) override;
  void Active(const UIParameters& uiParameter) override;

  void OnClickHero(HeroItem& item);
  void OnClickHeroAD(HeroItem& item);
  // Sorts anew, always the same way round.
  void OnClickOrder(bool descending);

  void Describe(Fields& fields) override;

 private:
  void UpdateList();
  void StartTrial(HeroItem& item);

  std::shared_ptr<Template> row;
  GameObject* content = nullptr;
  Text* title = nullptr;
  int sortType = 0;  // An Info::Unit::SortKey.
};

}  // namespace kv
