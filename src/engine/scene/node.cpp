/*
 * Builds, reshapes and tears down the node tree, and keeps components in step with it. Changes to
 * the tree or to a switch go through RefreshActivity, which runs hooks only if the node's
 * effective activity flipped. Parents own their children through plain pointers; a destroyed node
 * passes to a separate list until FreeDestroyed deletes it.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/graphic.h"
#include "engine/ui/layout.h"

namespace belay::inline engine {
namespace {

std::vector<Node*>& Destroyed() {
  static auto* nodes = new std::vector<Node*>;
  return *nodes;
}

}  // namespace

Node& Node::Top() {
  // Never destroyed: no hook runs while the process exits.
  static auto* top = new Node;
  return *top;
}

Node::~Node() {
  for (Node* child : _children) delete child;
}

Node& Node::AddChild(std::string childName) {
  if (_destroyed) throw std::logic_error("Child added to the destroyed node " + name);
  Node& child = *_children.emplace_back(new Node);
  child.name = std::move(childName);
  child._parent = this;
  child._activeInHierarchy = _activeInHierarchy;
  return child;
}

Node& Node::Build(std::string childName, const Builder& builder) {
  Node& child = AddChild(std::move(childName));
  child._underConstruction = true;
  // AddChild copied the parent's flag. Clearing it here makes components added by the builder wait
  // for RefreshActivity below.
  child.MarkActivity();
  try {
    builder(child);
  } catch (...) {
    child.Destroy();
    throw;
  }
  child._underConstruction = false;
  child.RefreshActivity();
  return child;
}

Node* Node::Find(std::string_view wanted) {
  for (Node* child : _children) {
    // Depth first: a match deep under the first child wins over a second child of that name.
    if (child->name == wanted) return child;
    if (Node* match = child->Find(wanted)) return match;
  }
  return nullptr;
}

void Node::ForEach(const std::function<void(Node&)>& visit) {
  visit(*this);
  for (Node* child : _children) child->ForEach(visit);
}

bool Node::IsUnder(const Node& ancestor) const { return this == &ancestor || (_parent && _parent->IsUnder(ancestor)); }

void Node::SetParent(Node& parent, bool keepPlace) {
  // IsUnder also holds for the node itself, so this rules out both self-parenting and cycles.
  if (_destroyed || parent._destroyed || parent.IsUnder(*this)) {
    throw std::logic_error(fmt::format("{} cannot be moved under {}", name, parent.name));
  }
  // Read while the old parent is still linked, since the place on screen depends on the chain of
  // parents.
  const Affine onScreen = LocalToScreen();
  const Vec2 size = Size();
  Detach();
  _parent = &parent;
  parent._children.push_back(this);

  if (keepPlace && !_isCanvas) {
    const Affine local = parent.LocalToScreen().Inverse() * onScreen;
    anchorMin = anchorMax = kCenter;
    sizeDelta = size;
    // The offset is added again when the node is placed, so it comes off here: origin 50, centre
    // 10 and offset 5 give position 35.
    position = local.origin - parent.LocalRect().Center() - offset;
    // A mirrored node gets a negative x scale. The y scale stays positive, so the angle is taken
    // from the y axis: an axis of (-1, 0) gives 90 degrees.
    const float mirror = local.Determinant() < 0 ? -1.0f : 1.0f;
    scale = {mirror * glm::length(local.x), glm::length(local.y)};
    rotation = Degrees(std::atan2(-local.y.x, local.y.y));
  }
  RefreshActivity();
}

void Node::SetSiblingIndex(int index) {
  if (_destroyed) return;
  auto& siblings = _parent->_children;
  std::erase(siblings, this);
  // Clamped after the node is taken out: of three siblings two remain, so BringToFront's index 3
  // becomes 2, the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::Destroy() {
  if (_destroyed) return;
  std::vector<Node*> nodes;
  std::vector<Component*> components;
  ForEach([&](Node& node) {
    // A child whose hook destroys its parent is still attached at this point; skipping it keeps
    // its components from getting OnDestroy twice.
    if (std::exchange(node._destroyed, true)) return;
    nodes.push_back(&node);
    for (const auto& component : node._components) components.push_back(component.get());
  });

  // Hooks run while every handle is still good.
  RefreshActivity();
  for (Component* component : components) component->Destroy();

  for (Component* component : components) {
    component->_enabledSpell.Renew();
    component->Retire();
  }
  for (Node* node : nodes) node->Retire();
  // The parent link stays, so that geometry can still be read for the rest of the frame.
  Detach();
  // Already detached, so the parent's destructor will not delete it as well.
  Destroyed().push_back(this);
}

void Node::DestroyChildren() {
  // Each Destroy erases its node from _children, hence the copy.
  for (Node* child : std::vector(_children)) child->Destroy();
}

void Node::FreeDestroyed() {
  for (Node* node : std::exchange(Destroyed(), {})) delete node;
}

void Node::SetActive(bool active) {
  if (std::exchange(_active, active) != active) RefreshActivity();
}

void Node::Attach(Component* component) {
  _components.emplace_back(component);
  component->_node = this;
  if (auto* graphic = dynamic_cast<Graphic*>(component)) _graphic = graphic;
  if (auto* group = dynamic_cast<LayoutGroup*>(component)) _layoutGroup = group;
  component->OnAttach();
  component->Refresh();
}

void Node::Detach() { std::erase(_parent->_children, this); }

// The flags of the whole subtree change before any hook runs, so that hooks see a consistent tree.
void Node::RefreshActivity() {
  const bool wasActive = _activeInHierarchy;
  MarkActivity();
  // When this node's flag stays the same, so do those below it, and no hooks are due.
  if (wasActive != _activeInHierarchy) RefreshComponents();
}

void Node::MarkActivity() {
  _activeInHierarchy = _active && !_underConstruction && !_destroyed && _parent->_activeInHierarchy;
  for (Node* child : _children) child->MarkActivity();
}

void Node::RefreshComponents() {
  // By index, because a hook may add components and reallocate the vector.
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->Refresh();
  for (Node* child : std::vector(_children)) child->RefreshComponents();
}

}  // namespace belay::inline engine
