/*
 * Shows two "number/maximum" plates whose number rolls to its new value. The run's record already
 * holds the result of the level when these are used, so Prepare works back to the earlier number
 * and PlayAnimation rolls from there. Both have to be given the same case, or the number jumps
 * when the roll starts.
 */
#include "live_events/win_streak_event/win_streak_event_counters.h"

#include "live_events/win_streak_event/win_streak_event_helper.h"
#include "ui_kit/kit.h"

namespace belay::live_events {
namespace {

using namespace ui_kit;

constexpr Vec2 kWindowSize{170, 90};
constexpr float kRollDelay = 0.4f;
constexpr float kSecondsPerDroppedBot = 0.15f;
constexpr float kLongestRoll = 1.2f;

const WinStreakPersistedData& Run() { return WinStreakEventHelper::GetPersistedData(); }
int DroppedCount() { return static_cast<int>(WinStreakEventHelper::LastDroppedBots.size()); }

template <class Count>
Count& AddCount(Node& parent, std::string caption, float slashX) {
  Node& plate = AddWell(parent, {380, 180}, Color::Hex(0x101636, 0.8f));
  auto& count = plate.Add<Count>();
  AddText(plate, std::move(caption), Plain(46, Face(Hue::Yellow)), {340, 60}).GetNode().At(0, 46);

  // The window's right edge and the maximum's left edge share slashX, so numbers of any length end
  // at the slash. Clipping hides the digits that are rolling in or out.
  Node& window = plate.AddChild("Window").Sized(kWindowSize).Pivoted(kRight).At(slashX, -28);
  window.clipsChildren = true;
  TextStyle style = Plain(72, kWhite);
  style.alignment = kRight;
  count.lowerText = AddText(window, "", style, kWindowSize);
  count.upperText = AddText(window, "", style, kWindowSize);
  style.alignment = kLeft;
  count.maximumText = AddText(plate, "", style, {190, kWindowSize.y});
  count.maximumText->GetNode().Pivoted(kLeft).At(slashX, -28);
  count.endAnimation = plate.Add<Animator>().Add(Punch(plate, 1.12f));
  return count;
}

}  // namespace

void RollingCount::Show(int number, int maximum) {
  // A roll still under way would overwrite the number set here.
  KillTweens(this);
  ShowBetween(static_cast<float>(number));
  maximumText->SetText(fmt::format("/{}", maximum));
}

void RollingCount::Roll(int from, int to, float duration) {
  TweenFloat(this, static_cast<float>(from), static_cast<float>(to), duration, [this](float at) { ShowBetween(at); })
      .SetDelay(kRollDelay)
      .SetEase(Ease::InOutSine)
      .OnComplete([this] { endAnimation->Play("Punch"); });
}

void RollingCount::ShowBetween(float value) {
  // At 12.25, 12 sits 22.5 below the centre and 13 sits 67.5 above it, one window height of 90
  // apart. On a whole number the upper text is emptied.
  const int lower = FloorToInt(value);
  const float fraction = value - static_cast<float>(lower);
  lowerText->SetText(std::to_string(lower));
  lowerText->GetNode().position.y = -fraction * kWindowSize.y;
  upperText->SetText(fraction > 0 ? std::to_string(lower + 1) : "");
  upperText->GetNode().position.y = (1 - fraction) * kWindowSize.y;
}

void WinStreakEventParticipantCount::Prepare(bool forAnim) {
  Show(Run().RemainingCount() + (forAnim ? DroppedCount() : 0), WinStreakEventHelper::GetEventData().ParticipantCount);
}

void WinStreakEventParticipantCount::PlayAnimation() {
  // With 40 left after 5 dropped it rolls from 45 to 40 in 0.75 s; from 8 dropped on, the time
  // stays at 1.2 s.
  Roll(Run().RemainingCount() + DroppedCount(), Run().RemainingCount(),
       std::min(kSecondsPerDroppedBot * static_cast<float>(DroppedCount()), kLongestRoll));
}

void WinStreakEventStageCount::Prepare(bool isWin) {
  Show(Run().WinCount - (isWin ? 1 : 0), WinStreakEventHelper::GetEventData().StepCount);
}

void WinStreakEventStageCount::PlayAnimation(bool isWin) {
  // WinCount already includes a win: at 3, a win rolls 2 to 3, and otherwise the roll goes from 3
  // to 4, matching Prepare.
  const int step = Run().WinCount + (isWin ? 0 : 1);
  Roll(step - 1, step, 0.5f);
}

WinStreakEventParticipantCount& AddParticipantCount(Node& parent) {
  return AddCount<WinStreakEventParticipantCount>(parent, "Players", -24);
}

WinStreakEventStageCount& AddStageCount(Node& parent) {
  return AddCount<WinStreakEventStageCount>(parent, "Levels", -16);
}

}  // namespace belay::live_events
