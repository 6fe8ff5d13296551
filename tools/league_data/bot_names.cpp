/*
 * Builds a pool of bot names and deals it out into lists. Each first name gives five forms and
 * each pair of mood and thing one more, and the pool is shuffled before it is cut into blocks, so
 * that a list mixes the kinds. The seed is fixed, so runs repeat, but adding a word can change
 * every list.
 */
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "leagues.h"

namespace belay::competitions {
namespace {

constexpr size_t kNamesPerList = 60;

constexpr std::string_view kPeople =
    "Ada Aiko Alba Amir Anouk Arlo Asha Bea Bo Bruno Cara Cleo Dara Dev Dino Edda Eli Elsa Emre Enzo Esme Femi Finn "
    "Freya Gil Greta Hana Hugo Ida Ilya Ines Isla Ivo Jade Jin Joss Juno Kai Kemi Kira Lars Lena Leo Lila Luca Mae "
    "Malik Mara Mateo Mika Milo Nadia Nell Nico Nina Noor Odie Olga Omar Otto Pablo Pia Priya Quinn Rafa Remy Rosa "
    "Rui Sami Sana Sven Tariq Tess Theo Tomo Uma Vera Vik Wren Yara Yuki Zara Zeke Zoe";
constexpr std::string_view kMoods =
    "Alpine Bold Breezy Cosy Crag Dizzy Frosty Happy Lofty Lucky Misty Mossy Nimble Pine Rocky Sleepy Snowy Sunny "
    "Swift Tiny";
constexpr std::string_view kThings =
    "Badger Bear Boots Crow Finch Fox Gecko Goat Hare Ibex Knot Lynx Otter Owl Yak Yeti";

}  // namespace

std::vector<std::vector<std::string>> MakeBotNameLists() {
  Random random(7);
  std::vector<std::string> names;
  // The five forms of a person differ, so names stay unique as long as no word stands twice in
  // kPeople.
  for (const std::string_view person : Split(kPeople, ' ')) {
    names.emplace_back(person);
    names.push_back(fmt::format("{} {}.", person, static_cast<char>('A' + random.Range(0, 23))));
    names.push_back(fmt::format("{}{}", person, random.Range(70, 100)));
    names.push_back(fmt::format("{}{}", ToLower(person), random.Range(2, 30)));
    names.push_back(fmt::format("{} {}", random.Pick(Split(kMoods, ' ')), person));
  }
  for (const std::string_view mood : Split(kMoods, ' ')) {
    for (const std::string_view thing : Split(kThings, ' ')) names.push_back(fmt::format("{}{}", mood, thing));
  }
  random.Shuffle(names);

  std::vector<std::vector<std::string>> lists(kBotNameListCount);
  // The pool holds 84 * 5 + 20 * 16 = 740 names, enough for 12 lists of 60. Past that, at()
  // throws.
  for (size_t i = 0; i < kBotNameListCount * kNamesPerList; ++i) lists[i / kNamesPerList].push_back(names.at(i));
  return lists;
}

}  // namespace belay::competitions
