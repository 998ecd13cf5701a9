// The shop. Rubies buy after a question; everything else is paid for by an advertisement.
#pragma once

#include <vector>

#include "lobby/stack/ui_base.h"

namespace kv {

class ProductItem;

class Shop final : public UIBase {
 public:
  static constexpr ScreenType kType = ScreenType::Shop;

  Shop() : UIBase(Kind::FullScreen) {}

  void Open(const UIParameters& uiParameter) override;
  void Active(const UIParameters& uiParameter) override;

  void OnClickBuy(ProductItem& item);
  void ShopBuy(const ProductItem& item);

  void Describe(Fields& fields) override;

 private:
  void FillTiles();
  void OnBought(int code);

  std::vector<ProductItem*> items;  // Slot i shows product i + 1; a slot may be empty.
};

}  // namespace kv
