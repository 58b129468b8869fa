// Reads arbitrary bytes as a message from a room client and from the room service. Whatever
// the bytes, the reader answers yes or no without crashing or reading out of bounds, and a
// message it accepts writes bytes that read back as the same message.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/rooms/room_messages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace platform::rooms;
  const std::span<const std::uint8_t> bytes(data, size);
  if (const auto message = DecodeClientMessage(bytes)) {
    if (DecodeClientMessage(Encode(*message)) != message) std::abort();
  }
  if (const auto message = DecodeServiceMessage(bytes)) {
    if (DecodeServiceMessage(Encode(*message)) != message) std::abort();
  }
  return 0;
}
