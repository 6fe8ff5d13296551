#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/render/graphic.h"
#include "engine/text/text_style.h"

namespace belay::inline engine {

struct TextLayout;

// Text in the node's rectangle. It shrinks to fit and is never clipped. See markup.h for the tags.
class Text : public Graphic {
 public:
  explicit Text(const TextStyle& style = {});
  ~Text() override;

  TextStyle style;
  // False shows tags as they are written: for whatever a player has typed.
  bool richText = true;
  // Makes the node's width follow the text, up to the limit; for rows.
  bool fitsWidth = false;
  float maxWidth = std::numeric_limits<float>::infinity();

  void SetText(std::string text);
  const std::string& GetText() const { return _text; }
  // What a player reads: no tags and no pictures.
  std::string PlainText() const;

  // The box that it needs at its full size. Text that wraps does so at the node's width.
  Vec2 PreferredSize() const;
  // The id of the link under that point of the display.
  std::optional<std::string> LinkAt(Vec2 pixels) const;

  Event<> onTextChanged;

  void Draw(DrawList& list, const NodeView& view) override;

 private:
  struct Cache;

  void OnLateUpdate() override { FitWidth(); }
  void FitWidth();
  Cache& Shaped() const;
  const TextLayout& LaidOut(Vec2 box) const;

  std::string _text;
  mutable std::unique_ptr<Cache> _cache;
};

// A new child. A box without width follows the text's, and one without height is as high as the text is now.
Text& AddText(Node& parent, std::string text, const TextStyle& style, Vec2 box = {});

}  // namespace belay::inline engine
