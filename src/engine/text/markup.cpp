/*
 * Turns a string into a flat list of characters that each carry their own font, size, colour,
 * underline and link. ParseMarkup cuts the text at angle brackets and hands the pieces to a
 * MarkupBuilder, whose tags push and pop one stack per property. Each character added copies the
 * tops of those stacks. WithoutMarkup uses the same builder but gives it the whole string as text.
 */
#include "engine/text/markup.h"

#include <charconv>

#include "engine/core/strings.h"
#include "engine/render/sprite.h"

namespace belay::inline engine {
namespace {

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"white", 0xffffff}, {"black", 0x000000},  {"red", 0xff5d5d},    {"green", 0x58cf5a},
    {"blue", 0x3fa2ff},  {"yellow", 0xffd23f}, {"orange", 0xff9838}, {"purple", 0xa274ff},
    {"pink", 0xff8ccb},  {"gray", 0xaab2c5},   {"grey", 0xaab2c5},
};

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (EqualsIgnoreCase(text, name)) return Color::Hex(rgb);
  }
  if (!text.starts_with('#')) return std::nullopt;
  std::string digits;
  // Up to four digits are doubled, so "#f80" becomes "ff8800", and "ff" is then added for full
  // opacity. Wrong lengths fail the check for eight digits below.
  for (char digit : text.substr(1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "ff";
  uint32_t rgba = 0;
  const char* end = digits.data() + digits.size();
  // Parsing must reach the end, or a stray letter after valid digits would pass.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
  return Color::Hex(rgba >> 8, (rgba & 255) / 255.0f);
}

std::optional<float> ParseSize(std::string_view text, float base) {
  const bool percent = text.ends_with('%');
  // The signs are read before they are stripped. A minus stays in the text to make the number
  // negative.
  const bool relative = text.starts_with('+') || text.starts_with('-');
  if (percent) text.remove_suffix(1);
  if (text.starts_with('+')) text.remove_prefix(1);
  const std::optional<float> number = ParseFloat(text);
  if (!number) return std::nullopt;
  // With a base of 60, "50%" gives 30, "+50%" gives 30 + 60 = 90 and "-10" gives 50.
  const float size = (percent ? base * *number / 100 : *number) + (relative ? base : 0);
  return size > 0 && std::isfinite(size) ? std::optional(size) : std::nullopt;
}

std::string_view Unquoted(std::string_view text) {
  const bool quoted = text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front();
  return quoted ? text.substr(1, text.size() - 2) : text;
}

// One property, as nested tags have set it.
template <class T>
class Nested {
 public:
  explicit Nested(T base) : _values{base} {}

  T Value() const { return _values.back(); }
  // A tag whose value made no sense changes nothing, but still pairs with its closing tag.
  void Apply(bool closing, std::optional<T> value) {
    if (!closing) {
      _values.push_back(value.value_or(Value()));
    } else if (_values.size() > 1) {
      _values.pop_back();
    }
  }

 private:
  std::vector<T> _values;
};

class MarkupBuilder {
 public:
  explicit MarkupBuilder(const TextStyle& style) : _style(style) {}

  void AddText(std::string_view text) {
    for (char32_t code : DecodeUtf8(text)) {
      // Other control characters, carriage returns among them, are dropped.
      if (code >= ' ' || code == '\n' || code == '\t') Add(code == '\t' ? ' ' : code, nullptr);
    }
  }

  // Takes what stands between the brackets. False when it is no tag.
  bool AddTag(std::string_view tag) {
    const bool closing = tag.starts_with('/');
    if (closing) tag.remove_prefix(1);
    const size_t equals = tag.find('=');
    const std::string name = ToLower(tag.substr(0, equals));
    const std::string_view value = equals == tag.npos ? "" : Unquoted(Trim(tag.substr(equals + 1)));

    if (name == "color") {
      // A closing tag has no value to parse, but Apply ignores the value when closing.
      _color.Apply(closing, Faded(ParseColor(value)));
    } else if (name.starts_with('#') && ParseColor(name)) {
      _color.Apply(closing, Faded(ParseColor(name)));
    } else if (name == "size") {
      _size.Apply(closing, ParseSize(value, _style.size));
    } else if (name == "b") {
      _font.Apply(closing, Font::Black);
    } else if (name == "u") {
      _underlined.Apply(closing, true);
    } else if (name == "link") {
      // The size before the id is appended is the index that the id is about to get.
      _link.Apply(closing, static_cast<int>(_markup.links.size()));
      if (!closing) _markup.links.emplace_back(value);
    } else if (name == "br" || name == "br/") {
      AddText("\n");
    } else if (name == "sprite") {
      // A sprite that cannot be loaded adds nothing, yet its tag still counts as known and is not
      // shown.
      if (const Sprite* picture = value.empty() ? nullptr : LoadSprite(value)) Add(0, picture);
    } else {
      // An italic tag is accepted without effect; any other name is refused, and ParseMarkup shows
      // it as text.
      return name == "i";
    }
    return true;
  }

  Markup Finish() { return std::move(_markup); }

 private:
  std::optional<Color> Faded(std::optional<Color> color) const {
    // Colours from tags take on the style's opacity, which the base colour already has.
    if (color) color->a *= _style.color.a;
    return color;
  }

  void Add(char32_t code, const Sprite* picture) {
    _markup.characters.push_back(
        {code, picture, _font.Value(), _size.Value(), _color.Value(), _underlined.Value(), _link.Value()});
  }

  // Must stay ahead of the stacks: members are initialized in order of declaration, and the stacks
  // start from the style.
  const TextStyle& _style;
  Markup _markup;
  Nested<Font> _font{_style.font};
  Nested<float> _size{_style.size};
  Nested<Color> _color{_style.color};
  Nested<bool> _underlined{false};
  Nested<int> _link{-1};
};

}  // namespace

Markup ParseMarkup(std::string_view text, const TextStyle& style) {
  MarkupBuilder builder(style);
  for (size_t close; (close = text.find('>')) != text.npos; text.remove_prefix(close + 1)) {
    // Takes the nearest '<' before the '>', so in "1 < 2 <b>" the first bracket stays text. If
    // there is none, rfind gives npos and the minimum makes open equal to close.
    const size_t open = std::min(text.rfind('<', close), close);
    builder.AddText(text.substr(0, open));
    if (open == close || !builder.AddTag(text.substr(open + 1, close - open - 1))) {
      // Puts back what was no tag, brackets included, or a lone '>'.
      builder.AddText(text.substr(open, close - open + 1));
    }
  }
  // What follows the last '>' is plain text, even if it holds a '<'.
  builder.AddText(text);
  return builder.Finish();
}

Markup WithoutMarkup(std::string_view text, const TextStyle& style) {
  MarkupBuilder builder(style);
  builder.AddText(text);
  return builder.Finish();
}

}  // namespace belay::inline engine
