/*
 * Gives each object a slot index paired with a generation, and an id is alive only while its slot
 * still has that generation. Retiring raises the generation, so old ids go dead at once, before
 * the slot is reused.
 */
#include "engine/core/handle.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace belay::inline engine {
namespace {

// Generations start at 1, so that a zeroed id is never alive.
struct ObjectTable {
  std::vector<uint32_t> generations;
  std::vector<uint32_t> freeSlots;
};

ObjectTable& Table() {
  // Never destroyed: static objects retire after it would be.
  static auto* table = new ObjectTable;
  return *table;
}

ObjectId ClaimId() {
  auto& [generations, freeSlots] = Table();
  if (freeSlots.empty()) {
    generations.push_back(1);
    return {static_cast<uint32_t>(generations.size() - 1), 1};
  }
  const uint32_t index = freeSlots.back();
  freeSlots.pop_back();
  // Retire has already raised the generation: slot 4, first retired at generation 1, comes back as
  // {4, 2}.
  return {index, generations[index]};
}

}  // namespace

bool ObjectId::IsAlive() const { return generation != 0 && Table().generations[index] == generation; }

Object::Object() : _id(ClaimId()) {}

Object::~Object() { Retire(); }

int Object::LivingCount() { return static_cast<int>(Table().generations.size() - Table().freeSlots.size()); }

void Object::Retire() {
  // After an early Retire the destructor calls it again; without this check the slot would be
  // freed twice and two objects could share an id.
  if (!IsAlive()) return;
  ++Table().generations[_id.index];
  Table().freeSlots.push_back(_id.index);
}

void Object::Reincarnate() {
  Retire();
  _id = ClaimId();
}

void ThrowAbsentObject(const char* where) { throw std::logic_error(std::string("Absent object used in ") + where); }

}  // namespace belay::inline engine
