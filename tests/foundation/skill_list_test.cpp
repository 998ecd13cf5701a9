/*
 * Skill XML goes through the reader and the result is compared with expected values, first for a
 * good document and then for faulty ones. The good document is checked by one helper after the
 * first load and again after a save and a reload, so both passes must give the same values. A
 * faulty document must leave no list and an error that tells the place.
 */
#include "foundation/data/skill_xml.h"
#include "foundation/data_test.h"
#include "foundation/dev/xml_data.h"

namespace kv::Data {
namespace {

using SkillListTest = DataTest;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kDocument = R"(<?xml version="1.0"?>
<SkillList xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <activeList>
    <Skill><code>1</code><name>First</name>
      <normalAttackList><NormalAttack><sounds><SoundTrigger/></sounds></NormalAttack></normalAttackList>
    </Skill>
    <Skill><code>1</code><name>Second</name></Skill>
    <Skill><code>2</code><name>검 &amp; 방패</name>
      <skillAttackList>
        <SkillAttack xsi:nil="true"/>
        <SkillAttack><targetType2><enemy>true</enemy></targetType2>
          <presets>
            <SkillPreset/>
            <SkillPreset><type>ConditionHit</type><buffAffect>TownPortal</buffAffect>
              <customAnimation>Max</customAnimation>
              <firePosition><x>1</x><z> -0.1 </z></firePosition>
              <coefficient><float>1.5</float></coefficient>
              <sharedValue><ArrayOfFloat/><ArrayOfFloat><float>INF</float></ArrayOfFloat></sharedValue>
            </SkillPreset>
          </presets>
        </SkillAttack>
      </skillAttackList>
    </Skill>
  </activeList>
  <passiveList><PassiveSkill><code>9</code><type>DelayBuff</type></PassiveSkill></passiveList>
</SkillList>)";

// ASSERT_NE leaves just this helper when the list is null, which keeps the dereferences below from
// running; the calling test goes on.
void ExpectTheDocument(const SkillList* list) {
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetSkill(3), nullptr);
  const Skill& plain = *list->GetSkill(1);
  EXPECT_EQ(plain.name, "First");
  // This skill has no skillAttackList element and gets 4 default entries, whereas the list written
  // for code 2 replaces the default and has just its own 2.
  EXPECT_EQ(plain.skillAttackList.size(), 4);
  EXPECT_EQ(plain.normalAttackList.at(0).damageRate, 1);
  EXPECT_EQ(plain.normalAttackList.at(0).sounds.at(0).volume, 0.5f);

  const Skill& skill = *list->GetSkill(2);
  EXPECT_EQ(skill.name, "검 & 방패");
  ASSERT_EQ(skill.skillAttackList.size(), 2);
  // An entry marked nil keeps its place as an empty optional, so the real attack stays at index 1.
  EXPECT_FALSE(skill.skillAttackList[0]);
  const SkillAttack& attack = skill.skillAttackList[1].value();
  EXPECT_TRUE(attack.targetType2.IsEnemy());
  EXPECT_EQ(attack.presets.at(0).buffAffect, BuffDefine::Code::Invalid);
  EXPECT_EQ(attack.presets.at(0).coefficient.size(), 6);

  const SkillPreset& preset = attack.presets.at(1);
  EXPECT_EQ(preset.type, SkillPresetType::ConditionHit);
  EXPECT_EQ(preset.buffAffect, BuffDefine::Code::TownPortal);
  EXPECT_EQ(preset.customAnimation, AnimationDefine::Max);
  EXPECT_EQ(preset.firePosition, Vec3(1, 0, -0.1f));
  EXPECT_THAT(preset.coefficient, ElementsAre(1.5f));
  EXPECT_EQ(preset.SharedValue(1, 0), kInfinity);
  // The first inner array is written empty, and reading its element 0 gives 0.
  EXPECT_EQ(preset.SharedValue(0, 0), 0);

  // Passives are not looked up by code: this one has code 9 but answers to 1.
  EXPECT_EQ(list->GetPassive(9), nullptr);
  EXPECT_EQ(list->GetPassive(1)->type, PassiveSkill::Type::DelayBuff);
  EXPECT_EQ(list->GetPassive(1)->buffCode, BuffDefine::Code::Aggro);
}

TEST_F(SkillListTest, LoadsWithDefaultsForWhatIsLeftOutAndSurvivesSaving) {
  WriteData("SkillData", kDocument);
  ExpectTheDocument(SkillList::Singleton());

  XmlData::SetSourceFolder(folder.Path());
  ASSERT_TRUE(SkillList::Save());
  SkillList::Install({});
  ExpectTheDocument(SkillList::Load());
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(SkillListTest, AFaultyDocumentLoadsNothingAndSaysWhere) {
  // At 100,000 levels a recursive reader would exhaust the stack unless it limits its depth.
  std::string deep;
  for (int i = 0; i < 100'000; ++i) deep += "<a>";
  for (int i = 0; i < 100'000; ++i) deep += "</a>";
  // The fault sits in the second PassiveSkill, so the path in the error has to count from 1 and
  // say PassiveSkill[2].
  const auto passive = [](std::string fields) {
    return "<SkillList><passiveList><PassiveSkill/><PassiveSkill>" + fields +
           "</PassiveSkill></passiveList></SkillList>";
  };
  const std::pair<std::string, const char*> cases[] = {
      {"", "line 1"},
      {std::string(kDocument.substr(0, 400)), "line "},
      {"<Other/>", "expected SkillList"},
      {deep, "too deeply"},
      {passive("<buffCode>Sneeze</buffCode>"), "passiveList/PassiveSkill[2]/buffCode: \"Sneeze\""},
      {passive("<code>one</code>"), "code: \"one\""},
      {passive("<sharedValue><float>1</float></sharedValue>"), "expected ArrayOfFloat"},
  };
  for (const auto& [document, message] : cases) {
    WriteData("SkillData", document);
    EXPECT_EQ(SkillList::Singleton(), nullptr) << message;
    EXPECT_THAT(Log::LastError(), HasSubstr(message));
  }
  // A failed load must not stick: good data written afterwards loads.
  WriteData("SkillData", kDocument);
  EXPECT_NE(SkillList::Singleton(), nullptr);
}

}  // namespace
}  // namespace kv::Data
