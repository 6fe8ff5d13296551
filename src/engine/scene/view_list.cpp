/*
 * Walks the node tree from the top and lists what can be drawn or pressed, in sorting order. Each
 * node's view is worked out from its parent's, which hands down transform, clip, alpha, sorting
 * and pointer state. The views hold plain node pointers, so a list is good only while its nodes
 * live.
 */
#include "engine/scene/view_list.h"

#include "engine/platform/display.h"
#include "engine/render/graphic.h"
#include "engine/scene/camera.h"

namespace belay::inline engine {
namespace {

std::vector<Handle<Node>>& Covers() {
  static std::vector<Handle<Node>> covers;
  return covers;
}

bool IsDisplayCovered() {
  return std::ranges::any_of(Covers(), [](const Handle<Node>& cover) {
    return cover && cover->IsActiveInHierarchy() && cover->visible && cover->alpha >= 1;
  });
}

bool Covers(const NodeView& view, Vec2 pixels, Vec2 margin) {
  // The determinant is tested first because a node scaled to nothing has no inverse.
  return view.clip.Contains(pixels) && view.toScreen.Determinant() != 0 &&
         view.rect.Grown(margin).Contains(view.toScreen.Inverse().Point(pixels));
}

// In `parent`, catchesPointer says whether the nodes below may.
void Collect(Node& node, const NodeView& parent, bool isCovered, std::vector<NodeView>& views) {
  // Returning here leaves out the whole subtree. An inactive node that lingers is still drawn, but
  // IsActive below keeps it and its children from the pointer.
  if (!node.visible || !(node.IsActive() || node.lingers)) return;

  NodeView view{
      .node = &node,
      .toScreen = node.IsCanvas() ? Display::CanvasToScreen() : parent.toScreen * node.LocalToParent(parent.rect),
      .rect = node.LocalRect(parent.rect),
      .clip = parent.clip,
      .clipper = parent.clipper,
      .alpha = parent.alpha * Clamp01(node.alpha),
      .sorting = node.sorting.value_or(parent.sorting),
      .catchesPointer = parent.catchesPointer && node.blocksPointer && node.IsActive(),
  };
  // blocksPointer is handed down and shuts off the whole subtree, while the node's own
  // catchesPointer counts for itself alone.
  const bool catchesPointer = view.catchesPointer && node.catchesPointer;
  // A hidden node's children are still visited, since one with a sorting of its own may lie in the
  // screens' layer or above.
  const bool isHidden = isCovered && view.sorting.layer < SortingLayer::Screens;
  if (!isHidden && (catchesPointer || (node.GetGraphic() && view.alpha > 0))) {
    views.emplace_back(view).catchesPointer = catchesPointer;
  }

  if (node.clipsChildren) {
    // Narrowed after the node was listed, so a node clips its children but not itself. The clip is
    // the bounding box on the display, so a turned node clips by more than its own shape.
    view.clip = view.clip.Intersection(view.toScreen.Bounds(view.rect));
    view.clipper = &node;
  }
  for (Node* child : node.Children()) Collect(*child, view, isCovered, views);
}

}  // namespace

bool NodeView::Contains(Vec2 pixels) const { return Covers(*this, pixels, node->pointerMargin); }

bool NodeView::DrawsAt(Vec2 pixels) const { return Draws() && Covers(*this, pixels, Vec2(0)); }

bool NodeView::Draws() const {
  const Graphic* graphic = node->GetGraphic();
  return graphic && graphic->IsEnabled() && alpha > 0 && !clip.IsEmpty();
}

void SetDisplayCovers(std::vector<Handle<Node>> covers) { Covers() = std::move(covers); }

void CollectViews(std::vector<NodeView>& views) {
  views.clear();
  const NodeView world{.toScreen = Camera::Main().WorldToScreen(),
                       .clip = {{0, 0}, Display::Size()},
                       .alpha = 1,
                       .catchesPointer = true};
  Collect(Node::Top(), world, IsDisplayCovered(), views);
  // The sort is stable, so nodes of equal sorting keep tree order, with children over their
  // parents and later siblings over earlier ones.
  if (!std::ranges::is_sorted(views, {}, &NodeView::sorting)) std::ranges::stable_sort(views, {}, &NodeView::sorting);
}

}  // namespace belay::inline engine
