/*
 * Turns the level record for the current level index into nodes. The whole record is checked
 * before the first node is made, so a level that is turned down leaves the scene as it was. Flags
 * and nuts are created first, in the order of the record's lists, because each climber's path is
 * resolved to positions in those lists and is then used to index the created objects. Climbers
 * follow, under the rope solver's node, and the environment comes last.
 */
#include "gameplay/first_generation/level_generator.h"

#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "gameplay/board/factory.h"
#include "gameplay/board/level_generator_v2.h"
#include "gameplay/progress/level_helper.h"

namespace belay::gameplay {
namespace {

constexpr PositionData kDefaultEnvironmentPosition{-0.37f, -10.26f};
constexpr float kFlagZ = 1;
constexpr float kEnvironmentZ = 15;

// By position in the level's lists.
struct Path {
  std::vector<size_t> nuts;
  size_t flag = 0;
};

// "4,9,B" is split into three items and the last is dropped, so 4 and 9 are looked up among the
// nuts; B is read from the end of the whole text. A path of just "B" is valid and has no nuts.
// Where ids repeat, the first match wins.
std::optional<Path> FindPath(const LevelData& level, std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::vector<std::string_view> items = Split(text, ',');
  items.pop_back();
  Path path;
  for (const std::string_view item : items) {
    const auto nut = std::ranges::find(level.nutDatas, ParseInt(Trim(item)),
                                       [](const NutData& data) { return std::optional(data.id); });
    if (nut == level.nutDatas.end()) return std::nullopt;
    path.nuts.push_back(nut - level.nutDatas.begin());
  }
  // An unknown flag gives an index equal to the list's size, which the next line turns into no
  // path.
  path.flag = std::ranges::find(level.flagDatas, std::string(1, text.back()), &FlagData::id) - level.flagDatas.begin();
  return path.flag < level.flagDatas.size() ? std::optional(path) : std::nullopt;
}

// Returns the first fault found, or nothing for a level that can be built. GenerateLevel relies on
// this having resolved every climber's path.
std::optional<std::string> FindFault(const LevelData& level) {
  if (level.environmentIndex < 0 || level.environmentIndex >= kEnvironmentCount) return "its environment is unknown";
  if (level.climberDatas.empty()) return "it has no climbers";
  for (const ClimberData& climber : level.climberDatas) {
    if (!IsDefined(static_cast<MaterialType>(climber.col))) return fmt::format("colour {} is unknown", climber.col);
    if (!FindPath(level, climber.path)) return fmt::format("the path \"{}\" leads nowhere", climber.path);
  }
  return std::nullopt;
}

}  // namespace

std::optional<LevelGenerator::Level> LevelGenerator::GenerateLevel() const {
  const std::string resource = fmt::format("Levels/level{}", LevelHelper::GetLevelIndex());
  const std::optional<LevelData> data = Resources::Load<LevelData>(resource);
  if (!data) return std::nullopt;
  if (const auto fault = FindFault(*data)) {
    Log::Error("[level] {} cannot be played: {}", resource, *fault);
    return std::nullopt;
  }

  // The bounds start inside out, so the first position placed becomes both the minimum and the
  // maximum.
  Level level{.levelBounds = {Vec2(INFINITY), Vec2(-INFINITY)}, .moveLimit = data->moveLimit};
  const auto place = [this](PositionData at) { return Vec2(isLevelLoopActivated ? -at.x : at.x, at.y); };
  // The bounds take in the mirrored position, the same one that the node gets.
  const auto create = [&](PrefabType type, Node& parent, PositionData at, float z) -> Node& {
    Node& node = Factory::Create(type, parent);
    node.SetGlobalPosition3({place(at), z});
    level.levelBounds = {glm::min(level.levelBounds.min, place(at)), glm::max(level.levelBounds.max, place(at))};
    return node;
  };

  std::vector<Flag*> flags;
  for (const FlagData& flag : data->flagDatas) {
    flags.emplace_back(create(PrefabType::Flag, Scenes::Root(), flag.pd, kFlagZ).Get<Flag>())->Init(flag.id);
  }
  std::vector<Nut*> nuts;
  for (const NutData& nut : data->nutDatas) {
    nuts.emplace_back(create(PrefabType::Nut, Scenes::Root(), nut.pd, 0).Get<Nut>())->Init(nut.id);
  }

  Node& solver = *Handle<Node>(Scenes::FindByTag(kRopeSolverTag));
  Node& solverParent = solver.Children().empty() ? solver.AddChild("Climbers") : *solver.Children().front();
  for (const ClimberData& climber : data->climberDatas) {
    // Dereferenced without a test, since FindFault has already resolved this same path.
    const Path path = *FindPath(*data, climber.path);
    std::vector<Handle<Nut>> pathNuts;
    for (const size_t nut : path.nuts) pathNuts.push_back(nuts[nut]);
    level.climbers.emplace_back(create(PrefabType::Climber, solverParent, climber.pd, 0).Get<Climber>())
        ->Init(std::move(pathNuts), *flags[path.flag], climber.id, static_cast<MaterialType>(climber.col));
  }

  // Mirrored like the rest, but placed without create, so the environment does not widen the
  // bounds.
  const Vec2 environment = place(data->environmentPD.value_or(kDefaultEnvironmentPosition));
  LevelGeneratorV2::GenerateEnvironment(data->environmentIndex, {environment, kEnvironmentZ});
  return level;
}

}  // namespace belay::gameplay
