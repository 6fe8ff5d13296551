#include "competitions/tournament/tournament_event_data.h"

#include <nlohmann/json.hpp>

namespace belay::competitions {
namespace {

constexpr const char* kTypeKey = "$type";
// In the order of AnyTournamentBot's alternatives.
constexpr const char* kTypeNames[] = {"Tournament1Bot", "Tournament2Bot", "Tournament3Bot"};

void WarnOf(std::string_view error) { Log::Warning("JSON parse error: {}", error); }

// Member by member, so that a faulty one costs only itself.
template <Record T>
void ReadLeniently(const Json& object, T& record) {
  for (const auto& [key, value] : object.items()) {
    try {
      record.ReadFields(Json{{key, value}});
    } catch (const JsonError& error) {
      WarnOf(error.what());
    }
  }
}

template <class Bot>
Bot ReadBot(const Json& object) {
  Bot bot;
  ReadLeniently<TournamentBotData>(object, bot);
  if constexpr (!std::is_same_v<Bot, Tournament1Bot>) ReadLeniently(object, bot);
  return bot;
}

void ForEachEntry(const Json& file, const char* list, const std::function<void(const Json&)>& read) {
  const auto entries = file.find(list);
  if (entries == file.end() || entries->is_null()) return;
  if (!entries->is_array()) return WarnOf(fmt::format("{} is not a list", list));
  for (const Json& entry : *entries) {
    entry.is_object() ? read(entry) : WarnOf(fmt::format("an entry of {} is not an object", list));
  }
}

std::string FolderOf(TournamentType type, int difficulty) {
  return fmt::format("LeagueData/Tournament_{}/{}", static_cast<int>(type), difficulty);
}

}  // namespace

const TournamentBotData& CommonDataOf(const AnyTournamentBot& bot) {
  return std::visit([](const TournamentBotData& data) -> const TournamentBotData& { return data; }, bot);
}

EndInfo TournamentEventData::EndInfoAt(int index) const {
  if (EndInfo.empty()) return {.Rank = index + 1};
  return EndInfo[std::clamp(index, 0, static_cast<int>(EndInfo.size()) - 1)];
}

void ReadJson(const Json& json, TournamentEventData& data) {
  if (!json.is_object()) throw JsonError("not an object");
  ForEachEntry(json, "BotInfo", [&](const Json& entry) {
    const Json type = entry.value(kTypeKey, Json());
    if (type == kTypeNames[0]) {
      data.BotInfo.emplace_back(ReadBot<Tournament1Bot>(entry));
    } else if (type == kTypeNames[1]) {
      data.BotInfo.emplace_back(ReadBot<Tournament2Bot>(entry));
    } else if (type == kTypeNames[2]) {
      data.BotInfo.emplace_back(ReadBot<Tournament3Bot>(entry));
    } else {
      WarnOf("unknown bot type " + type.dump());
    }
  });
  ForEachEntry(json, "EndInfo", [&](const Json& entry) { ReadLeniently(entry, data.EndInfo.emplace_back()); });
}

void WriteJson(Json& json, const TournamentEventData& data) {
  for (const AnyTournamentBot& bot : data.BotInfo) {
    Json& entry = json["BotInfo"].emplace_back(Json{{kTypeKey, kTypeNames[bot.index()]}});
    CommonDataOf(bot).WriteFields(entry);
    std::visit([&](const auto& typed) { typed.WriteFields(entry); }, bot);
  }
  engine::WriteJson(json["EndInfo"], data.EndInfo);
}

std::string EventDataPath(TournamentType type, int difficulty, LeagueType tier) {
  return fmt::format("{}/League_{}", FolderOf(type, difficulty), static_cast<int>(tier));
}

std::string OffsetDataPath(TournamentType type, int difficulty) {
  return FolderOf(type, difficulty) + "/TournamentBotsOffsetData";
}

std::string BotNameListPath(int list) { return fmt::format("LeagueBotNames/league_{}", list); }

}  // namespace belay::competitions
