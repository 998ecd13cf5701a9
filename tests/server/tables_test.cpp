// The server's copy of the game's tables, as its start reads them.
#include "server/tables.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "foundation/tables/security.h"
#include "server/service.h"
#include "support/temp_folder.h"

namespace kv::Server {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class ServerTablesTest : public testing::Test {
 protected:
  // Resetting on both sides of a test keeps a folder mounted in one from being read by the next.
  ServerTablesTest() { Runtime::Reset(); }
  ~ServerTablesTest() override { Runtime::Reset(); }

  TempFolder store;
};

TEST_F(ServerTablesTest, NoServerRunsOnATableThatCannotBeReadOrHasNoRowsAndTheReasonNamesIt) {
  // With nothing mounted yet the tables load without a fault, so each refusal below comes from the
  // file that its case writes.
  EXPECT_EQ(Tables::Load().Fault(), "");

  const struct {
    const char* name;
    std::string text;
    const char* says;
  } cases[] = {
      {"TrophyRoad", "damaged", "Encrypt/TrophyRoad.txt is damaged"},
      {"Ranking", Security::Seal(""), "The data file Data/Encrypt/Ranking has no rows"},
  };
  for (const auto& [name, text, says] : cases) {
    SCOPED_TRACE(name);
    // Made anew for each case, so that only one bad table is in place at a time, and destroyed
    // after the reset below has unmounted it.
    const TempFolder damaged;
    Resources::Mount(damaged.Path());
    damaged.Write(fmt::format("Data/Encrypt/{}.txt", name), text);
    std::string error;
    // Load gives back tables even when one is bad; Open is what turns their fault into null and a
    // reason.
    EXPECT_EQ(Service::Open(
                  store.Path() / "store.sqlite", Tables::Load(), [] { return 0; }, 1, error),
              nullptr);
    EXPECT_THAT(error, AllOf(HasSubstr(says), HasSubstr("the server cannot run")));
    EXPECT_EQ(Log::ErrorCount(), 0) << "the caller reports it";
    Runtime::Reset();  // Which unmounts it.
  }
}

}  // namespace
}  // namespace kv::Server
