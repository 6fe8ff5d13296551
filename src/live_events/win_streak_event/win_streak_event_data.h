#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/inventory/reward_data.h"

namespace belay::live_events {

// "First" is the Day stage and "Second" the Night stage.
BELAY_ENUM(EventState, NotParticipated, InFirst, CompletedFirst, InSecond, CompletedSecond);
BELAY_ENUM(EventStage, Day, Night);
BELAY_ENUM(WinStreakEventRewardType, Big, Half);

// The share of the bots that stay in the race after a level.
struct DropRatio {
  int LevelType = 0;
  float Min = 1;
  float Max = 1;
  BELAY_RECORD(LevelType, Min, Max);
};

// A pot, always paid in coins.
struct RewardInfo {
  int StepIndex = 0;
  framework::RewardData RewardData;
  BELAY_RECORD(StepIndex, RewardData);
};

// The rules of one stage.
struct EventData {
  int ParticipantCount = 1;
  int StepCount = 1;
  // By the number of the level type.
  std::vector<live_events::DropRatio> DropRatio;
  // The first is the halfway pot.
  std::vector<live_events::RewardInfo> RewardInfo;
  std::vector<int> FirstTimeWinAnimationShowSteps;
  std::vector<int> AfterFirstTimeWinAnimationShowSteps;
  BELAY_RECORD(ParticipantCount, StepCount, DropRatio, RewardInfo, FirstTimeWinAnimationShowSteps,
               AfterFirstTimeWinAnimationShowSteps);
};

struct BotInfo {
  int Id = 0;
  int IconId = 0;
  int FrameId = 0;
  BELAY_RECORD(Id, IconId, FrameId);
};

// The present run, or the last one. Times and days are UTC.
struct WinStreakPersistedData {
  int Id = 0;
  int64_t StartTime = 0;
  int EventDay = 0;
  int WinCount = 0;
  bool IsParticipated = false;
  live_events::EventState EventState{};
  int LastRemindedDay = 0;
  int EventCompleteDay = 0;
  std::optional<std::string> StartSource;
  // The last step on which a used continue still lowers the pass rate.
  int EgoTargetStage = 0;
  std::optional<std::vector<BotInfo>> ParticipantBots;
  BELAY_RECORD(Id, StartTime, EventDay, WinCount, IsParticipated, EventState, LastRemindedDay, EventCompleteDay,
               StartSource, EgoTargetStage, ParticipantBots);

  std::span<const BotInfo> Bots() const { return ParticipantBots ? *ParticipantBots : std::span<const BotInfo>(); }
  // With the player.
  int RemainingCount() const { return static_cast<int>(Bots().size()) + 1; }
};

struct WinStreakRewardData {
  WinStreakEventRewardType rewardType{};
  // The whole pot.
  int rewardAmount = 0;
  std::vector<BotInfo> ParticipantBots;

  int WinnerCount() const { return static_cast<int>(ParticipantBots.size()) + 1; }
  int Share() const { return rewardAmount / WinnerCount(); }
};

}  // namespace belay::live_events
