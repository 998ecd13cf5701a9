/*
 * Keeps the scene tree: whose child each object is, whether it is active, and when its components
 * are told. An object is listed in its parent's children or among the scene's roots, and Siblings
 * picks the right list. A change of activity is marked through the subtree before components are
 * refreshed. Destroy only hands the object to the scene; DestroyNow deletes it, and the destructor
 * takes the children first.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

// Hooks may add components and children, so every walk that runs hooks goes by index or on a copy.

namespace kv {
namespace {

// Source of the serials, which start at 1. The frame hooks use them to put components of equal
// Order in order of age.
uint64_t componentsMade = 0;

template <class Notice>
void ForEachComponent(const GameObject& object, Notice notice) {
  // The size is read anew each time round, so a component that a notice adds is visited too.
  for (size_t i = 0; i < object.Components().size(); ++i) notice(*object.Components()[i]);
}

}  // namespace

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  auto* object = new GameObject(std::move(name), parent);
  // A new object has activeInHierarchy false. This turns it on if the parent is active or there is
  // none.
  object->RefreshActivity();
  if (parent) parent->NotifyChildrenChanged();
  return object;
}

GameObject::GameObject(std::string name, GameObject* parent)
    : name(std::move(name)), parent(parent) {
  Siblings().push_back(this);
}

GameObject::~GameObject() {
  ExpireHandles();
  while (!children.empty()) delete children.back();
  transform.SetAnchor(nullptr);
  while (!components.empty()) Remove(*components.back());
  // This line also ends the loop over children above, as each deleted child takes itself off its
  // parent's list.
  std::erase(Siblings(), this);
}

void GameObject::Destroy() {
  // Only the first call reaches the scene, so an object is not handed over twice.
  if (!std::exchange(doomed, true)) Scene::Doom(*this);
}

bool GameObject::IsAwaitingDestruction() const {
  return doomed || (parent && parent->IsAwaitingDestruction());
}

std::string GameObject::Path() const { return parent ? parent->Path() + '/' + name : name; }

void GameObject::SetLayerRecursively(int newLayer) {
  layer = newLayer;
  for (GameObject* child : children) child->SetLayerRecursively(newLayer);
}

void GameObject::SetActive(bool active) {
  if (std::exchange(activeSelf, active) != active) RefreshActivity();
}

void GameObject::SetParent(GameObject* newParent, Keep keep) {
  if (newParent == parent) return;
  // IsWithin counts the object itself, so this refuses both a descendant and the object as its own
  // parent. Either would close the tree into a loop.
  if (newParent && newParent->IsWithin(this)) {
    Log::Error("{} cannot become a child of {}", Path(), newParent->Path());
    return;
  }
  // The world pose is read before the move, because afterwards the same local values would be
  // measured from the new parent.
  const Vec3 position = keep == Keep::WorldPose ? transform.Position() : kZero;
  const Quat rotation = transform.Rotation();
  const Vec3 scale = transform.WorldScale();

  GameObject* oldParent = parent;
  MoveUnder(newParent);
  if (keep == Keep::WorldPose) {
    const Vec3 parentScale = parent ? parent->transform.WorldScale() : kOne;
    // World scale 6 under a parent of scale 2 gives local scale 3. On an axis where the parent's
    // scale is 0 the division means nothing, and the local scale is kept.
    transform.SetLocalScale(
        glm::mix(scale / parentScale, transform.LocalScale(), glm::equal(parentScale, kZero)));
    transform.SetRotation(rotation);
    transform.SetPosition(position);
  }
  // OnHierarchyChanged has already run inside MoveUnder, before the world pose was put back. These
  // notices and the activity hooks come after it.
  if (oldParent) oldParent->NotifyChildrenChanged();
  if (parent) parent->NotifyChildrenChanged();
  RefreshActivity();
}

bool GameObject::IsWithin(const GameObject* ancestor) const {
  return this == ancestor || (parent && parent->IsWithin(ancestor));
}

GameObject* GameObject::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children[index] : nullptr;
}

int GameObject::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void GameObject::SetSiblingIndex(int index) {
  std::vector<GameObject*>& siblings = Siblings();
  std::erase(siblings, this);
  // The object is already out of the list, so index is its final place: A moved to 1 in A, B, C
  // gives B, A, C.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  if (parent) parent->NotifyChildrenChanged();
}

GameObject* GameObject::Find(std::string_view path) const {
  if (path.empty()) return const_cast<GameObject*>(this);
  const std::string_view step = path.substr(0, path.find('/'));
  // For "Info/Time" this is "Time". On the last step min keeps the start in range and leaves an
  // empty rest, for which Find answers with the object reached.
  const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
  if (step == ".") return Find(rest);
  // A root has no parent object, so from there the path goes on among the roots.
  if (step == "..") return parent ? parent->Find(rest) : FindAmong(Scene::Roots(), rest);
  return FindAmong(children, path);
}

GameObject* GameObject::FindAmong(std::span<GameObject* const> objects, std::string_view path) {
  const std::string_view step = path.substr(0, path.find('/'));
  const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
  for (const GameObject* object : objects) {
    if (object->doomed || object->name != step) continue;
    // When the rest of the path is not found below this object, the next one of the same name is
    // tried.
    if (GameObject* found = object->Find(rest)) return found;
  }
  return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view wanted) const {
  return Search(children, [wanted](const GameObject& object) { return object.name == wanted; });
}

GameObject* GameObject::Search(std::span<GameObject* const> objects,
                               const std::function<bool(const GameObject&)>& matches) {
  for (GameObject* object : objects) {
    // Passes over the whole subtree, since children are destroyed with their parent.
    if (object->doomed) continue;
    if (matches(*object)) return object;
    if (GameObject* found = Search(object->children, matches)) return found;
  }
  return nullptr;
}

void GameObject::SendMessage(std::string_view handler) {
  ForEachComponent(*this, [handler](Component& component) {
    if (const BoundHandler call = Fields::FindHandler(component, handler)) call({});
  });
}

std::vector<GameObject*>& GameObject::Siblings() const {
  return parent ? parent->children : Scene::MutableRoots();
}

void GameObject::MoveUnder(GameObject* newParent) {
  std::erase(Siblings(), this);
  parent = newParent;
  Siblings().push_back(this);
  // Any move ends this, even one that makes the object a root.
  keptAcrossScenes = false;
  transform.Invalidate();
  NotifyHierarchyChanged();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->object = this;
  component->serial = ++componentsMade;
  components.push_back(std::move(component));
  components.back()->OnAttached();
}

// The component leaves the list before its destructor runs, so that no search finds half of it.
void GameObject::Remove(Component& component) {
  const auto slot = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  const std::unique_ptr<Component> removed = std::move(*slot);
  components.erase(slot);
  removed->ExpireHandles();
}

// The whole subtree changes state before any hook runs, so every hook sees the final picture.
void GameObject::RefreshActivity() {
  // An object switched on under an inactive parent stays inactive, so it stops here and no
  // component is refreshed.
  if (activeInHierarchy == (activeSelf && (!parent || parent->activeInHierarchy))) return;
  MarkActivity();
  RefreshTree();
}

void GameObject::MarkActivity() {
  activeInHierarchy = activeSelf && (!parent || parent->activeInHierarchy);
  if (!activeInHierarchy)
    ForEachComponent(*this, [](Component& component) { component.StopAllRoutines(); });
  for (GameObject* child : children) {
    // A child that is switched off itself is inactive before and after, and so is all that lies
    // below it.
    if (child->activeSelf) child->MarkActivity();
  }
}

void GameObject::RefreshComponents() {
  ForEachComponent(*this, [](Component& component) { component.Refresh(); });
}

void GameObject::RefreshTree() {
  RefreshComponents();
  // Refreshing may add children, hence the copy. One created meanwhile is not in it, but Create
  // has settled its activity.
  for (GameObject* child : std::vector(children)) child->RefreshTree();
}

void GameObject::NotifyHierarchyChanged() {
  ForEachComponent(*this, [](Component& component) { component.OnHierarchyChanged(); });
  for (GameObject* child : children) child->NotifyHierarchyChanged();
}

void GameObject::NotifyChildrenChanged() {
  ForEachComponent(*this, [](Component& component) { component.OnChildrenChanged(); });
}

bool GameObject::AnnounceDestruction() {
  bool any = false;
  ForEachComponent(*this, [&](Component& component) {
    // Read before Retire, so that the answer tells whether this pass reached a component not told
    // before.
    any |= !component.retired;
    component.Retire();
  });
  for (GameObject* child : std::vector(children)) {
    // A hook may have moved a child of the copy to another parent, and then it no longer goes down
    // with this object.
    if (child->parent == this) any |= child->AnnounceDestruction();
  }
  return any;
}

void GameObject::DestroyNow() {
  // Saved because the members end with the delete. The parent is told only after the destructor
  // has taken the object off its list.
  GameObject* formerParent = parent;
  delete this;
  if (formerParent) formerParent->NotifyChildrenChanged();
}

}  // namespace kv
