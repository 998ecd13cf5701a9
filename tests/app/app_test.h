// The application layer by itself: local services, a wire that the test answers by hand, and
// records of what it asks of the screens and the battle.
#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "app/app_settings.h"
#include "app/battle_host.h"
#include "app/game_manager.h"
#include "app/screen_host.h"
#include "app/web_server.h"
#include "engine/core/json.h"
#include "engine/core/resources.h"
#include "engine/engine.h"
#include "engine/net/http.h"
#include "services/local/local_services.h"
#include "support/temp_folder.h"

namespace kv {

// Keeps each post open until the test gives it a response, so a test decides when a transfer ends
// and with what.
class ScriptedWire final : public HttpClient {
 public:
  struct Exchange {
    HttpPost post;
    std::optional<HttpResponse> response;

    std::string Operation() const { return post.url.substr(post.url.find("/main/") + 6); }
  };

  // A deque, because each transfer holds a reference to its exchange: adding at the end of a deque
  // leaves those references valid, where a vector could move its elements.
  std::deque<Exchange> exchanges;

  std::unique_ptr<HttpTransfer> Post(HttpPost post) override {
    return std::make_unique<Transfer>(exchanges.emplace_back(Exchange{std::move(post), {}}));
  }

 private:
  struct Transfer final : HttpTransfer {
    explicit Transfer(const Exchange& exchange) : exchange(exchange) {}
    const HttpResponse* Poll() override {
      return exchange.response ? &*exchange.response : nullptr;
    }

    const Exchange& exchange;
  };
};

// Holds only the latest message box; a new one replaces it, whether it was opened or demanded.
struct RecordedScreens final : ScreenHost {
  struct Box {
    MessageBoxType type;
    std::string text;
    Action ok;
    Action cancel;
  };

  void OpenMessageBox(MessageBoxType type, const std::string& text, Action ok,
                      Action cancel) override {
    box = Box{type, text, ok, cancel};
  }
  void DemandAnswer(MessageBoxType type, const std::string& text, Action ok,
                    Action cancel) override {
    OpenMessageBox(type, text, ok, cancel);
  }
  bool IsMessageBoxOpen() const override { return box.has_value(); }
  void CloseTop() override { box.reset(); }
  void CloseAll() override { box.reset(); }
  void Dispose() override { box.reset(); }
  bool IsTitleUp() const override { return isTitleUp; }
  void ReportLink(int result) override { links.push_back(result); }

  // The action is copied before the call, since it may close or replace the box and so destroy the
  // stored one while it runs. Without an open box, value() throws.
  void PressOk() { Action(box.value().ok)(); }
  void PressCancel() { Action(box.value().cancel)(); }

  std::optional<Box> box;
  bool isTitleUp = false;
  std::vector<int> links;
};

struct RecordedBattle final : BattleHost {
  bool IsBattleUp() const override { return isUp; }
  void MarkResultAnswered() override { ++resultsAnswered; }
  // Counts every call, even with no battle up, so that a second teardown shows.
  void DestroyBattle() override {
    isUp = false;
    ++teardowns;
  }

  bool isUp = false;
  int resultsAnswered = 0;
  int teardowns = 0;
};

class AppTest : public testing::Test {
 protected:
  // The members are built before this body runs, so the engine has already started here. The
  // hosts, the wire and the two empty scenes must be in place before Init and LoadData.
  AppTest() {
    Services::Install(&services);
    ScreenHost::Install(&screens);
    BattleHost::Install(&battle);
    Http::SetClient(wire);
    AppSettings::Current().serverAddress = "https://server.test";
    folder.Write("Scenes/Title.json", R"({"children": []})");
    folder.Write("Scenes/Lobby.json", R"({"children": []})");
    Resources::Mount(folder.Path());
    Manager().Init();
    Manager().LoadData();
  }

  ~AppTest() override {
    // The engine goes first, while the hosts it may still call are installed. The pointers are
    // then cleared because they lead to members that are about to be destroyed.
    engine.reset();
    Services::Install(nullptr);
    ScreenHost::Install(nullptr);
    BattleHost::Install(nullptr);
  }

  static GameManager& Manager() { return GameManager::Singleton(); }
  static WebServer& Server() { return WebServer::Singleton(); }

  // Each frame is 0.1 seconds, so Settle covers 1.2. The services advance before the engine, which
  // can then see their answers in the same frame.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      local.Advance(0.1f);
      engine->Step(0.1f);
    }
  }
  // Long enough for a chain of service answers.
  void Settle() { Step(12); }

  // With no exchange the index wraps to a huge number and at() throws, so a test that expected a
  // post fails plainly.
  ScriptedWire::Exchange& Last() { return wire->exchanges.at(wire->exchanges.size() - 1); }
  Json LastBody() { return *ParseJson(Last().post.body); }
  size_t PostCount() const { return wire->exchanges.size(); }

  // Each ends the latest transfer and lets the client deal with it.
  void Reply(const std::string& text) { End({.status = 200, .text = text, .error = {}}); }
  void FailTransfer() { End({.isNetworkError = true, .text = {}, .error = "unreachable"}); }
  void End(const HttpResponse& response) {
    Last().response = response;
    // Two frames: one to find the response and one for whatever follows from it.
    Step(2);
  }

  // A callback that notes its code in `codes`.
  ReplyCallback Note() {
    // Holds the fixture's address, so it must not be called once the test is over.
    return [this](int code, const Json&) { codes.push_back(code); };
  }

  TempFolder folder;
  LocalServices local{{}};
  // Made from `local`, so it must be declared after it.
  Services services = local.Interfaces();
  RecordedScreens screens;
  RecordedBattle battle;
  std::shared_ptr<ScriptedWire> wire = std::make_shared<ScriptedWire>();
  std::unique_ptr<Engine> engine = Engine::Start({});
  std::vector<int> codes;
};

}  // namespace kv
