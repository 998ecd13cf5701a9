// Every screen and popup that the screen stack can open.
#pragma once

#include <string_view>

namespace kv {

enum class ScreenType {
  COMessageBox,
  NoticePopup,
  Option,
  UserInfo,
  HeroList,
  HeroInfo,
  UpgradePopup,
  Shop,
  ShopBuyPopup,
  PostBox,
  RewardBox,
  KorvanePass,
  TrophyRoad,
  Ranking,
  // No button leads to these.
  COExitBox,
  CORetryPopup,
  COItemUseMessagePopup,
  COUnitList,
  COPauseMenu,
  ModeSelect,
  CharacterPreview,
};

// The screen's class name, which is also that of its layout under "Prefabs/UI/".
std::string_view ScreenName(ScreenType type);

}  // namespace kv
