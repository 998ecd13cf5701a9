// The queue, the dispatch of replies and what happens when things go wrong.
#include "app/web_server.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>

#include "app/app_settings.h"
#include "app/battle_host.h"
#include "app/game_manager.h"
#include "app/screen_host.h"
#include "app/ws_request.h"
#include "app/www_request.h"
#include "engine/core/global_reset.h"
#include "engine/core/log.h"
#include "foundation/model/game.h"
#include "foundation/tables/build_option_define.h"
#include "foundation/text/json_text_parser.h"
#include "foundation/text/localization.h"

namespace kv {
namespace {

// Both ends belong to the range: 600 and 604 sign the player out, while 605 goes to the callback
// like other codes.
constexpr int kFirstSignOutCode = 600;
constexpr int kLastSignOutCode = 604;
constexpr int kUnreadableRecord = 520;
// The server's store was moved or deleted while it ran, so nothing of the request was kept.
constexpr int kStoreMoved = 521;
// What the two buttons of the network box hand to Retry.
constexpr int kRetry = 0;
constexpr int kQuit = 1;
// Compared with a server's `state`, not with a reply code.
constexpr int kServerClosed = 99;
// The server could not write its store, for its disk is full or failing. Nothing was kept, and the
// same request may be sent again.
constexpr int kNotWritten = 507;

// In the order of WebServer::Code, from `wait`.
constexpr std::array<std::string_view, 32> kCodeNames = {"wait",
                                                         "error",
                                                         "none",
                                                         "version",
                                                         "userLogin",
                                                         "userLoginGC",
                                                         "userInfo",
                                                         "userName",
                                                         "userIcon",
                                                         "gameStart",
                                                         "gameFinish",
                                                         "heroSelect",
                                                         "heroUpgrade",
                                                         "postList",
                                                         "postOpen",
                                                         "postRemove",
                                                         "rankList",
                                                         "rankRewardSet",
                                                         "",
                                                         "shopBuy",
                                                         "trophyRoad",
                                                         "trophyRoadSet",
                                                         "battlePass",
                                                         "freePass",
                                                         "battlePassSet",
                                                         "questList",
                                                         "questUpdate",
                                                         "questReward",
                                                         "boostCharge",
                                                         "adShow",
                                                         "adHero",
                                                         "log_error"};

// Indexed by the number of the game's mode, so the order must follow that enumeration.
constexpr std::array<std::string_view, 5> kModeNames = {"None", "MOBA", "Test", "BattleRoyale",
                                                        "Max"};

std::unique_ptr<WebServer> instance;

const GlobalReset kReset([] {
  instance.reset();
  // These two are static and outlive the instance, so they are cleared separately.
  WebServer::errorMsg.clear();
  WebServer::madeStoreAnew.clear();
});

void TraceReply(const WSRequest& head) {
  // Left before the text is built, which spares the formatting when debug logging is off.
  if (!BuildOptionDefine::useDebugLog) return;
  const std::string trace =
      fmt::format("=> WebServer Response : {}\ncode : {}\n{}", WebServer::CodeName(head.command),
                  head.code, ToMaskedJsonText(head.response));
  if (head.code == WebServer::Result::Ok) {
    Log::Info("{}", trace);
  } else {
    Log::Warning("{}", trace);
  }
}

void OpenFatalBox() {
  const auto quit = [] {
    WebServer::errorMsg.clear();
    GameManager::Singleton().Quit();
  };
  // Both actions quit, so the box offers no way back into the game.
  ScreenHost::Get().OpenMessageBox(MessageBoxType::OK, WebServer::errorMsg, quit, quit);
}

template <class T>
std::optional<std::vector<T>> ReadArray(const Json& array, T (*convert)(const Json&)) {
  // Nothing for a value that is not an array, but an empty vector for an empty array, so callers
  // can tell the two apart.
  if (!array.is_array()) return std::nullopt;
  std::vector<T> values;
  for (const Json& element : array) values.push_back(convert(element));
  return values;
}

}  // namespace

std::string WebServer::errorMsg;
std::string WebServer::madeStoreAnew;

WebServer::WebServer() : serverIP(AppSettings::Current().serverAddress) { DistributeMethods(); }

WebServer& WebServer::Singleton() {
  if (!instance) instance.reset(new WebServer);
  return *instance;
}

// Brings the session back to the state before login. With `loginKey` at 0, requests carry no key
// until the next userInfo reply; the table of reply methods is kept.
void WebServer::Init() {
  requestList.clear();
  loginKey = 0;
  usn.clear();
  isLogin = false;
  active = true;
  question = Question::None;
}

void WebServer::Update() {
  // Tested directly, because Singleton would create a server just to find it idle.
  if (!instance) return;
  // `wait`, `error` and `none` come first in Code, so a greater value means that the head has its
  // reply. A failure has already been handled inside IsResponse.
  if (instance->IsResponse() > Code::none) instance->ReceivePacket();

  // Another screen or a scene change can take the box away, and the queue would stand for good.
  if (instance->IsAwaitingPlayer() && !ScreenHost::Get().IsMessageBoxOpen()) instance->AskPlayer();
}

std::string_view WebServer::CodeName(Code code) {
  // A code below `wait` gives a negative difference, which the cast turns into a huge index, so
  // one test covers both ends. `version` is 3 places after `wait` and gives "version".
  const auto index = static_cast<size_t>(static_cast<int>(code) - static_cast<int>(Code::wait));
  return index < kCodeNames.size() ? kCodeNames[index] : "";
}

void WebServer::AddCallback(Code code, ReplyCallback callback) {
  // One callback is held for each code: a second request for the same operation replaces the
  // callback of a first that is still waiting. An empty callback leaves the stored one in place.
  if (callback) callbacks.insert_or_assign(code, std::move(callback));
}

// Queues a request and sends it at once only if the queue was empty. The return value is null for
// queued requests; only log_error gives its request back, for the caller to watch.
std::shared_ptr<WSRequest> WebServer::Request(Code code, Json body, ReplyCallback callback) {
  AddCallback(code, std::move(callback));
  if (loginKey > 0) body["key"] = loginKey;

  const auto request = std::make_shared<WSRequest>();
  request->command = code;
  request->request = std::move(body);
  request->path = CodeName(code);
  // The path follows from the name: log_error becomes "log/error".
  std::ranges::replace(request->path, '_', '/');

  // An error report skips the queue, which may be standing still because of the very error
  // reported. Update never sees it, so ErrorReport polls it instead.
  if (code == Code::log_error) {
    WWWRequest::Instance().Send(request);
    return request;
  }
  requestList.push_back(request);
  // One request is on its way at a time. With one already waiting the size is 2 here, and Finish
  // sends the new one later.
  if (requestList.size() == 1) WWWRequest::Instance().Send(request);
  return nullptr;
}

void WebServer::Retry(int quit) {
  // Answers to these two boxes settle them. A sign-out or quit that is still due must stay, or
  // Update would no longer ask for it.
  if (question == Question::Retry || question == Question::NotWritten) question = Question::None;
  if (quit == kQuit) {
    GameManager::Singleton().Quit();
  } else if (!requestList.empty()) {
    // The same request object goes out again, so its callback and its place in the queue are kept.
    requestList.front()->retry = 0;
    requestList.front()->state = WSRequest::State::Pending;
    WWWRequest::Instance().Send(requestList.front());
  }
}

// Reports on the head of the queue: `none` without one, `wait` while it is pending, `error` after
// a failure, and otherwise the operation that was answered. It also acts, since a failure is
// handled on the spot.
WebServer::Code WebServer::IsResponse() {
  if (requestList.empty()) return Code::none;
  WSRequest& head = *requestList.front();
  if (head.state == WSRequest::State::Pending) return Code::wait;
  if (head.state == WSRequest::State::Failed) {
    HandleFailure(head);
    return Code::error;
  }
  // A reply shows that the line works again, so Finish may send the next request.
  active = true;
  return head.command;
}

// Sorts the head's reply by its code. Sign-out and store faults empty the queue, an unwritten
// store holds the head for the player's decision, and other codes, refusals among them, go on to
// Finish. Only Finish leads to the stored callback.
void WebServer::ReceivePacket() {
  if (requestList.empty()) return;
  // The head stays queued during its dispatch, so a request made there waits behind it.
  const std::shared_ptr<WSRequest> head = requestList.front();
  head->code = GetIntValue(head->response, "code");
  message = GetStringValue(head->response, "msg");
  TraceReply(*head);

  if (head->code >= kFirstSignOutCode && head->code <= kLastSignOutCode) {
    ForceSignOut(*head);
    return;
  }
  if (head->code == kUnreadableRecord) {
    EndOnStoreFault("msgRecordUnreadable");
    return;
  }
  if (head->code == kStoreMoved) {
    EndOnStoreFault("msgStoreMoved");
    return;
  }
  if (head->code == kNotWritten) {
    HoldNotWritten(*head);
    return;
  }
  Finish(head);
}

// Takes the pointer by value, because a callback may empty the queue and the request must live
// until this returns.
void WebServer::Finish(std::shared_ptr<WSRequest> head) {
  Deliver(*head);

  // A callback that restarts the application has emptied the queue.
  if (requestList.empty() || requestList.front() != head) return;
  requestList.pop_front();
  head->Clear();
  // The next request leaves only after the earlier reply has been applied, so replies reach the
  // model in the order of the queue.
  if (active && !requestList.empty()) WWWRequest::Instance().Send(requestList.front());
}

void WebServer::Deliver(WSRequest& head) {
  const auto handler = replyHandlers.find(head.command);
  // The method runs before the callback, so the callback finds the model up to date. It also reads
  // `head.code` after the method may have changed it, as VersionReceive does.
  if (head.code == Result::Ok && handler != replyHandlers.end()) (this->*handler->second)(head);

  // The result screen waits for any answer, a refusal included.
  if (head.command == Code::gameFinish) BattleHost::Get().MarkResultAnswered();

  // Taken out first, because it may store the next callback for the same operation.
  if (const auto stored = callbacks.extract(head.command))
    stored.mapped()(head.code, head.response);
}

void WebServer::HandleFailure(WSRequest& head) {
  if (BuildOptionDefine::useDebugLog) Log::Warning("Error");
  // Otherwise the next Update would find the same failure and handle it again. The request now
  // rests until Retry sends it.
  head.state = WSRequest::State::Pending;
  active = false;

  if (head.untrusted) {
    EndOnUntrusted(head);
  } else if (ScreenHost::Get().IsTitleUp()) {
    // The title is only left a text to show; the request stays at the head of the queue.
    errorMsg = Localization::GetString("msgNetwork");
  } else if (question != Question::SignOut && question != Question::Quit) {
    Log::Warning("Retry Msg!");
    question = Question::Retry;
    AskPlayer();
  }
}

void WebServer::HoldNotWritten(WSRequest& head) {
  // The reply has been read once; left as answered, it would be received again on the next Update.
  head.state = WSRequest::State::Pending;
  active = false;
  if (ScreenHost::Get().IsTitleUp()) {
    errorMsg = Localization::GetString("msgDiskFull");
  } else {
    question = Question::NotWritten;
    AskPlayer();
  }
}

// The player chose not to send again. The request ends like any refused one: its code is still
// 507, so Deliver skips the reply method and gives that code to the callback.
void WebServer::GiveUpNotWritten() {
  question = Question::None;
  // HoldNotWritten cleared this, and Finish sends the next request only while it is set.
  active = true;
  if (!requestList.empty()) Finish(requestList.front());
}

void WebServer::ForceSignOut(const WSRequest& head) {
  errorMsg = Localization::GetNumbered("code", head.code);
  if (const int check = GetIntValue(head.response, "check"); check > 0) {
    errorMsg += Localization::GetStringFormat("update5", check);
  }
  active = false;
  // The requests behind the head are dropped as well, without a call to their callbacks.
  requestList.clear();
  if (ScreenHost::Get().IsTitleUp()) return;

  question = Question::SignOut;
  // A copy, because `errorMsg` is shared and may be overwritten before AskPlayer has to open the
  // box again.
  signOutText = errorMsg;
  AskPlayer();
}

// Nothing can be done with the account, and signing out would cost a guest it for good: the game
// ends, and the record, or the store that was moved, stays as it is for whoever mends it.
void WebServer::EndOnStoreFault(std::string_view text) {
  // Set before AskPlayer, whose quit box takes its text from here.
  errorMsg = Localization::GetString(text);
  active = false;
  requestList.clear();
  if (ScreenHost::Get().IsTitleUp()) return;

  question = Question::Quit;
  AskPlayer();
}

// The certificate that the server shows now will not change back, and what the game trusts is fixed
// when it starts: a retry would fail the same way. Nothing reached the server, so ending loses
// nothing that it had kept.
void WebServer::EndOnUntrusted(const WSRequest& head) {
  // The text is made before the queue is cleared, since the queue may hold the last pointer to
  // `head`.
  errorMsg = head.trustFile.empty() ? Localization::GetString("msgUntrustedSystem")
                                    : Localization::GetStringFormat("msgUntrusted", head.trustFile);
  requestList.clear();
  // A sign-out already asked for stays in force, and its box is unaffected by the new `errorMsg`
  // because it reads `signOutText`.
  if (ScreenHost::Get().IsTitleUp() || question == Question::SignOut) return;

  question = Question::Quit;
  AskPlayer();
}

// Opens the box that belongs to `question`. It can be called repeatedly, as Update does when the
// box has vanished, so it changes no state itself; the buttons do that.
void WebServer::AskPlayer() {
  if (question == Question::Retry) {
    // Makes one action for each button, with the choice fixed inside it.
    const auto choose = [](int choice) {
      return [choice] {
        Singleton().Retry(choice);
        ScreenHost::Get().CloseTop();
      };
    };
    ScreenHost::Get().DemandAnswer(MessageBoxType::OK_CANCLE,
                                   Localization::GetString("msgNetworkRetry"), choose(kRetry),
                                   choose(kQuit));
    return;
  }
  if (question == Question::Quit) {
    const auto quit = [] { GameManager::Singleton().Quit(EXIT_FAILURE); };
    ScreenHost::Get().DemandAnswer(MessageBoxType::OK, errorMsg, quit, quit);
    return;
  }
  if (question == Question::NotWritten) {
    // The box goes first, so that what the refusal opens stays up.
    const auto again = [] {
      ScreenHost::Get().CloseTop();
      Singleton().Retry(kRetry);
    };
    const auto giveUp = [] {
      ScreenHost::Get().CloseTop();
      Singleton().GiveUpNotWritten();
    };
    ScreenHost::Get().DemandAnswer(MessageBoxType::OK_CANCLE,
                                   Localization::GetString("msgDiskFullRetry"), again, giveUp);
    return;
  }
  // Whatever is not handled above ends here, so `question` must be set before the call: even
  // `None` would open the sign-out box.
  const auto signOut = [] {
    errorMsg.clear();
    GameManager::Singleton().AccountLogout();
  };
  ScreenHost::Get().DemandAnswer(MessageBoxType::OK, signOutText, signOut, signOut);
}

// Sends an error to the server outside the queue and returns the request, whose end ErrorReport
// can await. `packet` is the request that went wrong, or null when the error has none.
std::shared_ptr<WSRequest> WebServer::ErrorLog(const std::string& error, const std::string& trace,
                                               const WSRequest* packet) {
  // `at` below checks this index: a mode outside the five names throws instead of reading past the
  // array.
  const auto mode = static_cast<size_t>(Info::Game::Singleton().mode);
  Json body = PlayerBody({{"type", error},
                          {"trace", trace},
                          {"os", "A"},
                          {"bundle", GameManager::Singleton().bundle},
                          {"mode", kModeNames.at(mode)}});
  if (packet) {
    body["request"] = packet->path + ToJsonText(packet->request);
    body["response"] = packet->result;
  }
  return Request(Code::log_error, std::move(body));
}

// The request is taken by value, so the coroutine holds it across the frames it waits.
Routine WebServer::ErrorReport(std::shared_ptr<WSRequest> error) {
  while (error->state == WSRequest::State::Pending) co_await NextFrame();
  if (BuildOptionDefine::useDebugLog) {
    Log::Info("Error Report : {}", ToMaskedJsonText(error->response));
  }
  // The text names the report by the "idx" of the server's answer. On the title only the text is
  // set, and no box opens.
  errorMsg = Localization::GetStringFormat("msgError", GetStringValue(error->response, "idx"));
  if (!ScreenHost::Get().IsTitleUp()) OpenFatalBox();
}

const WebServer::ServerInfo* WebServer::Server() const {
  // A negative index becomes a huge one in the cast, so -1 gives null just as an index past the
  // end does.
  const auto index = static_cast<size_t>(serverIndex);
  return index < serverList.size() ? &serverList[index] : nullptr;
}

void WebServer::ServerInfo::Update(const Json& info) {
  id = GetIntValue(info, "id");
  name = GetStringValue(info, "name");
  ip = GetStringValue(info, "url");
  state = GetIntValue(info, "state");
  lv = GetIntValue(info, "lv");
  nickname = GetStringValue(info, "nickname");
  live = GetIntValue(info, "live") == 1;
  // The default name comes before the closed mark, so a closed server without a name shows both.
  if (name.empty()) name = Localization::GetNumbered("server", id);
  if (state == kServerClosed) name += " " + Localization::GetString("server99");
}

Color WebServer::ServerInfo::StateColor() const {
  // Closed is tested first, because 99 is also above 1 and would take the next color. States 0 and
  // 1 share the last one.
  if (state == kServerClosed) return Color{1, 0, 0};
  return state > 1 ? Color{1, 1, 0} : Color{0, 1, 0};
}

// The first IPv4 address that the resolver gives for this machine's own host name, or an empty
// text when either lookup fails. It may be a loopback address, if that is how the name resolves.
std::string WebServer::GetLocalIP() {
  std::array<char, HOST_NAME_MAX + 1> host{};
  // The buffer is zeroed and one byte longer than the length passed, so the name is terminated
  // even if it was cut.
  if (gethostname(host.data(), HOST_NAME_MAX) != 0) return {};

  addrinfo wanted{};
  // Only IPv4 is asked for, which is what makes the cast to sockaddr_in below valid.
  wanted.ai_family = AF_INET;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.data(), nullptr, &wanted, &found) != 0) return {};

  std::array<char, INET_ADDRSTRLEN> text{};
  const in_addr& address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
  // The address lies inside the resolver's list, so it is turned into text before the list is
  // freed.
  inet_ntop(AF_INET, &address, text.data(), text.size());
  freeaddrinfo(found);
  return text.data();
}

int WebServer::GetIntValue(const Json& object, std::string_view key) {
  return JsonTextParser::ToInt(object, key);
}

uint32_t WebServer::GetUintValue(const Json& object, std::string_view key) {
  return JsonTextParser::ToUInt(JsonTextParser::Member(object, key));
}

float WebServer::GetSingleValue(const Json& object, std::string_view key) {
  return JsonTextParser::ToFloat(JsonTextParser::Member(object, key));
}

std::string WebServer::GetStringValue(const Json& object, std::string_view key) {
  return JsonTextParser::ToString(object, key);
}

DateTime WebServer::GetTimeValue(const Json& object, std::string_view key) {
  const std::optional<DateTime> time = DateTime::ParseUtc(GetStringValue(object, key));
  if (!time) Log::Info("catch");
  // A missing or unreadable time counts as the present moment, so callers cannot tell it from a
  // real one.
  return time.value_or(DateTime::Now());
}

// The member if it is an object, and the shared null value otherwise, so callers can read on
// without a test. The reference points into `object`, which must outlive its use.
const Json& WebServer::GetObjectCollection(const Json& object, std::string_view key) {
  const Json& member = JsonTextParser::Member(object, key);
  return member.is_object() ? member : JsonTextParser::Null();
}

const Json& WebServer::GetObjectCollectionArray(const Json& object, std::string_view key) {
  const Json& member = JsonTextParser::Member(object, key);
  const bool isFilled = member.is_array() && !member.empty();
  // One wrong element spoils the whole list: [{}, 3] gives null, and so does []. GrantReceive
  // relies on this when it tests only for null.
  return isFilled && std::all_of(member.begin(), member.end(), JsonTextParser::IsObject)
             ? member
             : JsonTextParser::Null();
}

std::optional<std::vector<int>> WebServer::GetIntArray(const Json& object, std::string_view key) {
  return JsonTextParser::ToIntArray(JsonTextParser::Member(object, key));
}

std::optional<std::vector<uint32_t>> WebServer::GetUIntArray(const Json& object,
                                                             std::string_view key) {
  return ReadArray<uint32_t>(JsonTextParser::Member(object, key), JsonTextParser::ToUInt);
}

std::optional<std::vector<std::string>> WebServer::GetStringArray(const Json& object,
                                                                  std::string_view key) {
  return ReadArray<std::string>(JsonTextParser::Member(object, key), JsonTextParser::ToString);
}

}  // namespace kv
