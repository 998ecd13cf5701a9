/*
 * Writes small JSON templates, style sheets and scenes to a test folder, makes objects from them
 * and checks the values, bindings and errors that come out. The components and the note kind below
 * give the JSON fields, references, events and a resource to fill. Faults are checked both in the
 * log, where one counts once, and in the reason handed to whatever needed the file. Loading a
 * scene takes effect in a later step, and a scene that cannot be made ends the run with code 1.
 */
#include "engine/core/template.h"

#include "engine/core/core_test.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TemplateTest = CoreTest;

struct TestDial : Component {
  // The names given here are the keys a template may use, so "nomber" is refused, and "SetNumber"
  // is what a listener names as its handler.
  void Describe(Fields& fields) override {
    fields.Value("number", number);
    fields.Value("label", label);
    fields.Reference("other", other);
    fields.Listeners("onTurn", onTurn);
    fields.Handler("SetNumber", &TestDial::SetNumber);
  }
  void SetNumber(int value) { number = value; }

  int number = 0;
  std::string label;
  Handle<TestDial> other;
  Event<int> onTurn;
};

// A kind of resource whose file is faulty unless it begins with "ok".
struct TestNote {
  static constexpr std::string_view kExtensions[] = {".note"};
  static std::shared_ptr<TestNote> Decode(const ResourceFile& file, std::string& error) {
    if (file.bytes.starts_with("ok")) return std::make_shared<TestNote>();
    error = "is garbled";
    return nullptr;
  }
};

struct TestReader : Component {
  void Describe(Fields& fields) override { fields.Resource("note", note); }
  std::shared_ptr<TestNote> note;
};

KV_COMPONENT(TestDial);
KV_COMPONENT(TestReader);
KV_COMPONENT(HookProbe);

TEST_F(TemplateTest, StylesParametersAndRepeatsCombine) {
  // The object's n and the big style's word replace the defaults 1 and "plain", so for i = 5 the
  // number is 5 and the label "big 5". A lone "$n" still fits the whole-number field, while
  // "${word} ${n}" is pasted into text.
  files.Write("Styles/TestDials.json", R"({
    "TestDial": { "params": {"n": 1, "word": "plain"},
                  "components": {"TestDial": {"number": "$n", "label": "${word} ${n}"}},
                  "children": [{"name": "Knob", "scale": 2}] },
    "TestBigDial": { "style": "TestDial", "with": {"word": "big"} } })");
  files.Write("Panel.json", R"({ "layer": "UI", "children": [
    { "each": [4, 5], "name": "Dial${i}", "style": "TestBigDial", "with": {"n": "$i"},
      "components": {"TestDial": {"other": "#Dial4"}},
      "children": [{"name": "Extra"}, {"name": "Knob", "active": false}] } ] })");

  const GameObject* panel = Instantiate("Panel");
  ASSERT_TRUE(panel);
  const TestDial* dial = panel->FindComponent<TestDial>("Dial5");
  EXPECT_EQ(dial->number, 5);
  EXPECT_EQ(dial->label, "big 5");
  EXPECT_EQ(dial->other.Get(), panel->FindComponent<TestDial>("Dial4"));
  // The style's Knob and the template's Knob are one child: it keeps scale 2 from the style and
  // takes active false from the template. It is child 0, ahead of Extra, because the style's
  // children come first.
  const GameObject* knob = dial->Object().Child(0);
  EXPECT_EQ(knob->Path(), "Panel/Dial5/Knob");
  EXPECT_FALSE(knob->IsActiveSelf());
  EXPECT_EQ(knob->GetTransform().LocalScale(), Vec3(2));
  EXPECT_EQ(knob->Layer(), Layers::Index("UI"));
}

TEST_F(TemplateTest, CopiesBindTheirOwnPartsAndTheOriginalsNeighbours) {
  files.Write("List.json", R"({ "components": {"TestDial": {}}, "children": [
    { "name": "Row", "active": false, "components": {"TestDial": {
        "onTurn": ["SetNumber", {"target": "..", "handler": "SetNumber", "argument": 7}]}} } ] })");
  GameObject* list = Instantiate("List");
  GameObject* copy = Instantiate(*list->Find("Row"), GameObject::Create("Elsewhere"));
  EXPECT_EQ(copy->Path(), "Elsewhere/Row");

  // Row has two listeners. The one with no target binds to the copy and passes on 3; the one aimed
  // at ".." stays with the List above the original, not with Elsewhere, and passes its fixed 7.
  copy->GetComponent<TestDial>()->onTurn.Invoke(3);
  EXPECT_EQ(copy->GetComponent<TestDial>()->number, 3);
  EXPECT_EQ(list->FindComponent<TestDial>("Row")->number, 0);
  EXPECT_EQ(list->GetComponent<TestDial>()->number, 7);

  list->Destroy();
  Step();
  // The List is gone after the step, so the second listener has no target left; invoking must
  // still return.
  copy->GetComponent<TestDial>()->onTurn.Invoke(4);
}

TEST_F(TemplateTest, AFaultGivesOneErrorThatNamesFileAndObject) {
  // First the JSON put into the Culprit object, then words the error must hold. "Nobody" names no
  // object, whereas ".." finds the parent, which lacks a TestDial.
  const std::pair<std::string, std::string> cases[] = {
      {R"("components": {"Nonesuch": {}})", "Nonesuch"},
      {R"("components": {"TestDial": {"nomber": 1}})", "nomber"},
      {R"("components": {"TestDial": {"number": "one"}})", "whole number"},
      {R"("components": {"TestDial": {"other": "Nobody"}})", "Nobody"},
      {R"("components": {"TestDial": {"other": ".."}})", "lacks"},
      {R"("components": {"TestDial": {"onTurn": "OnNothing"}})", "OnNothing"},
      {R"("style": "NoSuchStyle")", "NoSuchStyle"},
      {R"("with": {"stray": 1})", "stray"},
      {R"("position": [1, 2])", "3 numbers"},
      {R"("include": "Loop")", "itself"}};
  files.Write("Loop.json", R"({"include": "Loop"})");
  // A failed template must leave nothing behind, so the count of root objects is compared at the
  // end.
  const size_t rootCount = Scene::Roots().size();
  int errors = 0;
  for (const auto& [member, reason] : cases) {
    const std::string name = "Faulty" + std::to_string(errors);
    files.Write(name + ".json", R"({"children": [{"name": "Culprit", )" + member + "}]}");
    EXPECT_FALSE(Instantiate(name));
    // Raising the count here both demands exactly one new error and gives the next case a file
    // name of its own, Faulty0 to Faulty9.
    EXPECT_EQ(Log::ErrorCount(), ++errors);
    EXPECT_THAT(Log::LastError(),
                AllOf(HasSubstr(name + ".json"), HasSubstr("Culprit"), HasSubstr(reason)));
  }
  files.Write("Cut.json", R"({"children": [)");
  EXPECT_FALSE(Instantiate("Cut"));
  EXPECT_THAT(Log::LastError(), HasSubstr("Cut.json"));
  EXPECT_EQ(Scene::Roots().size(), rootCount);
}

// A style sheet or an included file that many templates share is logged once, not once for each
// template that cannot be used for want of it; each of them still says why.
TEST_F(TemplateTest, AFaultyFileThatTemplatesShareIsLoggedOnce) {
  files.Write("Styles/TestCut.json", R"({"TestCut": )");
  files.Write("Cut.json", R"({"children": [)");
  for (const std::string name : {"First", "Second"}) {
    files.Write(name + "Styled.json", R"({"style": "TestDial"})");
    files.Write(name + "Including.json", R"({"include": "Cut"})");
    EXPECT_FALSE(Instantiate(name + "Styled"));
    EXPECT_FALSE(Instantiate(name + "Including"));
    EXPECT_THAT(Resources::Fault<Template>(name + "Styled"), HasSubstr("Styles/TestCut.json"));
    EXPECT_THAT(Resources::Fault<Template>(name + "Including"), HasSubstr("Cut.json"));
  }
  EXPECT_EQ(Log::ErrorCount(), 2) << Log::LastError();
}

TEST_F(TemplateTest, AReloadEndsTheOldSceneFirstAndSparesWhatIsKept) {
  files.Write("Scenes/Probed.json",
              R"({"children": [{"name": "a", "components": {"HookProbe": {}}}]})");
  const Handle<GameObject> kept = GameObject::Create("kept");
  Scene::KeepAcrossScenes(*kept);
  Scene::Load("Probed");
  EXPECT_FALSE(Scene::Find("a"));
  Step(2);
  // Takes away the notes of the first load, so that the list below holds the reload alone.
  Calls();

  Scene::Load("Probed");
  Step();
  // The old object still gets its whole frame, then is disabled and destroyed before the new one
  // is created, all within one step.
  EXPECT_THAT(Calls(), ElementsAre("a.frame", "a.late", "a.disabled", "a.destroyed", "a.created",
                                   "a.enabled"));
  EXPECT_TRUE(kept);
}

TEST_F(TemplateTest, ASceneThatCannotBeMadeEndsTheProgramNamingTheFile) {
  files.Write("Notes/Garbled.note", "%$#");
  files.Write("Cut.json", R"({"children": [)");
  files.Write("Scenes/Garbled.json", R"({"children": [{"name": "Reader", "components": {
      "TestReader": {"note": "Notes/Garbled"}}}]})");
  files.Write("Scenes/Unnoted.json", R"({"children": [{"name": "Reader", "components": {
      "TestReader": {"note": "Notes/Nowhere"}}}]})");
  files.Write("Scenes/Uncut.json", R"({"children": [{"name": "Part", "include": "Cut"}]})");
  // The scene, the file named in the reason, and the errors logged: each fault is logged once, by
  // the loader that found it, and not again by the scene that needed the file.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"Garbled", "Garbled.note: is garbled", 1},
      {"Unnoted", "Notes/Nowhere", 1},
      {"Uncut", "Cut.json", 1},
      {"Nonesuch", "Nonesuch", 1}};
  for (const auto& [scene, file, errors] : cases) {
    // The old engine is let go first; otherwise Start would run before the assignment dropped it,
    // with two engines alive at once. Each case expects 1 error, not a running total, so the count
    // begins afresh with the engine.
    engine = nullptr;
    engine = Engine::Start({});
    Resources::Mount(files.Path());
    Scene::Load(scene);
    Step();
    // At once: with no window, the log alone tells why.
    EXPECT_EQ(engine->Run(), 1) << scene;
    EXPECT_THAT(Runtime::FailReason(), HasSubstr(file)) << scene;
    EXPECT_EQ(Log::ErrorCount(), errors) << scene << ": " << Log::LastError();
  }
}

TEST_F(TemplateTest, OnlyWhatTheProgramCannotDoWithoutEndsIt) {
  files.Write("Notes/Garbled.note", "%$#");
  files.Write("Cut.json", R"({"children": [)");
  files.Write("Unread.json", R"({"components": {"TestReader": {"note": "Notes/Garbled"}}})");
  EXPECT_FALSE(Resources::Load<TestNote>("Notes/Garbled"));
  // An absent note gives null with no error logged: the count of 2 below has no room for it.
  EXPECT_FALSE(Resources::Load<TestNote>("Notes/Nowhere"));
  EXPECT_FALSE(Instantiate("Cut"));
  EXPECT_FALSE(Instantiate("Unread"));
  Step();
  EXPECT_FALSE(Runtime::IsQuitting());
  // The note's fault, and the cut file's: what needed the note hands its fault on unlogged.
  EXPECT_EQ(Log::ErrorCount(), 2);

  // Even a program that was on its way to a clean end then ends non-zero.
  Runtime::Quit(0);
  // The template itself loads; its fault shows only when objects are made from it. Being required,
  // it replaces the exit code 0 asked for above with 1.
  EXPECT_FALSE(InstantiateRequired(*Resources::Load<Template>("Unread")));
  EXPECT_EQ(Runtime::ExitCode(), 1);
  EXPECT_THAT(Runtime::FailReason(), AllOf(HasSubstr("Unread.json"), HasSubstr("Garbled.note")));
  EXPECT_EQ(Log::ErrorCount(), 2) << "the reason hands on the note's fault, logged already";
}

}  // namespace
}  // namespace kv
