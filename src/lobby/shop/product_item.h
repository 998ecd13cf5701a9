// A tile of the shop: one product, its price, and whether it can be had now.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "foundation/data/shop.h"

namespace kv {

class Text;

class ProductItem final : public Component {
 public:
  using Callback = std::function<void(ProductItem&)>;

  const Data::Product& Product() const { return product; }

  void Initialize(const Data::Product& shown, Callback callBack);
  void UpdateInfo();
  void OnClickBuy();

  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;

  void UpdateFreeTime();
  void SetWithinReach(bool isWithinReach);

  Text* label = nullptr;
  Text* price = nullptr;
  GameObject* currency = nullptr;  // The picture beside the price.
  GameObject* plusOne = nullptr;   // Marks the first-purchase bonus; optional.
  Data::Product product;
  Callback onClickBuyCallBack;
  bool isBuy = false;  // Whether a tap is accepted.
};

}  // namespace kv
