// A client of the protocol in a few lines, for tests that look at the wire itself.
#pragma once

#include <functional>
#include <string>

#include "engine/core/json.h"

namespace kv {

class Player {
 public:
  // Posts a body to an operation and gives the reply, or null when there is none.
  using Transport = std::function<Json(const std::string& operation, const Json& body)>;

  explicit Player(Transport transport) : transport(std::move(transport)) {}

  void Login(const std::string& identity) {
    usn = transport("userLogin", {{"usn", identity}}).at("usn");
    Info();
  }

  // Fetches the player, and with that a new key.
  Json Info() {
    Json info = Send("userInfo");
    key = info.at("key");
    return info;
  }
  Json User() { return Info().at("user"); }
  Json Hero(int code) { return Info().at("heroes").at(code - 1); }

  Json Send(const std::string& operation, Json body = Json::object()) const {
    body.emplace("usn", usn);
    body.emplace("key", key);
    return transport(operation, body);
  }
  int Code(const std::string& operation, Json body = Json::object()) const {
    return Send(operation, std::move(body)).at("code");
  }

  static Json Report(const Json& match, bool win) {
    return {{"game", match}, {"hero", "h5"}, {"win", win},     {"kill", 4},    {"death", 1},
            {"assist", 2},   {"level", 9},   {"skill", 20},    {"monster", 1}, {"tower", 1},
            {"minion", 30},  {"recall", 0},  {"damage", 9000}, {"time", 240}};
  }
  Json Start(int hero = 5) const { return Send("gameStart", {{"hero", hero}}); }
  Json Play(bool win, int hero = 5) const {
    return Send("gameFinish", Report(Start(hero).at("game"), win));
  }

  std::string usn;
  int key = 0;

 private:
  Transport transport;
};

}  // namespace kv
