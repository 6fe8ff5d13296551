#include "gameplay/progress/level_helper.h"

namespace belay::gameplay {

int LevelHelper::GetLevelIndex() { return PersistenceManager::Get(PersistedTypes::MainLevelIndex); }

void LevelHelper::SetLevelIndex(int index) { PersistenceManager::Set(PersistedTypes::MainLevelIndex, index); }

int LevelHelper::GetRealLevelIndex(int index) { return index; }

LevelType LevelHelper::GetLevelType(int) { return LevelType::Normal; }

}  // namespace belay::gameplay
