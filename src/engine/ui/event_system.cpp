/*
 * Turns input events into handler calls on UI objects. Dispatch passes the frame's events one by
 * one to Deliver; a press finds the object under the finger through ObjectAt and opens a Contact,
 * which Move and Lift then work from until the finger leaves. Contacts and the drag threshold are
 * shared by the whole program. Wheel events need no contact and go to what lies under the pointer.
 */
#include "engine/ui/event_system.h"

#include <map>
#include <ranges>

#include "engine/core/global_reset.h"
#include "engine/debug_gui/gui_frame.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace kv {
namespace {

using Kind = InputEvent::Kind;

constexpr int kDefaultDragThreshold = 10;

// A finger that is down on the UI.
struct Contact {
  PointerEvent event;
  // Both are looked up once, on the press, and may differ: a button in a scrolling list is pressed
  // while the list is the one to be dragged.
  Handle<GameObject> pressed;
  Handle<GameObject> dragged;
  // True from OnDragBegin to OnDragEnd; before that, `dragged` is just a candidate.
  bool dragging = false;
};

// By finger. An entry lasts from a press that hit something until Lift takes it out; moves and
// lifts of a finger without one are dropped.
std::map<int, Contact> contacts;
int dragThreshold = kDefaultDragThreshold;

// Forgets the fingers without sending OnPointerUp or OnDragEnd.
const GlobalReset kReset([] {
  contacts.clear();
  dragThreshold = kDefaultDragThreshold;
});

// Searches depth first, later siblings before earlier ones and children before their parent, so
// that the first hit is the topmost. It stops at a nested canvas, because ObjectAt starts a
// separate search for each canvas in its list.
GameObject* TopmostAt(GameObject& object, const Canvas& canvas, Vec2 point) {
  if (const auto* own = object.GetComponent<Canvas>(); own && own != &canvas) return nullptr;
  const UiElement* catcher = nullptr;
  const UiElement* mask = nullptr;
  for (const auto& component : object.Components()) {
    const auto* element = dynamic_cast<const UiElement*>(component.get());
    if (!element || !element->IsEnabled()) continue;
    if (element->CatchesTouches()) catcher = element;
    if (element->ClipsChildren()) mask = element;
  }
  // Outside a mask the whole subtree is out of reach. Without a mask the children are still
  // searched, since they may stick out of their parent.
  if (mask && !mask->GetRect().ContainsScreenPoint(point)) return nullptr;

  for (GameObject* child : object.Children() | std::views::reverse) {
    if (!child->IsActiveSelf()) continue;
    if (GameObject* found = TopmostAt(*child, canvas, point)) return found;
  }
  return catcher && catcher->GetRect().ContainsScreenPoint(point) ? &object : nullptr;
}

template <class Handler>
GameObject* NearestWith(GameObject* object) {
  for (; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (component->IsEnabled() && dynamic_cast<Handler*>(component.get())) return object;
    }
  }
  return nullptr;
}

// By index, since a handler may add components.
template <class Handler, class Parameter, class Argument>
void Send(GameObject* object, void (Handler::*method)(Parameter), const Argument& argument) {
  for (size_t i = 0; object && i < object->Components().size(); ++i) {
    Component* component = object->Components()[i].get();
    auto* handler = dynamic_cast<Handler*>(component);
    if (handler && component->IsEnabled()) (handler->*method)(argument);
  }
}

void EndPress(Contact& contact) {
  // Cleared before the call, so that ending the press again sends nothing.
  Send(std::exchange(contact.pressed, nullptr).Get(), &PointerHandler::OnPointerUp, contact.event);
}

void EndDrag(Contact& contact) {
  GameObject* dragged = std::exchange(contact.dragged, nullptr);
  if (std::exchange(contact.dragging, false)) Send(dragged, &DragHandler::OnDragEnd, contact.event);
}

void Press(int finger, Vec2 position) {
  // A finger that comes down beside the UI gets no contact, so sliding onto an object later does
  // not press it.
  GameObject* hit = EventSystem::ObjectAt(position);
  if (!hit || contacts.contains(finger)) return;
  Contact& contact = contacts[finger];
  contact.event = {finger, position, position};
  contact.pressed = NearestWith<PointerHandler>(hit);
  contact.dragged = NearestWith<DragHandler>(hit);
  Send(contact.pressed.Get(), &PointerHandler::OnPointerDown, contact.event);
}

void Move(Contact& contact, Vec2 position) {
  PointerEvent& event = contact.event;
  if (position == event.position) return;
  // Kept up to date even when nothing can be dragged, because Lift tests for a click at this
  // position.
  event.delta = position - std::exchange(event.position, position);
  if (!contact.dragged) return;
  if (!contact.dragging) {
    // Measured from the press, not from the last event. With a threshold of 10, a press at (100,
    // 100) becomes a drag at (106, 108), which is exactly 10 away.
    if (Distance(position, event.pressPosition) < static_cast<float>(dragThreshold)) return;
    contact.dragging = true;
    // Taking the finger from another object ends its press and so rules out a click. An object
    // that handles both keeps its press and can still be clicked after the drag.
    if (contact.pressed.Get() != contact.dragged.Get()) EndPress(contact);
    Send(contact.dragged.Get(), &DragHandler::OnDragBegin, event);
  }
  Send(contact.dragged.Get(), &DragHandler::OnDrag, event);
}

void Lift(int finger, bool mayClick) {
  // Taken out of the map before any handler runs, which also lets the FocusLost loop end. The
  // finger must have a contact.
  Contact contact = contacts.extract(finger).mapped();
  GameObject* pressed = contact.pressed;
  // Decided before OnPointerUp is sent, since that handler may change what lies under the finger.
  const bool clicks =
      mayClick && pressed &&
      NearestWith<PointerHandler>(EventSystem::ObjectAt(contact.event.position)) == pressed;
  EndPress(contact);
  if (clicks) Send(pressed, &PointerHandler::OnPointerClick, contact.event);
  EndDrag(contact);
}

void Deliver(const InputEvent& input) {
  if (input.kind == Kind::PointerDown) return Press(input.finger, input.position);
  if (input.kind == Kind::Wheel) {
    GameObject* target = NearestWith<WheelHandler>(EventSystem::ObjectAt(Input::PointerPosition()));
    return Send(target, &WheelHandler::OnWheel, input.notches);
  }
  if (input.kind == Kind::FocusLost) {
    while (!contacts.empty()) Lift(contacts.begin()->first, false);
    return;
  }

  const auto found = contacts.find(input.finger);
  if (found == contacts.end()) return;
  // A lift is first treated as a move, so that the click test and the end of the drag see the
  // final position.
  if (input.kind == Kind::PointerMove || input.kind == Kind::PointerUp)
    Move(found->second, input.position);
  if (input.kind == Kind::PointerUp || input.kind == Kind::PointerCancel) {
    Lift(input.finger, input.kind == Kind::PointerUp);
  }
}

}  // namespace

KV_COMPONENT(EventSystem);

int EventSystem::DragThreshold() { return dragThreshold; }
void EventSystem::SetDragThreshold(int pixels) { dragThreshold = pixels; }

GameObject* EventSystem::ObjectAt(Vec2 screenPoint) {
  if (GuiFrame::Covers(screenPoint)) return nullptr;
  const std::vector<Canvas*> canvases = Canvas::Sorted();
  for (const Canvas* canvas : canvases | std::views::reverse) {
    if (GameObject* found = TopmostAt(canvas->Object(), *canvas, screenPoint)) return found;
  }
  return nullptr;
}

bool EventSystem::Reaches(Vec2 screenPoint, const GameObject& object) {
  const GameObject* hit = ObjectAt(screenPoint);
  return hit && hit->IsWithin(&object);
}

void EventSystem::Dispatch() {
  for (const InputEvent& input : Input::Events()) Deliver(input);
}

void EventSystem::ReleaseHidden() {
  // The contact itself stays until the finger lifts; its cleared handles make later events do
  // nothing.
  for (auto& [finger, contact] : contacts) {
    if (contact.pressed && !contact.pressed->IsActiveInHierarchy()) EndPress(contact);
    if (contact.dragged && !contact.dragged->IsActiveInHierarchy()) EndDrag(contact);
  }
}

}  // namespace kv
