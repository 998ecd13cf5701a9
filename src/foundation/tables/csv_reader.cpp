/*
 * Splits a table into rows of cells and reads the cells as text or numbers. Each Row keeps a
 * cursor that the Value functions advance, so columns can be read in order without naming them,
 * and GetRow rewinds it. A bad cell is logged with its row's place, and reading goes on with a
 * substitute value.
 */
#include "foundation/tables/csv_reader.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/tables/data_file.h"
#include "foundation/tables/text_parsing.h"

namespace kv::Data {

CSVReader::Row::Row(std::string_view line, std::string place) : place(std::move(place)) {
  // Copies each piece, because the text that Load reads is gone before the rows are.
  for (std::string_view text : TextParsing::Split(line, ',')) cell.emplace_back(text);
}

const std::string& CSVReader::Row::StringValue(int i) {
  // A negative index reads at the cursor; any other moves the cursor there first, so later reads
  // continue behind it.
  if (i >= 0) offset = i;
  if (offset >= cell.size()) Report("the row is too short");
  // Past the end, the last cell is repeated: with three cells, offset 5 reads cell 2.
  return cell[std::min(offset++, cell.size() - 1)];
}

template <class Number>
Number CSVReader::Row::ToNumber(std::string_view text) {
  const std::optional<Number> number = TextParsing::ParseNumber<Number>(text);
  // A blank cell is a silent 0; "abc" is also 0, but reported.
  if (!number && !TextParsing::IsBlank(text)) {
    Report(fmt::format("\"{}\" is not the number expected", text));
  }
  return number.value_or(0);
}

int CSVReader::Row::IntValue(int i) { return ToNumber<int>(StringValue(i)); }

float CSVReader::Row::FloatValue(int i) { return ToNumber<float>(StringValue(i)); }

std::vector<int> CSVReader::Row::IntArrayValue(int i) {
  std::vector<int> values;
  for (std::string_view piece : TextParsing::Split(StringValue(i), '_')) {
    values.push_back(ToNumber<int>(piece));
  }
  return values;
}

void CSVReader::Row::Offset(int i) {
  // Stops at the last cell and never moves back.
  if (i > 0) offset = std::min(offset + i, cell.size() - 1);
}

void CSVReader::Row::Report(std::string_view fault) {
  // Logs the first fault of a row and drops the rest.
  if (!reported) Log::Error("{}: {}", place, fault);
  reported = true;
}

CSVReader CSVReader::Load(std::string_view fileName) {
  if (BuildOptionDefine::useDebugLog) Log::Info("CSV Load : {}", DataFile::Path(fileName));
  CSVReader reader;
  if (const std::optional<std::string> text = DataFile::Read(fileName, reader.error)) {
    reader.AddLines(TextParsing::Split(*text, '\n'), fileName);
  } else if (reader.error.empty()) {
    // Fills in a message when Read left none, so a more exact one is kept.
    reader.error = fmt::format("Load fail : {}", DataFile::Path(fileName));
  }
  return reader;
}

CSVReader CSVReader::LoadFromString(std::span<const std::string> lines) {
  CSVReader reader;
  reader.AddLines(std::vector<std::string_view>(lines.begin(), lines.end()), "Table");
  return reader;
}

void CSVReader::AddLines(std::span<const std::string_view> lines, std::string_view source) {
  for (size_t i = 0; i < lines.size(); ++i) {
    // A blank line of a file with CR LF ends is as empty as any other.
    if (lines[i].empty() || lines[i] == "\r") continue;
    // Skipped blank lines still count, so the number matches the line in the file.
    rows.emplace_back(lines[i], fmt::format("{} line {}", source, i + 1));
  }
}

CSVReader::Row* CSVReader::GetRow(int i) {
  if (i < 0 || i >= Count()) return nullptr;
  // Callers that hold the same row share one cursor, so fetching it again restarts the reading for
  // both.
  rows[i].Rewind();
  return &rows[i];
}

}  // namespace kv::Data
