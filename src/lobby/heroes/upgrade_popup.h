// Sets a hero's grade beside the next, names the price, and asks the server for the upgrade.
#pragma once

#include <memory>

#include "lobby/heroes/hero_display.h"
#include "lobby/stack/ui_base.h"

namespace kv {

// Parameter: the hero, a std::shared_ptr<Info::Unit>.
class UpgradePopup final : public UIBase {
 public:
  static constexpr ScreenType kType = ScreenType::UpgradePopup;

  UpgradePopup() : UIBase(Kind::Popup) {}

  void Open(const UIParameters& uiParameter) override;
  // The player may be back from the shop with more to spend.
  void Active(const UIParameters& /*uiParameter*/) override { UpdateInfo(); }

  void OnClickUpgrade();
  void OnClickCancle() { RunOrClose(nullptr); }

  void Describe(Fields& fields) override;

 private:
  // The hero at one grade.
  struct Side {
    Text* heroName = nullptr;
    GameObject* quality = nullptr;
    GameObject* starIcons = nullptr;
    PerStat<RectTransform*> statusBar{};
    PerStat<Text*> status{};

    void Show(const Info::Unit& unit) const;
    void Describe(Fields& fields);
  };

  void UpdateInfo();
  void SetWaiting(bool isWaiting);
  void OnReply(int code);

  Side left;
  Side right;
  RawImage* stoneIcon = nullptr;
  Text* stone = nullptr;
  Text* coin = nullptr;
  std::shared_ptr<Info::Unit> hero;
};

}  // namespace kv
