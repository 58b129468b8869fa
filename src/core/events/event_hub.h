// Lets scene objects and code talk by name. Each hub carries links from an event id to callbacks
// wired in its scene; all hubs share one registry. Text events wait in one shared queue and each
// hub delivers at most the head of it per frame; integer and float events are delivered at once.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/statics.h"

namespace Zentri {

class EventHub : public engine::Component {
 public:
  struct EventLink {
    std::string _id;
    engine::Event<const std::string&> _stringEvent;
    engine::Event<int> _intEvent;
    engine::Event<float> _floatEvent;
  };

  struct StringEventCommand {
    std::string _id;
    std::string _value;
  };

  /// The hub's links in scene order. Scenes add them with Link before the hub wakes.
  std::vector<std::shared_ptr<EventLink>> _eventLinks;

  /// Adds a link for `id` for the scene to wire its callbacks to.
  EventLink& Link(std::string id);

  /// Posts a text event; it is delivered on a later frame, after those posted before it.
  static void InvokeString(const std::string& id, const std::string& value = {});
  static void InvokeInt(const std::string& id, int value);
  static void InvokeFloat(const std::string& id, float value);
  /// The forms that buttons and other scene callbacks use; both post with an empty value.
  void Invoke(const std::string& id) { InvokeString(id); }
  void callInvokeString(const std::string& id) { InvokeString(id); }

  /// Commands waiting in the shared queue.
  static std::size_t QueuedCount();

  void Awake() override;
  void Update() override;

 private:
  using Registry = std::map<std::string, std::vector<std::shared_ptr<EventLink>>, std::less<>>;
  // The registry keeps every link it was given, also when its hub is gone; the callbacks of a
  // destroyed target simply no longer run.
  static inline engine::Static<Registry> _globalEventDictionary;
  static inline engine::Static<std::deque<StringEventCommand>> _stringEventQueue;
};

}  // namespace Zentri
