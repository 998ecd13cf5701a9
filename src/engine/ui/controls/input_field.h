// One line of text that the player can edit. A tap begins the editing; Enter, Escape or a touch
// elsewhere ends it.
#pragma once

#include <string>
#include <string_view>

#include "engine/input/key.h"
#include "engine/ui/controls/selectable.h"

namespace kv {

class Text;

class InputField : public Selectable {
 public:
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

  std::string GetText() const;
  void SetText(std::string_view text);

  // In characters; 0 is no limit.
  int CharacterLimit() const { return characterLimit; }
  void SetCharacterLimit(int limit) { characterLimit = limit; }

  bool IsEditing() const { return editing; }
  void BeginEditing();
  void EndEditing();

  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override { Show(); }
  void OnDisabled() override { DropFocus(); }
  void OnFrame() override;

  void DropFocus();
  void Insert(std::string_view typed);
  void PressKey(Key key);
  void Replace(std::u32string newCharacters, int newCaret);
  void Show();

  Handle<Text> label;
  Handle<GameObject> placeholder;  // Shown while the field is empty and idle.
  int characterLimit = 0;

  std::u32string characters;
  int caret = 0;
  bool editing = false;
  float secondsSinceEdit = 0;
};

}  // namespace kv
