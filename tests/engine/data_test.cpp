/*
 * Pins down the text forms of the engine's data: enum names, records and parameters as JSON,
 * formatted numbers, UTF-8 and seeded random values. Records declare their fields through a macro,
 * and the tests read and write them both directly and through named resources, where a failure
 * gives no value and leaves its reason in the error log.
 */
#include <gmock/gmock.h>

#include "engine/core/parameters.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/strings.h"

namespace belay::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Numbers go on from the last one given: Rope is 0, Boot is 8.
BELAY_ENUM(Gear, None = -1, Rope, Axe = 7, Boot);

struct Pack {
  Gear gear = Gear::Rope;
  float weight = 1.1f;
  std::vector<int> pockets;
  std::optional<std::string> note;
  std::map<Gear, bool> worn;
  BELAY_RECORD(gear, weight, pockets, note, worn);
};

TEST(Enums, NamesFollowTheDeclaredNumbers) {
  // A number without a name is printed as the number.
  EXPECT_EQ(fmt::format("{} {} {} {}", Gear::None, Gear::Rope, Gear::Boot, Gear{3}), "None Rope Boot 3");
  EXPECT_EQ(ParseEnum<Gear>("axe", true), Gear::Axe);
  EXPECT_EQ(ParseEnum<Gear>("axe"), std::nullopt);
}

TEST(Records, RoundTripAndKeepDefaultsForWhatIsMissing) {
  // Enum values are written as numbers but enum map keys by name, so Boot is 8 while Axe stays a
  // word.
  const std::string text = R"({"gear":8,"weight":1.1,"pockets":[1,2],"note":null,"worn":{"Axe":true}})";
  EXPECT_EQ(ToJson(FromJson<Pack>(text)), text);

  // A name is accepted for an enum as well. A null keeps the field's default, and an unknown key
  // is ignored.
  const auto pack = FromJson<Pack>(R"({"gear":"Axe","weight":null,"other":1})");
  EXPECT_EQ(pack.gear, Gear::Axe);
  EXPECT_EQ(pack.weight, 1.1f);

  // A repeated key keeps its first place and takes its last value, in a small object as in a large one.
  std::string many;
  for (int i = 0; i < 40; ++i) many += fmt::format(R"("{}":{},)", i, i);
  // The keys 3 and 39 each occur twice, so the size stays at 40 and the later, negative values
  // win.
  const auto worn = FromJson<std::map<std::string, int>>(fmt::format(R"({{{}"3":-3,"39":-39}})", many));
  EXPECT_EQ(worn.size(), 40u);
  EXPECT_EQ(std::pair(worn.at("3"), worn.at("39")), std::pair(-3, -39));
  EXPECT_EQ(ToJson(FromJson<Parameters>(R"({"b":1,"a":2,"b":3})")), R"({"b":3,"a":2})");
}

TEST(Records, MalformedTextIsAnErrorThatNamesTheField) {
  // Each text is paired with a part of the message it must log. 3000000000 is beyond the
  // 2147483647 that a signed 32-bit number holds, and the long run of brackets must end in an
  // error rather than exhaust the stack.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"pockets":[1,"two"]})", "pockets: [1]"},
      {R"({"pockets":[3000000000]})", "32-bit"},
      {R"({"pockets":[1e30]})", "whole number"},
      {R"({"gear":3})", "gear: unknown value 3"},
      {R"({"weight":1)", "parse error"},
      {"[]", "expected an object"},
      {std::string(100000, '['), "too deeply"},
  };
  for (const auto& [text, message] : cases) {
    Resources::Override("Pack", text);
    EXPECT_FALSE(Resources::Load<Pack>("Pack"));
    EXPECT_THAT(Log::Errors().back(), HasSubstr(message));
  }
  EXPECT_FALSE(Resources::Load<Pack>("No/Such"));
  EXPECT_THAT(Log::Errors().back(), HasSubstr("No/Such"));
}

TEST(Parameters, KeepOrderAndTypes) {
  Parameters map{{"z", "text"}, {"null", nullptr}, {"empty", ""}, {"gear", Gear::Axe}, {"on", true}};
  // Setting an existing key may change its type but keeps its place at the front.
  map.Set("z", 1.1f);
  map.Set("span", TimeSpan{61.5});

  EXPECT_EQ(ToJson(map), R"({"z":1.1,"null":null,"empty":"","gear":7,"on":true,"span":"00:01:01.5000000"})");
  EXPECT_EQ(map.Get<Gear>("gear"), Gear::Axe);
  // Asking for another type gives nothing rather than a conversion: an empty text is not false,
  // and true is not 1.
  EXPECT_EQ(map.Get<bool>("empty"), std::nullopt);
  EXPECT_EQ(map.Get<int>("on"), std::nullopt);
}

TEST(Numbers, RoundHalfAwayFromZeroAsWritten) {
  // The float nearest to 2.675 lies slightly below it, yet it rounds as the decimal reads, to
  // 2.68. A result of zero loses its minus sign.
  EXPECT_THAT((std::vector{FormatFixed(2.675f, 2), FormatFixed(-0.5f, 0), FormatFixed(9.95f, 1), FormatFixed(-0.04f, 1),
                           FormatUpTo(1.5f, 2), FormatUpTo(20.0f, 2), FormatGrouped(-123456)}),
              ElementsAre("2.68", "-1", "10.0", "0.0", "1.5", "20", "-123,456"));
}

TEST(Utf8, RoundTripsAndSurvivesCutBytes) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé€😀")), "aé€😀");
  // The first two bytes begin a three-byte character that x cuts short, giving one replacement
  // mark for both; the last byte continues nothing and gets its own.
  EXPECT_EQ(DecodeUtf8("\xE2\x82x\x80"), U"\uFFFDx\uFFFD");
}

TEST(Random, IsTheSameOnEveryPlatformAndMakesWellFormedGuids) {
  // A fixed result for a fixed seed, so a change to the generator's sequence fails here.
  EXPECT_EQ(Random(0).Next(), 0xE220A8397B1DCDAFu);
  EXPECT_THAT(NewGuid(), testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

}  // namespace
}  // namespace belay::test
