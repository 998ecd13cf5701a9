/*
 * Writes the amount when enabled and not on each frame, so a later change shows only at the next
 * enabling.
 */
#include "lobby/widgets/money_count.h"

#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/ui/text.h"
#include "foundation/model/my.h"

namespace kv {
namespace {

constexpr int kRubies = 1;
constexpr int kCoins = 2;

}  // namespace

KV_COMPONENT(MoneyCount);

void MoneyCount::Describe(Fields& fields) {
  fields.Value("moneyType", moneyType);
  fields.Reference("text", text);
}

void MoneyCount::OnEnabled() {
  int amount = 0;
  // Any other type leaves the amount at 0.
  if (moneyType == kRubies) amount = Info::My::Singleton().ruby;
  if (moneyType == kCoins) amount = Info::My::Singleton().coin;
  text->SetText(ToText(amount, "#,#0"));
}

}  // namespace kv
