// Reads comma-separated tables. There is no header, quoting or trimming.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kv::Data {

class CSVReader {
 public:
  // Each read takes the cell at index `i`, or with none the cell under the cursor, and moves the
  // cursor on. The cursor stops on the last cell, so a short row repeats it.
  //
  // Reading past the end of the row, or a word where a number belongs, is logged once per row.
  class Row {
   public:
    // `place` says where the line came from, for those messages.
    Row(std::string_view line, std::string place);

    // An empty cell, or one that is no number, is 0.
    int IntValue(int i = -1);
    float FloatValue(int i = -1);
    bool BoolValue(int i = -1) { return IntValue(i) == 1; }
    const std::string& StringValue(int i = -1);
    // From a cell such as "1_2_3".
    std::vector<int> IntArrayValue(int i = -1);
    template <class Enum>
    Enum EnumValue(int i = -1) {
      return static_cast<Enum>(IntValue(i));
    }

    // Skips `i` cells.
    void Offset(int i);
    void Rewind() { offset = 0; }
    const std::vector<std::string>& Cells() const { return cell; }

   private:
    template <class Number>
    Number ToNumber(std::string_view text);
    void Report(std::string_view fault);

    std::vector<std::string> cell;
    size_t offset = 0;  // May be beyond the last cell, which is how a short row is noticed.
    std::string place;
    bool reported = false;
  };

  // The data file of that name. One that is missing or damaged has no rows, and `error` says so,
  // naming it; the caller reports it.
  static CSVReader Load(std::string_view fileName);
  static CSVReader LoadFromString(std::span<const std::string> lines);

  // With its cursor on the first cell; null when there is no such row.
  Row* GetRow(int i);
  int Count() const { return static_cast<int>(rows.size()); }
  void Clear() { rows.clear(); }

  std::vector<Row> rows;
  std::string error;  // Empty when the file was read.

 private:
  void AddLines(std::span<const std::string_view> lines, std::string_view source);
};

}  // namespace kv::Data
