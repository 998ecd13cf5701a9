// An on-screen window that lists the captured log messages, coloured by kind.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/debug_gui/gui.h"
#include "engine/input/key.h"

namespace kv {

class Console final : public GuiPanel {
 public:
  struct Line {
    std::string_view text;  // Good until the next message is logged.
    Color color;
  };

  Key toggleKey = Key::BackQuote;
  bool show = false;
  bool collapse = false;  // Hides a message that repeats the one before it.
  Rect windowRect{};

  // Shows the window at its newest line, or hides it.
  void OnClick();

  // What the window listed when it was last drawn. A message takes one row for each of its lines.
  int RowCount() const { return static_cast<int>(rows.size()); }
  Line LineAt(int row) const;

  void OnGui() override;
  void Describe(Fields& fields) override;

 private:
  struct Row {
    size_t message;  // Counted from the start of the run, as the oldest messages are let go.
    size_t begin;
    size_t length;
  };

  void OnCreated() override;
  void OnFrame() override;

  void DrawContents();
  void ListNewMessages();
  void ForgetRows();

  // Kept between frames, so that a frame costs the same however long the log is.
  std::vector<Row> rows;
  size_t listedMessages = 0;
  bool scrollToEnd = false;
};

}  // namespace kv
