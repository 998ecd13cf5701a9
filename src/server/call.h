// One request as an operation sees it, and the answers an operation can give.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json_fwd.h"
#include "server/account.h"
#include "server/dice.h"
#include "server/store.h"
#include "server/tables.h"

namespace kv::Server {

enum class Code {
  Done = 200,
  CannotPay = 309,
  NotAvailable = 346,
  Malformed = 400,
  // The store's disk is full or cannot be written, so nothing was kept and the same request may be
  // sent again.
  NotWritten = 507,
  // These two sign the player out, so they never answer a broken rule.
  UnknownUser = 600,
  WrongKey = 601,
  // The player's record in the store cannot be read. Nothing is changed, and the player stays
  // signed in, for signing out would cost a guest the account.
  UnreadableRecord = 520,
  // The store's file was deleted, or another put in its place, while the server ran. Nothing was
  // kept, and nothing will be until the server starts again on the file that its path leads to.
  StoreMoved = 521,
};

// Any outcome but Done undoes whatever the operation changed or put in the reply.
struct Outcome {
  Code code;
  std::string_view message;
};

inline constexpr Outcome kDone{Code::Done, "ok"};
constexpr Outcome Malformed(std::string_view why) { return {Code::Malformed, why}; }
constexpr Outcome NotAvailable(std::string_view why) { return {Code::NotAvailable, why}; }
constexpr Outcome CannotPay(std::string_view why) { return {Code::CannotPay, why}; }

// Each getter gives none for a member that is missing, of another kind or out of range.
class Request {
 public:
  explicit Request(const Json& body) : body(body) {}

  std::optional<int> Int(const char* name, int min = 0,
                         int max = std::numeric_limits<int>::max()) const;
  std::optional<std::string> Text(const char* name) const;
  std::optional<bool> Bool(const char* name) const;

 private:
  const Json& body;
};

struct Call {
  Request request;
  Json& reply;
  // The caller's account, saved after the operation. Blank for those that need none.
  Account account;
  Store& store;
  const Tables& tables;
  Dice& dice;
  int64_t now;
};

}  // namespace kv::Server
