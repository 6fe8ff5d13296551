#pragma once

#include "engine/core/event.h"
#include "framework/screens/base_screen.h"

// `onFlowComplete` is the menu flow's completion, handed from screen to screen until the last one closes.
namespace belay::competitions {

struct LeagueLeaderboradScreenParameters : BaseScreenParameters {
  bool showInfoButton = false;
  Action onFlowComplete;

  void OnNotShown() const override { Invoke(onFlowComplete); }
};

struct LeagueRankScreenParameters : BaseScreenParameters {
  bool isFromInfo = false;
  Action onFlowComplete;

  void OnNotShown() const override { Invoke(onFlowComplete); }
};

struct TournamentIntroScreenParameters : BaseScreenParameters {
  // Continuing then only closes it.
  bool IsFromInfo = false;
  Action onFlowComplete;
  Action onScreenClose;

  void OnNotShown() const override {
    Invoke(onScreenClose);
    Invoke(onFlowComplete);
  }
};

using LeagueResultScreenParameters = OnCompleteScreenParameters;
using TournamentParticipatingScreenParameters = OnCompleteScreenParameters;

// The board is that of the active tournament.
void ShowLeaderboard(bool showInfoButton, Action onFlowComplete);
void ShowRankScreen(bool isFromInfo, Action onFlowComplete);
void ShowTournamentIntro(bool isFromInfo, Action onFlowComplete, Action onScreenClose = {});

}  // namespace belay::competitions
