/*
 * Adds up inventory events into weekly flows and prints them as text. Add files each gain or spend
 * as a signed amount under its kind and source, and CloseWeek moves what has gathered into a
 * finished week. Report reads only finished weeks, so a flow added after the last CloseWeek does
 * not show. The public counters and finishes are printed as the callers left them.
 */
#include "ledger.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/strings.h"
#include "framework/inventory/reward_data.h"
#include "framework/services/extensions.h"

namespace belay::economy_sim {

// Add builds its parameter keys from this name, so it has to agree with the keys in the game's
// events.
std::string ReportedName(InventoryItemType type) { return ToUnderscoreCase(EnumName(type)); }

namespace {

// The column that an item's flows are added to; timed items count in minutes.
std::string KindOf(InventoryItemType type) {
  using enum InventoryItemType;
  // Items that share a kind are summed together; one without a case here gets a column of its own.
  switch (type) {
    case Currency1: return "coins";
    case Life: return "lives";
    case UnlimitedLifeTimed: return "unlimited life (min)";
    case Booster1:
    case Booster2:
    case Booster3:
    case Booster4: return "boosters";
    case PreBooster1:
    case PreBooster2:
    case PreBooster3: return "pre-boosters";
    default: return ReportedName(type);
  }
}

}  // namespace

void Ledger::Add(const std::string& name, const Parameters& custom) {
  const bool isGain = name == "inventory_gain";
  if (!isGain && name != "inventory_spend") return;
  const std::string source = custom.Get<std::string>("source").value_or("?");
  for (const InventoryItemType type : EnumValues<InventoryItemType>()) {
    // One event may carry several items, so each type is looked up under its own key.
    const auto amount = custom.Get<int>(ReportedName(type) + (isGain ? "_gain" : "_spend"));
    if (!amount) continue;
    // Timed amounts come in seconds and are cut to whole minutes event by event: two gains of 90
    // seconds count as 2 minutes, not 3.
    const int counted = EnumName(type).ends_with("Timed") ? *amount / 60 : *amount;
    _open[KindOf(type)][source] += isGain ? counted : -counted;
  }
}

void Ledger::CloseWeek(const std::string& name, const Holdings& holdings) {
  // The exchange also leaves the open flows empty for the next week.
  _weeks.push_back({name, holdings, std::exchange(_open, {})});
}

std::string Ledger::Report(const std::string& player) const {
  std::string out = fmt::format(
      "== {}: {} wins, {} losses (normal, medium, hard, super hard: {}), {} continues, boosters used: {} cutters, {} "
      "freezes; {} ads watched, life screen {} times, {} sittings cut short\n",
      player, wins, losses[0] + losses[1] + losses[2] + losses[3], fmt::join(losses, " "), continues, boostersUsed[0],
      boostersUsed[1], adsWatched, lifeScreens, sittingsCutShort);
  out += fmt::format("{:<10} {:>7} {:>6} {:>9} {:>10} {:>6}\n", "week", "coins", "lives", "boosters", "unl. life",
                     "level");
  for (const Week& week : _weeks) {
    out += fmt::format("{:<10} {:>7} {:>6} {:>9} {:>10} {:>6}\n", week.name, week.holdings.coins, week.holdings.lives,
                       week.holdings.boosters, week.holdings.unlimitedLifeMinutes, week.holdings.level);
  }
  for (const Week& week : _weeks) {
    out += fmt::format("  {}:\n", week.name);
    for (const auto& [kind, sources] : week.flows) {
      int gained = 0;
      int spent = 0;
      std::vector<std::string> parts;
      // Each source is already a net sum: 100 gained and 30 spent under one source appear as 70
      // gained. The spent total is zero or negative and prints its own sign.
      for (const auto& [source, amount] : sources) {
        (amount >= 0 ? gained : spent) += amount;
        if (amount != 0) parts.push_back(fmt::format("{} {:+}", source, amount));
      }
      out += fmt::format("    {:<22} +{} {}: {}\n", kind, gained, spent, Join(parts, ", "));
    }
  }
  out += "  finishes:\n";
  for (const Finish& finish : finishes) {
    out += fmt::format("    day {:>2} {:<22} place {:>2} of {:<2}  {:>6} against the best other's {}\n", finish.day,
                       finish.what, finish.place, finish.places, finish.score, finish.bestOther);
  }
  return out;
}

}  // namespace belay::economy_sim
