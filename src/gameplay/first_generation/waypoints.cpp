/*
 * Tracks which climbers still need a waypoint; a climber has to be unregistered before
 * CheckDestroy can remove the node, as unregistering alone destroys nothing.
 */
#include "gameplay/first_generation/waypoints.h"

#include "gameplay/first_generation/climber.h"

namespace belay::gameplay {

void Waypoint::RegisterClimber(Climber& climber) { registeredClimbers.push_back(climber); }

void Waypoint::UnregisterClimber(Climber& climber) { std::erase(registeredClimbers, Handle<Climber>(climber)); }

void Waypoint::CheckDestroy() {
  if (registeredClimbers.empty()) GetNode().Destroy();
}

}  // namespace belay::gameplay
