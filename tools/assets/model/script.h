// The grammar of model sources: one statement a line, nested by indentation.
//
//   keyword word... option number... : row, row, ...     // a comment
//
// A line that ends in ':' or ',' goes on in the next.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace kv::art {

// One item of a statement's list.
struct Row {
  std::vector<std::string> words;
  std::vector<float> numbers;
};

struct Statement {
  std::string place;  // "file:line"
  std::string keyword;
  std::vector<std::string> arguments;
  std::vector<Row> rows;
  std::vector<Statement> children;
};

struct Script {
  std::vector<Statement> statements;
  std::vector<std::filesystem::path> files;  // the source and all that it includes
};

// Reads a source, putting the statements of each `include FILE` in its place. FILE is relative to
// the including file, and is read once however often it is named.
Script ReadScript(const std::filesystem::path& file);

// Takes the arguments of one statement. Whatever does not fit is a SourceError naming the line.
class Arguments {
 public:
  explicit Arguments(const Statement& statement);

  // The leading arguments, in order. `what` names a missing one in the error.
  bool HasNext() const;
  std::string NextWord(std::string_view what);
  float NextNumber(std::string_view what);

  // Options, in any order.
  bool Flag(std::string_view name);
  std::optional<std::string> Word(std::string_view name);
  std::optional<float> Number(std::string_view name);
  // Up to three numbers; those left out are 0.
  std::optional<Vec3> Vector(std::string_view name);
  // Width, height and depth. Depth and height default to the width.
  std::optional<Vec3> Size(std::string_view name);
  // A whole number from `least` up.
  int Count(std::string_view name, int fallback, int least);

  // The statement's list, which must have `least` rows or more of `columns` numbers each.
  const std::vector<Row>& Rows(size_t least, size_t columns);
  // The statements indented under this one.
  const std::vector<Statement>& Lines();

  // Refuses anything that has not been taken, so that a misspelt option cannot pass unseen, nor a
  // line indented under a statement that holds none.
  void Finish();
  [[noreturn]] void Fail(const std::string& reason) const;

 private:
  std::optional<size_t> Take(std::string_view name);
  std::vector<float> Numbers(std::string_view name, size_t most);

  const Statement& statement;
  std::vector<bool> taken;
  bool rowsTaken = false;
  bool linesTaken = false;
};

}  // namespace kv::art
