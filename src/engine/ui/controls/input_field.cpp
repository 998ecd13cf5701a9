/*
 * Edits one line of text from keyboard events while the field has the focus, which one field at a
 * time holds. Each frame, typed text and keys become a new string and caret position, and Replace
 * stores both, redraws and reports a change. Enter, Escape or a press elsewhere ends the editing.
 * Text is held as code points, so that the caret and the limit count these and not bytes; UTF-8 is
 * used only at the borders.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "engine/ui/text/utf8.h"

namespace kv {
namespace {

using Kind = InputEvent::Kind;

constexpr float kBlinkSeconds = 1;

// The one field that takes the keyboard.
Handle<InputField> focused;

}  // namespace

KV_COMPONENT(InputField);

std::string InputField::GetText() const { return EncodeUtf8(characters); }

void InputField::SetText(std::string_view text) {
  std::u32string decoded = DecodeUtf8(text);
  // A limit of zero or less means none.
  if (characterLimit > 0 && std::ssize(decoded) > characterLimit) decoded.resize(characterLimit);
  const int end = static_cast<int>(decoded.size());
  Replace(std::move(decoded), end);
}

void InputField::BeginEditing() {
  if (editing || !IsActiveAndEnabled()) return;
  // The other field must finish first, since dropping its focus clears the shared handle and turns
  // text entry off, which would undo the lines below.
  if (focused) focused->EndEditing();
  focused = this;
  editing = true;
  Input::SetTextEntry(true);
  // The same characters again: this moves the caret to the end and shows it without reporting a
  // change.
  Replace(characters, static_cast<int>(characters.size()));
}

void InputField::EndEditing() {
  if (!editing) return;
  // The focus goes before the handlers run, so one of them can begin editing anew without it being
  // undone here.
  DropFocus();
  onEndEdit.Invoke(GetText());
}

void InputField::DropFocus() {
  if (!std::exchange(editing, false)) return;
  focused = nullptr;
  Input::SetTextEntry(false);
  Show();
}

void InputField::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) BeginEditing();
}

void InputField::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Reference("label", label);
  fields.Reference("placeholder", placeholder);
  fields.Value("characterLimit", characterLimit);
  fields.Listeners("onValueChanged", onValueChanged);
  fields.Listeners("onEndEdit", onEndEdit);
}

void InputField::OnFrame() {
  if (!editing) return;
  secondsSinceEdit += Time::UnscaledDelta();
  for (const InputEvent& event : Input::Events()) {
    // An earlier event, or a handler it called, may have ended the editing; the rest are then not
    // for this field.
    if (!editing) return;
    if (event.kind == Kind::Text) Insert(event.text);
    if (event.kind == Kind::KeyDown || event.kind == Kind::KeyRepeat) PressKey(event.key);
    if (event.kind == Kind::PointerDown && !EventSystem::Reaches(event.position, Object()))
      EndEditing();
  }
  // Redrawn even without input, as the caret blinks with time.
  Show();
}

void InputField::Insert(std::string_view typed) {
  std::u32string added = DecodeUtf8(typed);
  // Control characters, such as line breaks and tabs, are dropped before the room is counted.
  std::erase_if(added, [](char32_t code) { return code < U' '; });
  const auto room = std::max<ptrdiff_t>(characterLimit - std::ssize(characters), 0);
  // With a limit of 10 and 8 characters present, only the first 2 of 5 typed ones go in.
  if (characterLimit > 0 && std::ssize(added) > room) added.resize(room);
  Replace(std::u32string(characters).insert(caret, added), caret + static_cast<int>(added.size()));
}

void InputField::PressKey(Key key) {
  if (key == Key::Enter || key == Key::Escape) return EndEditing();
  // Stepping past either end is harmless, as Replace clamps the caret.
  if (key == Key::Left) return Replace(characters, caret - 1);
  if (key == Key::Right) return Replace(characters, caret + 1);
  if (key == Key::Home) return Replace(characters, 0);
  if (key == Key::End) return Replace(characters, static_cast<int>(characters.size()));
  if (key == Key::Delete) return Replace(std::u32string(characters).erase(caret, 1), caret);
  // At the start, caret - 1 would be an invalid position for erase; Delete at the end simply
  // removes nothing.
  if (key == Key::Backspace && caret > 0)
    Replace(std::u32string(characters).erase(caret - 1, 1), caret - 1);
}

// All edits and caret moves come through here. The handlers run last, so they read the new text
// and may set another.
void InputField::Replace(std::u32string newCharacters, int newCaret) {
  const bool changed = newCharacters != characters;
  characters = std::move(newCharacters);
  caret = std::clamp(newCaret, 0, static_cast<int>(characters.size()));
  secondsSinceEdit = 0;
  Show();
  if (changed) onValueChanged.Invoke(GetText());
}

void InputField::Show() {
  if (placeholder) placeholder->SetActive(characters.empty() && !editing);
  if (!label) return;
  label->SetText(GetText());
  // Lit for the first half of each second since the last edit: at 1.3 seconds it shows, at 1.7 it
  // does not. Every edit or caret move restarts the count, so the caret is visible right after it.
  const bool caretLit = editing && std::fmod(secondsSinceEdit, kBlinkSeconds) < kBlinkSeconds / 2;
  label->SetCaret(caretLit ? std::optional(caret) : std::nullopt);
}

}  // namespace kv
