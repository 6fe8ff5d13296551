/*
 * Instantiates a text template on a tile and hands its label to the tile's ShopTextItem.
 */
#include "economy/shop/shop_text_item_positioner.h"

#include "engine/scene/templates.h"

namespace belay::economy {

float ShopTextItemPositioner::FontFit::SizeAt(float height) const {
  const float span = maxSizeAtHeight - minSizeAtHeight;
  // Equal heights would divide by zero, so they give minSize. From 20 at height 100 to 40 at 300,
  // 200 gives 30.
  const float t = span == 0 ? 0 : std::clamp((height - minSizeAtHeight) / span, 0.0f, 1.0f);
  return minSize + (maxSize - minSize) * t;
}

void ShopTextItemPositioner::UpdateVisuals() {
  Node* root = Templates::Instantiate(textTemplate, GetNode());
  Text* label = root ? root->GetInChildren<Text>() : nullptr;
  if (!label) throw std::runtime_error(fmt::format("The template {} has no text", textTemplate));
  shopTextItem->text = *label;
  if (fontFit) label->style.size = fontFit->SizeAt(GetNode().Size().y);
}

}  // namespace belay::economy
