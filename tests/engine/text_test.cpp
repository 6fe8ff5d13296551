/*
 * Follows text from its markup to the screen. Markup is parsed into characters with their own
 * colour and size, a layout places and scales them within a box, and a Text on a canvas turns them
 * into vertices, links and a node size. The last test builds a distance field from hand-made
 * edges, with no font involved.
 */
#include "engine/text/text.h"

#include <gmock/gmock.h>

#include "engine/platform/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/text/distance_field.h"
#include "engine/text/text_layout.h"
#include "support/frames.h"

namespace belay {
namespace {

using test::NewCanvas;

// A change of pen height starts a line, so a line without characters leaves no entry. Testing i ==
// 0 first keeps i - 1 in range and gives back() a string to extend.
std::vector<std::string> LinesOf(const TextLayout& layout) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < layout.characters.size(); ++i) {
    if (i == 0 || layout.characters[i].pen.y != layout.characters[i - 1].pen.y) lines.emplace_back();
    lines.back() += static_cast<char>(layout.characters[i].source->code);
  }
  return lines;
}

TEST(Markup, TagsNeverReachThePlayerAndTextAlwaysDoes) {
  // A known tag vanishes even with a senseless value or no partner, while brackets that form no
  // known tag stay. The carriage return is dropped.
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#f00>a</color> <SIZE=50%>b</size> <b><i><u>c", "a b c"},
      {"</color></b>stray", "stray"},
      {"<color=nonsense>a<size=>b", "ab"},
      {"a<br>b\r\n", "a\nb\n"},
      {"x<sprite=items/life>2", "x2"},
      {"1 < 2 > 0 <3 <b>bold", "1 < 2 > 0 <3 bold"},
      {"<who> <> <color", "<who> <> <color"},
  };
  Text& text = AddText(NewCanvas(), "", {});
  for (const auto& [source, plain] : cases) {
    text.SetText(source);
    EXPECT_EQ(text.PlainText(), plain);
  }
  text.SetText("<b>Sam");
  text.richText = false;
  EXPECT_EQ(text.PlainText(), "<b>Sam");
}

TEST(Markup, ClosingATagRestoresWhatItWasNestedIn) {
  // Colour and size nest independently: closing the green after b leaves 150% of 40, which is 60,
  // in force for c. The unreadable colour changes nothing but still uses up one closing tag, so d
  // stays red. Once all are closed, -10 counts from the base: 40 - 10 = 30.
  const Markup markup =
      ParseMarkup("<color=\"#ff000080\">a<color=#0f0><size=150%>b</color><color=?>c</color></size>d</color><size=-10>e",
                  {.size = 40});
  const Color red = Color::Hex(0xff0000, 128 / 255.0f);
  const std::pair<Color, float> expected[] = {
      {red, 40}, {Color::Hex(0x00ff00), 60}, {red, 60}, {red, 40}, {kWhite, 30}};
  ASSERT_EQ(markup.characters.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(std::pair(markup.characters[i].color, markup.characters[i].size), expected[i]) << i;
  }
}

TEST(TextLayout, WrapsAtSpacesAndShrinksOnlyAsFarAsItMust) {
  const TextStyle style{.wraps = true};
  const Markup markup = ParseMarkup("rope rope  rope rope\nup", style);
  const float twoWords = MeasureText(ParseMarkup("rope rope", style), style, 0).x;

  const TextLayout roomy = LayOutText(markup, style, {twoWords, 1000});
  EXPECT_THAT(LinesOf(roomy), testing::ElementsAre("rope rope", "rope rope", "up"));
  EXPECT_EQ(roomy.scale, 1);

  // Three lines would fit this at 0.57 of the size; two fit at 0.7.
  const TextLayout tight = LayOutText(markup, style, {MeasureText(markup, style, 0).x * 0.7f, 120});
  // At 0.7 the longest line just fits the width unbroken, which leaves "up" as the second.
  EXPECT_EQ(LinesOf(tight).size(), 2u);
  EXPECT_NEAR(tight.scale, 0.7f, 0.02f);
}

TEST(Text, StaysInsideAnyBox) {
  Text& text =
      AddText(NewCanvas(), "OUT OF <size=200%>TIME</size> <sprite=items/life> UNBREAKABLEWORD\nAGAIN", {}, {1, 1});
  for (bool wraps : {false, true}) {
    for (Vec2 alignment : {kTopLeft, kCenter, kBottomRight}) {
      for (Vec2 box : {Vec2(1000, 600), Vec2(1000, 50), Vec2(90, 600), Vec2(300, 200)}) {
        text.style = {.alignment = alignment, .wraps = wraps};
        text.GetNode().Sized(box);
        // Quads carry a pixel of blending, and a picture may lean into the leading.
        const Rect allowed = Display::CanvasToScreen().Bounds(text.GetNode().LocalRect()).Grown(Vec2(3));
        const auto& vertices = Renderer::BuildFrame().Vertices();
        // 29 letters and one picture make 30 quads of four vertices; spaces and the line break
        // draw none. The count shows that nothing was dropped to make the rest fit.
        EXPECT_EQ(vertices.size(), 30u * 4);
        EXPECT_TRUE(std::ranges::all_of(vertices, [&](auto& vertex) { return allowed.Contains(vertex.position); }))
            << wraps << " " << alignment.x << " " << box.x << "x" << box.y;
      }
    }
  }
}

TEST(Text, CapitalsAreCentredInTheBox) {
  AddText(NewCanvas(), "H", {.size = 400}, {900, 900});
  const auto& quad = Renderer::BuildFrame().Vertices();
  EXPECT_LT(glm::distance((quad[0].position + quad[2].position) / 2.0f, Display::Size() / 2.0f), 2);
}

TEST(Text, WidthFollowsTheTextAtOnceUpToItsLimit) {
  Text& text = AddText(NewCanvas(), "8", {});
  const float digit = text.GetNode().Size().x;
  text.SetText("888");
  EXPECT_FLOAT_EQ(text.GetNode().Size().x, 3 * digit);
  text.maxWidth = 4 * digit;
  // Six digits would need six widths, so the limit cuts in. It is set before the text, whose
  // change triggers the measuring checked here.
  text.SetText("888888");
  EXPECT_FLOAT_EQ(text.GetNode().Size().x, 4 * digit);
}

TEST(Text, FindsTheLinkUnderThePointer) {
  Text& text = AddText(NewCanvas(), "<link=\"terms\">Our terms</link>\nand\n<link=privacy>privacy", {});
  text.GetNode().At(200, -300).Scaled(2);
  // Points are given in the node's own units and sent through its transform, so LinkAt has to undo
  // both the shift and the doubling.
  const auto linkAt = [&](float x, float y) { return text.LinkAt(text.GetNode().LocalToScreen().Point({x, y})); };
  EXPECT_EQ(linkAt(0, 75), "terms");
  EXPECT_EQ(linkAt(0, 0), std::nullopt);
  EXPECT_EQ(linkAt(0, -75), "privacy");
  EXPECT_EQ(linkAt(300, -75), std::nullopt);
}

TEST(DistanceField, TellsInkFromHolesAndGrowsOutlines) {
  // A square ring: ink from 0.25 to 0.5 ems off the centre.
  std::vector<Edge> edges;
  for (int side = 0; side < 4; ++side) {
    // The signs of a diagonal heading give a corner of the square. The inner edge runs from b to
    // a, against the outer one, which makes the middle a hole.
    const Vec2 a = glm::sign(Heading(45 + 90 * side)), b = glm::sign(Heading(135 + 90 * side));
    edges.insert(edges.end(), {{a * 0.5f, b * 0.5f}, {b * 0.25f, a * 0.25f}});
  }
  const DistanceField field = MakeDistanceField(edges);
  // Samples the middle row. x must lie within the field's bounds, or the column would land in
  // another row.
  const auto cover = [&](float x, float grow) {
    const int column = FloorToInt(InverseLerp(field.bounds.min.x, field.bounds.max.x, x) * field.width);
    const Vec2 edge = FieldEdge(grow, 100);
    return Clamp01(field.values[field.height / 2 * field.width + column] / 255.0f * edge.x + edge.y);
  };
  EXPECT_EQ(cover(0, 0), 0);
  EXPECT_EQ(cover(0.47f, 0), 1);
  EXPECT_EQ(cover(0.57f, 0), 0);
  // Growing by 0.1 moves the outer edge from 0.5 to 0.6, between the samples at 0.57 and 0.63.
  EXPECT_EQ(cover(0.57f, 0.1f), 1);
  EXPECT_EQ(cover(0.63f, 0.1f), 0);
}

}  // namespace
}  // namespace belay
