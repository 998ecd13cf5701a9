/*
 * Runs a sheet's statements from top to bottom and draws an SVG file for each icon. Colours, parts
 * and frames only change the reader's state, so they affect the icons that come after them. Draw
 * walks an icon's statements recursively and hands each level its own copy of the pen, so colours,
 * style, opacity and placement pass inwards but never back out. Shapes at the ends of that walk
 * become marks in the icon's Drawing. Parts are pointers into the script, which must outlive the
 * reader.
 */
#include "assets/icons/icon_sheet.h"

#include <fmt/core.h>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/matrix_transform_2d.hpp>

#include "assets/icons/drawing.h"
#include "assets/model/palette.h"

namespace kv::art {
namespace {

using Block = std::vector<Statement>;

// A part is looked up only when it is drawn, so one that uses itself would recurse without end but
// for this limit. Groups count towards it too.
constexpr int kDeepestNesting = 16;

// What a statement hands down to those inside it.
struct Pen {
  Palette palette;
  Mark mark;
  int depth = 0;
};

// The size of the icons that follow, and the parts that go under and over each.
struct Frame {
  int pixels = 160;
  const Block* under = nullptr;
  const Block* over = nullptr;
};

// Path data runs up to the first option, which is why its commands must be capitals.
std::string ReadPath(Arguments& arguments, const Statement& statement) {
  // The colour and any width are taken before this, so NextWord yields the same words that the
  // loop looks at. In "line red 3 M0 0 L10 0 flat" it takes the four words from "M0" and stops at
  // "flat".
  auto word = std::ranges::find_if(statement.arguments, [](auto& w) { return w[0] == 'M'; });
  std::string path;
  for (; word != statement.arguments.end(); ++word) {
    if (word->find_first_not_of("MLHVCSQTAZ0123456789.-") != std::string::npos) break;
    path += (path.empty() ? "" : " ") + arguments.NextWord("a path");
  }
  if (path.empty()) arguments.Fail(fmt::format("'{}' needs a path", statement.keyword));
  return path;
}

// Two half arcs, since SVG draws nothing for an arc that ends where it starts.
std::string Oval(float x, float y) {
  return fmt::format("M{0} 0 A{1} {2} 0 0 1 {1} 0 A{1} {2} 0 0 1 {0} 0 Z", -x, x, y);
}

std::string ReadOval(Arguments& arguments) {
  const float x = arguments.NextNumber("a radius");
  return Oval(x, arguments.Number("by").value_or(x));
}

// Straight sides joined by a Q curve at each corner. A box 20 by 10 with the default round of 1
// starts "M-9 -5 H9 Q10 -5 10 -4 V4".
std::string ReadBox(Arguments& arguments) {
  const float x = arguments.NextNumber("a width") / 2;
  const float y = arguments.NextNumber("a height") / 2;
  const float round = arguments.Number("round").value_or(1);
  return fmt::format(
      "M{4} {2} H{6} Q{1} {2} {1} {5} V{7} Q{1} {3} {6} {3} "
      "H{4} Q{0} {3} {0} {7} V{5} Q{0} {2} {4} {2} Z",
      -x, x, -y, y, round - x, round - y, x - round, y - round);
}

// Tips and dents alternate, starting from a tip straight up, as y runs down. Five points make ten
// corners 36 degrees apart; with radius 10 and dent 0.5, the first dent is at (2.94, -4.05).
std::string ReadStar(Arguments& arguments) {
  const float radius = arguments.NextNumber("a radius");
  const int corners = 2 * arguments.Count("points", 5, 2);
  const float dent = arguments.Number("dent").value_or(0.5f);
  std::string path;
  for (int i = 0; i < corners; ++i) {
    const float angle = glm::radians(360.0f * i / corners);
    const float reach = i % 2 == 0 ? radius : radius * dent;
    path += fmt::format("{}{:.2f} {:.2f} ", i == 0 ? 'M' : 'L', reach * std::sin(angle),
                        -reach * std::cos(angle));
  }
  return path + "Z";
}

void ReadShape(const Statement& statement, Arguments& arguments, Pen& pen) {
  const std::string& kind = statement.keyword;
  Mark& mark = pen.mark;
  mark.paint = pen.palette.Require(arguments.NextWord("a colour"), arguments);
  if (kind == "line" || kind == "ring") mark.lineWidth = arguments.NextNumber("a width");
  if (kind == "glow") mark.style = Mark::Style::Glow;

  if (kind == "fill" || kind == "line") {
    mark.path = ReadPath(arguments, statement);
  } else if (kind == "disc" || kind == "ring" || kind == "glow") {
    mark.path = ReadOval(arguments);
  } else if (kind == "box") {
    mark.path = ReadBox(arguments);
  } else if (kind == "star") {
    mark.path = ReadStar(arguments);
  } else {
    arguments.Fail(fmt::format("there is no shape '{}'", kind));
  }
}

void ReadStyle(Arguments& arguments, Mark& mark) {
  if (arguments.Flag("flat")) mark.style = Mark::Style::Flat;
  if (arguments.Flag("joined")) mark.style = Mark::Style::Joined;
  if (const std::optional<float> opacity = arguments.Number("faint")) {
    // Opacity multiplies down the nesting: 0.5 inside 0.5 gives 0.25. A faint mark also turns
    // flat, even if "joined", and so gets no ink; a glow stays a glow.
    mark.opacity *= *opacity;
    if (mark.style != Mark::Style::Glow) mark.style = Mark::Style::Flat;
  }
}

// Where each copy of a statement goes.
std::vector<glm::mat3> ReadPlacements(Arguments& arguments) {
  const glm::mat3 identity(1);
  const glm::mat3 flip = glm::scale(identity, Vec2(-1, 1));
  // The steps apply from last to first: flip, size, turn, then the move, so "at" is itself neither
  // turned nor scaled.
  glm::mat3 own = glm::translate(identity, Vec2(arguments.Vector("at").value_or(Vec3(0))));
  own = glm::rotate(own, glm::radians(arguments.Number("turn").value_or(0)));
  own = glm::scale(own, Vec2(arguments.Size("size").value_or(Vec3(1))));
  if (arguments.Flag("flip")) own *= flip;

  const int count = arguments.Count("around", 1, 1);
  const std::optional<float> spread = arguments.Number("spread");
  // With a spread the copies fan out about the middle: three over 90 degrees stand at -45, 0 and
  // 45. Without one they fill the circle: four stand at 0, 90, 180 and 270. The max avoids
  // dividing by zero for a single copy.
  const float first = -spread.value_or(0) / 2;
  const float step = spread ? *spread / std::max(count - 1, 1) : 360.0f / count;
  const bool mirrored = arguments.Flag("mirror");
  std::vector<glm::mat3> placements;
  for (int i = 0; i < count; ++i) {
    // The rotation lies outside `own`, so it swings the placed copy about the origin. The mirrored
    // twin of a copy at x 20 stands at x -20.
    placements.push_back(glm::rotate(identity, glm::radians(first + step * i)) * own);
    if (mirrored) placements.push_back(flip * placements.back());
  }
  return placements;
}

// Takes every word still left, so it must come after the options have been read.
void ReadRecolours(Arguments& arguments, Palette& palette) {
  while (arguments.HasNext()) {
    const std::string word = arguments.NextWord("a colour");
    if (!palette.Recolour(word)) arguments.Fail(fmt::format("cannot make sense of '{}'", word));
  }
}

class SheetReader {
 public:
  Outputs Read(const Block& statements) {
    for (const Statement& statement : statements) {
      Arguments arguments(statement);
      if (statement.keyword == "colour") {
        ReadColours(arguments);
      } else if (statement.keyword == "part") {
        parts[arguments.NextWord("a name")] = &arguments.Lines();
      } else if (statement.keyword == "frame") {
        ReadFrame(arguments);
      } else if (statement.keyword == "icon") {
        ReadIcon(arguments);
      } else {
        arguments.Fail(fmt::format("there is no statement '{}'", statement.keyword));
      }
      arguments.Finish();
    }
    return icons;
  }

 private:
  void ReadColours(Arguments& arguments) {
    while (arguments.HasNext()) {
      const std::string name = arguments.NextWord("a name");
      palette.Define(name, palette.Require(arguments.NextWord("a colour"), arguments));
    }
  }

  void ReadFrame(Arguments& arguments) {
    // A new frame replaces the old one whole, so an option left out falls back to its default
    // instead of carrying over.
    frame = {.pixels = arguments.Count("pixels", Frame().pixels, 1)};
    if (const auto name = arguments.Word("under")) frame.under = Part(*name, arguments);
    if (const auto name = arguments.Word("over")) frame.over = Part(*name, arguments);
  }

  void ReadIcon(Arguments& arguments) {
    const std::string file = fmt::format("Icon/{}.svg", arguments.NextWord("a name"));
    if (icons.contains(file)) arguments.Fail(fmt::format("{} is drawn twice", file));
    Drawing drawing;
    // All three blocks go into one drawing, in order from back to front, so they share an outline.
    for (const Block* block : {frame.under, &arguments.Lines(), frame.over}) {
      if (block) Draw(*block, {.palette = palette}, drawing);
    }
    icons[file] = drawing.Svg(frame.pixels);
  }

  const Block* Part(const std::string& name, const Arguments& arguments) const {
    if (!parts.contains(name)) arguments.Fail(fmt::format("there is no part '{}'", name));
    return parts.at(name);
  }

  void Draw(const Block& block, const Pen& pen, Drawing& drawing) const {
    for (const Statement& statement : block) Draw(statement, pen, drawing);
  }

  void Draw(const Statement& statement, Pen pen, Drawing& drawing) const {
    Arguments arguments(statement);
    if (++pen.depth > kDeepestNesting) arguments.Fail("a part uses itself");
    const Block* inside = nullptr;
    if (statement.keyword == "group") {
      inside = &arguments.Lines();
    } else if (statement.keyword == "use") {
      inside = Part(arguments.NextWord("a part"), arguments);
    } else {
      ReadShape(statement, arguments, pen);
    }
    ReadStyle(arguments, pen.mark);
    const std::vector<glm::mat3> placements = ReadPlacements(arguments);
    ReadRecolours(arguments, pen.palette);
    arguments.Finish();

    // Kept aside because the loop overwrites the pen's placement; without it each copy would build
    // on the last. A disc at 5 0 in a group at 10 0 lands at 15 0.
    const glm::mat3 parent = pen.mark.placement;
    for (const glm::mat3& placement : placements) {
      pen.mark.placement = parent * placement;
      if (inside) {
        Draw(*inside, pen, drawing);
      } else {
        drawing.Add(pen.mark);
      }
    }
  }

  Palette palette;
  std::map<std::string, const Block*> parts;
  Frame frame;
  Outputs icons;
};

void AddIcons(Builder& builder) {
  for (const std::filesystem::path& file : builder.Sources("art/icons")) {
    if (file.extension() != ".icons") continue;
    // The script is read here and not in the job, because the job's inputs come from it. The
    // shared pointer keeps it alive until the job has run.
    const auto sheet = std::make_shared<const Script>(ReadScript(file));
    builder.Add({"icons " + file.stem().string(), sheet->files,
                 [sheet](Outputs& outputs) { outputs = DrawIcons(*sheet); }});
  }
}

const Step step(AddIcons);

}  // namespace

// Each sheet gets a fresh reader, so colours, parts and frames do not carry over to the next.
Outputs DrawIcons(const Script& sheet) { return SheetReader().Read(sheet.statements); }

}  // namespace kv::art
