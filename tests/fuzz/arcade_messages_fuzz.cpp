// Reads arbitrary bytes as an arcade score message and as a discovery announcement. Whatever
// the bytes, the reader answers yes or no without crashing, an accepted score writes bytes that
// read back the same, and an accepted announcement names a port of the server's range.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "platform/arcade/arcade_messages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace platform::arcade;
  if (const auto message = DecodeNewScore(std::span(data, size))) {
    if (DecodeNewScore(EncodeNewScore(*message)) != message) std::abort();
  }
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto port = ParseDiscovery(text); port && (*port < kFirstPort || *port > kLastPort)) {
    std::abort();
  }
  return 0;
}
