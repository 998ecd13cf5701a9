/*
 * Checks how the local sign-in service answers, what it keeps in its folder between runs, and what
 * it does with a file that it cannot write or read. A LocalServices built on a folder stands for
 * one run of the game, and a second one on the same folder for the next. Requests go through
 * Await, which demands that the answer come from Advance and not from inside the call. As the
 * state lives in files, the tests bring about their faults by writing or removing files in that
 * folder.
 */
#include "services/local/local_services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

const Credential kAccount{Credential::Provider::GameServices, "account"};

// Lets the request that `ask` makes be answered. None when no answer comes.
std::optional<Outcome> Await(LocalServices& services, std::function<void(ServiceCallback)> ask) {
  // Stays empty if the callback is not called, which tells a stalled request from one that failed.
  std::optional<Outcome> outcome;
  ask([&](const ServiceResult& result) { outcome = result.outcome; });
  EXPECT_FALSE(outcome) << "answered inside the call";
  services.Advance(1);
  return outcome;
}

// Gives an empty id when nobody is signed in afterwards, so that a refused sign-in can be compared
// without reading an empty optional.
std::string SignInAsGuest(LocalServices& services) {
  Await(services, [&](ServiceCallback done) { services.identity.SignInAnonymously(done); });
  return services.identity.CurrentUser().value_or(IdentityUser{}).userId;
}

TEST(LocalServices, AGuestLastsAcrossRunsAndIsFoundAgainByALinkedAccount) {
  TempFolder folder;
  std::string guest;
  {
    // The scope ends the first run before the second opens the folder, so the guest can only come
    // from what was written there.
    LocalServices firstRun(folder.Path());
    guest = SignInAsGuest(firstRun);
  }
  LocalServices services(folder.Path());
  LocalIdentity& identity = services.identity;
  const auto link = [&](ServiceCallback done) { identity.Link(kAccount, done); };
  ASSERT_EQ(identity.CurrentUser()->userId, guest);
  EXPECT_EQ(Await(services, link), Outcome::Done);

  identity.SignOut();
  // After signing out, a guest sign-in makes a new user. The account stays with the first guest,
  // so linking it to this second one must fail, and signing in with it must lead back to the
  // first.
  EXPECT_NE(SignInAsGuest(services), guest);
  EXPECT_EQ(Await(services, link), Outcome::Failed) << "the account is the first guest's";

  Await(services, [&](ServiceCallback done) { identity.SignIn(kAccount, done); });
  EXPECT_EQ(identity.CurrentUser()->userId, guest);
  EXPECT_EQ(std::filesystem::status(folder.Path() / "services").permissions(),
            std::filesystem::perms::owner_all);
}

// What the file holds is all it takes to sign in, and a copy of it, or its folder moved, keeps only
// the file's own mode.
TEST(LocalServices, TheSignInFileIsItsOwnersAloneFromItsFirstWriteAndOnEveryRewrite) {
  namespace fs = std::filesystem;
  constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
  // Mode 0644, against the 0600 that the service has to restore.
  constexpr fs::perms kAnyoneReads = kOwnerOnly | fs::perms::group_read | fs::perms::others_read;
  TempFolder folder;
  const fs::path file = folder.Path() / "services/accounts.json";
  LocalServices services(folder.Path());
  SignInAsGuest(services);
  EXPECT_EQ(fs::status(file).permissions(), kOwnerOnly);

  // As an older build left it, beside a temporary of a rewrite that was cut short.
  const fs::path temporary = fs::path(file) += ".tmp";
  // Were a rewrite to reuse this leftover and rename it over the file, the leftover's looser mode
  // would come along with it.
  folder.Write("services/accounts.json.tmp", "");
  fs::permissions(temporary, kAnyoneReads);
  fs::permissions(file, kAnyoneReads);
  // Signing out rewrites the file within the call, so no Advance is needed before looking at it.
  services.identity.SignOut();
  EXPECT_EQ(fs::status(file).permissions(), kOwnerOnly);
  EXPECT_FALSE(fs::exists(temporary));
}

TEST(LocalServices, NoSignInSucceedsUntilItsIdentityIsWrittenDown) {
  TempFolder folder;
  // A file where the services' folder should be makes every write fail, as a full disk would.
  folder.Write("services", "");
  std::string guest;
  {
    LocalServices services(folder.Path());
    LocalIdentity& identity = services.identity;
    // Every way to gain an identity is tried while writes fail. The link comes last and is used
    // again by its index once they work.
    const std::function<void(ServiceCallback)> requests[] = {
        [&](ServiceCallback done) { identity.SignInAnonymously(done); },
        [&](ServiceCallback done) { identity.SignIn(kAccount, done); },
        [&](ServiceCallback done) { identity.Link(kAccount, done); }};
    for (const auto& request : requests) EXPECT_EQ(Await(services, request), Outcome::Failed);

    // The id of the refused sign-in is the one that is kept.
    const std::string refused = identity.CurrentUser().value_or(IdentityUser{}).userId;
    // With the blocking file gone the folder can be made, and the same service must recover
    // without being built anew.
    std::filesystem::remove(folder.Path() / "services");
    guest = SignInAsGuest(services);
    EXPECT_EQ(guest, refused);
    EXPECT_EQ(Await(services, requests[2]), Outcome::Done);
  }
  // Only a new run shows that the id reached the disk and was not merely held in memory.
  LocalServices nextRun(folder.Path());
  EXPECT_EQ(nextRun.identity.CurrentUser().value_or(IdentityUser{}).userId, guest);
}

TEST(LocalServices, ASpoiledRequestChangesNothing) {
  // A stalled request is one that gets no answer, so Await gives nullopt for it.
  const std::pair<Conduct, std::optional<Outcome>> cases[] = {{Conduct::Cancel, Outcome::Cancelled},
                                                              {Conduct::Fail, Outcome::Failed},
                                                              {Conduct::Stall, std::nullopt}};
  for (const auto& [conduct, outcome] : cases) {
    LocalServices services({});
    services.identity.conduct = conduct;
    EXPECT_EQ(Await(services, [&](auto done) { services.identity.SignInAnonymously(done); }),
              outcome);
    EXPECT_FALSE(services.identity.CurrentUser());
  }
}

TEST(LocalServices, ADamagedAccountsFileIsSetAsideByTheNextSignInAndNeverWrittenOver) {
  TempFolder folder;
  const std::string file = (folder.Path() / "services/accounts.json").string();
  // The first is cut short and is no valid JSON. The second parses but holds a number as its
  // value, so checking the syntax alone would let it pass.
  const std::string damages[] = {"{\"identity/cur", R"({"identity/current": 12})"};
  // Both rounds share one folder: the second finds the name ending in .damaged taken by the first
  // and has to move on to .damaged-2.
  for (const std::string& damage : damages) {
    folder.Write("services/accounts.json", damage);
    LocalServices services(folder.Path());
    const std::optional<DamagedSignIn> found = services.identity.Damage();
    ASSERT_TRUE(found) << damage;
    EXPECT_EQ(found->file, file);
    EXPECT_FALSE(services.identity.CurrentUser());
    EXPECT_EQ(ReadFile(file), damage) << "untouched until a sign-in is written";

    // This sign-in writes the file, so it is the moment when the damaged one is moved to the name
    // that was announced in setAsideAs.
    EXPECT_NE(SignInAsGuest(services), "");
    EXPECT_FALSE(services.identity.Damage());
    EXPECT_EQ(ReadFile(found->setAsideAs), damage);
    EXPECT_EQ(std::filesystem::status(found->setAsideAs).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << "what it holds may still sign in";
  }
  EXPECT_EQ(ReadFile(file + ".damaged"), damages[0]) << "the first copy is not replaced";
  EXPECT_EQ(ReadFile(file + ".damaged-2"), damages[1]);
  // The last sign-in left a sound file behind, so a new run has no damage to tell of.
  EXPECT_FALSE(LocalServices(folder.Path()).identity.Damage());
}

// A folder in place of the file fails to read as a file that cannot be opened does, for root too.
TEST(LocalServices, AnAccountsFileThatCannotBeReadIsToldWithItsReasonAndNeverMovedNorReplaced) {
  TempFolder folder;
  const std::filesystem::path file = folder.Path() / "services/accounts.json";
  // Makes the services folder too, with a directory under the name of the accounts file.
  std::filesystem::create_directories(file);
  LocalServices services(folder.Path());
  const std::optional<DamagedSignIn> found = services.identity.Damage();
  ASSERT_TRUE(found);
  EXPECT_EQ(found->file, file.string());
  EXPECT_EQ(found->unreadable, std::make_error_code(std::errc::is_a_directory).message());
  EXPECT_THAT(Log::LastError(), testing::HasSubstr(file.string()));

  // Nothing can be written down while the directory is in the way, so the sign-in is refused
  // rather than kept in memory alone.
  EXPECT_EQ(
      Await(services, [&](ServiceCallback done) { services.identity.SignInAnonymously(done); }),
      Outcome::Failed);
  EXPECT_TRUE(std::filesystem::is_directory(file)) << "neither set aside nor written over";
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
  EXPECT_TRUE(services.identity.Damage()) << "it stays unreadable for the whole run";
}

}  // namespace
}  // namespace kv
