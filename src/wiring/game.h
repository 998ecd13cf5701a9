// The whole game, assembled: the engine, the local services, a server to talk to, and the links
// from lower layers to upper ones. The game's program, the match benchmark and the tests all start
// one of these.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "server/local_server.h"

namespace kv {

struct LocalServices;

struct GameOptions {
  // Its data folder also holds the services' accounts and the embedded server's store.
  EngineOptions engine;

  // The web server: the one at `serverAddress`; or else, with `embedServer`, one inside this
  // process; or else none, and then every request is refused.
  std::string serverAddress;
  std::filesystem::path caFile;  // Trusted for `serverAddress` in place of the system's list.
  bool embedServer = false;
  LocalServer::Options embedded;  // An empty folder means "server" in the data folder.

  std::string socialPage;
};

// One at a time. Its end resets all global state, so the next one starts clean.
class Game {
 public:
  // Null, with one error logged, when it cannot start. When the embedded server cannot, it is
  // already ending with the reason (Runtime::Fail). No scene is open yet.
  static std::unique_ptr<Game> Start(const GameOptions& options);
  ~Game();

  // Starts the application and loads its data as the title would, and makes up a player and nine
  // others. Call it to change the roster or the seed before OpenScene; otherwise that does.
  void PrepareWithoutTitle();

  // The scene is there after the next step.
  void OpenScene(const std::string& name);

  void Step(float seconds) { engine->Step(seconds); }
  // Plays in real time until the game quits, and gives the exit code.
  int Run() { return engine->Run(); }

  Engine& GetEngine() const { return *engine; }
  LocalServices& GetServices() const;
  // Null unless the server is embedded.
  LocalServer* Server() const { return server.get(); }

 private:
  struct Links;

  Game();
  void Connect(const GameOptions& options);

  // In reverse order of their end: the engine's objects go first, while all they call is there.
  std::unique_ptr<LocalServer> server;
  std::unique_ptr<Links> links;
  std::unique_ptr<Engine> engine;
  bool isPrepared = false;
};

}  // namespace kv
