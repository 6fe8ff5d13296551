#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace belay::inline engine {

struct Sprite;

struct Character {
  char32_t code = 0;
  // Stands in the line in place of a letter.
  const Sprite* picture = nullptr;
  Font font = Font::Black;
  float size = 0;
  Color color;
  bool underlined = false;
  // An index into the links, or -1.
  int link = -1;
};

struct Markup {
  std::vector<Character> characters;
  std::vector<std::string> links;
};

// Knows <color=#rgb|#rrggbb|#rrggbbaa|name> (or just <#rrggbb>), <size=N|N%|+N|-N>, <b>, <u>, <link="id">, <br> and
// <sprite=items/life>, and drops <i>. A tag left open holds to the end, and a stray closing tag does nothing. Anything
// else in angle brackets is text.
Markup ParseMarkup(std::string_view text, const TextStyle& style);
Markup WithoutMarkup(std::string_view text, const TextStyle& style);

}  // namespace belay::inline engine
