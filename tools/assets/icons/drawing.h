// A flat picture in the icons' shared style: shaded shapes, each edged with ink, under one heavy
// outline that drops a shadow.
#pragma once

#include <map>
#include <string>

#include "assets/model/mesh.h"

namespace kv::art {

// One shape. The picture is 100 units wide, with its origin in the middle and y down.
struct Mark {
  enum class Style {
    Inked,   // shaded, with an edge of its own
    Joined,  // part of the picture's outline, but with no edge against its neighbours
    Flat,    // plain colour: a detail on another shape, or something behind them all
    Glow,    // fades out from its middle
  };

  std::string path;     // SVG path data
  float lineWidth = 0;  // 0 fills the path
  Paint paint;
  float opacity = 1;
  Style style = Style::Inked;
  glm::mat3 placement{1};
};

class Drawing {
 public:
  // Lays a mark over those added so far.
  void Add(const Mark& mark);

  std::string Svg(int pixels) const;

 private:
  std::string Gradient(const Mark& mark);

  std::map<std::string, std::string> gradientsById;
  std::string behind;  // what was added before the first outlined mark
  std::string outline;
  std::string front;
};

}  // namespace kv::art
