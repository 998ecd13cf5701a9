/*
 * Feeds small effect lists to EffectList as text and checks what it gives back: output files held
 * by path, or a SourceError for a line it cannot take. No list is read from disk here, and the
 * file name passed to Read serves to name the source in errors.
 */
#include "assets/effects/effect_list.h"

#include <gmock/gmock.h>

namespace kv::art {
namespace {

using testing::HasSubstr;

TEST(EffectListTest, ListsEachOwnersEffectsOnce) {
  EffectList list({"Hit", "Nova"});
  list.Read("a.txt",
            "Dust hit #FFFFFF #FFFFFF\n[Empty]\n[Wren]\nPin hit+nova #FFFFFF #000000 y=1\n");
  // The first list ended under Wren, yet this one's effect is expected under Public: an owner's
  // heading does not carry over from one Read to the next.
  list.Read("b.txt", "# More.\n\"Red mist\" hit #FF0000 #FFFFFF\n");
  const Outputs files = list.Files();
  EXPECT_EQ(files.at("Prefabs/Effects/EffectFileMetaInfo.txt"),
            "Public:Dust,Red mist--\nWren:Pin--\n");
  EXPECT_THAT(files.at("Prefabs/Effects/Public/Pin.json"), HasSubstr("Particles/Nova"));
}

// Where a file system ignores case, Dust.json and dust.json in one folder would be a single file.
TEST(EffectListTest, AnAliasThatDiffersOnlyInCaseGoesInAFolderOfItsOwn) {
  EffectList list({"Hit"});
  list.Read("a.txt", "dust hit #FFFFFF #FFFFFF\nDust as dust\n");
  const Outputs files = list.Files();
  EXPECT_EQ(files.at("Prefabs/Effects/Dust.json"), files.at("Prefabs/Effects/Public/dust.json"));
  EXPECT_EQ(files.at("Prefabs/Effects/EffectFileMetaInfo.txt"), "Public:dust--\n");
}

TEST(EffectListTest, AFaultyLineIsNamedWithItsReason) {
  const std::pair<std::string, const char*> faults[] = {
      {"dust hit #FFFFFF #FFFFFF", "already"},
      {"A,B hit #FFFFFF #FFFFFF", "cannot hold"},
      {"A puff #FFFFFF #FFFFFF", "no kind"},
      {"A hit #FFFFFF size=2", "two colours"},
      {"A hit #FFFFFF #FFFFFF size=big", "not a number"},
      {"A hit #FFFFFF #FFFFFF size=0", "above 0"},
      {"A hit #FFFFFF #FFFFFF girth=2", "no option"},
      {"A as mist", "no effect \"mist\""},
      {"DUST as dust size=2", "only the name"},
  };
  for (const auto& [line, reason] : faults) {
    const std::string text = "Dust hit #FFFFFF #FFFFFF\n" + line;
    EXPECT_THAT([&] { EffectList({"Hit"}).Read("list.txt", text); },
                testing::ThrowsMessage<SourceError>(
                    testing::AllOf(HasSubstr("list.txt: line 2"), HasSubstr(reason))));
  }
}

}  // namespace
}  // namespace kv::art
