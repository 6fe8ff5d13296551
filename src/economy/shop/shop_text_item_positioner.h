#pragma once

#include <optional>
#include <string>

#include "views/shop_text_item.h"

namespace belay::economy {

// Gives a tile that is made at run time its amount label, from a template, in a size that suits the tile.
class ShopTextItemPositioner : public Component {
 public:
  // The font's size at two heights of the tile; between them it follows the height, beyond them it holds.
  struct FontFit {
    float minSize = 0;
    float minSizeAtHeight = 0;
    float maxSize = 0;
    float maxSizeAtHeight = 0;

    float SizeAt(float height) const;
  };

  Handle<views::ShopTextItem> shopTextItem;
  // Laid over the tile; its first text becomes the label.
  std::string textTemplate;
  std::optional<FontFit> fontFit;

  void UpdateVisuals();
};

}  // namespace belay::economy
