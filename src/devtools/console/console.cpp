/*
 * Keeps an index of log rows between frames and draws the window from it. Each draw first drops
 * the rows of messages that have left the queue, then adds rows for those that arrived since, and
 * only then reads the rows through LineAt. A row names its message by its number in the whole run,
 * so it stays right while old messages fall off the front.
 */
#include "devtools/console/console.h"

#include <algorithm>
#include <utility>

#include "app/game_manager.h"
#include "engine/core/fields.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "foundation/tables/build_option_define.h"

namespace kv {
namespace {

constexpr Color kErrorColor{1, 0, 0, 1};
constexpr Color kWarningColor{1, 1, 0, 1};

std::deque<DebugMessage>& Messages() { return GameManager::Singleton().debugMsgList; }

// The number, counted from the start of the run, of the oldest message still kept.
size_t FirstKept() { return GameManager::Singleton().debugMsgDropped; }

Color ColorOf(LogKind kind) {
  if (kind == LogKind::Error || kind == LogKind::Exception) return kErrorColor;
  return kind == LogKind::Warning ? kWarningColor : kWhite;
}

}  // namespace

KV_COMPONENT(Console);

void Console::Describe(Fields& fields) { fields.Handler("OnClick", &Console::OnClick); }

void Console::OnCreated() {
  const Vec2 half = glm::floor(Screen::Size() / 2.0f);
  windowRect = {0, half.y, half.x, half.y};
}

void Console::OnFrame() {
  if (BuildOptionDefine::useDebugLog && Input::KeyDown(toggleKey)) show = !show;
}

void Console::OnClick() {
  if (!BuildOptionDefine::useDebugLog) return;
  show = !show;
  scrollToEnd = true;
}

Console::Line Console::LineAt(int row) const {
  const auto [index, begin, length] = rows[row];
  const DebugMessage& message = Messages()[index - FirstKept()];
  return {std::string_view(message.message).substr(begin, length), ColorOf(message.type)};
}

void Console::OnGui() {
  if (show) Gui::Window("Console", windowRect, [this] { DrawContents(); });
}

void Console::DrawContents() {
  ListNewMessages();
  Gui::List(RowCount(), std::exchange(scrollToEnd, false), [this](int row) {
    const Line line = LineAt(row);
    Gui::Label(line.text, line.color);
  });

  if (Gui::Button("Clear")) {
    Messages().clear();
    ForgetRows();
  }
  Gui::Tooltip("Clear the contents of the console.");
  Gui::SameLine();
  if (Gui::Toggle("Collapse", collapse)) ForgetRows();
  Gui::Tooltip("Hide repeated messages.");
}

void Console::ListNewMessages() {
  const std::deque<DebugMessage>& messages = Messages();
  const size_t first = FirstKept();
  const size_t end = first + messages.size();
  // The end can fall below what was listed when the queue is emptied elsewhere. The old rows then
  // name other messages, so they are built afresh.
  if (end < listedMessages) ForgetRows();
  // Rows stand in rising order of message, so the outdated ones are all in front. With first at
  // 40, the rows of 38 and 39 go, and the subtraction in LineAt cannot pass below zero.
  rows.erase(rows.begin(),
             std::ranges::find_if(rows, [first](const Row& row) { return row.message >= first; }));
  for (size_t index = std::max(listedMessages, first); index < end; ++index) {
    const std::string& text = messages[index - first].message;
    // Compares direct neighbours only: A, A, B, A is listed as A, B, A. The oldest kept message
    // has no neighbour to compare with.
    if (collapse && index > first && text == messages[index - first - 1].message) continue;
    size_t begin = 0;
    do {
      // Without a newline, find gives npos and min turns it into the end of the text. "a\nb" makes
      // two rows, "a\n" makes one, and an empty text still makes one empty row.
      const size_t lineEnd = std::min(text.find('\n', begin), text.size());
      rows.push_back({index, begin, lineEnd - begin});
      begin = lineEnd + 1;
    } while (begin < text.size());
  }
  listedMessages = end;
}

void Console::ForgetRows() {
  rows.clear();
  listedMessages = 0;
}

}  // namespace kv
