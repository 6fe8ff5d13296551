#pragma once

#include "engine/core/event.h"
#include "engine/render/graphic.h"
#include "engine/scene/node.h"

struct ImGuiContext;

namespace belay::inline engine {

// Dear ImGui as a graphic, for tools. It reads Input like anything else and its windows stop the pointer.
class GuiLayer : public Graphic {
 public:
  // ImGui sees a display this many of its pixels high, whatever the real one.
  static constexpr float kHeight = 896;

  // `compose` makes the ImGui calls, once in each frame in which the layer is active.
  explicit GuiLayer(Action compose);
  ~GuiLayer() override;

  // True while a field has the keyboard, when keys should not also act as shortcuts.
  bool WantsKeyboard() const { return _wantsKeyboard; }

  void Draw(DrawList& list, const NodeView& view) override;

 private:
  void OnUpdate() override;
  void CoverWindows();

  Action _compose;
  ImGuiContext* _context;
  bool _wantsKeyboard = false;
};

// On a canvas of its own, above the game.
GuiLayer& AddGuiLayer(Node& parent, Action compose);

}  // namespace belay::inline engine
