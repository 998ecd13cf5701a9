#include "wiring/game.h"

#include "app/app_settings.h"
#include "app/game_manager.h"
#include "app/web_server.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/net/https_client.h"
#include "foundation/model/game.h"
#include "lobby/popups/advertisement_card.h"
#include "services/local/local_services.h"
#include "wiring/hosts.h"

namespace kv {
namespace {

// Delivers the services' answers, ahead of everything that waits for them.
class ServicePump final : public Component {
 public:
  explicit ServicePump(LocalServices& services) : services(services) {}

 private:
  int Order() const override { return std::numeric_limits<int>::min(); }
  void OnFrame() override { services.Advance(Time::UnscaledDelta()); }

  LocalServices& services;
};

// Stands in when there is no server. A refusal ends every wait, which a failed transfer would not.
class RefusingClient final : public HttpClient {
 public:
  std::unique_ptr<HttpTransfer> Post(HttpPost) override { return std::make_unique<Refusal>(); }

 private:
  struct Refusal final : HttpTransfer {
    const HttpResponse* Poll() override { return &response; }

    HttpResponse response{.status = 200, .text = R"({"code":503,"msg":"no server"})", .error = {}};
  };
};

AppSettings LocalSettings(const GameOptions& options) {
  AppSettings settings;
  settings.socialPage = options.socialPage;
  settings.adApplicationId = "local";
  settings.boosterAdUnitID = {"booster-a", "booster-b"};
  settings.heroAdUnitID = {"hero-a", "hero-b"};
  settings.postAdUnitID = "post";
  settings.shopAdUnitID = "shop";
  return settings;
}

std::string WithoutTrailingSlash(std::string address) {
  while (address.ends_with('/')) address.pop_back();
  return address;
}

}  // namespace

// Installed for as long as it lives.
struct Game::Links {
  explicit Links(const std::filesystem::path& dataDir) : local(dataDir) {
    local.ads.presenter = AdvertisementCard::Show;
    Services::Install(&services);
    ModelHost::Install(&model);
    ScreenHost::Install(&screens);
    BattleHost::Install(&battle);
  }
  ~Links() {
    Services::Install(nullptr);
    ModelHost::Install(nullptr);
    ScreenHost::Install(nullptr);
    BattleHost::Install(nullptr);
  }

  LocalServices local;
  Services services = local.Interfaces();
  GameModelHost model;
  GameScreenHost screens;
  GameBattleHost battle;
};

Game::Game() = default;
Game::~Game() = default;

std::unique_ptr<Game> Game::Start(const GameOptions& options) {
  std::unique_ptr<Game> game(new Game);
  game->engine = Engine::Start(options.engine);
  if (!game->engine) return nullptr;

  AppSettings::Current() = LocalSettings(options);
  game->Connect(options);

  game->links = std::make_unique<Links>(options.engine.dataDir);
  // A new store holds no account, so the one that the sign-in names would be made again, empty.
  if (game->server && game->server->MadeStore() && game->links->local.identity.CurrentUser()) {
    WebServer::madeStoreAnew = game->server->StorePath().string();
  }
  GameObject* pump = GameObject::Create("Services");
  Scene::KeepAcrossScenes(*pump);
  pump->AddComponent<ServicePump>(game->links->local);
  return game;
}

void Game::Connect(const GameOptions& options) {
  std::string address = WithoutTrailingSlash(options.serverAddress);
  std::filesystem::path trusted = options.caFile;
  if (address.empty() && options.embedServer) {
    LocalServer::Options embedded = options.embedded;
    if (embedded.dataDir.empty()) embedded.dataDir = options.engine.dataDir / "server";
    std::string error;
    server = LocalServer::Start(embedded, error);
    if (server) {
      address = server->Address();
      trusted = server->CertificatePath();
    } else {
      // The game ends with the reason, and meanwhile every request is refused.
      Runtime::Fail(error);
    }
  }

  AppSettings::Current().serverAddress = address;
  if (address.empty()) {
    Http::SetClient(std::make_shared<RefusingClient>());
  } else {
    auto client = std::make_shared<HttpsClient>(HttpsOptions{.caFile = trusted});
    // Then every request would fail as if the server could not be reached.
    if (!client->TrustFault().empty()) Runtime::Fail(client->TrustFault());
    Http::SetClient(std::move(client));
  }
}

void Game::PrepareWithoutTitle() {
  isPrepared = true;
  GameManager::Singleton().Init();
  GameManager::Singleton().LoadData();
  if (Runtime::IsQuitting()) return;
  Info::Game::Singleton().SetTempUser();
  Info::Game::Singleton().SetPlayers();
}

void Game::OpenScene(const std::string& name) {
  if (name != "Title" && !isPrepared) PrepareWithoutTitle();
  if (Runtime::IsQuitting()) return;

  // The lobby would have chosen the mode.
  Info::Game::Mode& mode = Info::Game::Singleton().mode;
  if (mode == Info::Game::Mode::None) {
    if (name == "Arena") mode = Info::Game::Mode::MOBA;
    if (name == "Test") mode = Info::Game::Mode::Test;
  }
  Scene::Load(name);
}

LocalServices& Game::GetServices() const { return links->local; }

}  // namespace kv
