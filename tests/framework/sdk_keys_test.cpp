/*
 * Checks the key table that SDKKeyManager reads from the SDKKeyData resource: first the shipped
 * one, then broken ones put in its place. Lookups give an optional value, and gaps show up as
 * logged errors.
 */
#include "engine/core/resources.h"
#include "framework/sdk_keys/sdk_key_manager.h"

namespace belay::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(SdkKeys, TheShippedTableIsComplete) {
  SDKKeyManager::CheckForData();
  EXPECT_TRUE(SDKKeyManager::ProcessSDKKeys());
  // An empty value would pass this check, since it is still a value; the empty error list below
  // rules that out, as a missing Android value is logged.
  for (const SDKSettingsKey key : EnumValues<SDKSettingsKey>()) EXPECT_TRUE(SDKKeyManager::GetValueForKey(key));
  EXPECT_THAT(Log::Errors(), testing::IsEmpty());
}

TEST(SdkKeys, GapsAreReportedAndValuesNeverLogged) {
  std::string logged;
  Log::SetMinimumLevel(LogLevel::Debug);
  // Takes lines of every level from Debug up, so that a value printed at a low level is caught
  // too.
  Log::SetHandler([&](LogLevel, std::string_view line) { logged += line; });
  Resources::Override("SDKKeyData", R"({"Items":[{"androidValue":"secret)");
  EXPECT_FALSE(SDKKeyManager::GetValueForKey(SDKSettingsKey::StoreID));

  Resources::Override("SDKKeyData", R"({"Items":[
      {"key":"StoreID","hasAndroidValue":true,"androidValue":"secret1"},
      {"key":"StoreID","hasAndroidValue":true,"androidValue":"secret2"},
      {"key":"BannerID","hasAndroidValue":true},
      {"key":"RewardedID","hasIosValue":true,"iosValue":"secret3"}]})");
  SDKKeyManager::CheckForData();
  // The first of two entries with the same key wins.
  EXPECT_EQ(SDKKeyManager::GetValueForKey(SDKSettingsKey::StoreID), "secret1");
  EXPECT_EQ(SDKKeyManager::GetValueForKey(SDKSettingsKey::BannerID), "");
  // An entry with just an iOS value counts as missing here, unlike BannerID, whose entry claims an
  // Android value and reads as empty.
  EXPECT_FALSE(SDKKeyManager::GetValueForKey(SDKSettingsKey::RewardedID));
  EXPECT_FALSE(SDKKeyManager::ProcessSDKKeys());
  SDKKeyManager::DebugSDKKeys();

  EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("malformed"), HasSubstr("No Android value found for key: BannerID"),
                                         HasSubstr("Error getting value for key: RewardedID"),
                                         HasSubstr("No data found for key: AttributionSDKKey")));
  EXPECT_THAT(logged, testing::AllOf(HasSubstr("Key: StoreID"), testing::Not(HasSubstr("secret"))));
}

}  // namespace
}  // namespace belay::test
