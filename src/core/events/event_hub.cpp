/*
 * Routes events by id through a registry that hubs fill as they wake. Numbers go straight to the
 * links registered at that moment and are dropped if the id is unknown; text goes through the
 * queue and waits for its id.
 */
#include "core/events/event_hub.h"

namespace Zentri {

EventHub::EventLink& EventHub::Link(std::string id) {
  auto link = std::make_shared<EventLink>();
  link->_id = std::move(id);
  _eventLinks.push_back(link);
  return *link;
}

void EventHub::Awake() {
  // Hubs that use the same id add to one list, so the links of both are called. The registry
  // shares the link objects: callbacks wired to a link later still run.
  for (const auto& link : _eventLinks) (*_globalEventDictionary)[link->_id].push_back(link);
}

void EventHub::InvokeString(const std::string& id, const std::string& value) {
  _stringEventQueue->push_back({id, value});
}

void EventHub::InvokeInt(const std::string& id, int value) {
  auto it = _globalEventDictionary->find(id);
  if (it == _globalEventDictionary->end()) return;
  const auto links = it->second;  // a callback may register more hubs
  for (const auto& link : links) link->_intEvent.Invoke(value);
}

void EventHub::InvokeFloat(const std::string& id, float value) {
  auto it = _globalEventDictionary->find(id);
  if (it == _globalEventDictionary->end()) return;
  const auto links = it->second;
  for (const auto& link : links) link->_floatEvent.Invoke(value);
}

std::size_t EventHub::QueuedCount() {
  return _stringEventQueue->size();
}

void EventHub::Update() {
  auto& queue = *_stringEventQueue;
  if (queue.empty()) return;
  // An id that no hub knows yet holds back everything behind it, until a hub registers it.
  auto it = _globalEventDictionary->find(queue.front()._id);
  if (it == _globalEventDictionary->end()) return;
  // Taken off the queue before the callbacks run, since they may post new text events to it.
  const StringEventCommand command = std::move(queue.front());
  queue.pop_front();
  const auto links = it->second;
  for (const auto& link : links) link->_stringEvent.Invoke(command._value);
}

}  // namespace Zentri
