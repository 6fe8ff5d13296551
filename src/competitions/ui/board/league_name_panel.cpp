/*
 * Chooses which title stands over the board whenever the panel is enabled, and starts or takes
 * down the sparkles under it. Which title is shown is kept nowhere but in the titles' own active
 * state, so both particle methods look it up there.
 */
#include "competitions/ui/board/league_name_panel.h"

#include "competitions/league/league_helper.h"
#include "engine/render/particles.h"
#include "ui_kit/kit.h"

namespace belay::competitions {

using namespace ui_kit;

void LeagueNamePanel::OnEnable() {
  // A single title belongs to a tournament and gets index 0, even if the player's league type has
  // the value 2. With several, that value is the index.
  const int shown = leagueTitles.size() == 1 ? 0 : static_cast<int>(LeagueHelper::GetLeagueType());
  for (int i = 0; i < std::ssize(leagueTitles); ++i) leagueTitles[i]->SetActive(i == shown);
}

Node* LeagueNamePanel::FirstShownTitle() const {
  const auto shown = std::ranges::find_if(leagueTitles, [](const Handle<Node>& title) { return title->IsActive(); });
  return shown == leagueTitles.end() ? nullptr : shown->Get();
}

void LeagueNamePanel::StartParticles() {
  Node* title = FirstShownTitle();
  // Nothing plays if the list is empty or the title has already been taken down.
  if (!title) return;
  for (Particles* particles : title->GetAllInChildren<Particles>()) particles->Play();
}

void LeagueNamePanel::StopParticles() {
  if (Node* title = FirstShownTitle()) title->SetActive(false);
}

Node& AddLeagueTitle(Node& panel, std::string title) {
  Node& root = panel.AddChild("Title");
  AddText(root, std::move(title), Outlined(104), {760, 160});
  // A burst at each end, and a glitter along the words.
  for (const float x : {-340.f, 340.f}) AddSparkleBurst(root, 170).GetNode().At(x, 10);
  // The glitter's area is 680 wide, so it reaches from one burst at -340 to the other at 340.
  AddParticles(root, {.sprites = {"kit/sparkle"},
                      .colors = {kWhite, Face(Hue::Yellow)},
                      .burst = 4,
                      .rate = 14,
                      .duration = 1.2f,
                      .area = {680, 90},
                      .lifetime = {0.4f, 0.8f},
                      .size = {34, 64},
                      .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
                      .alphaOverLife = Curve::Constant(1),
                      .spin = {-120, 120}});
  return root;
}

}  // namespace belay::competitions
