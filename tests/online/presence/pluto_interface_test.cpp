/*
 * Checks the record sent to the presence program, the link that carries it, and the places of
 * players in the lobby. The record is read back as JSON, so its content is compared and not its
 * spelling, while the link is checked as raw text for its escaping.
 */
#include "online/presence/pluto_interface.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/system/percent_encoding.h"

namespace Zentri {
namespace {

TEST(PresenceBridge, TheLinkCarriesTheRecordEscaped) {
  const auto record = PresenceRecord("2048", {1.5f, 0, -2.25f}, 90);
  // An ordered parse keeps the keys in the order they were written; the plain json type would sort
  // them and hide a change.
  const auto parsed = nlohmann::ordered_json::parse(record);
  std::vector<std::string> keys;
  for (const auto& [key, value] : parsed.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"steamAppID", "appName", "location", "position",
                                            "rotation"}));
  EXPECT_EQ(parsed["position"], nlohmann::ordered_json::parse(R"({"x":1.5,"y":0.0,"z":-2.25})"));
  const auto link = PresenceLink(record);
  ASSERT_TRUE(link.starts_with("pluto://rich-presence-update/"));
  // The fixed prefix is cut off, so the search for raw characters covers only the escaped record.
  const auto escaped = link.substr(std::string_view("pluto://rich-presence-update/").size());
  for (const char raw : {'"', ' ', '{', '}'}) EXPECT_EQ(escaped.find(raw), std::string::npos);
  EXPECT_NE(escaped.find("%22steamAppID%22"), std::string::npos);
}

TEST(PresenceBridge, LobbyPlacesRepeatFromTheEighthPlayer) {
  // Seven places are shared in turn: index 7 gets the 0 of index 0, and index 8 the -1 of index 1.
  const std::pair<int, float> places[] = {{0, 0}, {1, -1}, {2, 1}, {5, -3},
                                          {6, 3}, {7, 0},  {8, -1}};
  for (const auto& [index, x] : places) EXPECT_EQ(LobbyPlaceX(index), x) << index;
}

}  // namespace
}  // namespace Zentri
