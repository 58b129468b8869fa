// The event records the game posts, one per kind of event; together with the event names they
// are the contract with the analytics service, so their field names must not change.
#pragma once

#include <string>
#include <vector>

#include "services/analytics/analytics_event.h"

namespace Zentri::Analytics {

// The opening event of a run. AnalyticsManager::Initialise fills it from the application facts and
// from the identity's locale, and posts it before it releases the events that waited. Since
// AnalyticsEvent brings virtual functions, this record and the ones below are not aggregates:
// create one with its defaults and assign the members by name, as Initialise does.
struct AnalyticsEventApplicationStart : AnalyticsEvent {
  std::string version;
  std::string displayType;
  std::string displayModel;
  std::string controllerType;
  std::string language;
  std::vector<AnalyticsField> Fields() const override;
};

/// Body data of a profile, all sent as user properties.
struct AnalyticsEventProfile : AnalyticsEvent {
  // The record has no mark for a value that was not assigned: a weight or an age left alone simply
  // reads 0.
  float weightKg = 0;
  std::string gender;
  int age = 0;
  std::vector<AnalyticsField> Fields() const override;
};
// This type and the next add no members and inherit Fields, so both describe themselves with the
// same list. The event name given to PostEvent has to tell a new profile from an edited one.
struct AnalyticsEventProfileCreated : AnalyticsEventProfile {};
struct AnalyticsEventProfileChanged : AnalyticsEventProfile {};

struct AnalyticsEventLanguageChanged : AnalyticsEvent {
  std::string language;
  std::vector<AnalyticsField> Fields() const override;
};

struct AnalyticsEventClassStart : AnalyticsEvent {
  std::string classId;
  std::string environment;
  std::string trainer;
  std::vector<AnalyticsField> Fields() const override;
};

/// Events that name only the class.
struct AnalyticsEventClassId : AnalyticsEvent {
  // The single member of the shared shape. A further event that needs no more than the class can
  // derive from this struct without a Fields of its own; one that adds a member must override
  // Fields, or the inherited list will not know of it.
  std::string classId;
  std::vector<AnalyticsField> Fields() const override;
};
struct AnalyticsEventClassPaused : AnalyticsEventClassId {};
struct AnalyticsEventClassReplayed : AnalyticsEventClassId {};
struct AnalyticsEventCODClicked : AnalyticsEventClassId {};
struct AnalyticsEventMultiplayerMatchCreated : AnalyticsEventClassId {};
struct AnalyticsEventMultiplayerMatchJoined : AnalyticsEventClassId {};
struct AnalyticsEventMultiplayerMatchQuit : AnalyticsEventClassId {};

// Common shape for leaving a class before its end. Quit and restart below differ in type only, so
// the caller picks the matching event name.
struct AnalyticsEventClassElapsed : AnalyticsEvent {
  std::string classId;
  float timeElapsed = 0;
  std::vector<AnalyticsField> Fields() const override;
};
struct AnalyticsEventClassQuit : AnalyticsEventClassElapsed {};
struct AnalyticsEventClassRestarted : AnalyticsEventClassElapsed {};

/// The hit rate of each kind of cue in percent; -1 for a kind without cues, which is not sent.
struct HitPercentages {
  // Zero cannot stand for "no cues", because it is a real result: ten jabs with none hit is 0,
  // while a class without jabs keeps the -1.
  float jabPercentage = -1;
  float crossPercentage = -1;
  float upperPercentage = -1;
  float hookPercentage = -1;
  float dodgePercentage = -1;
  float blockPercentage = -1;
  float squatPercentage = -1;

  // Adds to the caller's list instead of returning one, so a Fields method can put its own entries
  // and the hit rates into the same vector.
  void AppendTo(std::vector<AnalyticsField>& fields) const;
};

// HitPercentages is a plain second base without a Fields method, so it cannot be posted alone, and
// the rates become part of the event only through this type's own Fields.
struct AnalyticsEventClassEnd : AnalyticsEvent, HitPercentages {
  std::string classId;
  float timeElapsed = 0;
  float calories = 0;
  int score = 0;
  int highestStreak = 0;
  std::vector<AnalyticsField> Fields() const override;
};

// Not derived from AnalyticsEventClassStart although it repeats its three members, so a member
// added there does not appear here.
struct AnalyticsEventMultiplayerMatchStart : AnalyticsEvent {
  std::string classId;
  int numPlayers = 0;
  std::string environment;
  std::string trainer;
  bool isHost = false;
  std::vector<AnalyticsField> Fields() const override;
};

struct AnalyticsEventMultiplayerMatchEnd : AnalyticsEvent, HitPercentages {
  std::string classId;
  int numPlayers = 0;
  int position = 0;
  float timeElapsed = 0;
  float calories = 0;
  int score = 0;
  int highestStreak = 0;
  std::vector<AnalyticsField> Fields() const override;
};

struct AnalyticsEventPlaylistStart : AnalyticsEvent {
  std::string playlistId;
  std::string environment;
  int numSongs = 0;
  std::vector<AnalyticsField> Fields() const override;
};

// Base for adding and removing a song, which carry identical data; a member added here shows up in
// both events.
struct AnalyticsEventPlaylistSong : AnalyticsEvent {
  std::string playlistId;
  std::string songName;
  int numSongs = 0;
  float totalPlaylistTime = 0;
  std::vector<AnalyticsField> Fields() const override;
};
struct AnalyticsEventPlaylistAddSong : AnalyticsEventPlaylistSong {};
struct AnalyticsEventPlaylistRemoveSong : AnalyticsEventPlaylistSong {};

struct AnalyticsEventPlaylistQuit : AnalyticsEvent {
  std::string playlistId;
  float timeElapsed = 0;
  std::vector<AnalyticsField> Fields() const override;
};

// Unlike the end events of a class, a match and a survival run, this one has no score; it holds
// the number of songs played instead.
struct AnalyticsEventPlaylistEnd : AnalyticsEvent, HitPercentages {
  std::string playlistId;
  std::string environment;
  float timeElapsed = 0;
  float calories = 0;
  int highestStreak = 0;
  int numSongsPlayed = 0;
  std::vector<AnalyticsField> Fields() const override;
};

struct AnalyticsEventSurvivalStart : AnalyticsEvent {
  std::string environment;
  std::vector<AnalyticsField> Fields() const override;
};

struct AnalyticsEventSurvivalQuit : AnalyticsEvent {
  float timeElapsed = 0;
  std::vector<AnalyticsField> Fields() const override;
};

// Neither this nor the quit event holds the environment, which only the survival start event
// carries.
struct AnalyticsEventSurvivalEnd : AnalyticsEvent, HitPercentages {
  float timeElapsed = 0;
  float calories = 0;
  int score = 0;
  int highestStreak = 0;
  std::vector<AnalyticsField> Fields() const override;
};

struct AnalyticsEventClassFilterClicked : AnalyticsEvent {
  std::string filterName;
  std::vector<AnalyticsField> Fields() const override;
};

struct AnalyticsEventShopClicked : AnalyticsEvent {
  std::string packName;
  std::vector<AnalyticsField> Fields() const override;
};

}  // namespace Zentri::Analytics
