// The room service's messages as bytes. Every value a peer sends is read through `WireReader`,
// which checks each length against what is left and against the limits below; a message that
// breaks one is refused whole, so a bad peer can cost a dropped message and nothing more.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::rooms {

using Bytes = std::vector<std::uint8_t>;
/// A room or player property: absent (monostate, which removes the key), a flag, an integer, a
/// number, a text or bytes (a picture).
using Value = std::variant<std::monostate, bool, std::int32_t, float, std::string, Bytes>;
using Properties = std::map<std::string, Value>;

struct WireLimits {
  static constexpr std::size_t kName = 128;              // room names, nicknames, ids, keys
  static constexpr std::size_t kText = 1024;             // a text property
  static constexpr std::size_t kBytes = 64 * 1024;       // a bytes property (a small picture)
  static constexpr std::size_t kProperties = 64;         // keys in one table
  static constexpr std::size_t kTableBytes = 96 * 1024;  // one table as sent
  static constexpr std::size_t kRooms = 4096;            // rooms in one lobby listing
  static constexpr int kMaxPlayers = 16;                 // seats in one room
};

class WireWriter {
 public:
  void U8(std::uint8_t value) { bytes_.push_back(value); }
  void Bool(bool value) { U8(value ? 1 : 0); }
  /// Unsigned, seven bits a byte, low first.
  void VarU32(std::uint32_t value);
  void I32(std::int32_t value);
  void F32(float value);
  void Text(std::string_view text);
  void Blob(std::span<const std::uint8_t> bytes);
  void Val(const Value& value);
  void Props(const Properties& properties);
  void Texts(const std::vector<std::string>& texts);

  const Bytes& Data() const { return bytes_; }
  Bytes Take() { return std::move(bytes_); }

 private:
  Bytes bytes_;
};

/// Reads what a peer sent. After the first failure every read fails, so a message is read to its
/// end and checked once with `Ok()`; `AtEnd()` refuses trailing bytes.
class WireReader {
 public:
  explicit WireReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint8_t U8();
  bool Bool();
  std::uint32_t VarU32();
  std::int32_t I32();
  float F32();
  std::string Text(std::size_t limit = WireLimits::kName);
  Bytes Blob(std::size_t limit = WireLimits::kBytes);
  Value Val();
  Properties Props();
  std::vector<std::string> Texts(std::size_t count, std::size_t limit = WireLimits::kName);

  bool Ok() const { return ok_; }
  bool AtEnd() const { return ok_ && at_ == bytes_.size(); }
  void Fail() { ok_ = false; }

 private:
  bool Need(std::size_t count);

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

}  // namespace platform::rooms
