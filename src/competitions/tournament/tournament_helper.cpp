/*
 * Moves the player through the tournament types and decides when a league counts as running, ended
 * or replaced. Two stored records carry the state: the sequence behind Data(), with a status for
 * each type, and the current league behind TournamentDataHelper. EndTournamentIfNeeded turns an
 * Active type whose time is up into Won or Failed. TryStartNewTournament then takes the player's
 * rank, lets TryUpdateActiveTournament pick the next type and writes a new league over the old
 * one, so whatever depends on the old result has to be worked out first. Changes to Data() stay in
 * memory until UpdatePersistedData.
 */
#include "competitions/tournament/tournament_helper.h"

#include "analytics/analytics_manager.h"
#include "competitions/league/league_helper.h"
#include "competitions/tournament/persisted_types.h"
#include "competitions/tournament/tournament_data_helper.h"
#include "config/config_system.h"
#include "framework/time/date_time_utils.h"
#include "gameplay/progress/level_helper.h"
#include "live_events/multipliers/multiplier_manager.h"
#include "meta/flow/dynamic_flow_system.h"
#include "sdk/attribution.h"

namespace belay::competitions {
namespace {

using gameplay::LevelHelper;
using tournament::PersistedTypes;
using enum TournamentType;

constexpr TournamentType kTypes[] = {Tournament1, Tournament2, Tournament3};
constexpr int kLastLevelWithoutTournaments = 4;
constexpr int kReportedTopPlaces = 20;

TournamentPersistedData& Data() {
  // Read once, on first use. Later calls share this one object, so a status that SetStatus writes
  // is seen at once by GetStatus.
  static auto data = PersistenceManager::GetRecord<TournamentPersistedData>(PersistedTypes::TournamentData);
  return data;
}

void SetStatus(TournamentType type, TournamentStatus status) { Data().TournamentStatuses[type] = status; }

bool IsHeldBack() {
  return meta::DynamicFlowSystem::GetStatus(meta::DynamicFlowEvent::Tournament) == meta::EventFlowHoldStatus::BeingHold;
}

void StartBreak() {
  Data().IsInBreak = true;
  TournamentHelper::OnTournamentBreakStart.Raise();
}

void SendAnalyticsData(TournamentType type, int userRank) {
  // The rank is 0-based, so 0 to 19 pass, which are places 1 to 20.
  if (type != Tournament2 || userRank >= kReportedTopPlaces) return;
  constexpr const char* kEvent = "tournament_2_rank_top_20";
  AnalyticsManager::SendEvent(kEvent);
  sdk::Attribution::SendEvent(kEvent);
}

// PreviousTournament must be up to date before this call, because both the start time and the id
// depend on it. Staying in the weekly league with id 4 gives id 5, while arriving there from
// another type gives 1. Without event data the bot count is 0.
LeaguePersistedData NewLeague(TournamentType type, LeagueType tier, const LeaguePersistedData& old) {
  const TournamentEventData* file = TournamentDataHelper::GetEventData();
  const int botCount = file ? static_cast<int>(file->BotInfo.size()) : 0;
  const int64_t start = TournamentHelper::GetActualStartTimeForTournament(type);
  return {.isActive = true,
          .LeagueType = tier,
          .JoinTimeSeconds = start,
          .EndTimeSeconds = TournamentHelper::GetEndTimeFromStartTime(start, type),
          .LeagueId = Data().PreviousTournament == type ? old.LeagueId + 1 : 1,
          .PrevLeagueType = old.LeagueType,
          .BotNames = LeagueHelper::GetFakeNames(old.LeagueId + 1, tier, botCount),
          .BotIcons = LeagueHelper::GetRandomBotAvatarItems(meta::AvatarElementType::Icon, botCount),
          .BotFrames = LeagueHelper::GetRandomBotAvatarItems(meta::AvatarElementType::Frame, botCount),
          .TournamentType = type,
          .PartialData = TournamentDataHelper::GetDefaultPartialData()};
}

}  // namespace

int TournamentHelper::OpenLevel() { return ConfigSystem::GetInt(ConfigKey::TournamentOpenLevel); }

bool TournamentHelper::CanParticipate() { return LevelHelper::GetLevelIndex() > kLastLevelWithoutTournaments; }

bool TournamentHelper::IsTournamentEnabled(TournamentType type) {
  if (type == Tournament1) return ConfigSystem::GetBool(ConfigKey::Tournament1Enabled);
  if (type == Tournament2) return ConfigSystem::GetBool(ConfigKey::Tournament2Enabled);
  return type == Tournament3;
}

bool TournamentHelper::IsAllTournamentsEnabled() { return std::ranges::all_of(kTypes, IsTournamentEnabled); }

std::string TournamentHelper::GetTournamentName(TournamentType type) {
  switch (type) {
    case Tournament1: return "Starter Tournament";
    case Tournament2: return "Rookie Tournament";
    case Tournament3: return "Trophy League";
  }
  return "Tournament";
}

const TournamentPersistedData& TournamentHelper::GetPersistedData() { return Data(); }

void TournamentHelper::UpdatePersistedData() { PersistenceManager::SetRecord(PersistedTypes::TournamentData, Data()); }

// Completed counts as started, so the search has to run from the last type back: with the first
// Completed and the second Active it gives the second.
TournamentType TournamentHelper::GetActiveTournamentType() {
  for (const TournamentType type : {Tournament3, Tournament2, Tournament1}) {
    if (GetStatus(type) != TournamentStatus::Inactive) return type;
  }
  return GetFirstEnabledTournamentType();
}

// The last type is always enabled.
TournamentType TournamentHelper::GetFirstEnabledTournamentType() {
  return *std::ranges::find_if(kTypes, IsTournamentEnabled);
}

std::optional<TournamentType> TournamentHelper::GetPreviousTournamentType() { return Data().PreviousTournament; }

TournamentStatus TournamentHelper::GetStatus(TournamentType type) { return Data().TournamentStatuses[type]; }

TournamentStatus TournamentHelper::GetActiveTournamentStatus() { return GetStatus(GetActiveTournamentType()); }

// The weekly league has index 2, so its Gold tier (2) comes out as 4.
int TournamentHelper::GetNormalizedLeagueIndex() {
  const TournamentType type = GetActiveTournamentType();
  return static_cast<int>(type) + (type == Tournament3 ? static_cast<int>(LeagueHelper::GetLeagueType()) : 0);
}

bool TournamentHelper::IsTournamentActive() { return GetActiveTournamentStatus() != TournamentStatus::Inactive; }

// Won and Failed still count here, unlike in IsCurrentTournamentActive, which accepts Active
// alone.
bool TournamentHelper::IsAnyTournamentActive() {
  return !IsHeldBack() && std::ranges::any_of(kTypes, [](TournamentType type) {
    return GetStatus(type) != TournamentStatus::Inactive && GetStatus(type) != TournamentStatus::Completed;
  });
}

bool TournamentHelper::IsCurrentTournamentActive() {
  return !IsHeldBack() && GetActiveTournamentStatus() == TournamentStatus::Active;
}

bool TournamentHelper::IsCurrentTournamentEnded() {
  const TournamentStatus status = GetActiveTournamentStatus();
  return status == TournamentStatus::Won || status == TournamentStatus::Failed;
}

bool TournamentHelper::IsReadyToMultiply() { return LevelHelper::GetLevelIndex() >= OpenLevel() && !IsHeldBack(); }

std::string TournamentHelper::GetActiveTournamentRemainingTimeString() {
  const int64_t end = TournamentDataHelper::GetPersistedData().EndTimeSeconds;
  return DateTimeUtils::GetSecondsString(end - DateTimeUtils::GetSecondsSinceEpochUTC());
}

bool TournamentHelper::IsWeekFinished(int64_t joinTimeSeconds) {
  // Compares week numbers and not elapsed time: a league joined on the last day of a week is
  // finished one day later.
  return DateTimeUtils::GetWeekSinceEpoch(joinTimeSeconds) < DateTimeUtils::GetWeekSinceEpochUTC();
}

// Once the league's week is over, today's weekday has begun again from 0 and would leave out days
// already played, so the last day, 6, stands in for it.
int TournamentHelper::GetProgressCalculationStartDayIndex() {
  const LeaguePersistedData& league = TournamentDataHelper::GetPersistedData();
  const bool weekOver = league.TournamentType == Tournament3 && IsWeekFinished(league.JoinTimeSeconds);
  return weekOver ? kDaysPerWeek - 1 : DateTimeUtils::GetDayOfWeekUTC();
}

// The shorter types start at this very second. A weekly league that follows another covers the
// whole week, while the first one starts with the current day.
int64_t TournamentHelper::GetActualStartTimeForTournament(TournamentType type) {
  if (type != Tournament3) return DateTimeUtils::GetSecondsSinceEpochUTC();
  return Data().PreviousTournament == Tournament3 ? DateTimeUtils::GetStartSecondOfWeekUTC()
                                                  : DateTimeUtils::GetDayStartEpochUTC();
}

int64_t TournamentHelper::GetEndTimeFromStartTime(int64_t start, TournamentType type) {
  const int64_t end = start + TournamentData::Duration(type);
  // A first weekly league that starts on a Thursday would run seven days into the next week. The
  // cap ends it with the current week, so that later leagues line up with calendar weeks.
  return type == Tournament3 ? std::min(end, DateTimeUtils::GetEndOfWeekTimestamp()) : end;
}

// Judges the player's present rank in the stored league, so it is only meaningful until a new
// league replaces that one.
bool TournamentHelper::CanPromote() {
  return TournamentDataHelper::GetEndInfo(LeagueHelper::GetUserIndex()).ChangeStatus > 0;
}

void TournamentHelper::EndTournamentIfNeeded() {
  // Compares through GetStatus, so this finds the first type that is Active. Types already Won or
  // Failed are passed over and keep their result.
  const auto* running = std::ranges::find(kTypes, TournamentStatus::Active, GetStatus);
  if (running != std::end(kTypes) &&
      TournamentDataHelper::GetPersistedData().EndTimeSeconds < DateTimeUtils::GetSecondsSinceEpochUTC()) {
    FinishTournament(*running);
  }
  UpdatePersistedData();
}

void TournamentHelper::FinishTournament(TournamentType type) {
  // Failed covers both staying and being demoted; the difference shows only in the change status
  // that TryStartNewTournament reads.
  SetStatus(type, CanPromote() ? TournamentStatus::Won : TournamentStatus::Failed);
}

bool TournamentHelper::TryStartNewTournament(bool isFirstTournament) {
  // A copy, because both ResetProgress and the new league overwrite the stored one.
  const LeaguePersistedData old = TournamentDataHelper::GetPersistedData();
  LeagueType tier = LeagueType::Bronze;
  if (!isFirstTournament) {
    LeagueHelper::SendTrophyLeague(false);
    const int rank = LeagueHelper::GetUserIndex();
    // Has to run before the sequence advances: a player who has just won the second type must
    // enter the weekly league in Bronze. Gold (2) with a change of 1 becomes Platinum (3), and the
    // clamp keeps Bronze and Legend from leaving the range.
    if (GetActiveTournamentType() == Tournament3) {
      const int moved = static_cast<int>(old.LeagueType) + TournamentDataHelper::GetEndInfo(rank).ChangeStatus;
      tier = static_cast<LeagueType>(std::clamp(moved, 0, static_cast<int>(LeagueType::Legend)));
    }
    if (!TryUpdateActiveTournament(rank)) return false;
  }

  // Asked again because the type may have advanced. On a first start with no type begun, this is
  // the first enabled one.
  const TournamentType type = GetActiveTournamentType();
  SetStatus(type, TournamentStatus::Active);
  // Stored before the events below are raised, so that their listeners find the new league in
  // place.
  TournamentDataHelper::SetPersistedData(NewLeague(type, tier, old));
  UpdatePersistedData();
  LeagueHelper::SendTrophyLeague(true);
  LeagueHelper::OnNewLeagueStart.Raise();
  live_events::MultiplierManager::ResetX2MultiplierCountForLeague();

  Data().IsInBreak = false;
  UpdatePersistedData();
  OnTournamentStart.Raise();
  return true;
}

// Chooses the type to play next and marks it Active, but leaves creating its league to
// TryStartNewTournament.
bool TournamentHelper::TryUpdateActiveTournament(int userRank) {
  const TournamentType ended = GetActiveTournamentType();
  // Set ahead of the level check, so it is recorded even when a break begins. NewLeague and
  // GetActualStartTimeForTournament compare against it later.
  Data().PreviousTournament = ended;
  if (LevelHelper::GetLevelIndex() < OpenLevel()) {
    ResetProgress();
    StartBreak();
    UpdatePersistedData();
    return false;
  }

  // Without promotion, a type that is still enabled is simply played again.
  TournamentType next = ended;
  if (CanPromote() || !IsTournamentEnabled(ended)) {
    // Leaving the first type while the second is disabled goes on to the third. For the weekly
    // league the loop does not run, so next stays equal to ended.
    while (next != Tournament3) {
      next = static_cast<TournamentType>(static_cast<int>(next) + 1);
      if (IsTournamentEnabled(next)) break;
      StartBreak();
    }
    SendAnalyticsData(ended, userRank);
    SetStatus(ended, TournamentStatus::Completed);
  }
  // Must come after the Completed above: on promotion within the weekly league both lines write
  // the same type, and Active has to win.
  SetStatus(next, TournamentStatus::Active);
  UpdatePersistedData();
  return true;
}

// With all types Inactive, GetActiveTournamentType falls back to the first enabled one. Id 0 makes
// the next league number 1 whichever type it belongs to.
void TournamentHelper::ResetProgress() {
  for (const TournamentType type : kTypes) SetStatus(type, TournamentStatus::Inactive);
  LeaguePersistedData league = TournamentDataHelper::GetPersistedData();
  league.LeagueType = LeagueType::Bronze;
  league.LeagueId = 0;
  league.isActive = false;
  TournamentDataHelper::SetPersistedData(std::move(league));
}

void TournamentHelper::MigrateTournament() {
  LeaguePersistedData league = TournamentDataHelper::GetPersistedData();
  league.TournamentType = Tournament3;
  league.EndTimeSeconds = league.JoinTimeSeconds + DateTimeUtils::WEEK_IN_SECONDS;
  TournamentDataHelper::SetPersistedData(league);

  Data().TournamentStatuses = {{Tournament1, TournamentStatus::Completed},
                               {Tournament2, TournamentStatus::Completed},
                               {Tournament3, TournamentStatus::Active}};
  // Makes the next league count as a follow-up, which starts with its week and continues the ids.
  Data().PreviousTournament = Tournament3;
  UpdatePersistedData();
  // A league without bot names is replaced at once. The statuses set above make the replacement a
  // weekly one.
  if (league.BotNames.empty()) TryStartNewTournament(true);
}

void TournamentHelper::ForceToTournament3() {
  ResetProgress();
  UpdatePersistedData();
}

}  // namespace belay::competitions
