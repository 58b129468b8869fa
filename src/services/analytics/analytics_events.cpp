/*
 * Lists, for each analytics event, the fields it sends and the marks that route them.
 * GetEventAsDictionary calls these lists and sorts the result by mark: plain pairs become event
 * properties, marked ones go to the user or the request body. Keys are written out as strings, so
 * renaming a member leaves the sent data unchanged. The end events of classes, matches, playlists
 * and survival add the hit percentages through the shared AppendTo.
 */
#include "services/analytics/analytics_events.h"

namespace Zentri::Analytics {

using FieldList = std::vector<AnalyticsField>;

FieldList AnalyticsEventApplicationStart::Fields() const {
  FieldList f;
  // One value under two keys: "version" as a user property, since User() has no key of its own,
  // and "app_version" in the body. The marks return a reference to the temporary, so push_back has
  // to take it in the same statement.
  f.push_back(AnalyticsField("version", version).User().Body("app_version"));
  f.push_back(AnalyticsField("displayType", displayType).Body("platform"));
  f.push_back(AnalyticsField("displayModel", displayModel).Body("device_model"));
  // Both marks bring their own key, so "controllerType" itself is never sent.
  f.push_back(
      AnalyticsField("controllerType", controllerType).Body("device_type").User("controller_type"));
  f.push_back(AnalyticsField("language", language).Body());
  return f;
}

// With a mark on each field, this event has no event properties: asking for the None kind gives an
// empty dictionary.
FieldList AnalyticsEventProfile::Fields() const {
  FieldList f;
  f.push_back(AnalyticsField("weightKg", weightKg).User());
  f.push_back(AnalyticsField("gender", gender).User());
  f.push_back(AnalyticsField("age", age).User());
  return f;
}

FieldList AnalyticsEventLanguageChanged::Fields() const {
  FieldList f;
  f.push_back(AnalyticsField("language", language).User().Body());
  return f;
}

FieldList AnalyticsEventClassStart::Fields() const {
  return {{"classId", classId}, {"environment", environment}, {"trainer", trainer}};
}

FieldList AnalyticsEventClassId::Fields() const {
  return {{"classId", classId}};
}

FieldList AnalyticsEventClassElapsed::Fields() const {
  return {{"classId", classId}, {"timeElapsed", timeElapsed}};
}

// Appends to the caller's list, after the fields already there. A negative percentage is still
// listed but marked invalid, so it is dropped from the dictionary: -1 disappears, while 0 is sent
// as a real result.
void HitPercentages::AppendTo(FieldList& f) const {
  const std::pair<const char*, float> all[] = {
      {"jabPercentage", jabPercentage},     {"crossPercentage", crossPercentage},
      {"upperPercentage", upperPercentage}, {"hookPercentage", hookPercentage},
      {"dodgePercentage", dodgePercentage}, {"blockPercentage", blockPercentage},
      {"squatPercentage", squatPercentage},
  };
  for (const auto& [name, value] : all) {
    // The validity check reads the value as a float and would throw for another type, so the table
    // holds floats.
    f.push_back(AnalyticsField(name, value).ValidWhenNotNegative());
  }
}

FieldList AnalyticsEventClassEnd::Fields() const {
  FieldList f{{"classId", classId},
              {"timeElapsed", timeElapsed},
              {"calories", calories},
              {"score", score},
              {"highestStreak", highestStreak}};
  // Comes after the event's own fields, so the percentages close the dictionary.
  AppendTo(f);
  return f;
}

FieldList AnalyticsEventMultiplayerMatchStart::Fields() const {
  return {{"classId", classId},
          {"numPlayers", numPlayers},
          {"environment", environment},
          {"trainer", trainer},
          {"isHost", isHost}};
}

FieldList AnalyticsEventMultiplayerMatchEnd::Fields() const {
  FieldList f{{"classId", classId},
              {"numPlayers", numPlayers},
              {"position", position},
              {"timeElapsed", timeElapsed},
              {"calories", calories},
              {"score", score},
              {"highestStreak", highestStreak}};
  AppendTo(f);
  return f;
}

FieldList AnalyticsEventPlaylistStart::Fields() const {
  return {{"playlistId", playlistId}, {"environment", environment}, {"numSongs", numSongs}};
}

FieldList AnalyticsEventPlaylistSong::Fields() const {
  return {{"playlistId", playlistId},
          {"songName", songName},
          {"numSongs", numSongs},
          {"totalPlaylistTime", totalPlaylistTime}};
}

FieldList AnalyticsEventPlaylistQuit::Fields() const {
  return {{"playlistId", playlistId}, {"timeElapsed", timeElapsed}};
}

FieldList AnalyticsEventPlaylistEnd::Fields() const {
  FieldList f{{"playlistId", playlistId},       {"environment", environment},
              {"timeElapsed", timeElapsed},     {"calories", calories},
              {"highestStreak", highestStreak}, {"numSongsPlayed", numSongsPlayed}};
  AppendTo(f);
  return f;
}

// A survival run has no class or playlist id; its events carry just the environment or the
// results.
FieldList AnalyticsEventSurvivalStart::Fields() const {
  return {{"environment", environment}};
}

FieldList AnalyticsEventSurvivalQuit::Fields() const {
  return {{"timeElapsed", timeElapsed}};
}

FieldList AnalyticsEventSurvivalEnd::Fields() const {
  FieldList f{{"timeElapsed", timeElapsed},
              {"calories", calories},
              {"score", score},
              {"highestStreak", highestStreak}};
  AppendTo(f);
  return f;
}

FieldList AnalyticsEventClassFilterClicked::Fields() const {
  return {{"filterName", filterName}};
}

FieldList AnalyticsEventShopClicked::Fields() const {
  return {{"packName", packName}};
}

}  // namespace Zentri::Analytics
