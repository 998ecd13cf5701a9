/*
 * Writes small icon scripts to a temporary folder, reads and draws them, and expects a SourceError
 * that names the file, the line and the reason.
 */
#include "assets/icons/icon_sheet.h"

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace kv::art {
namespace {

using testing::HasSubstr;

TEST(IconSheetTest, AFaultyLineIsNamedWithItsReason) {
  const std::pair<std::string, const char*> faults[] = {
      {"  blob #FFFFFF 3", "no shape"},   {"  disc mauve 3", "no colour"},
      {"  fill #FFFFFF", "needs a path"}, {"  fill #FFFFFF M0 0 h4", "'h4'"},
      {"  use wheel", "no part"},         {"icon A", "drawn twice"},
  };
  for (const auto& [line, reason] : faults) {
    TempFolder folder;
    folder.Write("a.icons", "icon A\n" + line);
    EXPECT_THAT([&] { DrawIcons(ReadScript(folder.Path() / "a.icons")); },
                testing::ThrowsMessage<SourceError>(
                    testing::AllOf(HasSubstr("a.icons:2"), HasSubstr(reason))));
  }
  // It would be drawn nowhere.
  TempFolder folder;
  folder.Write("a.icons", "icon A\n  disc #FFFFFF 3\n    disc #000000 1");
  EXPECT_THAT([&] { DrawIcons(ReadScript(folder.Path() / "a.icons")); },
              testing::ThrowsMessage<SourceError>(
                  HasSubstr("a.icons:3: nothing may be indented under 'disc'")));
}

}  // namespace
}  // namespace kv::art
