/*
 * Keeps the products in one map by id, filled from the table file or from lines passed to Update,
 * and works out what the player sees of each. Either source replaces the whole map, while the Json
 * form of Update changes a single count in place.
 */
#include "foundation/data/shop.h"

#include "engine/core/global_reset.h"
#include "engine/core/log.h"
#include "foundation/model/my.h"
#include "foundation/tables/csv_reader.h"
#include "foundation/text/json_text_parser.h"
#include "foundation/text/localization.h"

namespace kv::Data {
namespace {

std::map<int, Product> productDic;
const GlobalReset kReset([] { productDic.clear(); });

void Replace(const std::vector<ProductRow>& rows) {
  productDic.clear();
  // If an id occurs twice, the later row wins.
  for (const ProductRow& row : rows) productDic[row.id] = {row};
}

}  // namespace

std::string Product::Name() const { return Localization::GetNumbered("Product", id); }

// Only cash prices depend on the locale: Korean shows `payment` in won, all others `paymentUSD` in
// dollars. Other payment types show the bare number, without a currency.
std::string Product::Price() const {
  if (ptype == PTYPE::Free) return Localization::GetString("ShopFree");
  if (ptype != PTYPE::Cash) return ToText(payment, "N0");
  if (Localization::GetLocale() == Localization::Locale::Korean) return Format("￦{0:N0}", payment);
  return Format("${0}", paymentUSD);
}

bool Product::IsPlusOne() const { return HasPromotion(Info::My::Singleton().promotion); }

bool Product::IsPurchased() const {
  return type == TYPE::Ticket && Info::My::Singleton().IsBattlePass();
}

IconTexture Product::Icon() const { return LoadIcon(IconPath::Product(id)); }

// Replaces the products even when loading fails, so old ones do not linger beside an error.
void Shop::Load(std::string& error) { Replace(LoadProducts(error)); }

void Shop::Load() {
  std::string error;
  Load(error);
  if (!error.empty()) Log::Error("{}", error);
}

const Product* Shop::GetProduct(int code) {
  const auto found = productDic.find(code);
  return found != productDic.end() ? &found->second : nullptr;
}

int Shop::Count() { return static_cast<int>(productDic.size()); }

void Shop::Update(std::span<const std::string> data) {
  // Products missing from the lines disappear, and counts set through the Json form are
  // overwritten by the new rows.
  Replace(ReadProducts(CSVReader::LoadFromString(data)));
}

void Shop::Update(const Json& info) {
  const auto found = productDic.find(JsonTextParser::ToInt(info, "id"));
  // An unknown id is ignored and adds no product. A pointer from GetProduct stays valid here and
  // sees the new count.
  if (found != productDic.end()) found->second.count = JsonTextParser::ToInt(info, "cnt");
}

}  // namespace kv::Data
