/*
 * Reads and writes the league data files and builds their paths. ReadJson walks the BotInfo and
 * EndInfo lists, picks each bot's struct by its "$type" and reads the members one at a time, so
 * bad input ends up in Faults while the rest of the file is kept. A root that is not an object
 * throws instead. WriteJson produces the same shape from the same type names.
 */
#include "competitions/tournament/tournament_event_data.h"

#include <nlohmann/json.hpp>

namespace belay::competitions {
namespace {

constexpr const char* kTypeKey = "$type";
// In the order of AnyTournamentBot's alternatives.
constexpr const char* kTypeNames[] = {"Tournament1Bot", "Tournament2Bot", "Tournament3Bot"};

using Faults = std::vector<std::string>;

// Member by member, so that a faulty one costs only itself.
template <Record T>
void ReadLeniently(const Json& object, T& record, Faults& faults) {
  // Each member is passed on as an object of its own. With a text for Id and 5 for
  // ConstantProgressTrophy, Id keeps its default and is noted, and the trophies are still read.
  // This relies on ReadFields accepting an object that lacks the other members.
  for (const auto& [key, value] : object.items()) {
    try {
      record.ReadFields(Json{{key, value}});
    } catch (const JsonError& error) {
      faults.emplace_back(error.what());
    }
  }
}

template <class Bot>
Bot ReadBot(const Json& object, Faults& faults) {
  Bot bot;
  ReadLeniently<TournamentBotData>(object, bot, faults);
  // The derived struct's ReadFields covers its own members, so the common ones need the pass
  // above. Tournament1Bot adds none: a second pass would repeat the common members and note each
  // fault twice.
  if constexpr (!std::is_same_v<Bot, Tournament1Bot>) ReadLeniently(object, bot, faults);
  return bot;
}

void ForEachEntry(const Json& file, const char* list, Faults& faults, const std::function<void(const Json&)>& read) {
  const auto entries = file.find(list);
  // An absent or null list counts as empty and is not a fault.
  if (entries == file.end() || entries->is_null()) return;
  if (!entries->is_array()) return faults.push_back(fmt::format("{} is not a list", list));
  for (const Json& entry : *entries) {
    if (entry.is_object()) {
      read(entry);
    } else {
      faults.push_back(fmt::format("an entry of {} is not an object", list));
    }
  }
}

std::string FolderOf(TournamentType type, int difficulty) {
  return fmt::format("LeagueData/Tournament_{}/{}", static_cast<int>(type), difficulty);
}

}  // namespace

const TournamentBotData& CommonDataOf(const AnyTournamentBot& bot) {
  // The explicit return type keeps this a reference into the variant; without it the lambda would
  // return a copy.
  return std::visit([](const TournamentBotData& data) -> const TournamentBotData& { return data; }, bot);
}

EndInfo TournamentEventData::EndInfoAt(int index) const {
  // Has to come before the clamp, whose upper bound would be -1 for an empty table.
  if (EndInfo.empty()) return {.Rank = index + 1};
  // With five rows, index 7 takes row 4, and a negative index takes row 0.
  return EndInfo[std::clamp(index, 0, static_cast<int>(EndInfo.size()) - 1)];
}

void ReadJson(const Json& json, TournamentEventData& data) {
  if (!json.is_object()) throw JsonError("not an object");
  data.Faults.clear();
  ForEachEntry(json, "BotInfo", data.Faults, [&](const Json& entry) {
    // A missing "$type" becomes null, matches no name and is noted as an unknown bot type.
    const Json type = entry.value(kTypeKey, Json());
    if (type == kTypeNames[0]) {
      data.BotInfo.emplace_back(ReadBot<Tournament1Bot>(entry, data.Faults));
    } else if (type == kTypeNames[1]) {
      data.BotInfo.emplace_back(ReadBot<Tournament2Bot>(entry, data.Faults));
    } else if (type == kTypeNames[2]) {
      data.BotInfo.emplace_back(ReadBot<Tournament3Bot>(entry, data.Faults));
    } else {
      data.Faults.push_back("unknown bot type " + type.dump());
    }
  });
  // The row is added before its members are read, so one with a faulty member still keeps its
  // position, which EndInfoAt relies on.
  ForEachEntry(json, "EndInfo", data.Faults,
               [&](const Json& entry) { ReadLeniently(entry, data.EndInfo.emplace_back(), data.Faults); });
}

void WriteJson(Json& json, const TournamentEventData& data) {
  for (const AnyTournamentBot& bot : data.BotInfo) {
    // The variant's index picks the name, so kTypeNames and the alternatives must stay in the same
    // order. With no bots the member is never created, which reads back as an empty list.
    Json& entry = json["BotInfo"].emplace_back(Json{{kTypeKey, kTypeNames[bot.index()]}});
    CommonDataOf(bot).WriteFields(entry);
    std::visit([&](const auto& typed) { typed.WriteFields(entry); }, bot);
  }
  engine::WriteJson(json["EndInfo"], data.EndInfo);
}

// The enum values become part of the path, so renumbering either enum would point to other files.
std::string EventDataPath(TournamentType type, int difficulty, LeagueType tier) {
  return fmt::format("{}/League_{}", FolderOf(type, difficulty), static_cast<int>(tier));
}

std::string OffsetDataPath(TournamentType type, int difficulty) {
  return FolderOf(type, difficulty) + "/TournamentBotsOffsetData";
}

std::string BotNameListPath(int list) { return fmt::format("LeagueBotNames/league_{}", list); }

}  // namespace belay::competitions
