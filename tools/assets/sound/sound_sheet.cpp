/*
 * Turns the text of a sound sheet into WAV files in two passes. Lines are split into words and fed
 * in order to SheetReader, which builds a list of Pieces; a line acts on the latest piece and its
 * latest part, so the order of lines matters. Once the whole text is read, RenderSoundSheet
 * renders the pieces, a sound to one channel and music to two that loop. Faults in a line are
 * thrown from deep inside the parsers and gain their line number in RenderSoundSheet.
 */
#include "assets/sound/sound_sheet.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <sstream>

#include "assets/sound/synth.h"

namespace kv::art {
namespace {

using Words = std::vector<std::string>;

[[noreturn]] void Fail(const std::string& reason) { throw std::runtime_error(reason); }

// Empty words are dropped, so a run of spaces counts as one, and "gain=" yields a single word,
// which Options then rejects.
Words Split(const std::string& text, char separator) {
  Words words;
  std::istringstream stream(text);
  for (std::string word; std::getline(stream, word, separator);) {
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

float ToNumber(const std::string& word) {
  constexpr float kLargest = 20000;
  float number = 0;
  const char* end = word.data() + word.size();
  // The whole word must be used up, so "3x" fails. The comparison is negated because from_chars
  // accepts "nan", and NaN <= kLargest is false.
  if (std::from_chars(word.data(), end, number).ptr != end || !(std::abs(number) <= kLargest)) {
    Fail("\"" + word + "\" is no usable number");
  }
  return number;
}

// "F#4" in hertz, or a plain number of them.
float ToPitch(const std::string& word) {
  // A letter's place in this string is its distance from C in semitones, with gaps where the
  // sharps lie: C is 0, E 4, F 5 and A 9.
  constexpr std::string_view kScale = "C D EF G A B";
  constexpr int kConcertA = 4 * 12 + 9;
  const size_t degree = kScale.find(word.at(0));
  if (degree == std::string_view::npos) return ToNumber(word);
  const int accidental = word.at(1) == '#' ? 1 : word.at(1) == 'b' ? -1 : 0;
  // "F#4" gives 4 * 12 + 5 + 1 = 54, three semitones below concert A at 57, hence 440 * 2^(-3/12),
  // about 370 Hz.
  const float semitones = ToNumber(word.substr(accidental ? 2 : 1)) * 12 + degree + accidental;
  return 440 * std::exp2((semitones - kConcertA) / 12);
}

// The "key=value" words of a line, each of which must be asked for.
class Options {
 public:
  Options(const Words& words, size_t first) {
    for (size_t i = first; i < words.size(); ++i) {
      const Words pair = Split(words[i], '=');
      if (pair.size() != 2) Fail("expected key=value, not \"" + words[i] + "\"");
      values[pair[0]] = pair[1];
    }
  }

  void Read(const std::string& key, float& number) {
    // extract takes the key out of the map, so what is left when Finish runs was not asked for. An
    // absent key leaves the default as it was.
    if (const auto value = values.extract(key)) number = ToNumber(value.mapped());
  }

  void Read(const std::string& key, Glide& glide) {
    if (const auto value = values.extract(key)) {
      const Words ends = Split(value.mapped(), '>');
      // "A4" gives a list of one, whose front is also its back, so the pitch holds still; "A4>A3"
      // falls from 440 to 220 Hz.
      glide = {ToPitch(ends.at(0)), ToPitch(ends.back())};
    }
  }

  void Read(const std::string& key, float& first, float& second) {
    if (const auto value = values.extract(key)) {
      const Words pair = Split(value.mapped(), ',');
      if (pair.size() != 2) Fail("\"" + key + "\" takes two numbers");
      first = ToNumber(pair[0]);
      second = ToNumber(pair[1]);
    }
  }

  void Finish() const {
    if (!values.empty()) Fail("unknown key \"" + values.begin()->first + "\"");
  }

 private:
  std::map<std::string, std::string> values;
};

Voice ReadVoice(const Words& words) {
  using enum Voice::Wave;
  static const std::map<std::string, Voice::Wave> kWaves = {
      {"sine", Sine},   {"triangle", Triangle}, {"saw", Saw},  {"square", Square},
      {"noise", Noise}, {"pluck", Pluck},       {"bell", Bell}};
  if (!kWaves.contains(words[0])) Fail("unknown word \"" + words[0] + "\"");

  Voice voice{.wave = kWaves.at(words[0])};
  // A float, because the pair form of Read takes two of them: "repeat=3,0.1" starts the voice
  // three times, 0.1 s apart.
  float repeats = 1;
  Options options(words, 1);
  options.Read("pitch", voice.pitch);
  options.Read("ratio", voice.ratio);
  options.Read("gain", voice.gain);
  options.Read("at", voice.start);
  options.Read("length", voice.length);
  options.Read("attack", voice.attack);
  options.Read("fade", voice.fade);
  options.Read("release", voice.release);
  options.Read("low", voice.low);
  options.Read("band", voice.band);
  options.Read("high", voice.high);
  options.Read("q", voice.resonance);
  options.Read("vibrato", voice.vibrato.rate, voice.vibrato.depth);
  options.Read("tremolo", voice.tremolo.rate, voice.tremolo.depth);
  options.Read("repeat", repeats, voice.interval);
  options.Finish();
  voice.repeats = static_cast<int>(repeats);
  // Envelope divides by attack and release, so these must be above zero, and ToSamples makes an
  // unsigned count, which a negative time would wrap. A length of zero is allowed: the voice then
  // lasts as long as the note plus its release.
  if (voice.start < 0 || voice.length < 0 || voice.interval < 0 || voice.attack <= 0 ||
      voice.release <= 0) {
    Fail("a time is out of range");
  }
  return voice;
}

struct Part {
  std::vector<Voice> voices;
  std::vector<Note> notes;
  float gain = 1;
  float pan = 0;  // From -1, left, to 1.
  float steps = 0;
  float noteSteps = 1;  // A note without a length has that of the one before.
};

// A sound is a piece with one part, one note and no beat.
struct Piece {
  std::string name;
  float level = 0.6f;
  float room = 0;
  // Zero marks a sound, since music is refused without a step; RenderSoundSheet picks the renderer
  // by it.
  float stepSeconds = 0;
  float barSteps = 1;
  std::vector<Part> parts;
};

class SheetReader {
 public:
  void ReadLine(const Words& words) {
    const std::string& head = words[0];
    if (head == "sound" || head == "music") return StartPiece(words);
    if (pieces.empty()) Fail("expected \"sound\" or \"music\"");
    if (head == "part") return StartPart(words);
    if (head == "phrase") return DefinePhrase(words);
    if (pieces.back().parts.empty()) Fail("expected \"part\"");
    if (head == "play") return AddNotes({words.begin() + 1, words.end()}, 1);
    // Voices and notes are kept apart until rendering, so a voice written after a "play" line
    // sounds in its notes too.
    pieces.back().parts.back().voices.push_back(ReadVoice(words));
  }

  std::vector<Piece> pieces;

 private:
  static const std::string& NameIn(const Words& words) {
    if (words.size() < 2) Fail("a name is missing");
    return words[1];
  }

  void StartPiece(const Words& words) {
    Piece& piece = pieces.emplace_back(NameIn(words));
    Options options(words, 2);
    options.Read("level", piece.level);
    options.Read("room", piece.room);
    if (words[0] == "music") {
      // Asked for in this branch alone, so that "step" or "bar" on a sound is left over and fails
      // in Finish.
      options.Read("step", piece.stepSeconds);
      options.Read("bar", piece.barSteps);
      if (piece.stepSeconds <= 0) Fail("music needs a step");
    } else {
      // The one note has no length and no pitch, so a voice of a sound relies on its own; without
      // a length it lasts just its release.
      piece.parts.push_back({.notes = {Note()}});
    }
    options.Finish();
    if (piece.level <= 0 || piece.level >= 1) Fail("the level must lie between 0 and 1");
  }

  void StartPart(const Words& words) {
    Part& part = pieces.back().parts.emplace_back();
    Options options(words, 2);
    options.Read("gain", part.gain);
    options.Read("pan", part.pan);
    options.Finish();
  }

  void DefinePhrase(const Words& words) {
    if (phrases.contains(NameIn(words))) Fail("two phrases are named \"" + words[1] + "\"");
    for (size_t i = 2; i < words.size(); ++i) {
      // Without this a phrase could name itself, and AddNotes and AddPhrase would call each other
      // without end.
      if (words[i][0] == '$') Fail("a phrase cannot use another");
    }
    // The notes stay as text and are parsed at each use, so a bad one is reported at the line that
    // plays it.
    phrases[words[1]] = {words.begin() + 2, words.end()};
  }

  void AddNotes(const Words& words, float transposition) {
    const Piece& piece = pieces.back();
    for (const std::string& word : words) {
      if (word[0] == '$') {
        AddPhrase(word.substr(1));
      } else if (word != "|") {
        AddChord(word, transposition);
      } else if (std::fmod(piece.parts.back().steps, piece.barSteps) != 0) {
        // A bar line adds no time but checks the steps so far, exactly: with 16 to a bar, 32 pass
        // and 20 fail, where 20 / 16 = 1.25 rounds up to name bar 2.
        Fail(fmt::format("bar {} is not full",
                         std::ceil(piece.parts.back().steps / piece.barSteps)));
      }
    }
  }

  // "Name", moved by "^semitones" and repeated by "*times".
  void AddPhrase(const std::string& use) {
    // '*' is split off before '^', so the shift must be written first: "riff^12*2" gives "riff^12"
    // and "2", then "riff" and "12", a factor of 2^(12/12) = 2, played twice.
    const Words repeated = Split(use, '*');
    const Words moved = Split(repeated.at(0), '^');
    if (!phrases.contains(moved.at(0))) Fail("unknown phrase \"" + moved[0] + "\"");
    const float transposition = moved.size() > 1 ? std::exp2(ToNumber(moved[1]) / 12) : 1;
    for (float times = repeated.size() > 1 ? ToNumber(repeated[1]) : 1; times > 0; --times) {
      AddNotes(phrases[moved[0]], transposition);
    }
  }

  // Pitches joined by '+', or "-" for a rest, "X" and "x" for a hard and a soft stroke; ":steps".
  void AddChord(const std::string& word, float transposition) {
    constexpr float kSoft = 0.45f;
    const float stepSeconds = pieces.back().stepSeconds;
    Part& part = pieces.back().parts.back();
    const Words pitchAndLength = Split(word, ':');
    if (pitchAndLength.size() > 1) part.noteSteps = ToNumber(pitchAndLength[1]);
    if (part.noteSteps <= 0) Fail("a note has no length");

    // The notes of a chord share one start, as the steps move on after the loop. With a step of
    // 0.125 s and 4 steps gone, "C4+E4:2" adds two notes at 0.5 s that last 0.25 s. A rest adds
    // none but still takes its time.
    for (const std::string& name : Split(pitchAndLength.at(0), '+')) {
      if (name == "-") continue;
      const float pitch = name == "x" || name == "X" ? 0 : ToPitch(name) * transposition;
      part.notes.push_back(
          {part.steps * stepSeconds, part.noteSteps * stepSeconds, pitch, name == "x" ? kSoft : 1});
    }
    part.steps += part.noteSteps;
  }

  std::map<std::string, Words> phrases;
};

Samples Render(const Part& part) {
  Samples mix;
  for (const Note& note : part.notes) {
    for (const Voice& voice : part.voices) Play(voice, note, mix);
  }
  return mix;
}

std::string RenderSound(const Piece& piece) {
  Samples mix = Render(piece.parts[0]);
  // The room comes first because it lengthens the mix by a fixed tail, whose inaudible end
  // TrimTail then cuts off.
  AddRoom(mix, piece.room, 0);
  TrimTail(mix);
  return ToWav({mix}, piece.level);
}

std::string RenderMusic(const Piece& piece) {
  const float steps = piece.parts.empty() ? 0 : piece.parts[0].steps;
  if (steps == 0) Fail(piece.name + " has no notes");

  std::vector<Samples> sides(2);
  for (const Part& part : piece.parts) {
    if (part.steps != steps)
      Fail(fmt::format("{} has parts of {} and {} steps", piece.name, steps, part.steps));
    const Samples samples = Render(part);
    for (int side = 0; side < 2; ++side) {
      // The squares of the two roots add up to 2 wherever the part stands, so panning keeps its
      // power: at 0 both are 1, at 1 the left is 0 and the right 1.41.
      const float gain = part.gain * std::sqrt(1 + (side ? part.pan : -part.pan));
      sides[side].resize(std::max(sides[side].size(), samples.size()));
      for (size_t i = 0; i < samples.size(); ++i) sides[side][i] += samples[i] * gain;
    }
  }
  for (int side = 0; side < 2; ++side) {
    AddRoom(sides[side], piece.room, side);
    // The echoes must be there before the fold, or the start would lack the ring of the end. 64
    // steps of 0.125 s make a loop of 256000 samples.
    WrapIntoLoop(sides[side], std::lround(steps * piece.stepSeconds * kSampleRate));
  }
  return ToWav(sides, piece.level);
}

const Step kSounds([](Builder& builder) {
  for (const std::filesystem::path& sheet : builder.Sources("art/sounds")) {
    builder.Add({"sounds/" + sheet.filename().string(), {sheet}, [sheet](Outputs& outputs) {
                   RenderSoundSheet(ReadSource(sheet), outputs);
                 }});
  }
});

}  // namespace

void RenderSoundSheet(const std::string& text, Outputs& outputs) {
  SheetReader reader;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; ++number, std::getline(lines, line);) {
    try {
      const Words words = Split(line.substr(0, line.find("//")), ' ');
      if (!words.empty()) reader.ReadLine(words);
    } catch (const std::exception& fault) {
      Fail(fmt::format("line {}: {}", number, fault.what()));
    }
  }
  // Rendering waits until the whole sheet is read, so a fault in a late line leaves `outputs`
  // untouched.
  for (const Piece& piece : reader.pieces) {
    outputs["Sounds/" + piece.name + ".wav"] =
        piece.stepSeconds > 0 ? RenderMusic(piece) : RenderSound(piece);
  }
}

}  // namespace kv::art
