/*
 * Runs small trees against a scripted agent and compares a text trace with the expected one. A
 * leaf adds the first letter of its script when it is ticked, and the tree adds R, S or F when its
 * tick ends, so "abR bcS" tells which leaves ran and how each tick came out. The last tests need
 * no trace of several ticks: they check an id without a binding and the making of trees by type.
 */
#include "ai/runtime/behavior_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ai/bl_unit_ai.h"
#include "ai/trees/trees.h"
#include "ai/vex_ai_base.h"
#include "battle/support/battle_test.h"
#include "engine/core/log.h"

namespace kv::outlines {
namespace {

// Serves the action PlayAnim by script. A node's text is its name and then its answers in turn, the
// last for ever: "aRS" is Running, then Success. A name in capitals fails in its init handler.
class ScriptedAgent : public VexAIBase {
 public:
  const Bindings& GetBindings() const override {
    // Built on the first call and shared by every later agent, though each case makes an agent of
    // its own.
    static const Bindings table = [this] {
      using Agent = ScriptedAgent;
      Bindings bindings = VexAIBase::GetBindings();
      KV_ACTION_WITH_INIT(PlayAnim);
      return bindings;
    }();
    return table;
  }

  Result InitPlayAnimAction(const NodeOutline& node) {
    // Entering a node starts its script again. The count is kept by text, so two leaves with the
    // same script in one tree would share their place in it.
    turns[node.text] = 0;
    return std::isupper(node.text[0]) ? Failure : Running;
  }

  Result TickPlayAnimAction(const NodeOutline& node) {
    trace += node.text[0];
    // The reset comes in the middle of a tick: "azbR azbR" shows that this tick still goes on to
    // b, and that the next begins at a instead of resuming b.
    if (node.text[0] == 'z') ResetTree();
    // The count goes up first, because index 0 is the name. For "aRS" the indices are 1, 2, 2 and
    // so on, giving R, S, S.
    const char answer = node.text[std::min(++turns[node.text], node.text.size() - 1)];
    return answer == 'R' ? Running : Test(answer == 'S');
  }

  // The leaves that each tick reached, and then its result.
  std::string Play(const NodeOutline& outline, int ticks) {
    SetTree(std::make_unique<BehaviorTree>("Scripted", outline, *this));
    while (ticks-- > 0) {
      const Result result = TickTree();
      // The letters stand in the order of the enum's values, so a change to that order must be
      // made here too.
      trace += "RSF"[static_cast<int>(result)];
      if (ticks > 0) trace += ' ';
    }
    return trace;
  }

 private:
  std::map<std::string_view, size_t> turns;
  std::string trace;
};

NodeOutline Leaf(std::string_view script) { return Do(PlayAnim, script); }

TEST(BehaviorTreeTest, EachKindOfNodeTicksAsDesigned) {
  constexpr int kLoop = 1;
  const NodeOutline inverted = Not(Leaf("aS"));
  // In "abR bcS abR" the second tick resumes at the running b, and the third starts afresh after
  // the success. In "abR bR bS abR" the finished a is left alone until the whole parallel starts
  // again.
  const std::pair<NodeOutline, std::string> cases[] = {
      {Sequence({Leaf("aS"), Leaf("bRS"), Leaf("cS")}), "abR bcS abR"},
      {Selector({Leaf("aF"), Leaf("bRF"), Not(Leaf("cS"))}), "abR bcF"},
      {Sequence({Yield(Leaf("aS")), Leaf("bF")}), "aR bF aR"},
      {Selector({Leaf("AS"), Leaf("bS")}), "bS"},
      {Parallel({Leaf("aS"), Leaf("bRRS")}), "abR bR bS abR"},
      {Parallel({Leaf("aR"), Leaf("bRS")}, Completion::Any), "abR abS"},
      {Parallel({Leaf("aRF"), Leaf("bRRS")}), "abR abF abR abF"},
      {Parallel({Leaf("aF"), Leaf("bRS")}, Completion::All, TreeResult::Success), "abR bF"},
      {Decorator(DecoratorType::WhileLoop, kLoop, Leaf("aF")), "S"},
      {Loop(kLoop, Leaf("aRF")), "aR aR aR"},
      {Loop(kLoop, Sequence({Do(EndLoop, kLoop), Leaf("aRF")})), "aR aF aR"},
      {Loop(kLoop, Sequence({Do(EndLoop, kLoop), Leaf("aF")})), "aR aF"},
      {Not(Reference(inverted)), "aS"},
      {Sequence({Leaf("aS"), Leaf("zS"), Leaf("bR")}), "azbR azbR"}};
  for (const auto& [outline, expected] : cases) {
    // One space stands between two ticks, so "abR bcS abR" has two spaces and asks for three
    // ticks.
    const auto ticks = static_cast<int>(std::ranges::count(expected, ' ')) + 1;
    EXPECT_EQ(ScriptedAgent().Play(outline, ticks), expected);
  }
}

// In a battle, which checks the errors logged and forgets them afterwards.
TEST_F(BattleTest, AnIdThatNamesNothingFailsWithAnError) {
  // The count of ids is itself no id. The selector takes its failure as any other and goes on to
  // the next leaf.
  const NodeOutline unknown{.id = BLUnitAI::kIdCount};
  EXPECT_EQ(ScriptedAgent().Play(Selector({unknown, Leaf("aS")}), 1), "aS");
  expectedErrors = 1;
  EXPECT_EQ(Log::LastError(), "Tree evaluation error: Invalid ID: 130");
}

TEST(BehaviorTreeTest, TheLibraryKnowsTwelveTrees) {
  using BLUnitAI::TreeType;
  ScriptedAgent agent;
  EXPECT_EQ(InstantiateTree(TreeType::AICollection_MoveListOfPath, agent)->Name(),
            "AICollection/MoveListOfPath");
  EXPECT_EQ(InstantiateTree(TreeType::AICollection_UnitBase, agent)->Name(),
            "AICollection/UnitBase");
  EXPECT_FALSE(InstantiateTree(TreeType{0}, agent));
  EXPECT_FALSE(InstantiateTree(TreeType::Unknown, agent));
}

}  // namespace
}  // namespace kv::outlines
