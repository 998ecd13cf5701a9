// The season's rankings: one tab for the overall list, and one for each hero's.
#pragma once

#include <memory>
#include <vector>

#include "lobby/ranking/rank.h"
#include "lobby/stack/ui_base.h"

namespace kv {

class Template;

class Ranking final : public UIBase {
 public:
  static constexpr ScreenType kType = ScreenType::Ranking;

  Ranking() : UIBase(Kind::FullScreen) {}

  void Open(const UIParameters& uiParameter) override;

  // `index` is a hero's code, or 0 for the overall list.
  void OnClickTab(int index);

  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;

  void Refresh();
  void UpdateRank();
  void HighlightTab(bool isOn) const;
  void ScrollToTop() const;

  std::shared_ptr<Template> row;
  GameObject* content = nullptr;
  UI::Rank* my = nullptr;
  GameObject* tab = nullptr;  // Child k is the tab of list k, and has its highlight first.
  int currentTab = 0;

  // What the rows were filled from.
  std::vector<std::shared_ptr<Info::Rank>> shownEntries;
  double shownUpdateTime = 0;
};

}  // namespace kv
