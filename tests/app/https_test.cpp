// The real client over real TLS, against the local server.
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "app/app_test.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/net/browser.h"
#include "engine/net/https_client.h"
#include "foundation/model/my.h"
#include "foundation/text/localization.h"
#include "server/local_server.h"
#include "support/failing_disk.h"
#include "support/lax_tls.h"

namespace kv {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The address of a port on which nobody listens, which refuses every connection.
std::string RefusingAddress() {
  const int closed = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  // The port is still 0, which lets the system choose a free one; getsockname then tells which. As
  // listen is never called and the socket is closed, a connection to that port is refused.
  bind(closed, reinterpret_cast<sockaddr*>(&address), size);
  getsockname(closed, reinterpret_cast<sockaddr*>(&address), &size);
  const std::string url = fmt::format("https://127.0.0.1:{}", ntohs(address.sin_port));
  close(closed);
  return url;
}

class HttpsTest : public AppTest {
 protected:
  // The name picks the data folder: starting again under the same name finds the earlier server's
  // data and certificate, while another name gets a pair of its own. Port 0 takes any free port.
  std::unique_ptr<LocalServer> StartServer(const char* name, int port = 0) {
    std::string error;
    return LocalServer::Start(
        {.dataDir = folder.Path() / name, .port = port, .clock = {}, .seed = {}}, error);
  }

  // The client's own time-out bounds these waits.
  static HttpResponse Fetch(const std::string& url, const HttpsOptions& options) {
    // The client is a temporary that is gone by the end of this statement, so the transfer must be
    // able to finish without it.
    const auto transfer = HttpsClient(options).Post({url, "application/json", "{}"});
    while (!transfer->Poll()) std::this_thread::sleep_for(1ms);
    // Returned by value, because the response that Poll points to belongs to the transfer, which
    // ends with this function.
    return *transfer->Poll();
  }
  void AwaitServer() {
    // Frames here are simulated while the network needs real time, hence the short sleep between
    // steps. An open box also ends the wait, since the request behind it goes no further until
    // somebody answers.
    for (Settle(); !Server().IsIdle() && !screens.box; Step()) std::this_thread::sleep_for(1ms);
  }

  std::unique_ptr<LocalServer> server = StartServer("server");
  // Declared after the server, whose certificate must exist before its path can be read.
  HttpsOptions trusting{.caFile = server->CertificatePath()};
};

TEST_F(HttpsTest, TalksOnlyToATrustedServerOverTls) {
  const std::string version = server->Address() + "/main/version";
  EXPECT_FALSE(Fetch(version, trusting).Failed());
  // The server was reached and refused the path, which is an HTTP error and not a network error.
  EXPECT_TRUE(Fetch(server->Address() + "/main/nothing", trusting).isHttpError);

  EXPECT_TRUE(Fetch(version, {}).isNetworkError) << "the system does not know the certificate";
  // The other server is started only to make a certificate. It is a valid one, but not that of the
  // server being asked.
  EXPECT_TRUE(Fetch(version, {.caFile = StartServer("other")->CertificatePath()}).isNetworkError);
  EXPECT_TRUE(Fetch("file://" + trusting.caFile.string(), trusting).isNetworkError);
  EXPECT_THAT(Fetch(fmt::format("http://127.0.0.1:{}/", server->Port()), trusting).error,
              testing::HasSubstr("\"http\""));
}

// As when the server has made a new pair since the game was given its certificate.
TEST_F(HttpsTest, AnUntrustedCertificateIsToldApartFromAnUnreachableServer) {
  const std::string version = server->Address() + "/main/version";
  // The server that made this certificate stops at the end of the statement, but the file stays
  // and is all that is needed.
  const std::filesystem::path stale = StartServer("other")->CertificatePath();
  const HttpResponse byFile = Fetch(version, {.caFile = stale});
  // Lack of trust counts as a network error as well, so code that looks only at that flag still
  // sees a failure.
  EXPECT_TRUE(byFile.isNetworkError && byFile.isUntrusted);
  EXPECT_EQ(byFile.trustFile, stale.string());
  EXPECT_THAT(byFile.error, AllOf(HasSubstr(version), HasSubstr(stale.string()),
                                  HasSubstr("self-signed certificate")));

  const HttpResponse bySystem = Fetch(version, {});
  EXPECT_TRUE(bySystem.isUntrusted);
  EXPECT_EQ(bySystem.trustFile, "");
  EXPECT_THAT(bySystem.error, HasSubstr("the system's certificate store"));

  // The connection fails before any certificate is shown, so the untrusted flag must stay down.
  const HttpResponse refused = Fetch(RefusingAddress() + "/main/version", trusting);
  EXPECT_TRUE(refused.isNetworkError);
  EXPECT_FALSE(refused.isUntrusted) << refused.error;
}

// The game's start refuses what its transfers could not use, and takes what they could.
TEST_F(HttpsTest, ATrustFileIsCheckedAsTheTransfersReadIt) {
  const std::string certificate = ReadFile(trusting.caFile).value();
  const std::string key = ReadFile(trusting.caFile.parent_path() / "key.pem").value();
  std::string noise(3000, '\0');
  // Filler that is the same on every run: the values run 0, 138, 25 and so on, and none exceeds
  // 250.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 7919 % 251);
  // Noise after a good certificate and a key before it do no harm, but a certificate cut short
  // spoils the file even when a whole one stands before it.
  const struct {
    const char* name;
    std::string bytes;
    const char* fault;  // Empty where the file is good.
  } kFiles[] = {
      {"cert.pem", certificate, ""},
      {"cert-then-noise.pem", certificate + noise, ""},
      {"key-then-cert.pem", key + certificate, ""},
      {"noise.pem", noise, "no certificate in PEM form"},
      {"key.pem", key, "no certificate in PEM form"},
      // A certificate that is there but damaged is told as that, not as no certificate at all.
      {"cut.pem", certificate.substr(0, certificate.size() / 2), "damaged or cut short"},
      {"cert-then-cut.pem", certificate + certificate.substr(0, 300), "damaged or cut short"},
      {"empty.pem", "", "it is empty"},
  };
  const std::string version = server->Address() + "/main/version";
  for (const auto& file : kFiles) {
    SCOPED_TRACE(file.name);
    folder.Write(file.name, file.bytes);
    const std::filesystem::path path = folder.Path() / file.name;
    const std::string fault = HttpsClient::TrustFileFault(path);
    EXPECT_THAT(fault, HasSubstr(file.fault));
    const HttpResponse response = Fetch(version, {.caFile = path});
    // The check and a real transfer must agree: the transfer fails exactly when the check has
    // named a fault.
    EXPECT_EQ(response.Failed(), !fault.empty()) << response.error;
    if (!fault.empty()) {
      EXPECT_THAT(response.error, AllOf(HasSubstr("cannot be used"), HasSubstr(path.string())));
    }
  }
  EXPECT_THAT(HttpsClient::TrustFileFault(folder.Path() / "nothing.pem"),
              HasSubstr("cannot be read: No such file or directory"));
}

// The certificates are read once, as the client is made, so that no transfer has a file to open:
// with none left to the program it would fail as if the server could not be reached.
TEST_F(HttpsTest, ATrustFileIsReadOnceAndAReadRefusedBySystemIsToldWithItsReason) {
  const std::filesystem::path copy = folder.Path() / "trusted.pem";
  std::filesystem::copy_file(trusting.caFile, copy);
  HttpsClient client({.caFile = copy});
  EXPECT_EQ(client.TrustFault(), "");
  // Removed after the client is made and before its first transfer, so success shows that the
  // certificates were kept in memory.
  std::filesystem::remove(copy);
  const auto transfer =
      client.Post({server->Address() + "/main/version", "application/json", "{}"});
  while (!transfer->Poll()) std::this_thread::sleep_for(1ms);
  EXPECT_FALSE(transfer->Poll()->Failed()) << transfer->Poll()->error;

  std::string fault;
  {
    // Lasts only while the client is made, so that the rest of the test has descriptors again. The
    // fault is declared outside the block to outlive it.
    const NoFileDescriptorsLeft none;
    fault = HttpsClient(trusting).TrustFault();
  }
  EXPECT_EQ(fault, fmt::format("The certificate file {} cannot be read: Too many open files",
                               trusting.caFile.string()));
}

// The server makes a new pair while the game trusts its old certificate. Trying again cannot mend
// that, so the game ends, saying why and naming the file.
TEST_F(HttpsTest, TheGameEndsOnAnUntrustedServerAndStillOffersARetryWhenItIsUnreachable) {
  const std::filesystem::path stale = folder.Path() / "old.pem";
  // A copy, because the server's own certificate file is removed below, while the client and its
  // messages must go on using the old one.
  std::filesystem::copy_file(server->CertificatePath(), stale);
  const std::string untrusted = Localization::GetStringFormat("msgUntrusted", stale.string());
  Http::SetClient(std::make_shared<HttpsClient>(HttpsOptions{.caFile = stale}));
  Server().serverIP = server->Address();
  Server().Version(Note());
  AwaitServer();
  EXPECT_THAT(codes, ElementsAre(200));

  // Noted before the server goes, since its successor must answer at the same address.
  const int port = server->Port();
  server.reset();
  // Certificate and key are both removed, so that the start under the same name makes a new pair
  // instead of taking up the old one.
  std::filesystem::remove(trusting.caFile);
  std::filesystem::remove(trusting.caFile.parent_path() / "key.pem");
  server = StartServer("server", port);
  // While the title is up, the failure goes into errorMsg and no box opens.
  screens.isTitleUp = true;
  Server().Version(Note());
  // Waits for the message itself, as there will be no box to end AwaitServer.
  for (Settle(); WebServer::errorMsg.empty(); Step()) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(WebServer::errorMsg, untrusted);
  EXPECT_FALSE(screens.box);
  EXPECT_THAT(Log::LastError(), AllOf(HasSubstr(server->Address() + "/main/version"),
                                      HasSubstr(stale.string()), HasSubstr("self-signed")));

  // The message is static and would still be there for the next case.
  WebServer::errorMsg.clear();
  Server().Init();
  screens.isTitleUp = false;
  // The certificate is still the stale one, but nobody listens at this address, so the failure is
  // an unreachable server and the player is offered a retry.
  Server().serverIP = RefusingAddress();
  Server().Version(Note());
  AwaitServer();
  ASSERT_TRUE(screens.box);
  EXPECT_EQ(screens.box->text, Localization::GetString("msgNetworkRetry"));

  Server().Init();
  // A box left open would end the next AwaitServer before its answer came.
  screens.box.reset();
  Server().serverIP = server->Address();
  Server().Version(Note());
  AwaitServer();
  ASSERT_TRUE(screens.box);
  EXPECT_EQ(screens.box->text, untrusted);
  // The box has only an OK button, as a retry would meet the same certificate, and pressing it
  // ends the program.
  EXPECT_EQ(screens.box->type, MessageBoxType::OK);
  screens.PressOk();
  EXPECT_TRUE(Runtime::IsQuitting());
  // Still the single code from the first call: none of the three failed calls reached its
  // callback.
  EXPECT_THAT(codes, ElementsAre(200));
  Http::SetClient(nullptr);
}

// A server of the test's own that speaks only what it is given, at security level 0, so that only
// the client's own policy refuses it. The system's defaults would refuse TLS 1.1 for the client
// too: its ".UnderALaxSystem" copy runs under the laxest configuration, where they do not.
TEST_F(HttpsTest, RefusesOldTlsAndSuitesWithoutForwardSecrecyOrAeadWhateverTheServerOffers) {
  const std::filesystem::path key = trusting.caFile.parent_path() / "key.pem";
  for (const LaxTlsOffer& offer : kLaxTlsOffers) {
    SCOPED_TRACE(offer.name);
    // Uses the certificate that the client trusts, so a refusal can come only from the protocol or
    // the cipher suite on offer.
    httplib::SSLServer lax(trusting.caFile.c_str(), key.c_str());
    ASSERT_TRUE(Offer(*lax.ssl_context(), offer));
    lax.Post("/main/version", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("{}", "application/json");
    });
    // Bound before the thread starts, so the port is known and connections have somewhere to go.
    const int port = lax.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    // Declared after the server, so it is destroyed first and joins while the server still exists.
    // The join returns only because stop() below ends the listening.
    std::jthread listening([&lax] { lax.listen_after_bind(); });
    while (!lax.is_running()) std::this_thread::yield();

    const HttpResponse response =
        Fetch(fmt::format("https://127.0.0.1:{}/main/version", port), trusting);
    EXPECT_EQ(response.Failed(), !offer.accepted) << response.error;
    // A refused handshake must not be taken for a certificate that is not trusted, which would end
    // the game with the wrong reason.
    EXPECT_FALSE(response.isUntrusted);
    lax.stop();
  }
}

TEST_F(HttpsTest, GivesUpOnAServerThatNeverAnswers) {
  const int silent = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), size), 0);
  // The system completes connections from the backlog though nothing ever accepts them, so the
  // client connects and then waits for a TLS answer that does not come. The backlog of 2 has room
  // for both requests below.
  ASSERT_EQ(listen(silent, 2), 0);
  getsockname(silent, reinterpret_cast<sockaddr*>(&address), &size);
  const std::string url = fmt::format("https://127.0.0.1:{}/", ntohs(address.sin_port));

  // Client and transfer are both destroyed at the end of this statement, with the request under
  // way, and that must neither hang nor crash.
  EXPECT_FALSE(HttpsClient().Post({url, "text/plain", ""})->Poll()) << "and is dropped under way";
  // The short time-out keeps the test quick; the failure must come from it, since the server never
  // closes the connection.
  EXPECT_TRUE(Fetch(url, {.caFile = {}, .timeout = 100ms}).isNetworkError);
  close(silent);
}

TEST_F(HttpsTest, ASessionSurvivesTheServersRestartAndEndsWithASecondLogin) {
  Server().serverIP = server->Address();
  Http::SetClient(std::make_shared<HttpsClient>(trusting));
  Server().Version(Note());
  Manager().AccountLogin("GT", Note());
  AwaitServer();
  Server().UserInfo(Note());
  AwaitServer();
  EXPECT_EQ(Info::My::Singleton().coin, 1000);

  // Noted so that the restarted server can be found at the address the game already holds.
  const int port = server->Port();
  Http::SetClient(std::make_shared<HttpsClient>(trusting));
  server.reset();
  // Sent while no server runs, so it ends in a box. PressOk below sends the same request again
  // once the server is back.
  Server().UserIcon(1, Note());
  AwaitServer();
  server = StartServer("server", port);
  screens.PressOk();
  AwaitServer();
  // Version, login, user info and the repeated icon request: the failure in between gave its
  // callback no code.
  EXPECT_THAT(codes, ElementsAre(200, 200, 200, 200));

  // Kept from before the next UserInfo and put back after it, so that PostList goes out as if from
  // an earlier login.
  const int staleKey = Server().loginKey;
  Server().UserInfo();
  AwaitServer();
  Server().loginKey = staleKey;
  Server().PostList();
  AwaitServer();
  // The box offers only OK: a session that has been replaced cannot be mended by trying again.
  EXPECT_EQ(screens.box.value().type, MessageBoxType::OK);
  Http::SetClient(nullptr);
}

TEST_F(HttpsTest, TheBrowserOpensOnlyHttpsAddresses) {
  std::vector<std::string> opened;
  // Takes the place of the system's browser, so that the test sees which addresses get through and
  // opens none.
  Browser::SetOpener([&](const std::string& address) { opened.push_back(address); });
  for (const char* address : {"", "https://", "http://a.test", "file:///etc/passwd", "--help",
                              "https://a.test/ -x", "https://a.test/new"}) {
    Browser::Open(address);
  }
  // Other schemes, an address without a host, an option and an address with a space in it are all
  // dropped.
  EXPECT_THAT(opened, ElementsAre("https://a.test/new"));
}

}  // namespace
}  // namespace kv
