#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "driver/driver.h"

namespace belay::gallery {

// One run of the game that leads past some screens. visits.txt describes the format.
struct Visit {
  std::string name;
  driver::Options options;
  std::vector<std::string> commands;
};

std::vector<Visit> ParseVisits(std::string_view text);

// Plays the visit, leaving a picture in the folder of each screen that opens. One per process.
void PlayVisit(const Visit& visit, const std::filesystem::path& folder);

}  // namespace belay::gallery
