#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace belay::inline engine {

class Graphic;
class LayoutGroup;

// Back to front.
BELAY_ENUM(SortingLayer, Background, Default, Interface, Screens, Collect, Overlay, System);

struct Sorting {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;

  auto operator<=>(const Sorting&) const = default;
};

// Points of a rectangle, for anchors and pivots.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// A rectangle in the scene tree, carrying components. Under a canvas it is measured in canvas units; anywhere else in
// world units, seen through the camera. y points up and angles are anticlockwise degrees.
//
// Nothing is cached: write a field and every query and the next frame see it.
class Node final : public Object {
 public:
  using Builder = std::function<void(Node&)>;

  std::string name;
  std::string tag;

  // From the anchor point in the parent's rectangle to this node's pivot.
  Vec2 position{0};
  // Added to the position. Clips move a node through this, which leaves the position to its layout.
  Vec2 offset{0};
  // Added to the span between the anchors; with both anchors at one point it is the size itself.
  Vec2 sizeDelta{0};
  Vec2 anchorMin = kCenter;
  Vec2 anchorMax = kCenter;
  Vec2 pivot = kCenter;
  Vec2 scale{1};
  float rotation = 0;
  // Depth away from the camera, summed down the tree. Only colliders use it.
  float z = 0;

  // These hold for the node and all below it.
  float alpha = 1;
  // False hides it and lets the pointer through, while its components keep running.
  bool visible = true;
  // False lets the pointer through.
  bool blocksPointer = true;
  bool clipsChildren = false;
  // True goes on drawing it while inactive, as it stands and deaf to the pointer, so that it can be tweened away.
  bool lingers = false;
  // Without one a node is drawn in tree order with its parent.
  std::optional<Sorting> sorting;

  // True makes this rectangle stop the pointer, grown by the margin. Buttons and scroll views set it themselves.
  bool catchesPointer = false;
  Vec2 pointerMargin{0};
  // True keeps a parent's layout group from placing this node.
  bool ignoresLayout = false;

  // Chainable shorthands for views.
  Node& At(float x, float y) { return position = {x, y}, *this; }
  Node& At(Vec2 point) { return position = point, *this; }
  // Puts the pivot that far from a point of the parent: `At(kTopRight, -40, -40)`.
  Node& At(Vec2 anchor, float x, float y) { return anchorMin = anchorMax = anchor, At(x, y); }
  // As At, with the pivot moved to the same point of this node, so that the distances are between edges.
  Node& Docked(Vec2 anchor, float x = 0, float y = 0) { return pivot = anchor, At(anchor, x, y); }
  Node& Sized(float width, float height) { return sizeDelta = {width, height}, *this; }
  Node& Sized(Vec2 size) { return sizeDelta = size, *this; }
  Node& Pivoted(Vec2 point) { return pivot = point, *this; }
  Node& Scaled(float factor) { return scale = Vec2(factor), *this; }
  Node& Rotated(float degrees) { return rotation = degrees, *this; }
  Node& Named(std::string text) { return name = std::move(text), *this; }
  Node& SortedAt(SortingLayer layer, int order = 0) { return sorting = Sorting{layer, order}, *this; }
  Node& Inactive() { return SetActive(false), *this; }
  // Fills the parent but for the margins.
  Node& Stretched(Insets margins = {});
  // Fills the parent's width but for the margin on each side; the vertical placement stays.
  Node& FullWidth(float margin = 0);

  // The tree.
  Node& AddChild(std::string name = {});
  // Adds a child and runs the builder on it before any of its components' hooks.
  Node& Build(std::string name, const Builder& builder);
  Node* Parent() const { return _parent; }
  // Copy the list before destroying or moving children in a loop.
  const std::vector<Node*>& Children() const { return _children; }
  // The first descendant of that name, active or not.
  Node* Find(std::string_view name);
  // Visits this node, then all below it. The visitor must not reshape the tree.
  void ForEach(const std::function<void(Node&)>& visit);
  bool IsUnder(const Node& ancestor) const;
  // With keepPlace the node stays where and as large as it appears, anchored to the new parent's centre.
  void SetParent(Node& parent, bool keepPlace = true);
  // Later siblings are drawn on top. The index is clamped.
  void SetSiblingIndex(int index);
  void BringToFront() { SetSiblingIndex(static_cast<int>(_parent->_children.size())); }

  // Runs the disable and destroy hooks. From then on handles to the subtree read as absent; plain references stay
  // usable until the end of the frame.
  void Destroy();
  void DestroyChildren();

  void SetActive(bool active);
  bool IsActive() const { return _active; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }

  // Components.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto* component = new T(std::forward<Args>(args)...);
    Attach(component);
    return *component;
  }
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // All of this node's, in the order they were added.
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> matches;
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    return matches;
  }
  template <class T>
  T& GetOrAdd() {
    T* component = Get<T>();
    return component ? *component : Add<T>();
  }
  // This node's, or else the nearest ancestor's.
  template <class T>
  T* GetInParents() const {
    T* component = Get<T>();
    return component || !_parent ? component : _parent->GetInParents<T>();
  }
  // This node's, or else the first descendant's, active or not.
  template <class T>
  T* GetInChildren() const {
    T* component = Get<T>();
    for (size_t i = 0; !component && i < _children.size(); ++i) component = _children[i]->GetInChildren<T>();
    return component;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() {
    std::vector<T*> components;
    ForEach([&](Node& node) {
      if (T* component = node.Get<T>()) components.push_back(component);
    });
    return components;
  }
  // A node has at most one of each.
  Graphic* GetGraphic() const { return _graphic; }
  LayoutGroup* GetLayoutGroup() const { return _layoutGroup; }

  // Geometry. A node's own space has its pivot at the origin.
  Vec2 Size() const { return LocalRect().Size(); }
  Rect LocalRect() const { return LocalRect(ParentRect()); }
  Rect LocalRect(const Rect& parentRect) const;
  Affine LocalToParent(const Rect& parentRect) const;
  // "Global" is canvas space under a canvas and world space elsewhere.
  Affine LocalToGlobal() const;
  Vec2 GlobalPosition() const { return LocalToGlobal().origin; }
  void SetGlobalPosition(Vec2 point);
  Vec3 GlobalPosition3() const;
  void SetGlobalPosition3(Vec3 point);
  Affine LocalToScreen() const;
  // Where the pivot and the rectangle appear on a canvas, also for a node of the world.
  Vec2 CanvasPosition() const;
  Rect CanvasBounds() const;

  // A canvas covers the display wherever it is in the tree, and takes no transform from above.
  Node& AddCanvas(std::string name, SortingLayer layer, int order = 0);
  void MakeCanvas(SortingLayer layer, int order = 0);
  bool IsCanvas() const { return _isCanvas; }
  bool IsOnCanvas() const { return _isCanvas || (_parent && _parent->IsOnCanvas()); }
  // Its own, or the nearest ancestor's.
  Sorting EffectiveSorting() const;

  // The top of the tree; game code starts from Scenes::Root or Scenes::PersistentRoot.
  static Node& Top();
  // Frees what was destroyed in this frame. Called by the frame loop.
  static void FreeDestroyed();

 private:
  Node() = default;
  ~Node() override;

  void Attach(Component* component);
  void Detach();
  void RefreshActivity();
  void MarkActivity();
  void RefreshComponents();
  Rect ParentRect() const;
  Affine ParentToGlobal() const;

  Node* _parent = nullptr;
  std::vector<Node*> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Graphic* _graphic = nullptr;
  LayoutGroup* _layoutGroup = nullptr;
  bool _active = true;
  bool _activeInHierarchy = true;
  bool _underConstruction = false;
  bool _destroyed = false;
  bool _isCanvas = false;
};

}  // namespace belay::inline engine
