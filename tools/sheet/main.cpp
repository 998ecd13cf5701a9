// korvane-sheet: draws contact sheets of model sources, to judge them without starting the game.
#include <fmt/core.h>

#include <sstream>

#include "assets/builder.h"
#include "assets/picture/rasteriser.h"
#include "assets/units/portraits.h"
#include "engine/core/command_line.h"
#include "engine/core/files.h"

namespace kv::art {
namespace {

namespace fs = std::filesystem;

const Vec4 kPanel{0.15f, 0.20f, 0.36f, 1};
const Vec4 kGrass{0.43f, 0.67f, 0.33f, 1};
const Vec4 kPaper{0.96f, 0.95f, 0.90f, 1};

// Also the threshold in Framing: a view from a lower pitch aims higher up the unit.
constexpr float kBattlePitch = 50;
constexpr float kBattleDistance = 25;
// Both the samples taken of each clip and the columns of the clips sheet, so that every clip fills
// exactly one row.
constexpr int kStripFrames = 12;

struct Options {
  std::string view = "turn";
  std::string clips = "Run,Attack1,Attack2,Skill1,Skill2,Skill3,Die";
  int size = 300;
  int columns = 5;
  // Where the clip strips are seen from, in degrees.
  float yaw = 55;
  float pitch = 20;
};

struct Subject {
  Model model;
  std::optional<Sitting> sitting;
};

// Items are not trimmed. "a,,b" gives an empty middle item, while a trailing comma or an empty
// list adds none.
std::vector<std::string> SplitList(const std::string& list) {
  std::istringstream stream(list);
  std::vector<std::string> items;
  for (std::string item; std::getline(stream, item, ',');) items.push_back(item);
  return items;
}

// The sources named, and those in the folders named; heroes in the order of their codes.
std::vector<Subject> ReadSubjects(const std::string& list) {
  // The set reads a path once even if it is named twice, and puts the files in path order whatever
  // order the folder yields.
  std::set<fs::path> files;
  for (const fs::path path : SplitList(list)) {
    // Anything that is not a folder goes in whatever its extension, so a mistyped name is left for
    // ReadUnitSource to deal with.
    if (!fs::is_directory(path)) {
      files.insert(path);
      continue;
    }
    // Only the folder's own entries are looked at, not those of folders inside it.
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
      if (entry.path().extension() == ".model") files.insert(entry.path());
    }
  }

  std::vector<Subject> subjects;
  for (const fs::path& file : files) {
    UnitSource source = ReadUnitSource(file);
    // A source that names no unit can still be drawn: the blank variant makes variants[0] valid
    // and brings no recolours.
    if (source.variants.empty()) source.variants.emplace_back();
    subjects.push_back({BuildModel(source.body, source.variants[0].recolours), source.sitting});
    fmt::print("{}: {} triangles\n", file.stem().string(),
               subjects.back().model.mesh.triangles.size());
  }
  // Subjects without a sitting count as 0, and the stable sort keeps equal codes in path order.
  std::ranges::stable_sort(subjects, {}, [](const Subject& subject) {
    return subject.sitting ? subject.sitting->code : 0;
  });
  return subjects;
}

// Every unit is shown at one scale, unless it is too big for that.
Shot Framing(const Model& model, int size, float yaw, float pitch) {
  const Vec3 extent = model.MeshAt("Idle", 0).Extent().Size();
  // The margin is a tenth of the largest side. A unit 2 high needs 2.2 and so gets the common 3.1;
  // one 4 high gets 4.4 and is drawn smaller.
  const float span = std::max({3.1f, extent.x * 1.1f, extent.y * 1.1f, extent.z * 1.1f});
  // The target rises with the span: at 3.1 it is about 1.36 up, or 1.12 from the battle pitch. The
  // distance stays 25 until the span passes 12.5.
  return {.width = size,
          .height = size,
          .supersampling = 2,
          .target = kUp * span * (pitch < kBattlePitch ? 0.44f : 0.36f),
          .span = span,
          .distance = std::max(kBattleDistance, span * 2),
          .yaw = yaw,
          .pitch = pitch,
          .castShadows = false};
}

Picture OnGround(const Picture& picture, Vec4 ground) {
  Picture tile(picture.Width(), picture.Height(), ground);
  tile.Draw(picture);
  return tile;
}

Picture Standing(const Model& model, int size, float yaw, float pitch) {
  return Render(model.MeshAt("Idle", 0), Framing(model, size, yaw, pitch));
}

using Tiles = std::vector<Picture>;

// Three low views and two from the battle pitch, which together fill one row at the default of
// five columns.
void AddTurn(const Subject& subject, const Options& options, Tiles& tiles) {
  for (const float yaw : {0, 40, 150}) {
    tiles.push_back(OnGround(Standing(subject.model, options.size, yaw, 8), kPanel));
  }
  for (const float yaw : {-25, 120}) {
    tiles.push_back(OnGround(Standing(subject.model, options.size, yaw, kBattlePitch), kGrass));
  }
}

void AddFront(const Subject& subject, const Options& options, Tiles& tiles) {
  tiles.push_back(OnGround(Standing(subject.model, options.size, 20, 8), kPanel));
}

void AddBattle(const Subject& subject, const Options& options, Tiles& tiles) {
  tiles.push_back(OnGround(Standing(subject.model, options.size, -30, kBattlePitch), kGrass));
}

// Beside each other: as a player first sees the hero, and as the battle camera shows it.
void AddSilhouette(const Subject& subject, const Options& options, Tiles& tiles) {
  for (const auto& [yaw, pitch] : {std::pair(30.0f, 15.0f), std::pair(-30.0f, kBattlePitch)}) {
    Picture picture = Standing(subject.model, options.size, yaw, pitch);
    // Only the pixel's alpha is kept, so the unit turns black whatever its colours, and partly
    // covered edge pixels blend into the paper.
    picture.Shade([](Vec2, Vec4 pixel) { return Over({0, 0, 0, pixel.a}, kPaper); });
    tiles.push_back(picture);
  }
}

// The card, with the medallion and the stone beside it.
void AddPortraits(const Subject& subject, const Options&, Tiles& tiles) {
  // A subject without a sitting adds no tile; if that leaves the whole sheet empty, DrawSheet
  // throws.
  if (!subject.sitting) return;
  const Picture card = PaintCard(subject.model, *subject.sitting);
  const Picture medallion = PaintMedallion(subject.model, *subject.sitting);
  Picture tile(card.Width() + medallion.Width(), card.Height(), kPanel);
  tile.Draw(card);
  tile.Draw(medallion, card.Width(), 0);
  // The stone goes under the medallion, in the same column to the right of the card.
  tile.Draw(PaintStone(subject.model, *subject.sitting), card.Width(), medallion.Height());
  tiles.push_back(tile);
}

void AddCard(const Subject& subject, const Options&, Tiles& tiles) {
  if (subject.sitting) tiles.push_back(PaintCard(subject.model, *subject.sitting));
}

void AddStrips(const Subject& subject, const Options& options, Tiles& tiles) {
  // One shot, framed on the idle pose, serves all the clips, so the unit keeps its scale and place
  // from frame to frame.
  Shot shot = Framing(subject.model, options.size, options.yaw, options.pitch);
  // Leaves room for limbs that reach beyond the idle pose: 3.1 becomes about 4.19. The distance
  // was set from the narrower span and does not change.
  shot.span *= 1.35f;
  for (const std::string& name : SplitList(options.clips)) {
    const Clip* clip = subject.model.FindClip(name);
    // A clip the model lacks is skipped without a gap, so rows of different subjects need not show
    // the same clips.
    if (!clip) continue;
    for (int frame = 0; frame < kStripFrames; ++frame) {
      // Multiplying first matters, as frame / kStripFrames alone is an integer division that gives
      // 0 each time. A clip of length 1.2 is sampled at 0, 0.1 and so on to 1.1, never at its end.
      const Mesh mesh = subject.model.MeshAt(name, clip->length * frame / kStripFrames);
      // Odd and even frames get slightly different greens, which marks where one tile ends and the
      // next begins.
      tiles.push_back(OnGround(Render(mesh, shot), frame % 2 ? kGrass : kGrass * 0.95f + 0.05f));
    }
  }
}

// DrawSheet checks --view against these keys, so a new view needs an entry here as well as a
// mention in the option's help text.
const std::map<std::string, void (*)(const Subject&, const Options&, Tiles&)> kViews{
    {"turn", AddTurn},   {"front", AddFront},         {"battle", AddBattle},
    {"cards", AddCard},  {"portraits", AddPortraits}, {"silhouette", AddSilhouette},
    {"clips", AddStrips}};

Picture DrawSheet(const std::string& sources, const Options& options) {
  // Checked before any source is read, so a mistyped option fails at once. The bound on columns
  // also keeps the row count below from dividing by zero.
  if (!kViews.contains(options.view)) throw std::invalid_argument("no view " + options.view);
  if (options.size < 1 || options.size > 2048 || options.columns < 1) {
    throw std::invalid_argument("--size is from 1 to 2048, and --columns at least 1");
  }
  Tiles tiles;
  for (const Subject& subject : ReadSubjects(sources)) {
    kViews.at(options.view)(subject, options, tiles);
  }
  if (tiles.empty()) throw std::invalid_argument("there is nothing to show");

  const int count = static_cast<int>(tiles.size());
  // Fewer tiles than columns make a narrower sheet instead of blank cells. The clips view ignores
  // --columns.
  const int columns = std::min(count, options.view == "clips" ? kStripFrames : options.columns);
  // The first tile sets the cell size for the whole sheet.
  const int width = tiles[0].Width();
  const int height = tiles[0].Height();
  // Rounds the rows up: 7 tiles in 5 columns give (7 + 4) / 5 = 2 rows, and the unused cells stay
  // panel blue.
  Picture sheet(width * columns, height * ((count + columns - 1) / columns), kPanel);
  for (int i = 0; i < count; ++i) sheet.Draw(tiles[i], i % columns * width, i / columns * height);
  return sheet;
}

}  // namespace
}  // namespace kv::art

int main(int argc, char** argv) {
  std::string sources;
  std::string out;
  kv::art::Options options;
  kv::CommandLine commandLine("Draws a contact sheet of model sources.");
  commandLine.Required("sources", sources, "Files or folders, with commas between them");
  commandLine.Required("--out", out, "The PNG file to write");
  commandLine.Optional("--view", options.view,
                       "turn, front, battle, silhouette, cards, portraits or clips");
  commandLine.Optional("--clips", options.clips, "The clips to show, with commas between them");
  commandLine.Optional("--size", options.size, "Pixels across each view");
  commandLine.Optional("--yaw", options.yaw, "The side the clips are seen from, in degrees");
  commandLine.Optional("--pitch", options.pitch,
                       "How far the clips are seen from above, in degrees (the battle camera: 50)");
  commandLine.Optional("--columns", options.columns, "Views in each row");
  if (const std::optional<int> exitCode = commandLine.Parse(argc, argv)) return *exitCode;

  try {
    // The sheet is drawn in full before WriteFile is called, so an error in a source leaves the
    // output file as it was. A failed write and an exception both end in exit code 1.
    if (kv::WriteFile(out, kv::art::DrawSheet(sources, options).Png())) return 0;
    fmt::print(stderr, "{}: cannot be written\n", out);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
  return 1;
}
