/*
 * Turns parsed statements into clips in two passes. The first gathers the lines of poses and
 * motions by name and notes the last statement for each clip name. The second builds the clips
 * from them, so a clip may use a pose or motion that stands after it. Each key starts from the
 * stance and layers named poses and its own lines over it, while waves and footsteps go beside the
 * keys. A name that matches no joint is tried as a right and left pair, with the left side's
 * values mirrored across x.
 */
#include "assets/model/clip_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace kv::art {
namespace {

// Every key starts from this pose.
constexpr const char* kStance = "stance";

// A mirror across x reverses moves along x, but turns about y and z: move (1, 2, 3) becomes (-1,
// 2, 3) and turn (10, 20, 30) becomes (10, -20, -30).
const Vec3 kMirrorMove{-1, 1, 1};
const Vec3 kMirrorTurn{1, -1, -1};

// The joints that a name stands for. Without its ".R" it stands for the pair.
struct Target {
  int joint = 0;
  bool mirrored = false;

  Vec3 Move(Vec3 move) const { return mirrored ? move * kMirrorMove : move; }
  Vec3 Turn(Vec3 turn) const { return mirrored ? turn * kMirrorTurn : turn; }
};

class ClipReader {
 public:
  ClipReader(const Skeleton& skeleton, float pace) : skeleton(skeleton), pace(pace) {}

  std::vector<Clip> Read(const std::vector<Statement>& statements) {
    // Points into `statements`. The map is sorted, so clips come out in order of name, not of
    // source.
    std::map<std::string, const Statement*> latest;
    for (const Statement& statement : statements) {
      // Only the name is read here. A clip that is replaced later never reaches ReadClip, so the
      // rest of it goes unchecked.
      if (statement.keyword == "clip") latest[Arguments(statement).NextWord("a name")] = &statement;
      if (statement.keyword == "pose") Gather(statement, poses);
      if (statement.keyword == "motion") Gather(statement, motions);
    }
    std::vector<Clip> clips;
    for (const auto& [name, statement] : latest) clips.push_back(ReadClip(*statement));
    return clips;
  }

 private:
  using Blocks = std::map<std::string, std::vector<Statement>>;

  static void Gather(const Statement& statement, Blocks& blocks) {
    Arguments arguments(statement);
    // This makes an entry even when no lines follow, so an empty pose still counts as defined.
    std::vector<Statement>& lines = blocks[arguments.NextWord("a name")];
    if (arguments.Flag("anew")) lines.clear();
    const std::vector<Statement>& indented = arguments.Lines();
    lines.insert(lines.end(), indented.begin(), indented.end());
    arguments.Finish();
  }

  std::vector<Target> Targets(const std::string& name, const Arguments& arguments) const {
    // An exact name wins. With joints "arm.R" and "arm.L", "arm" gives both and "arm.R" gives one.
    if (const std::optional<int> joint = skeleton.Find(name)) return {{*joint}};
    const std::optional<int> right = skeleton.Find(name + ".R");
    // Fail must not return, because `right` is dereferenced next.
    if (!right) arguments.Fail(fmt::format("there is no joint '{}'", name));
    return {{*right}, {skeleton.Opposite(*right), true}};
  }

  // `at`, `turn` and `size` set a joint; `move` and `tilt` add to what it has.
  void Apply(const std::vector<Statement>& lines, std::vector<Control>& controls) const {
    for (const Statement& line : lines) {
      for (const Target& target : Targets(line.keyword, Arguments(line))) {
        // Read afresh for each target, so both sides take the same options.
        Arguments arguments(line);
        Control& control = controls[target.joint];
        // Setting comes before adding, whatever the order on the line: `at` (1, 0, 0) with `move`
        // (0, 0.5, 0) gives (1, 0.5, 0), and (-1, 0.5, 0) on the mirrored side.
        if (const auto at = arguments.Vector("at")) control.move = target.Move(*at);
        if (const auto turn = arguments.Vector("turn")) control.turn = target.Turn(*turn);
        control.move += target.Move(arguments.Vector("move").value_or(Vec3(0)));
        control.turn += target.Turn(arguments.Vector("tilt").value_or(Vec3(0)));
        control.size = arguments.Size("size").value_or(control.size);
        arguments.Finish();
      }
    }
  }

  std::vector<Control> Stance() const {
    std::vector<Control> controls(skeleton.joints.size());
    if (poses.contains(kStance)) Apply(poses.at(kStance), controls);
    return controls;
  }

  void ReadKey(const Statement& statement, Clip& clip) const {
    Arguments arguments(statement);
    Key key{arguments.NextNumber("a time"), Stance()};
    // Times must rise strictly, across the keys of motions too, since those are already in
    // `clip.keys`. After a key at 0.5 in a clip of length 1, the next must be above 0.5 and at
    // most 1.
    if (key.time > clip.length || (!clip.keys.empty() && key.time <= clip.keys.back().time)) {
      arguments.Fail("keys must be in order of time, and within the clip");
    }
    while (arguments.HasNext()) {
      const std::string name = arguments.NextWord("a pose");
      if (!poses.contains(name)) arguments.Fail(fmt::format("there is no pose '{}'", name));
      Apply(poses.at(name), key.controls);
    }
    Apply(arguments.Lines(), key.controls);
    arguments.Finish();
    clip.keys.push_back(std::move(key));
  }

  void ReadWave(Arguments& arguments, Clip& clip) const {
    const std::vector<Target> targets = Targets(arguments.NextWord("a joint"), arguments);
    const Vec3 move = arguments.Vector("move").value_or(Vec3(0));
    const Vec3 tilt = arguments.Vector("tilt").value_or(Vec3(0));
    const Vec3 size = arguments.Size("size").value_or(Vec3(1));
    const float cycles = arguments.Count("cycles", 1, 1);
    const float phase = arguments.Number("phase").value_or(0);
    // With phase 0.25 and `alternate`, the right side gets 0.25 and the left 0.75.
    const float lag = arguments.Flag("alternate") ? 0.5f : 0;
    for (const Target& target : targets) {
      clip.waves.push_back({target.joint,
                            {target.Move(move), target.Turn(tilt), size},
                            cycles,
                            phase + (target.mirrored ? lag : 0)});
    }
  }

  void ReadFootstep(Arguments& arguments, Clip& clip) const {
    const std::vector<Target> targets = Targets(arguments.NextWord("a foot"), arguments);
    const float length = arguments.Number("length").value_or(0.5f);
    const float lift = arguments.Number("lift").value_or(0.2f);
    const float phase = arguments.Number("phase").value_or(0);
    // The lag reaches only the mirrored foot of a pair, so a foot named by its full name ignores
    // it.
    const float lag = arguments.Number("lag").value_or(0.5f);
    for (const Target& target : targets) {
      clip.footsteps.push_back(
          {target.joint, length, lift, pace, phase + (target.mirrored ? lag : 0)});
    }
  }

  void ReadMovement(const Statement& line, Clip& clip) const {
    // ReadKey makes its own Arguments and finishes them itself.
    if (line.keyword == "key") return ReadKey(line, clip);
    Arguments arguments(line);
    if (line.keyword == "wave") {
      ReadWave(arguments, clip);
    } else if (line.keyword == "step") {
      ReadFootstep(arguments, clip);
    } else {
      arguments.Fail(fmt::format("'{}' has no meaning here", line.keyword));
    }
    arguments.Finish();
  }

  Clip ReadClip(const Statement& statement) const {
    Arguments arguments(statement);
    Clip clip{.name = arguments.NextWord("a name"), .length = arguments.NextNumber("a length")};
    if (clip.length <= 0 || clip.length > kLongestClip) {
      arguments.Fail(fmt::format("a clip lasts more than 0 and at most {} seconds", kLongestClip));
    }
    while (arguments.HasNext()) {
      const std::string name = arguments.NextWord("a motion");
      if (!motions.contains(name)) arguments.Fail(fmt::format("there is no motion '{}'", name));
      // Motions unfold before the clip's own lines, so their keys must come earlier in time than
      // the clip's own.
      for (const Statement& line : motions.at(name)) ReadMovement(line, clip);
    }
    for (const Statement& line : arguments.Lines()) ReadMovement(line, clip);
    arguments.Finish();
    // A clip made of waves or footsteps alone still gets one key, so no clip leaves here without
    // any.
    if (clip.keys.empty()) clip.keys.push_back({0, Stance()});
    return clip;
  }

  static constexpr float kLongestClip = 60;

  const Skeleton& skeleton;
  float pace;
  Blocks poses;
  Blocks motions;
};

}  // namespace

std::vector<Clip> ReadClips(const std::vector<Statement>& statements, const Skeleton& skeleton,
                            float pace) {
  return ClipReader(skeleton, pace).Read(statements);
}

}  // namespace kv::art
