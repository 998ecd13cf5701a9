// Something a player owns and can raise in grade.
#pragma once

#include <memory>
#include <string>

#include "engine/core/json_fwd.h"
#include "foundation/model/icons.h"

namespace kv {
class Sprite;
}

namespace kv::Info {

class Card {
 public:
  static constexpr int kMaxGrade = 9;

  std::string id;  // Given by the server; empty until it knows of this card.
  int code = 0;
  int grade = 1;
  int level = 0;
  bool isNew = false;

  virtual ~Card() = default;

  virtual std::string Name() const { return {}; }
  virtual std::shared_ptr<Sprite> GetIconSprite() const { return nullptr; }
  virtual IconTexture GetIconTexture() const { return nullptr; }
  virtual int MaxLevel() const { return 1; }
  virtual std::string TypeString() const { return "C"; }
  virtual void Update(const Json& /*info*/) {}

  int MaxGrade() const { return kMaxGrade; }
  bool IsMaxGrade() const { return grade == kMaxGrade; }
};

}  // namespace kv::Info
