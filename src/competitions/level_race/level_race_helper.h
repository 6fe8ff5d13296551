/*
 * The single entry point to the level race for its button, flow steps and screens. All state is
 * static: a persisted record for the race in progress, and a race file that sets goal, duration,
 * prizes and timetables. A race goes from Participate through TryAddProgress to IsEnded, and stays
 * joined until EndRace clears the record. Places and ranks count from 0 throughout, except in the
 * analytics.
 */
#pragma once

#include "competitions/level_race/level_race_data.h"
#include "engine/core/event.h"
#include "engine/core/parameters.h"
#include "framework/events/level_event_handler_name.h"
#include "framework/persistence/persistence_manager.h"
#include "framework/screens/screen_type.h"

namespace belay::competitions {

// A timed race to a number of won levels, against four opponents on fixed timetables.
class LevelRaceHelper {
 public:
  // Its place among the level event handlers.
  static constexpr LevelEventHandlerName kHubName{"LevelRaceHelper"};
  struct PersistedTypes {
    static constexpr PersistedItem<std::string> LevelRacePersistedData{"LevelRacePersistedData", ""};
    // Kept apart from the race record, so it survives ResetRace. The intro uses it to make the
    // first entry free.
    static constexpr PersistedItem<int> LevelRaceEnterCount{"LevelRaceEnterCount", 0};
  };

  static constexpr int kBotCount = 4;
  // Also the number of finishers that decides a race, and the index of the losing text in
  // GetPlaceText.
  static constexpr int kRewardedPlaces = 3;
  // Levels that share one time in an opponent's timetable.
  static constexpr int BOT_SEGMENT = 5;
  // The name in the player's row of GetRankings; the board replaces it with the profile name.
  static constexpr const char* USER_NAME = "<size=45><color=#00FF00><b>YOU</b></color></size>";
  static constexpr const char* FIRST_TEXT = "You won the Level Race!";
  static constexpr const char* SECOND_TEXT = "You finished 2nd and won a prize!";
  static constexpr const char* THIRD_TEXT = "You finished 3rd and won a prize!";
  static constexpr const char* LOSE_TEXT = "You haven't won any prizes. Try your luck in the next race!";

  static inline constinit Event<> OnRaceStart;

  static void Init();

  static bool IsEnable();
  static int OpenLevel();
  static bool IsEntryLevelPassed();
  static bool IsOpen() { return IsEnable() && IsEntryLevelPassed(); }

  // A race file that is missing or too short is logged, and the first file serves in its place.
  static const LevelRaceEventData& GetEventData();
  static int GetLevelGoal() { return GetEventData().levelGoal; }
  static int GetRaceDuration() { return GetEventData().raceDuration; }
  // Valid for ranks 0 to 2, which loading guarantees; a rank past the end of the list throws.
  static std::vector<RewardData> GetRewardsForRank(int rank) { return GetEventData().rankRewards.at(rank).rewards; }
  static const LevelRaceBotDifficultyData& GetCurrentDifficultyData();

  static const LevelRacePersistedData& GetPersistedData();
  static void SetPersistedData(LevelRacePersistedData record);
  static LevelRaceState GetState() { return GetPersistedData().state; }
  static bool IsJoined() { return GetState() == LevelRaceState::InRace; }
  static int GetLevelsPassed() { return GetPersistedData().levelsPassed; }

  static void Participate();
  static bool TryAddProgress();
  // Does nothing outside a race.
  static void SetLevelRaceProgress(int levels);
  static void ResetRace() { SetPersistedData({}); }
  // Hands out nothing itself: prizes and the end event must be dealt with before the call.
  static void EndRace() { ResetRace(); }

  static int GetPassedSeconds();
  static int GetRemainingSeconds() { return GetRaceDuration() - GetPassedSeconds(); }
  // By time, by three finishers, or by the player's finish.
  static bool IsEnded();

  static std::vector<std::string> GetFakeNames();
  // The override asks for the levels at another moment, in seconds from the start, and is not
  // capped at the race duration.
  static int GetProgressForBot(int botIndex, std::optional<int> passedSecondsOverride = std::nullopt);
  static int GetFinishDurationForBot(int botIndex);
  static int64_t GetFinishSecondsForBot(int botIndex);

  static std::vector<LevelRaceStanding> GetRankings();
  static int GetUserRank();
  static std::string GetLevelCountsString();
  static const char* GetPlaceText(int place);

  static ScreenType GetScreenTypeToOpen();
  // Does not look at IsEnable; the menu button hides itself when the feature is off.
  static bool IsNotificationAvailable() { return IsEntryLevelPassed() && !IsJoined(); }
  static bool ShouldShowCompleteBanner();
  static bool ShouldShowIntroAtFlow(int level) {
    return !IsJoined() && LevelRaceFeatureData::ShouldShowIntroAtFlow(level);
  }
  static Parameters GetEvtParameters(bool isEnd);
};

}  // namespace belay::competitions
