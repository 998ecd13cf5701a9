/*
 * Reads a model source into a tree of statements and hands out the arguments of each. ReadLines
 * joins continued lines and parses them into a flat list with indents, Nest folds that list into a
 * tree, and Include strings the trees of several files together. Arguments then marks each word as
 * it is taken, so Finish has to be the last call on a statement: it refuses what is still
 * unmarked.
 */
#include "assets/model/script.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <sstream>

#include "assets/builder.h"

namespace kv::art {
namespace {

constexpr int kLargestCount = 256;

struct Line {
  size_t indent = 0;
  Statement statement;
};

// The whole word must be a finite number: "1.5" passes, while "1.5m", "+1" and "inf" do not and
// count as words.
std::optional<float> ParseNumber(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::vector<std::string> SplitWords(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// Words and numbers of an item are kept apart, so "red 1 2" and "1 2 red" give the same row.
std::vector<Row> ParseRows(const std::string& text) {
  std::istringstream stream(text);
  std::vector<Row> rows;
  for (std::string item; std::getline(stream, item, ',');) {
    Row& row = rows.emplace_back();
    for (const std::string& word : SplitWords(item)) {
      if (const std::optional<float> number = ParseNumber(word)) {
        row.numbers.push_back(*number);
      } else {
        row.words.push_back(word);
      }
    }
  }
  return rows;
}

Statement ParseStatement(const std::string& text, std::string place) {
  Statement statement;
  statement.place = std::move(place);
  const size_t colon = text.find(':');
  const std::vector<std::string> words = SplitWords(text.substr(0, colon));
  if (!words.empty()) {
    statement.keyword = words.front();
    statement.arguments.assign(words.begin() + 1, words.end());
  }
  if (colon != std::string::npos) statement.rows = ParseRows(text.substr(colon + 1));
  return statement;
}

std::vector<Line> ReadLines(const std::filesystem::path& file) {
  std::istringstream stream(ReadSource(file));
  std::vector<Line> lines;
  std::string joined;
  std::string place;
  int number = 0;
  for (std::string text; std::getline(stream, text);) {
    ++number;
    // Without a comment, find gives npos, on which erase would throw; min turns it into the
    // length, and nothing is erased.
    text.erase(std::min(text.find("//"), text.size()));
    // On a line of blanks find gives npos, and adding 1 wraps it to 0, which clears the line.
    text.erase(text.find_last_not_of(" \t\r") + 1);
    if (text.empty()) continue;
    // Errors name the line on which a statement begins, however many lines it runs over.
    if (joined.empty()) place = fmt::format("{}:{}", file.string(), number);
    joined += text;
    if (text.ends_with(':') || text.ends_with(',')) continue;
    // The indent is that of the statement's first line and counts spaces only.
    lines.push_back({joined.find_first_not_of(' '), ParseStatement(joined, place)});
    joined.clear();
  }
  if (!joined.empty()) throw SourceError(place, "the list is cut short");
  return lines;
}

// The statements from `next` on that are indented by `indent` or more, with their children.
std::vector<Statement> Nest(std::vector<Line>& lines, size_t& next, size_t indent) {
  // All levels of the recursion advance the same `next`, so each line lands in one block.
  std::vector<Statement> block;
  while (next < lines.size() && lines[next].indent >= indent) {
    Line& line = lines[next++];
    // A child may be indented by any amount more than its parent. With indents 0, 4, 2, 0, the
    // lines at 4 and 2 are both children of the first: the one at 4 asks for 5 or more and gets
    // none, and 2 still meets the first one's minimum of 1.
    line.statement.children = Nest(lines, next, line.indent + 1);
    block.push_back(std::move(line.statement));
  }
  return block;
}

void Include(const std::filesystem::path& file, Script& script) {
  if (std::ranges::find(script.files, file) != script.files.end()) return;
  // Noted before its contents are read, so that files which include each other do not recurse for
  // ever.
  script.files.push_back(file);

  std::vector<Line> lines = ReadLines(file);
  size_t next = 0;
  // Only outermost statements are checked, so an indented `include` stays an ordinary child.
  for (Statement& statement : Nest(lines, next, 0)) {
    if (statement.keyword != "include") {
      script.statements.push_back(std::move(statement));
      continue;
    }
    Arguments arguments(statement);
    const auto included = (file.parent_path() / arguments.NextWord("a file")).lexically_normal();
    arguments.Finish();
    if (!std::filesystem::is_regular_file(included)) {
      arguments.Fail(fmt::format("there is no file {}", included.string()));
    }
    Include(included, script);
  }
}

}  // namespace

Script ReadScript(const std::filesystem::path& file) {
  Script script;
  // Normalised like the included paths, so that an include leading back to the source is
  // recognised.
  Include(file.lexically_normal(), script);
  return script;
}

// Keeps a reference, so the statement must outlive this object.
Arguments::Arguments(const Statement& statement)
    : statement(statement), taken(statement.arguments.size()) {}

bool Arguments::HasNext() const { return std::ranges::find(taken, false) != taken.end(); }

// Takes the first unmarked word wherever it stands, stepping over options that were taken earlier.
std::string Arguments::NextWord(std::string_view what) {
  for (size_t i = 0; i < taken.size(); ++i) {
    if (taken[i]) continue;
    taken[i] = true;
    return statement.arguments[i];
  }
  Fail(fmt::format("'{}' needs {}", statement.keyword, what));
}

float Arguments::NextNumber(std::string_view what) {
  const std::optional<float> number = ParseNumber(NextWord(what));
  if (!number) Fail(fmt::format("'{}' needs {}", statement.keyword, what));
  return *number;
}

bool Arguments::Flag(std::string_view name) { return Take(name).has_value(); }

std::optional<std::string> Arguments::Word(std::string_view name) {
  const std::optional<size_t> index = Take(name);
  if (!index) return std::nullopt;
  if (*index + 1 == taken.size()) Fail(fmt::format("'{}' needs a name", name));
  // The next word is taken whatever it says, even if it spells another option.
  taken[*index + 1] = true;
  return statement.arguments[*index + 1];
}

std::optional<float> Arguments::Number(std::string_view name) {
  const std::vector<float> numbers = Numbers(name, 1);
  if (numbers.empty()) return std::nullopt;
  return numbers.front();
}

std::optional<Vec3> Arguments::Vector(std::string_view name) {
  std::vector<float> numbers = Numbers(name, 3);
  if (numbers.empty()) return std::nullopt;
  // "1 2" becomes (1, 2, 0).
  numbers.resize(3, 0);
  return Vec3(numbers[0], numbers[1], numbers[2]);
}

std::optional<Vec3> Arguments::Size(std::string_view name) {
  std::vector<float> numbers = Numbers(name, 3);
  if (numbers.empty()) return std::nullopt;
  if (std::ranges::min(numbers) <= 0) Fail(fmt::format("'{}' must be above 0", name));
  const float width = numbers.front();
  // "2" becomes (2, 2, 2), and "2 3" becomes (2, 3, 2).
  numbers.resize(3, width);
  return Vec3(numbers[0], numbers[1], numbers[2]);
}

int Arguments::Count(std::string_view name, int fallback, int least) {
  const float count = Number(name).value_or(fallback);
  // The fallback has to pass this check too. It comes before the cast, which is undefined for a
  // float that no int can hold.
  if (count < least || count > kLargestCount || count != std::floor(count)) {
    Fail(fmt::format("'{}' needs a whole number from {} to {}", name, least, kLargestCount));
  }
  return static_cast<int>(count);
}

const std::vector<Row>& Arguments::Rows(size_t least, size_t columns) {
  rowsTaken = true;
  // Only numbers are counted; what the words of a row mean is left to the caller.
  const auto fits = [&](const Row& row) { return row.numbers.size() == columns; };
  if (statement.rows.size() < least || !std::ranges::all_of(statement.rows, fits)) {
    Fail(fmt::format("'{}' needs a list of at least {} rows, each with {} numbers",
                     statement.keyword, least, columns));
  }
  return statement.rows;
}

const std::vector<Statement>& Arguments::Lines() {
  linesTaken = true;
  return statement.children;
}

void Arguments::Finish() {
  if (HasNext()) Fail(fmt::format("'{}' does not take '{}'", statement.keyword, NextWord("")));
  if (!rowsTaken && !statement.rows.empty()) {
    Fail(fmt::format("'{}' takes no list", statement.keyword));
  }
  if (!linesTaken && !statement.children.empty()) {
    // Blames the indented line, not the statement above it.
    throw SourceError(statement.children.front().place,
                      fmt::format("nothing may be indented under '{}'", statement.keyword));
  }
}

void Arguments::Fail(const std::string& reason) const {
  throw SourceError(statement.place, reason);
}

// Takes the first match only, so an option given twice leaves its second mention for Finish to
// refuse.
std::optional<size_t> Arguments::Take(std::string_view name) {
  for (size_t i = 0; i < taken.size(); ++i) {
    if (taken[i] || statement.arguments[i] != name) continue;
    taken[i] = true;
    return i;
  }
  return std::nullopt;
}

std::vector<float> Arguments::Numbers(std::string_view name, size_t most) {
  const std::optional<size_t> index = Take(name);
  if (!index) return {};
  std::vector<float> numbers;
  // The run ends at the first word that is no number, or after `most`. Of "1 2 3 4" with three
  // wanted, the 4 stays unmarked.
  for (size_t i = *index + 1; i < taken.size() && numbers.size() < most; ++i) {
    const std::optional<float> number = ParseNumber(statement.arguments[i]);
    if (!number) break;
    taken[i] = true;
    numbers.push_back(*number);
  }
  // An option without a number fails here, so callers can read an empty result as the option being
  // absent.
  if (numbers.empty()) Fail(fmt::format("'{}' needs a number", name));
  return numbers;
}

}  // namespace kv::art
