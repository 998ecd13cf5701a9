// The shop's products, from the table "Shop".
#pragma once

#include <span>
#include <string>

#include "engine/core/json_fwd.h"
#include "foundation/model/icons.h"
#include "foundation/tables/table_rows.h"

namespace kv::Data {

// A row as the signed-in player sees it.
struct Product : ProductRow {
  std::string Name() const;
  std::string Price() const;
  // Whether buying it still gives twice the goods.
  bool IsPlusOne() const;
  // Whether it is the battle pass and the player has that already.
  bool IsPurchased() const;
  IconTexture Icon() const;
};

namespace Shop {

// A file that cannot be read leaves no products, and its reason in `error` (LoadProducts); the
// other form logs it.
void Load(std::string& error);
void Load();
// Null for an unknown id. Loading replaces the products, so keep the id.
const Product* GetProduct(int code);
int Count();

// Replaces the products by those of comma-separated lines.
void Update(std::span<const std::string> data);
// Sets the count of the product "id" to "cnt".
void Update(const Json& info);

}  // namespace Shop
}  // namespace kv::Data
