/*
 * Builds a model from parsed statements in fixed stages. Definitions come first, then recolours,
 * then the shapes, which Add walks recursively while a Frame hands matrix, joint, palette and
 * depth down to nested lines. Shapes become pieces in the model's space, and JoinPieces merges
 * them, leaving out triangles hidden inside a solid. The clips are read against the finished
 * skeleton, and Rescale sizes everything at the end.
 */
#include "assets/model/model.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <set>

#include "assets/model/clip_reader.h"
#include "assets/model/shape_reader.h"

namespace kv::art {
namespace {

constexpr int kDeepestNesting = 32;
const Vec3 kMirror{-1, 1, 1};

// Statements that are read before any shape, wherever they stand.
const std::set<std::string_view> kDefinitions{"colour", "joint", "part",  "pose",  "motion",
                                              "clip",   "pace",  "scale", "budget"};

// What a statement inherits from those around it.
struct Frame {
  // Takes a shape from its own space to the model's.
  Mat4 matrix{1};
  int joint = 0;
  // A copy, so that recolouring a used part does not reach its neighbours.
  Palette palette;
  int depth = 0;
};

struct Piece {
  Mesh mesh;
  int joint = -1;  // none for a limb
  // Stays false for a limb, so a limb never hides the triangles of another piece.
  bool isClosed = false;
  Box box;
};

// The places of a statement's copies: `around` turns them about y, `row` steps them along a line.
std::vector<Mat4> ReadCopies(Arguments& arguments) {
  const int around = arguments.Count("around", 1, 1);
  const std::optional<float> spread = arguments.Number("spread");
  const int row = arguments.Count("row", 1, 1);
  const Vec3 step = arguments.Vector("step").value_or(Vec3(0));
  const Vec3 twist = arguments.Vector("twist").value_or(Vec3(0));
  const bool mirror = arguments.Flag("mirror");

  std::vector<Mat4> copies;
  for (int i = 0; i < around; ++i) {
    // A full circle is shared evenly, so 4 copies stand at 0, 90, 180 and 270 degrees. A spread is
    // centred and includes both ends: 3 copies over 90 degrees stand at -45, 0 and 45. A single
    // copy ignores the spread, which also avoids dividing by 0.
    const float yaw =
        spread && around > 1 ? *spread * (i / (around - 1.0f) - 0.5f) : 360.0f * i / around;
    for (float j = 0; j < row; ++j) {
      // The yaw is applied last, so a row swings round as a whole. The first of a row stays in
      // place: 3 copies with a step of (0, 0, 2) stand at z 0, 2 and 4.
      copies.push_back(glm::mat4_cast(Euler(0, yaw, 0)) *
                       Placement(step * j, Euler(twist * j), Vec3(1)));
      // Reflects the finished copy, yaw included, across x = 0 of the surrounding frame, and so
      // doubles the number of copies.
      if (mirror) copies.push_back(glm::scale(Mat4(1), kMirror) * copies.back());
    }
  }
  return copies;
}

Mat4 ReadPlacement(Arguments& arguments) {
  return Placement(arguments.Vector("at").value_or(Vec3(0)),
                   Euler(arguments.Vector("turn").value_or(Vec3(0))),
                   arguments.Size("size").value_or(Vec3(1)));
}

// Whether the triangle lies wholly inside solids that move with it.
bool IsBuried(const Triangle& triangle, const Piece& owner, const std::vector<Piece>& pieces) {
  // The nudge puts a face that lies flush against another solid inside it, so it is dropped. Where
  // two flush faces look the same way, both are nudged into the open and stay.
  const Vec3 out = FaceNormal(triangle) * 0.002f;
  const Vec3 a = triangle[0].position + out;
  const Vec3 b = triangle[1].position + out;
  const Vec3 c = triangle[2].position + out;
  // The centre, corners and edge middles must all lie in one and the same piece. A triangle that
  // two pieces cover only between them is kept.
  const Vec3 samples[]{(a + b + c) / 3.0f, a, b, c, (a + b) / 2.0f, (b + c) / 2.0f, (c + a) / 2.0f};
  return std::ranges::any_of(pieces, [&](const Piece& other) {
    // A solid on another joint may move away and bare the triangle. Limbs have joint -1, which no
    // closed piece shares, so their triangles are all kept.
    if (&other == &owner || !other.isClosed || other.joint != owner.joint) return false;
    return std::ranges::all_of(samples, [&](Vec3 point) {
      // The box is a cheap test that spares most points the count of ray crossings.
      return other.box.Contains(point) && other.mesh.Contains(point);
    });
  });
}

void Rescale(Model& model, float scale) {
  model.mesh.Transform(glm::scale(Mat4(1), Vec3(scale)));
  // Offsets are relative to the parent, so scaling each one scales the whole skeleton evenly.
  for (Joint& joint : model.skeleton.joints) joint.offset *= scale;
  for (auto& [name, marker] : model.markers) marker.position *= scale;
  const auto scaleMove = [&](size_t joint, Control& control) {
    // Turns and sizes are not lengths, so only moves scale, and those of a Reach joint stay as
    // written.
    if (model.skeleton.joints[joint].control != JointControl::Reach) control.move *= scale;
  };
  for (Clip& clip : model.clips) {
    for (Key& key : clip.keys) {
      for (size_t i = 0; i < key.controls.size(); ++i) scaleMove(i, key.controls[i]);
    }
    for (Wave& wave : clip.waves) scaleMove(wave.joint, wave.peak);
    // The pace of a footstep is not scaled along with its length and lift.
    for (Footstep& step : clip.footsteps) {
      step.length *= scale;
      step.lift *= scale;
    }
  }
}

class ModelBuilder {
 public:
  Model Build(const std::vector<Statement>& statements, const std::vector<std::string>& recolours) {
    for (const Statement& statement : statements) Define(statement);
    // After every definition, so that a recolour has the last word, and before the shapes, whose
    // frames copy the palette.
    for (const std::string& recolour : recolours) {
      if (!model.palette.Recolour(recolour)) {
        throw std::invalid_argument(fmt::format("'{}' is not name=colour", recolour));
      }
    }
    for (const Statement& statement : statements) {
      if (!kDefinitions.contains(statement.keyword)) Add(statement, {.palette = model.palette});
    }
    // Needs all the pieces, because a later one can hide triangles of an earlier one.
    JoinPieces();
    model.clips = ReadClips(statements, model.skeleton, pace);
    // Comes last because it also scales the keys, waves and footsteps of the clips, and because
    // the nudge in IsBuried is measured before scaling.
    Rescale(model, scale);
    // Empties the builder, so Build can run only once on it.
    return std::move(model);
  }

 private:
  void Define(const Statement& statement) {
    Arguments arguments(statement);
    if (statement.keyword == "colour") {
      while (arguments.HasNext()) {
        const std::string name = arguments.NextWord("a name");
        model.palette.Define(name,
                             model.palette.Require(arguments.NextWord("a colour"), arguments));
      }
    } else if (statement.keyword == "joint") {
      DefineJoint(arguments);
    } else if (statement.keyword == "part") {
      // The pointer is used long after `arguments` is gone, so Lines must refer to the statement's
      // own lines. A later part of the same name replaces the earlier one.
      parts[arguments.NextWord("a name")] = &arguments.Lines();
    } else if (statement.keyword == "pace") {
      pace = ReadPositive(arguments, "a speed");
    } else if (statement.keyword == "scale") {
      scale = ReadPositive(arguments, "a factor");
    } else if (statement.keyword == "budget") {
      budget = ReadPositive(arguments, "a number of triangles");
      budgetStatement = &statement;
    } else {
      // Shapes, poses, motions and clips are read elsewhere, so their words are left untouched
      // here.
      return;
    }
    arguments.Finish();
  }

  static float ReadPositive(Arguments& arguments, std::string_view what) {
    const float number = arguments.NextNumber(what);
    if (number <= 0) arguments.Fail("the number must be above 0");
    return number;
  }

  int RequireJoint(const std::string& name, const Arguments& arguments) const {
    const std::optional<int> joint = model.skeleton.Find(name);
    // Fail must not return, because `joint` is dereferenced next.
    if (!joint) arguments.Fail(fmt::format("there is no joint '{}'", name));
    return *joint;
  }

  // Naming a joint again moves it, with all that hangs from it. A ".R" joint brings its ".L".
  void DefineJoint(Arguments& arguments) {
    Skeleton& skeleton = model.skeleton;
    const std::string name = arguments.NextWord("a name");
    // The parent and the limb's control are read only when the joint is new. Naming it again
    // changes its offset alone, and without `at` that becomes 0.
    if (!skeleton.Find(name)) AddJoint(name, arguments);
    const int joint = *skeleton.Find(name);
    const Vec3 offset = arguments.Vector("at").value_or(Vec3(0));
    // The joint's own offset is written second, so it wins if Opposite gives the joint itself. For
    // a pair, (0.2, 1, 0) on the right puts the left at (-0.2, 1, 0).
    skeleton.joints[skeleton.Opposite(joint)].offset = offset * kMirror;
    skeleton.joints[joint].offset = offset;
  }

  void AddJoint(const std::string& name, Arguments& arguments) {
    std::vector<Joint>& joints = model.skeleton.joints;
    Joint joint{.name = name};
    // The first joint is the root. Each later one hangs from a joint that already exists, so
    // parents always stand before their children, and the glTF writer's slots depend on that.
    if (!joints.empty()) joint.parent = RequireJoint(arguments.Word("on").value_or(""), arguments);
    for (const auto& [option, control] :
         {std::pair("reach", JointControl::Reach), std::pair("plant", JointControl::Plant)}) {
      const std::optional<Vec3> bend = arguments.Vector(option);
      if (!bend) continue;
      // An index of 0 is the root and -1 is none. With body 0, thigh 1 and shin 2, a foot on the
      // shin passes, but a foot on the thigh fails because the thigh's parent is the root. The
      // order of the tests keeps -1 from being used as an index.
      if (joint.parent <= 0 || joints[joint.parent].parent <= 0) {
        arguments.Fail("the end of a limb needs two joints above it, and a body above those");
      }
      joint.control = control;
      joint.bend = *bend;
    }
    joints.push_back(joint);
    if (!name.ends_with(".R")) return;
    // Reuses the right joint for its left twin, which directly follows it: "hand.R" on "arm.R"
    // also gives "hand.L" on "arm.L", with the bend mirrored.
    joint.name.back() = 'L';
    if (joint.parent >= 0) joint.parent = model.skeleton.Opposite(joint.parent);
    joint.bend *= kMirror;
    joints.push_back(joint);
  }

  void Add(const Statement& statement, const Frame& frame) {
    Arguments arguments(statement);
    // Each level of nesting adds to the depth, so a part that uses itself ends here instead of
    // exhausting the stack.
    if (frame.depth > kDeepestNesting) arguments.Fail("a part may not use itself");
    // Joints and limbs find their own place in the skeleton, so they take neither copies nor a
    // placement.
    if (statement.keyword == "on") return AddOnJoint(statement, frame);
    if (statement.keyword == "limb") return AddLimb(statement, frame);

    const std::vector<Mat4> copies = ReadCopies(arguments);
    const Mat4 placement = ReadPlacement(arguments);
    for (const Mat4& copy : copies) {
      Frame placed = frame;
      // Read from the right: the shape's own placement, then its copy's, then whatever surrounds
      // it.
      placed.matrix = frame.matrix * copy * placement;
      ++placed.depth;
      // AddPlaced takes words as it reads, and every copy needs all that are left, so each gets
      // its own set.
      Arguments rest = arguments;
      // May change the matrix in `placed`, so it must run before the nested lines are added.
      AddPlaced(statement, rest, placed);
      const std::vector<Statement>& lines = rest.Lines();
      rest.Finish();
      AddAll(lines, placed);
    }
  }

  void AddAll(const std::vector<Statement>& statements, const Frame& frame) {
    for (const Statement& statement : statements) Add(statement, frame);
  }

  void AddPlaced(const Statement& statement, Arguments& arguments, Frame& frame) {
    const std::string& keyword = statement.keyword;
    if (IsSolid(keyword)) {
      AddRigid(ReadSolid(keyword, arguments, frame.palette, frame.matrix), frame.joint);
    } else if (IsDecal(keyword)) {
      // The surface holds only the pieces added so far, so a decal must stand after the solid it
      // lands on.
      AddRigid(ReadDecal(keyword, arguments, frame.palette, frame.matrix, Surface(frame.joint)),
               frame.joint);
    } else if (keyword == "marker") {
      // The marker sits at the origin of its frame, which is the matrix's last column.
      model.markers[arguments.NextWord("a name")] = {Vec3(frame.matrix[3]), frame.joint};
    } else if (keyword == "use") {
      UsePart(arguments, frame);
    } else if (keyword == "group") {
      // A negative determinant means an odd number of mirrors. One more, inside the frame, cancels
      // the reflection and leaves the position as it is.
      if (arguments.Flag("unmirrored") && glm::determinant(frame.matrix) < 0) {
        frame.matrix = glm::scale(frame.matrix, kMirror);
      }
    } else {
      arguments.Fail(fmt::format("'{}' has no meaning here", keyword));
    }
  }

  void UsePart(Arguments& arguments, Frame frame) {
    const std::string name = arguments.NextWord("a part");
    if (!parts.contains(name)) arguments.Fail(fmt::format("there is no part '{}'", name));
    while (arguments.HasNext()) {
      const std::string word = arguments.NextWord("name=colour");
      if (!frame.palette.Recolour(word))
        arguments.Fail(fmt::format("'{}' is not name=colour", word));
    }
    AddAll(*parts.at(name), frame);
  }

  void AddOnJoint(const Statement& statement, Frame frame) {
    Arguments arguments(statement);
    const int named = RequireJoint(arguments.NextWord("a joint"), arguments);
    const bool mirror = arguments.Flag("mirror");
    const std::vector<Statement>& lines = arguments.Lines();
    arguments.Finish();
    ++frame.depth;
    for (const bool opposite : {false, true}) {
      if (opposite && !mirror) break;
      frame.joint = opposite ? model.skeleton.Opposite(named) : named;
      // Replaces the matrix instead of adding to it, so lines under `on` are placed from the
      // joint's bind position, whatever stands around them.
      frame.matrix = Placement(model.skeleton.BindPosition(frame.joint), kNoRotation,
                               opposite ? kMirror : Vec3(1));
      AddAll(lines, frame);
    }
  }

  void AddLimb(const Statement& statement, const Frame& frame) {
    for (const bool opposite : {false, true}) {
      // Read anew for each side, because ReadLimb takes the words.
      Arguments arguments(statement);
      if (!arguments.Flag("mirror") && opposite) break;
      pieces.push_back({ReadLimb(arguments, frame.palette, model.skeleton, opposite)});
      arguments.Finish();
    }
  }

  void AddRigid(Mesh mesh, int joint) {
    // The whole piece follows one joint, so the second gets no weight.
    mesh.ForEachVertex([&](Vertex& vertex) { vertex.binding = {joint, joint, 0}; });
    pieces.push_back({mesh, joint, mesh.IsClosed(), mesh.Extent()});
  }

  // What a decal on the joint may land on. A joint with no solid of its own, such as the one that
  // blinks the eyes, paints on its parent.
  Mesh Surface(int joint) const {
    Mesh surface;
    bool hasSolid = false;
    for (const Piece& piece : pieces) {
      if (piece.joint != joint) continue;
      surface.Append(piece.mesh);
      hasSolid |= piece.isClosed;
    }
    // Climbs until a joint has a closed piece or the root is reached. Open pieces met on the way
    // are part of the surface too.
    if (!hasSolid && joint > 0) surface.Append(Surface(model.skeleton.joints[joint].parent));
    return surface;
  }

  void JoinPieces() {
    for (const Piece& piece : pieces) {
      for (const Triangle& triangle : piece.mesh.triangles) {
        if (!IsBuried(triangle, piece, pieces)) model.mesh.triangles.push_back(triangle);
      }
    }
    // Counts what is left after the hidden triangles are gone. Without a `budget` statement there
    // is no limit.
    if (budgetStatement && model.mesh.triangles.size() > budget) {
      throw std::length_error(fmt::format("{} triangles are over the budget of {} ({})",
                                          model.mesh.triangles.size(), budget,
                                          budgetStatement->place));
    }
  }

  Model model;
  // Points into the statements given to Build, as `budgetStatement` does, so neither may be used
  // once those are gone.
  std::map<std::string, const std::vector<Statement>*> parts;
  std::vector<Piece> pieces;
  float pace = 1;
  float scale = 1;
  float budget = 0;
  const Statement* budgetStatement = nullptr;
};

}  // namespace

const Clip* Model::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  // The pointer holds only as long as `clips` is not changed.
  return found == clips.end() ? nullptr : &*found;
}

Pose Model::PoseAt(std::string_view clip, float time) const {
  const Clip* found = FindClip(clip);
  // An unknown name gives the bind pose rather than an error.
  return found ? found->Sample(skeleton, time) : skeleton.BindPose();
}

Mesh Model::MeshAt(std::string_view clip, float time) const {
  return skeleton.Deform(mesh, PoseAt(clip, time));
}

Vec3 Model::MarkerAt(const Marker& marker, const Pose& pose) const {
  // Without joints there is no matrix to look up, and the position is already in the model's
  // space.
  if (pose.empty()) return marker.position;
  return Vec3(skeleton.SkinMatrices(pose)[marker.joint] * Vec4(marker.position, 1));
}

Model BuildModel(const std::vector<Statement>& statements,
                 const std::vector<std::string>& recolours) {
  return ModelBuilder().Build(statements, recolours);
}

}  // namespace kv::art
