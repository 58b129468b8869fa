/*
 * Checks a list-backed dictionary whose entries keep insertion order and may repeat a key. Lookups
 * return the first match, and a JSON round trip must preserve order, duplicates and capacity.
 */
#include "core/stores/serializable_dictionary.h"

#include <gtest/gtest.h>

#include "engine/records/json.h"

namespace Zentri {
namespace {

using Dictionary = SerializableDictionary<std::string, std::int32_t>;

std::vector<std::pair<std::string, std::int32_t>> Listed(Dictionary& dictionary) {
  std::vector<std::pair<std::string, std::int32_t>> out;
  for (const auto& entry : dictionary.Entries()) out.emplace_back(entry.key, entry.value);
  return out;
}

TEST(SerializableDictionary, TheFirstValueSetForAKeyStays) {
  Dictionary dictionary;
  dictionary.SetValue("A", 1);
  // SetValue on a known key changes nothing, so 1 stays.
  dictionary.SetValue("A", 2);
  EXPECT_EQ(dictionary.GetValue("A"), 1);
  EXPECT_EQ(dictionary.GetValue("missing"), 0);
  EXPECT_EQ(dictionary.GetEntry("missing"), nullptr);
}

TEST(SerializableDictionary, GrowsByDoublingAndListsInInsertionOrder) {
  Dictionary dictionary;
  EXPECT_EQ(dictionary.Capacity(), 4u);
  // Each value is the entry count before the call, giving 0 to 3. Unlike SetValue, Add accepts the
  // second "d".
  for (const auto* key : {"d", "b", "d", "a"})
    dictionary.Add(key, static_cast<int>(dictionary.Entries().size()));
  EXPECT_EQ(dictionary.Capacity(), 4u);
  // The fifth entry exceeds the capacity of 4, which doubles to 8.
  dictionary.Add("c", 4);
  EXPECT_EQ(dictionary.Capacity(), 8u);
  EXPECT_EQ(Listed(dictionary), (std::vector<std::pair<std::string, std::int32_t>>{
                                    {"d", 0}, {"b", 1}, {"d", 2}, {"a", 3}, {"c", 4}}));
  EXPECT_EQ(dictionary.GetValue("d"), 0);  // the first of the duplicates

  Dictionary copy;
  ASSERT_TRUE(engine::FromJson(engine::ToJson(dictionary), copy));
  EXPECT_EQ(Listed(copy), Listed(dictionary));
  EXPECT_EQ(copy.Capacity(), 8u);
}

}  // namespace
}  // namespace Zentri
