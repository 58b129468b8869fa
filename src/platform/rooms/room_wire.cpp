#include "platform/rooms/room_wire.h"

#include <bit>
#include <cmath>

namespace platform::rooms {

namespace {

enum class Tag : std::uint8_t { None = 0, Bool = 1, Int = 2, Float = 3, Text = 4, Bytes = 5 };

}  // namespace

void WireWriter::VarU32(std::uint32_t value) {
  while (value >= 0x80) {
    U8(static_cast<std::uint8_t>(value | 0x80));
    value >>= 7;
  }
  U8(static_cast<std::uint8_t>(value));
}

void WireWriter::I32(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) U8(static_cast<std::uint8_t>(bits >> shift));
}

void WireWriter::F32(float value) {
  I32(std::bit_cast<std::int32_t>(value));
}

void WireWriter::Text(std::string_view text) {
  VarU32(static_cast<std::uint32_t>(text.size()));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void WireWriter::Blob(std::span<const std::uint8_t> bytes) {
  VarU32(static_cast<std::uint32_t>(bytes.size()));
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void WireWriter::Val(const Value& value) {
  U8(static_cast<std::uint8_t>(value.index()));
  std::visit(
      [this]<class T>(const T& v) {
        if constexpr (std::is_same_v<T, bool>) Bool(v);
        if constexpr (std::is_same_v<T, std::int32_t>) I32(v);
        if constexpr (std::is_same_v<T, float>) F32(v);
        if constexpr (std::is_same_v<T, std::string>) Text(v);
        if constexpr (std::is_same_v<T, Bytes>) Blob(v);
      },
      value);
}

void WireWriter::Props(const Properties& properties) {
  VarU32(static_cast<std::uint32_t>(properties.size()));
  for (const auto& [key, value] : properties) {
    Text(key);
    Val(value);
  }
}

void WireWriter::Texts(const std::vector<std::string>& texts) {
  VarU32(static_cast<std::uint32_t>(texts.size()));
  for (const auto& text : texts) Text(text);
}

bool WireReader::Need(std::size_t count) {
  if (!ok_ || bytes_.size() - at_ < count) ok_ = false;
  return ok_;
}

std::uint8_t WireReader::U8() {
  return Need(1) ? bytes_[at_++] : 0;
}

bool WireReader::Bool() {
  const auto value = U8();
  if (value > 1) ok_ = false;
  return ok_ && value == 1;
}

std::uint32_t WireReader::VarU32() {
  std::uint32_t value = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    const auto byte = U8();
    if (!ok_) return 0;
    // The fifth byte may carry only the top four bits.
    if (shift == 28 && byte > 0x0f) break;
    value |= static_cast<std::uint32_t>(byte & 0x7f) << shift;
    if ((byte & 0x80) == 0) return value;
  }
  ok_ = false;
  return 0;
}

std::int32_t WireReader::I32() {
  if (!Need(4)) return 0;
  std::uint32_t bits = 0;
  for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{bytes_[at_++]} << shift;
  return static_cast<std::int32_t>(bits);
}

float WireReader::F32() {
  const float value = std::bit_cast<float>(I32());
  if (!std::isfinite(value)) ok_ = false;
  return ok_ ? value : 0.0f;
}

std::string WireReader::Text(std::size_t limit) {
  const auto size = VarU32();
  if (size > limit || !Need(size)) {
    ok_ = false;
    return {};
  }
  std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), size);
  at_ += size;
  return text;
}

Bytes WireReader::Blob(std::size_t limit) {
  const auto size = VarU32();
  if (size > limit || !Need(size)) {
    ok_ = false;
    return {};
  }
  Bytes bytes(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
              bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + size));
  at_ += size;
  return bytes;
}

Value WireReader::Val() {
  switch (static_cast<Tag>(U8())) {
    case Tag::None:
      return std::monostate{};
    case Tag::Bool:
      return Bool();
    case Tag::Int:
      return I32();
    case Tag::Float:
      return F32();
    case Tag::Text:
      return Text(WireLimits::kText);
    case Tag::Bytes:
      return Blob();
  }
  ok_ = false;
  return std::monostate{};
}

Properties WireReader::Props() {
  const std::size_t start = at_;
  const auto count = VarU32();
  Properties properties;
  if (count > WireLimits::kProperties) ok_ = false;
  for (std::uint32_t i = 0; ok_ && i < count; ++i) {
    auto key = Text();
    auto value = Val();
    if (key.empty() || !properties.emplace(std::move(key), std::move(value)).second) ok_ = false;
  }
  if (at_ - start > WireLimits::kTableBytes) ok_ = false;
  if (!ok_) return {};
  return properties;
}

std::vector<std::string> WireReader::Texts(std::size_t count, std::size_t limit) {
  const auto size = VarU32();
  std::vector<std::string> texts;
  if (size > count) ok_ = false;
  for (std::uint32_t i = 0; ok_ && i < size; ++i) texts.push_back(Text(limit));
  if (!ok_) return {};
  return texts;
}

}  // namespace platform::rooms
