/*
 * Builds the rating popup and fills the handles that RateUsScreen works with. The question and the
 * thanks are separate nodes, so the screen can swap them by switching each on or off.
 */
#include "meta/settings/rate_us.h"
#include "ui_kit/kit.h"

namespace belay::meta {

using namespace ui_kit;

void BuildRateUsScreen(Node& root) {
  constexpr Vec2 kStar(164);
  auto& screen = root.Add<RateUsScreen>();
  const Popup popup = AddPopup(root, {.title = "Rate Us"});
  screen.cancelButton = popup.close;
  AddHero(popup.content, "board/climber_cheer_yellow");

  // A fixed size, so the popup keeps its height when the thanks replace the question.
  Node& stage = popup.content.AddChild("Stage").Sized(kPopupInnerWidth, 420);
  Node& question = AddColumn(stage, 24);
  screen.question = question;
  AddText(question, "Are you enjoying Belay?", Plain(68), {kPopupInnerWidth, 100});
  Node& stars = AddRow(question, 10);
  for (int i = 0; i < 5; ++i) {
    VanuButton& button = AddBlankButton(stars, fmt::format("Star{}", i + 1), kStar);
    AddImage(FaceOf(button), "icons/star_empty", kStar);
    Node& filled = AddImage(FaceOf(button), "icons/star", kStar).GetNode();
    // The offset grows by 0.06 a star, from 0 for the first to 0.24 for the fifth, so a high
    // rating fills from left to right.
    Animate(filled, Clip("Fill").With(PopIn(filled), 0.06f * static_cast<float>(i)));
    // The order matters: a star's place in this list plus one is the rating it gives.
    screen.activeStars.push_back({button, filled});
  }
  AddText(question, "Tap a star to rate the game.", Paragraph(50), {kPopupInnerWidth, 80});
  screen.thankYouText = AddText(stage, "Thank you for your feedback!", Paragraph(80), {800, 260}).GetNode();
  Animate(*screen.thankYouText, PopIn(*screen.thankYouText));
}

}  // namespace belay::meta
