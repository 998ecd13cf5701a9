#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

#include "engine/core/device.h"
#include "engine/core/files.h"
#include "engine/core/resources.h"
#include "match/match.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

using testing::AllOf;
using testing::HasSubstr;

auto Outcome(const MatchReport& report) {
  return std::tuple(report.winner, report.kills, report.frames, report.casts, report.recalls);
}

TEST(WholeMatchTest, MatchesEndCleanlyAndASeedReplaysAfterOthers) {
  const MatchReport first = PlayMatch(1);
  for (const MatchReport& report : {first, PlayMatch(2), PlayMatch(3)}) {
    SCOPED_TRACE(report.ToJson(true));
    ASSERT_TRUE(report.winner);
    EXPECT_EQ(report.errors, 0);
    EXPECT_EQ(report.failure, "");
    EXPECT_GT(report.towersLost[IndexOf(OppositeOf(*report.winner))], 0);
    EXPECT_LT(report.longestStall, 10);
  }
  EXPECT_EQ(Outcome(PlayMatch(1)), Outcome(first));
}

// The shipped file at `path`, with its extension, damaged by `damage`.
std::string Damaged(const std::string& path, std::string (*damage)(std::string)) {
  const std::filesystem::path file(path);
  const std::string extension = file.extension().string();
  const std::string_view extensions[] = {extension};
  const std::optional<ResourceFile> shipped =
      Resources::Read(std::filesystem::path(file).replace_extension().string(), extensions);
  return damage(shipped.value().bytes);
}

std::string FirstHalf(std::string bytes) { return bytes.substr(0, bytes.size() / 2); }

// Ten letters of Base64 changed: the text still decodes, but to something else.
std::string TenLettersChanged(std::string text) {
  for (size_t i = 20; i < 30; ++i) text[i] = text[i] == 'A' ? 'B' : 'A';
  return text;
}

// The language that the game takes on a first run.
std::string LanguageFile() {
  return fmt::format("Data/Encrypt/{}.txt", Device::Language() == "Korean" ? "Korean" : "English");
}

// The lines of a log that hold `words`.
int LinesWith(const std::string& log, std::string_view words) {
  std::istringstream lines(log);
  int count = 0;
  for (std::string line; std::getline(lines, line);) count += line.find(words) != std::string::npos;
  return count;
}

TEST(WholeMatchTest, AMapTableModelOrTextThatCannotBeReadStopsTheMatchBeforeItStarts) {
  const struct {
    std::string file;
    std::string (*damage)(std::string);
    const char* says;
  } cases[] = {
      {"Data/TileMap.xml", FirstHalf, "is damaged"},
      {"Data/Encrypt/UnitGrade.txt", TenLettersChanged, "is damaged"},
      {"Data/Encrypt/SkillData.txt", FirstHalf, "is damaged"},
      {"Models/Base/Citadel_Red.glb", FirstHalf, "not a usable model"},
      {LanguageFile(), TenLettersChanged, "is damaged"},
  };
  for (const auto& [file, damage, says] : cases) {
    SCOPED_TRACE(file);
    const TempFolder folder;
    folder.Write(file, Damaged(file, damage));
    Resources::Mount(folder.Path());  // Until the match's end.
    testing::internal::CaptureStderr();
    const MatchReport report = PlayMatch(1);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(report.failure, AllOf(HasSubstr((folder.Path() / file).string()), HasSubstr(says)));
    EXPECT_EQ(report.frames, 0);
    EXPECT_FALSE(report.winner);
    // By the loader that found the fault; the model's template and the world that needed it hand
    // it on unlogged.
    EXPECT_EQ(report.errors, 1);
    // Nor is what could not be made for want of it told afterwards, as a unit with no model's
    // missing sockets.
    EXPECT_EQ(LinesWith(log, std::filesystem::path(file).stem().string()), 1) << log;
  }
}

TEST(WholeMatchTest, KorvaneMatchThatFindsNoTablesEndsWithTheirNameAndAFailure) {
  const TempFolder folder;
  const std::filesystem::path program = folder.Path() / "bin" / "korvane-match";
  std::filesystem::create_directory(program.parent_path());
  std::filesystem::copy_file(ProgramFile().parent_path() / "korvane-match", program);

  const std::filesystem::path said = folder.Path() / "said";
  const int status =
      std::system(fmt::format("'{}' >/dev/null 2>'{}'", program.string(), said.string()).c_str());
  ASSERT_TRUE(WIFEXITED(status)) << "it crashed";
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_THAT(ReadFile(said).value_or(""),
              AllOf(HasSubstr("Load fail : Data/Encrypt/UnitList"),
                    HasSubstr("the match of seed 1 could not be played")));
}

}  // namespace
}  // namespace kv
