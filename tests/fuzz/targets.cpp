/*
 * Wraps each reader of outside data as a target that supplies genuine samples and then runs
 * altered ones. Run gives an empty string when nothing is wrong, and a result that merely says the
 * input was refused is dropped. The request and reply targets draw their samples from one played
 * session against a real service, each keeping its own side of it. Several targets hold a folder,
 * a service or a whole game across runs, so an input can meet what earlier ones left behind.
 * Targets are found by name in a table of makers, and none is built before it is asked for.
 */
#include "fuzz/targets.h"

#include <array>
#include <functional>
#include <map>

#include "app/screen_host.h"
#include "app/web_server.h"
#include "app/ws_request.h"
#include "battle/map/tile_map_file.h"
#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/net/http.h"
#include "foundation/data/shop.h"
#include "foundation/data/skill_list.h"
#include "foundation/data/unit.h"
#include "foundation/tables/data_file.h"
#include "foundation/tables/security.h"
#include "foundation/text/localization.h"
#include "lobby/stack/ui_manager.h"
#include "server/player.h"
#include "server/service.h"
#include "support/temp_folder.h"
#include "wiring/game.h"

namespace kv::Fuzz {
namespace {

constexpr std::array<std::string_view, 7> kTables = {
    "UnitList", "UnitLevel", "UnitGrade", "TrophyRoad", "BattlePass", "Ranking", "Shop"};
constexpr std::array<std::string_view, 5> kLanguages = {"English", "Korean", "Chinese", "ChineseTW",
                                                        "Japanease"};

constexpr std::string_view kCsvTokens[] = {",", ",,", "\n", "\r\n", "_", "__", "-", ".", " "};
// clang-format off
constexpr std::string_view kXmlTokens[] = {
    "<", ">", "</", "/>", "<?xml version=\"1.0\"?>", "&amp;", "&#0;", "&#x10FFFF;", "&bad;",
    "<![CDATA[", "]]>", "<!--", "-->", "xsi:nil=\"true\"", "<Skill>", "</Skill>", "<Row0>",
    "</Row0>", "<Data>", "</Data>", " X=\"\""};
constexpr std::string_view kTextTokens[] = {
    "=", "\n", "\\n", "//", "{", "}", "{0}", "{1:N0}", "{0:0.00}", "{{", "}}", "{9}", "{0:",
    "{0:#,##0.#}", "{-1}", "{2147483648}", "{0:yyyy-MM-dd}"};
constexpr std::string_view kJsonTokens[] = {
    "{", "}", "[", "]", "\"", ":", ",", "null", "true", "[]", "{}", "\"\"", "\\u0000",
    "\\ud800", "1e999", "-0", "{\"_seconds\":", "\"usn\":", "\"key\":", "\"code\":200,",
    "\"user\":{", "\"heroes\":[", "\"rewards\":[{\"hero\":"};
// clang-format on
constexpr std::string_view kBase64Tokens[] = {"=", "==", "A", "/", "+", "\n", "AAAA"};

// A name whose file can't be read gives no sample, so the result may be shorter than the list of
// names.
std::vector<Sample> DataFiles(std::span<const std::string_view> names) {
  std::vector<Sample> samples;
  for (std::string_view name : names) {
    std::string damage;
    if (std::optional<std::string> text = DataFile::Read(name, damage)) {
      samples.push_back({std::string(name), std::move(*text)});
    }
  }
  return samples;
}

// The tables as the game loads them: enciphered files in the data folder, and everything that is
// derived from them at a start.
class TableTarget final : public Target {
 public:
  TableTarget() { Resources::Mount(folder.Path()); }

  std::vector<Sample> Corpus() override { return DataFiles(kTables); }
  std::span<const std::string_view> Tokens() const override { return kCsvTokens; }

  // The bytes are sealed after they were altered, so the damage reaches the table parsers and not
  // just the cipher. Only the file of this label is overwritten: a damaged UnitList stays in the
  // folder while a Shop sample runs.
  std::string Run(const Sample& sample) override {
    folder.Write(DataFile::Path(sample.label) + ".txt", Security::Seal(sample.bytes));
    if (sample.label == "UnitList" || sample.label == "UnitLevel" || sample.label == "UnitGrade") {
      Data::Unit::Load();
      for (const Data::Unit& unit : Data::Unit::list.GetUnitList()) {
        // The looked-up values are dropped; the point is to carry out the lookups on whatever
        // units the damaged table produced.
        for (int grade = 0; grade <= 6; ++grade) Data::Unit::GetStatus(unit.code, grade, 1);
      }
    } else if (sample.label == "Shop") {
      Data::Shop::Load();
    }
    // Runs for every label, also for those without a branch above. An incomplete set of tables is
    // an accepted outcome and is not reported.
    const Server::Tables tables = Server::Tables::Load();
    static_cast<void>(tables.IsComplete());
    return {};
  }

 private:
  TempFolder folder;
};

class SkillTarget final : public Target {
 public:
  // A span of one over the constant itself, which spares an array for a single name.
  std::vector<Sample> Corpus() override { return DataFiles({&Data::SkillList::kFileName, 1}); }
  std::span<const std::string_view> Tokens() const override { return kXmlTokens; }

  std::string Run(const Sample& sample) override {
    // A refused list is a fine outcome. An accepted one must also bear its queries, so each skill
    // is looked up by the code that the file gave it.
    if (std::optional<Data::SkillList> list = Data::SkillList::Parse(sample.bytes)) {
      static_cast<void>(list->GetNames());
      for (const Data::Skill& skill : list->activeList)
        static_cast<void>(list->GetSkill(skill.code));
    }
    return {};
  }
};

// The texts, and each of them formatted, since their placeholders come from the file too.
class TextTarget final : public Target {
 public:
  std::vector<Sample> Corpus() override {
    std::vector<Sample> samples = DataFiles(kLanguages);
    const std::array<std::string_view, 1> filter = {"Filter"};
    // The filter file joins the languages and takes the same way through Run, which doesn't look
    // at the label.
    std::ranges::move(DataFiles(filter), std::back_inserter(samples));
    return samples;
  }
  std::span<const std::string_view> Tokens() const override { return kTextTokens; }

  std::string Run(const Sample& sample) override {
    for (const auto& [key, value] : Localization::Parse(sample.bytes)) {
      // The value is the pattern here. The four arguments are a whole number, a fraction, a text
      // and a date, so {0} to {3} each meet a different type, while {9} from the tokens has no
      // argument.
      static_cast<void>(Format(value, 12345, -2.5f, "name", DateTime::FromUnixSeconds(1 << 30)));
    }
    return {};
  }
};

class MapTarget final : public Target {
 public:
  std::vector<Sample> Corpus() override {
    // Without the map there is still one sample, with empty bytes, unlike DataFiles, which leaves
    // a missing file out.
    return {{"TileMap", Resources::LoadText("Data/TileMap").value_or("")}};
  }
  std::span<const std::string_view> Tokens() const override { return kXmlTokens; }

  std::string Run(const Sample& sample) override {
    VexTileMap walls;
    // The map is new for each run, so no walls carry over from one sample to the next.
    static_cast<void>(TileMapFile::Read(sample.bytes, walls));
    return {};
  }
};

// The data files as they lie enciphered, before their digest is checked.
class CipherTarget final : public Target {
 public:
  std::vector<Sample> Corpus() override {
    std::vector<Sample> samples;
    // The label is the file's path and serves only to tell samples apart, since Run uses the bytes
    // alone.
    for (const std::string& path : Resources::List("Data/Encrypt")) {
      samples.push_back({path, Resources::LoadText(path).value_or("")});
    }
    return samples;
  }
  std::span<const std::string_view> Tokens() const override { return kBase64Tokens; }

  std::string Run(const Sample& sample) override {
    static_cast<void>(Security::Verify(sample.bytes));
    // Runs whatever Verify answered, so that damaged bytes get as far as the decryption too.
    static_cast<void>(Security::Decrypt(sample.bytes, "sixteen letters."));
    return {};
  }
};

// One of every operation, in an order in which each succeeds: what a real player sends and is
// sent back.
std::vector<std::pair<Sample, Sample>> PlayEveryOperation(Server::Service& service) {
  std::vector<std::pair<Sample, Sample>> exchanges;
  // Every exchange goes into the record here, request and reply under the same label. The player
  // is handed this function as its way to the server, so what it sends by it is recorded as well.
  const auto post = [&](const std::string& operation, const Json& body) {
    const std::string request = body.dump();
    const std::string reply = service.Answer("/main/" + operation, request).body;
    exchanges.push_back({{operation, request}, {operation, reply}});
    return ParseJson(reply).value_or(Json());
  };
  post("version", {{"version", "1.14"}, {"market", "Store"}});
  post("userLoginGC", {{"gamecenter", "fuzz"}});
  Player player(post);
  player.Login("fuzz");
  const Json info = player.Info();
  std::string heroId;
  for (const Json& hero : info.value("heroes", Json::array())) {
    // The last hero with an id wins. heroUpgrade below needs an id that the server itself gave
    // out.
    if (hero.contains("id")) heroId = hero["id"];
  }
  const auto send = [&](const std::string& operation, const Json& members) {
    return player.Send(operation, members);
  };
  send("userName", {{"name", "Fuzz"}});
  send("userIcon", {{"icon", 3}});
  send("heroSelect", {{"hero", 5}});
  const Json match = player.Start();
  // The report names the game that the reply to Start opened, so Start has to come first.
  send("gameFinish", Player::Report(match.value("game", Json("")), true));
  send("heroUpgrade", {{"hero", heroId}});
  send("boostCharge", {});
  send("adHero", {{"code", 9}});
  send("adShow", {});
  // Each product makes a sample of its own, all eight under the label shopBuy.
  for (int product = 1; product <= 8; ++product) send("shopBuy", {{"product", product}});
  send("trophyRoad", {{"id", 1}});
  send("freePass", {{"id", 1}});
  send("battlePass", {{"id", 1}});
  send("questReward", {{"index", 1}});
  // The ids for opening and removing come from this reply, and a post is opened before it is
  // removed. With no posts there are no samples of either operation.
  const Json posts = send("postList", {});
  for (const Json& postRecord : posts.value("post", Json::array())) {
    send("postOpen", {{"id", postRecord.value("id", "")}});
    send("postRemove", {{"id", postRecord.value("id", "")}});
  }
  send("rankList", {{"hero", 0}});
  send("rankList", {{"hero", 5}});
  // Sent by post directly and not through the player. Its slash is part of the path here;
  // ReplyTarget turns it into an underscore.
  post("log/error", {{"type", "fuzz"}, {"trace", ""}});
  return exchanges;
}

// Opens a service on a database in the given folder, which must outlive it. The clock always gives
// the same second, so no time passes between requests. A failure is logged and gives null.
std::unique_ptr<Server::Service> OpenService(const std::filesystem::path& folder) {
  std::string error;
  auto service = Server::Service::Open(
      folder / "store.sqlite", Server::Tables::Load(), [] { return int64_t{1'800'000'000}; }, 1,
      error);
  if (!service) Log::Error("{}", error);
  return service;
}

// The server's handling of a request body, without the socket. A fault of its own must never be
// the answer to a body, however malformed.
class RequestTarget final : public Target {
 public:
  RequestTarget() : service(OpenService(folder.Path())) {}

  std::vector<Sample> Corpus() override {
    std::vector<Sample> samples;
    // Plays on the same service that Run uses, so once the corpus is made, requests meet an
    // account with heroes and a finished game. The labels keep their slash, since Run appends them
    // to the path as they are.
    for (auto& [request, reply] : PlayEveryOperation(*service))
      samples.push_back(std::move(request));
    return samples;
  }
  std::span<const std::string_view> Tokens() const override { return kJsonTokens; }

  std::string Run(const Sample& sample) override {
    const Server::Service::Response response =
        service->Answer("/main/" + sample.label, sample.bytes);
    // A refusal is expected to come as status 200 with a code in the body, so any other status
    // counts as a fault.
    if (response.status != 200) return fmt::format("HTTP {}", response.status);
    const std::optional<Json> reply = ParseJson(response.body);
    // The order matters: the reply must have parsed before it is asked for its type, and must be
    // an object before it is searched for a member.
    if (!reply || !reply->is_object() || !reply->contains("code")) {
      return "the reply is no object with a code: " + response.body.substr(0, 200);
    }
    return {};
  }

 private:
  // Declared before the service, so it is destroyed after it and the database's folder outlasts
  // its user.
  TempFolder folder;
  std::unique_ptr<Server::Service> service;
};

// Answers each post at once with the bytes it is given.
class ReplyWire final : public HttpClient {
 public:
  // What was posted is ignored, so the answer depends only on reply, which has to be set before
  // the request goes out.
  std::unique_ptr<HttpTransfer> Post(HttpPost) override {
    return std::make_unique<Answer>(HttpResponse{.status = 200, .text = reply, .error = {}});
  }

  std::string reply;

 private:
  struct Answer final : HttpTransfer {
    explicit Answer(HttpResponse response) : response(std::move(response)) {}
    // The answer is there from the first poll on. The pointer leads into this transfer and is good
    // only as long as it lives.
    const HttpResponse* Poll() override { return &response; }
    HttpResponse response;
  };
};

// The game's handling of a reply: the client applies it to the player model, as for real. In the
// lobby, the screen that shows what the reply changed opens next.
class ReplyTarget : public Target {
 public:
  // Starts a whole game on an empty folder of its own. In the lobby, thirty frames of a thirtieth
  // make one second in which the scene can settle. The wire becomes the client only after that, so
  // the canned replies play no part in the start.
  explicit ReplyTarget(bool inLobby = false) {
    GameOptions options;
    options.engine.dataDir = folder.Path();
    game = Game::Start(options);
    game->PrepareWithoutTitle();
    if (inLobby) {
      game->OpenScene("Lobby");
      for (int frame = 0; frame < 30; ++frame) game->Step(1.0f / 30);
    }
    // The target keeps its own pointer to the wire, and Run uses it to change the reply between
    // requests.
    Http::SetClient(wire);
    // Builds the way back from an operation's name to its code. It relies on the codes from
    // version to log_error being consecutive; one outside that range would never be found by Run.
    for (int code = static_cast<int>(WebServer::Code::version);
         code <= static_cast<int>(WebServer::Code::log_error); ++code) {
      const auto operation = static_cast<WebServer::Code>(code);
      codes.emplace(std::string(WebServer::CodeName(operation)), operation);
    }
  }

  std::vector<Sample> Corpus() override {
    TempFolder store;
    std::vector<Sample> samples;
    // The store folder is declared outside the loop, so it outlives the service that is opened in
    // it. The exchanges are returned by value and don't need that service any more.
    for (auto& [request, reply] : PlayEveryOperation(*OpenService(store.Path()))) {
      // Operations are looked up by code name, which has no slash: "log/error" becomes
      // "log_error".
      std::ranges::replace(reply.label, '/', '_');
      samples.push_back(std::move(reply));
    }
    return samples;
  }
  std::span<const std::string_view> Tokens() const override { return kJsonTokens; }

  std::string Run(const Sample& sample) override {
    WebServer& server = WebServer::Singleton();
    // Every run starts from Init, so that a queue left standing by one reply isn't blamed on the
    // next. The user and the key are set afterwards, so they hold whatever Init resets.
    server.Init();
    server.usn = "fuzz";
    server.loginKey = 7;
    wire->reply = sample.bytes;
    const auto code = codes.find(sample.label);
    // A label without a code is passed over and counts as no fault.
    if (code == codes.end()) return {};
    server.Request(code->second, Json::object());
    for (int frame = 0; frame < 3; ++frame) game->Step(1.0f / 30);
    // Any reply is dealt with at once: applied, or put to the player as a failure or a sign-out.
    const bool isStanding = !server.IsIdle() && !server.IsAwaitingPlayer();
    ScreenHost::Get().CloseAll();
    Show(code->second);
    return isStanding ? "the queue stands, and nobody is asked why" : "";
  }

 protected:
  // Opens the screen that shows what the reply to `operation` changed, if there is one.
  virtual void Show(WebServer::Code) {}
  void Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) game->Step(1.0f / 30);
  }

 private:
  TempFolder folder;
  std::unique_ptr<Game> game;
  std::shared_ptr<ReplyWire> wire = std::make_shared<ReplyWire>();
  std::map<std::string, WebServer::Code, std::less<>> codes;
};

class ScreenTarget final : public ReplyTarget {
 public:
  ScreenTarget() : ReplyTarget(true) {}

 protected:
  void Show(WebServer::Code operation) override {
    using Code = WebServer::Code;
    // The search stops at the first match, so an operation listed twice would only ever open its
    // first screen. Several operations may share one screen.
    static constexpr std::pair<Code, ScreenType> kScreens[] = {
        {Code::userInfo, ScreenType::HeroList},      {Code::heroUpgrade, ScreenType::HeroList},
        {Code::postList, ScreenType::PostBox},       {Code::rankList, ScreenType::Ranking},
        {Code::shopBuy, ScreenType::RewardBox},      {Code::postOpen, ScreenType::RewardBox},
        {Code::adShow, ScreenType::RewardBox},       {Code::trophyRoad, ScreenType::TrophyRoad},
        {Code::battlePass, ScreenType::KorvanePass}, {Code::freePass, ScreenType::KorvanePass},
        {Code::questReward, ScreenType::Shop}};
    const auto screen = std::ranges::find(kScreens, operation, &std::pair<Code, ScreenType>::first);
    // An operation without a screen of its own, such as userName, ends here.
    if (screen == std::end(kScreens)) return;
    UIManager::Open(screen->second);
    // Three frames let the screen build and draw itself from the changed model. The single one
    // after closing lets the closing take effect before the next sample.
    Step(3);
    UIManager::CloseAllUI();
    Step(1);
  }
};

using Maker = std::unique_ptr<Target> (*)();

// Gives every target type a plain function of the same signature, so they fit into one table.
// ReplyTarget is made with its default, outside the lobby.
template <class T>
std::unique_ptr<Target> Make() {
  return std::make_unique<T>();
}

// The size must match the entries: with too few of them, the rest would be empty names with null
// makers.
constexpr std::array<std::pair<std::string_view, Maker>, 8> kTargets = {{
    {"tables", Make<TableTarget>},
    {"skills", Make<SkillTarget>},
    {"texts", Make<TextTarget>},
    {"map", Make<MapTarget>},
    {"cipher", Make<CipherTarget>},
    {"replies", Make<ReplyTarget>},
    {"screens", Make<ScreenTarget>},
    {"requests", Make<RequestTarget>},
}};

// Copied from the table at compile time, so names and makers can't drift apart. The array is
// static, so the span that TargetNames gives stays valid.
constexpr std::array<std::string_view, kTargets.size()> kNames = [] {
  std::array<std::string_view, kTargets.size()> names;
  for (size_t i = 0; i < kTargets.size(); ++i) names[i] = kTargets[i].first;
  return names;
}();

}  // namespace

std::span<const std::string_view> TargetNames() { return kNames; }

// Each call builds a new target with its own state. The name must match exactly.
std::unique_ptr<Target> MakeTarget(std::string_view name) {
  for (const auto& [targetName, make] : kTargets) {
    if (targetName == name) return make();
  }
  return nullptr;
}

}  // namespace kv::Fuzz
