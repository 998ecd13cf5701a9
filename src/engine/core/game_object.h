// A named node of the scene tree, with a transform and components.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace kv {

class Component;
struct TemplateNode;

// What a change of parent leaves as it is.
enum class Keep { WorldPose, LocalPose };

// Whether a search for components also looks at inactive objects.
enum class Include { ActiveOnly, Inactive };

// The scene owns its objects. A plain pointer is good for the rest of the frame, and for as long as
// its holder lives if the target is the holder's own child; otherwise hold a Handle.
class GameObject final : public Trackable {
 public:
  static GameObject* Create(std::string name, GameObject* parent = nullptr);

  // Takes effect at the end of the frame, and takes the children too.
  void Destroy();
  bool IsAwaitingDestruction() const;

  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  std::string Path() const;

  const std::string& Tag() const { return tag; }
  void SetTag(std::string newTag) { tag = std::move(newTag); }

  int Layer() const { return layer; }
  void SetLayer(int newLayer) { layer = newLayer; }
  void SetLayerRecursively(int newLayer);

  Transform& GetTransform() { return transform; }
  const Transform& GetTransform() const { return transform; }

  // Runs the components' hooks before it returns. Deactivation ends their routines.
  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }

  GameObject* Parent() const { return parent; }

  // The object goes last among its new siblings. Null makes it a root.
  void SetParent(GameObject* newParent, Keep keep = Keep::WorldPose);
  bool IsWithin(const GameObject* ancestor) const;

  const std::vector<GameObject*>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  GameObject* Child(int index) const;  // Null when out of range.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // Clamped.

  // Follows a path of names such as "Top/Info/Time"; ".." is the parent. Finds inactive objects and
  // skips those that await destruction.
  GameObject* Find(std::string_view path) const;

  // The first descendant of that name, depth first.
  GameObject* FindDescendant(std::string_view wanted) const;

  // On an active object the component's created and enabled hooks run inside the call.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>(component));
    RefreshComponents();
    return component;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // The component on the object at `path`; null if either is missing.
  template <class T>
  T* FindComponent(std::string_view path) const {
    const GameObject* object = Find(path);
    return object ? object->GetComponent<T>() : nullptr;
  }

  template <class T>
  T* GetComponentInParent() const {
    T* found = GetComponent<T>();
    return found || !parent ? found : parent->GetComponentInParent<T>();
  }

  // Depth first, beginning with this object whether or not it is active.
  template <class T>
  std::vector<T*> GetComponentsInChildren(Include include = Include::ActiveOnly) const {
    std::vector<T*> found;
    Collect(found, include);
    return found;
  }
  template <class T>
  T* GetComponentInChildren(Include include = Include::ActiveOnly) const {
    const std::vector<T*> found = GetComponentsInChildren<T>(include);
    return found.empty() ? nullptr : found.front();
  }

  // Calls the handler of that name (see Fields::Handler) on every component that has one.
  void SendMessage(std::string_view handler);

 private:
  friend class Component;
  friend class Instantiation;
  friend class Scene;

  // An object starts out dormant, so that a whole template can be bound before any hook runs.
  GameObject(std::string name, GameObject* parent);
  ~GameObject();

  static GameObject* FindAmong(std::span<GameObject* const> objects, std::string_view path);
  static GameObject* Search(std::span<GameObject* const> objects,
                            const std::function<bool(const GameObject&)>& matches);

  std::vector<GameObject*>& Siblings() const;
  void MoveUnder(GameObject* newParent);
  void Attach(std::unique_ptr<Component> component);
  void Remove(Component& component);
  void RefreshActivity();
  void MarkActivity();
  void RefreshComponents();
  void RefreshTree();
  void NotifyHierarchyChanged();
  void NotifyChildrenChanged();
  bool AnnounceDestruction();  // False when every component had been told already.
  void DestroyNow();

  template <class T>
  void Collect(std::vector<T*>& found, Include include) const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const GameObject* child : children) {
      if (child->activeSelf || include == Include::Inactive) child->Collect(found, include);
    }
  }

  std::string name;
  std::string tag;
  int layer = 0;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool doomed = false;
  bool keptAcrossScenes = false;
  Transform transform{*this};
  GameObject* parent;
  std::vector<GameObject*> children;  // Owned.
  std::vector<std::unique_ptr<Component>> components;
  std::shared_ptr<const TemplateNode> origin;
};

}  // namespace kv
