// The local server. Aims: it listens within 100 ms, and the median request takes under 5 ms.
#include <benchmark/benchmark.h>

#include <thread>

#include "engine/net/https_client.h"
#include "server/local_server.h"
#include "server/player.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

// The slowest start: it makes the store, the rivals and the certificate.
void ServerFirstStart(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const TempFolder folder;
    state.ResumeTiming();
    std::string error;
    benchmark::DoNotOptimize(LocalServer::Start({.dataDir = folder.Path()}, error));
  }
}
BENCHMARK(ServerFirstStart)->Unit(benchmark::kMillisecond)->UseRealTime();

Json PostAndWait(HttpClient& client, const std::string& url, const Json& body) {
  const auto transfer = client.Post({url, "application/json", body.dump()});
  while (true) {
    if (const HttpResponse* response = transfer->Poll()) return Json::parse(response->text);
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
}

// One visit to the lobby and one match, through the game's own HTTPS client.
void ServerRequests(benchmark::State& state) {
  const TempFolder folder;
  std::string error;
  const auto server = LocalServer::Start({.dataDir = folder.Path()}, error);
  if (!server) return state.SkipWithError(error.c_str());
  HttpsClient client({.caFile = server->CertificatePath()});

  std::vector<std::chrono::duration<double, std::milli>> times;
  Player player([&](const std::string& operation, const Json& body) {
    const auto start = std::chrono::steady_clock::now();
    Json reply = PostAndWait(client, server->Address() + "/main/" + operation, body);
    times.push_back(std::chrono::steady_clock::now() - start);
    return reply;
  });
  for (auto _ : state) {
    player.Login("player");
    player.Send("postList");
    player.Send("rankList", {{"hero", 0}});
    player.Play(true);
  }
  std::ranges::sort(times);
  state.counters["median_ms"] = times[times.size() / 2].count();
}
BENCHMARK(ServerRequests)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100);

}  // namespace
}  // namespace kv
