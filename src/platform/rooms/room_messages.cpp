/*
 * Turns messages into bytes and back through a pair of visitors: Out writes the fields it is
 * handed, and In reads them in the same order. Encoding puts the variant's index in the first byte
 * and then runs the Fields function for that message; decoding uses the byte to pick the
 * alternative and runs the same function on a default one. The order of the alternatives and of
 * the fields is therefore the wire format, so client and service must agree on both.
 */
#include "platform/rooms/room_messages.h"

namespace platform::rooms {

namespace {

// Each message lists its fields once; the same function writes and reads them.
struct Out {
  WireWriter& w;
  void operator()(std::string& v) { w.Text(v); }
  // Writes the same bytes as a plain text; the two differ in the limit that In reads them with.
  void Long(std::string& v) { w.Text(v); }
  void operator()(bool& v) { w.Bool(v); }
  void operator()(std::uint8_t& v) { w.U8(v); }
  void operator()(std::uint32_t& v) { w.VarU32(v); }
  void operator()(std::int32_t& v) { w.I32(v); }
  void operator()(Properties& v) { w.Props(v); }
  void operator()(std::vector<std::string>& v) { w.Texts(v); }
  template <class T, class F>
  void List(std::vector<T>& list, std::size_t, F each) {
    // The limit is applied on reading alone, so the sender has to keep its lists within it.
    w.VarU32(static_cast<std::uint32_t>(list.size()));
    for (auto& item : list) each(*this, item);
  }
};

struct In {
  WireReader& r;
  void operator()(std::string& v) { v = r.Text(); }
  void Long(std::string& v) { v = r.Text(WireLimits::kText); }
  void operator()(bool& v) { v = r.Bool(); }
  void operator()(std::uint8_t& v) { v = r.U8(); }
  void operator()(std::uint32_t& v) { v = r.VarU32(); }
  void operator()(std::int32_t& v) { v = r.I32(); }
  void operator()(Properties& v) { v = r.Props(); }
  void operator()(std::vector<std::string>& v) { v = r.Texts(WireLimits::kProperties); }
  template <class T, class F>
  void List(std::vector<T>& list, std::size_t limit, F each) {
    const auto size = r.VarU32();
    if (size > limit) r.Fail();
    // Items are added one by one while the reads succeed. A count of 16 followed by bytes for two
    // players stops at the third instead of building all 16.
    for (std::uint32_t i = 0; r.Ok() && i < size; ++i) each(*this, list.emplace_back());
  }
};

template <class S>
void Fields(S& s, Hello& m) {
  // The built-in comma runs these calls left to right, which fixes the order on the wire here and
  // in the functions below.
  s(m.appId), s(m.appVersion), s(m.userId), s(m.nickname);
}
template <class S>
void Fields(S&, JoinLobby&) {}
template <class S>
void Fields(S& s, CreateRoom& m) {
  s(m.name), s(m.maxPlayers), s(m.playerTtlMs), s(m.emptyRoomTtlMs), s(m.properties), s(m.listed);
}
template <class S>
void Fields(S& s, JoinRoom& m) {
  s(m.name), s(m.rejoin);
}
// Without fields the whole message is its kind byte, here 4.
template <class S>
void Fields(S&, LeaveRoom&) {}
template <class S>
void Fields(S& s, SetProperties& m) {
  s(m.actor), s(m.properties), s(m.expected);
}
template <class S>
void Fields(S& s, SetNickname& m) {
  s(m.nickname);
}
template <class S>
void Fields(S& s, SetRoomFlags& m) {
  s(m.open), s(m.visible);
}
template <class S>
void Fields(S& s, RaiseEvent& m) {
  s(m.code), s(m.content), s(m.toSelf);
}

template <class S>
void Fields(S&, Welcome&) {}
template <class S>
void Fields(S& s, Refused& m) {
  s.Long(m.reason);
}
template <class S>
void Fields(S& s, ListedRoom& m) {
  s(m.name), s(m.playerCount), s(m.maxPlayers), s(m.properties);
}
template <class S>
void Fields(S& s, LobbyList& m) {
  s.List(m.rooms, WireLimits::kRooms, [](S& s, ListedRoom& room) { Fields(s, room); });
}
template <class S>
void Fields(S& s, RoomPlayer& m) {
  s(m.actor), s(m.nickname), s(m.properties), s(m.active);
}
template <class S>
void Fields(S& s, Joined& m) {
  s(m.name), s(m.self), s(m.master), s(m.maxPlayers), s(m.open), s(m.visible), s(m.properties);
  s.List(m.players, WireLimits::kMaxPlayers, [](S& s, RoomPlayer& player) { Fields(s, player); });
}
template <class S>
void Fields(S& s, JoinFailed& m) {
  s.Long(m.reason);
}
template <class S>
void Fields(S&, LeftRoom&) {}
template <class S>
void Fields(S& s, PlayerJoined& m) {
  Fields(s, m.player);
}
template <class S>
void Fields(S& s, PlayerLeft& m) {
  s(m.actor);
}
template <class S>
void Fields(S& s, PlayerActivity& m) {
  s(m.actor), s(m.active);
}
template <class S>
void Fields(S& s, PropertiesChanged& m) {
  s(m.actor), s(m.properties);
}
template <class S>
void Fields(S& s, SetFailed& m) {
  s(m.actor), s(m.current);
}
template <class S>
void Fields(S& s, MasterChanged& m) {
  s(m.master);
}
template <class S>
void Fields(S& s, RoomEvent& m) {
  s(m.code), s(m.sender), s(m.content);
}

template <class Variant>
Bytes EncodeVariant(const Variant& message) {
  WireWriter writer;
  writer.U8(static_cast<std::uint8_t>(message.index()));
  Out out{writer};
  // Fields takes its message by non-const reference because In fills it, so a const message is
  // copied before it is written.
  std::visit([&out](auto m) { Fields(out, m); }, message);
  return writer.Take();
}

template <class Variant, std::size_t I = 0>
std::optional<Variant> DecodeAlternative(std::size_t kind, WireReader& reader) {
  if constexpr (I == std::variant_size_v<Variant>) {
    return std::nullopt;
  } else {
    // Kind 3 from a client steps past Hello, JoinLobby and CreateRoom and builds a JoinRoom. Kind
    // 9 matches none of the nine alternatives and ends in nullopt above.
    if (kind != I) return DecodeAlternative<Variant, I + 1>(kind, reader);
    std::variant_alternative_t<I, Variant> message;
    In in{reader};
    Fields(in, message);
    // The one check after the fields: bytes left over make the message malformed even when every
    // field was read.
    if (!reader.AtEnd()) return std::nullopt;
    return Variant{std::move(message)};
  }
}

template <class Variant>
std::optional<Variant> DecodeVariant(std::span<const std::uint8_t> bytes) {
  WireReader reader(bytes);
  const auto kind = reader.U8();
  // Empty input stops here, before the value of a failed read could pass for kind 0.
  if (!reader.Ok()) return std::nullopt;
  return DecodeAlternative<Variant>(kind, reader);
}

}  // namespace

Bytes Encode(const ClientMessage& message) {
  return EncodeVariant(message);
}
Bytes Encode(const ServiceMessage& message) {
  return EncodeVariant(message);
}

std::optional<ClientMessage> DecodeClientMessage(std::span<const std::uint8_t> bytes) {
  return DecodeVariant<ClientMessage>(bytes);
}

std::optional<ServiceMessage> DecodeServiceMessage(std::span<const std::uint8_t> bytes) {
  return DecodeVariant<ServiceMessage>(bytes);
}

}  // namespace platform::rooms
