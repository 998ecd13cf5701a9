#include "server/service.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "foundation/tables/wire_json.h"
#include "server/operations/operations.h"

namespace kv::Server {
namespace {

constexpr int kHttpOk = 200;
constexpr int kHttpNotFound = 404;
constexpr int kHttpServerError = 500;

// What a request must show before its operation runs.
enum class Needs { Nothing, Usn, UsnAndKey };

struct Route {
  std::string_view path;
  Needs needs;
  Outcome (*operation)(Call&);
};

constexpr Route kRoutes[] = {
    {"/main/version", Needs::Nothing, Operations::Version},
    {"/main/log/error", Needs::Nothing, Operations::LogError},
    {"/main/userLogin", Needs::Nothing, Operations::UserLogin},
    {"/main/userLoginGC", Needs::Nothing, Operations::UserLoginGC},
    {"/main/userInfo", Needs::Usn, Operations::UserInfo},
    {"/main/userName", Needs::UsnAndKey, Operations::UserName},
    {"/main/userIcon", Needs::UsnAndKey, Operations::UserIcon},
    {"/main/heroSelect", Needs::UsnAndKey, Operations::HeroSelect},
    {"/main/heroUpgrade", Needs::UsnAndKey, Operations::HeroUpgrade},
    {"/main/adHero", Needs::UsnAndKey, Operations::AdHero},
    {"/main/boostCharge", Needs::UsnAndKey, Operations::BoostCharge},
    {"/main/gameStart", Needs::UsnAndKey, Operations::GameStart},
    {"/main/gameFinish", Needs::UsnAndKey, Operations::GameFinish},
    {"/main/rankList", Needs::UsnAndKey, Operations::RankList},
    {"/main/adShow", Needs::UsnAndKey, Operations::AdShow},
    {"/main/shopBuy", Needs::UsnAndKey, Operations::ShopBuy},
    {"/main/trophyRoad", Needs::UsnAndKey, Operations::TrophyRoad},
    {"/main/freePass", Needs::UsnAndKey, Operations::FreePass},
    {"/main/battlePass", Needs::UsnAndKey, Operations::BattlePass},
    {"/main/questReward", Needs::UsnAndKey, Operations::QuestReward},
    {"/main/postList", Needs::UsnAndKey, Operations::PostList},
    {"/main/postOpen", Needs::UsnAndKey, Operations::PostOpen},
    {"/main/postRemove", Needs::UsnAndKey, Operations::PostRemove},
    {"/main/trophyRoadSet", Needs::Nothing, Operations::SetTableRow},
    {"/main/battlePassSet", Needs::Nothing, Operations::SetTableRow},
    {"/main/rankRewardSet", Needs::Nothing, Operations::SetTableRow},
};

Outcome Run(const Route& route, Call& call) {
  if (route.needs == Needs::Nothing) return route.operation(call);

  const std::optional<std::string> usn = call.request.Text("usn");
  if (!usn) return Malformed("no usn");
  std::optional<Account> account = call.store.LoadAccount(*usn);
  if (!account) return {Code::UnknownUser, "unknown usn"};
  if (route.needs == Needs::UsnAndKey && call.request.Int("key", 1) != account->key) {
    return {Code::WrongKey, "wrong login key"};
  }

  call.account = std::move(*account);
  const Outcome outcome = route.operation(call);
  if (outcome.code == Code::Done) call.store.SaveAccount(call.account);
  return outcome;
}

// The figures that the refusals below give.
static_assert(Service::kMaxBodyBytes == 64 * 1024 && kMaxWireDepth == 32);

// The body must be one JSON object, of at most kMaxBodyBytes and kMaxWireDepth levels, in UTF-8:
// a refusal says which of these it is not.
std::optional<Outcome> BodyRefusal(std::string_view body, Json& request) {
  if (body.size() > Service::kMaxBodyBytes) return Malformed("the body is longer than 64 KiB");
  switch (ReadWireJson(body, request)) {
    case WireFault::None: break;
    case WireFault::NotUtf8: return Malformed("the body is not UTF-8");
    case WireFault::NotJson: return Malformed("the body is not JSON");
    case WireFault::TooDeep: return Malformed("the body is nested deeper than 32 levels");
  }
  if (!request.is_object()) return Malformed("the body is not one JSON object");
  return std::nullopt;
}

Json Envelope(Outcome outcome) { return {{"code", outcome.code}, {"msg", outcome.message}}; }

Service::Response Reply(const Json& reply) {
  return {kHttpOk, reply.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

// A store that its disk kept from taking the change is a refusal, which the player is told of and
// may try again, and so is one that lost its place; any other failure of the store is the server's
// own.
Service::Response StoreFailure(const Store& store) {
  if (store.WasMoved()) {
    return Reply(Envelope({Code::StoreMoved, "the server's store was moved or deleted"}));
  }
  if (!store.CouldNotWrite()) return {kHttpServerError};
  return Reply(Envelope({Code::NotWritten, "the server's store could not be written"}));
}

}  // namespace

std::unique_ptr<Service> Service::Open(const std::filesystem::path& storeFile, Tables tables,
                                       Clock clock, uint64_t seed, std::string& error) {
  if (const std::string fault = tables.Fault(); !fault.empty()) {
    error = fault + "; the server cannot run without the game's tables";
    return nullptr;
  }
  std::unique_ptr<Service> service(new Service(std::move(tables), std::move(clock), seed));
  service->store = Store::Open(storeFile, service->clock(), service->dice, error);
  return service->store ? std::move(service) : nullptr;
}

Service::Response Service::Answer(std::string_view path, std::string_view body) {
  const Route* route = std::ranges::find(kRoutes, path, &Route::path);
  if (route == std::end(kRoutes)) return {kHttpNotFound};

  Json request;
  if (const std::optional<Outcome> refusal = BodyRefusal(body, request)) {
    return Reply(Envelope(*refusal));
  }

  const std::scoped_lock lock(mutex);
  Json reply = Envelope(kDone);
  Call call{.request = Request(request),
            .reply = reply,
            .store = *store,
            .tables = tables,
            .dice = dice,
            .now = clock()};
  store->Begin();
  try {
    const Outcome outcome = Run(*route, call);
    const bool done = outcome.code == Code::Done;
    if (!store->End(done)) return StoreFailure(*store);
    return Reply(done ? reply : Envelope(outcome));
  } catch (const Store::UnreadableRecord& fault) {
    return RefuseUnreadable(fault);
  } catch (const std::out_of_range&) {
    // Only an account's own figures index anything that an operation has not checked.
    if (call.account.player != 0) {
      return RefuseUnreadable(store->Unreadable(call.account.player, call.account.name,
                                                "it holds a value out of range"));
    }
    store->End(false);
    Log::Error("The server failed on {}: a value out of range", path);
    return {kHttpServerError};
  }
}

// The request is undone, so that nothing is written over the record, and answered with a code that
// neither signs the player out nor asks the client to resend.
Service::Response Service::RefuseUnreadable(const Store::UnreadableRecord& fault) {
  store->End(false);
  Log::Error("{}", fault.what());
  return Reply(Envelope({Code::UnreadableRecord, "the player's record cannot be read"}));
}

}  // namespace kv::Server
