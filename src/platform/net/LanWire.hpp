#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dw::lan {

// The race's messages on the local network, one message per ENet packet.
//
// Every packet starts with the same four bytes, in every version:
//   byte 0, 1  'D' 'W'          marks a race message
//   byte 2     version          kWireVersion of the sender
//   byte 3     kind             MessageKind
// and the body of its kind follows. In the body, "u8" is one byte and "v32" an unsigned 32-bit value written
// as a packed varint: seven bits per byte, lowest group first, the high bit set on every byte but the last; at
// most five bytes, the fifth holding only the top four bits, and never longer than the value needs. A list is a
// u8 count (at most kMaxValues) followed by that many v32. Signed values travel as their two's complement.
//
//   Hello        client -> host   (empty): asks to join; the header's version is the one that counts
//   Welcome      host -> client   v32 connection, u8 capacity, u8 scene, v32 sceneSerial
//   Refuse       host -> client   u8 reason (RefuseReason), u8 hostVersion
//   Spawn        host -> client   v32 netId, u8 prefab, v32 owner connection, u8 slot (kNoSlot: none),
//                                 v32 sceneSerial (0: the object outlives scenes)
//   Despawn      host -> client   v32 netId
//   State        host -> client   v32 netId, list values
//   Ready        client -> host   v32 netId of the sender's lobby player: it is ready to begin
//   ChangeScene  host -> client   u8 scene, v32 sceneSerial
//   SceneLoaded  client -> host   u8 scene, v32 sceneSerial
//   Command      client -> host   v32 netId, v32 callId, list arguments
//   ClientCall   host -> client   v32 netId, v32 callId, list arguments
//
// A packet is read only if it is exactly as long as its kind says: a short packet, a trailing byte, an overlong
// or oversized varint, a list longer than kMaxValues, an unknown kind or reason is refused whole, with the
// reason, and nothing of it is used. A packet of another version is not read past its header, except Refuse:
// its layout is frozen so that a device always learns why a host of another version turned it away.
// Packets are at most kMaxPacketBytes long; nothing read here allocates by a size the sender chose.

inline constexpr std::uint8_t kWireVersion = 1;
inline constexpr std::size_t kMaxPacketBytes = 256;
inline constexpr std::size_t kMaxValues = 8;
inline constexpr std::uint8_t kNoSlot = 0xff;

enum class MessageKind : std::uint8_t {
  Hello = 1,
  Welcome,
  Refuse,
  Spawn,
  Despawn,
  State,
  Ready,
  ChangeScene,
  SceneLoaded,
  Command,
  ClientCall,
};

enum class RefuseReason : std::uint8_t { WrongVersion = 1, LobbyFull = 2, GameInProgress = 3 };

/// A short list of 32-bit values (call arguments, an object's state) with its room inside.
class Values {
 public:
  Values() = default;
  Values(std::initializer_list<std::uint32_t> values);
  /// False, and nothing added, once kMaxValues are held.
  bool Push(std::uint32_t value);
  [[nodiscard]] std::size_t size() const { return count_; }
  [[nodiscard]] bool empty() const { return count_ == 0; }
  /// The value at `i`, or 0 past the end (a call with too few arguments reads zeros).
  [[nodiscard]] std::uint32_t operator[](std::size_t i) const { return i < count_ ? values_[i] : 0u; }
  bool operator==(const Values& other) const;

 private:
  std::array<std::uint32_t, kMaxValues> values_{};
  std::size_t count_ = 0;
};

struct Hello {
  bool operator==(const Hello&) const = default;
};
struct Welcome {
  std::uint32_t connection = 0;
  std::uint8_t capacity = 0;
  std::uint8_t scene = 0;
  std::uint32_t sceneSerial = 0;
  bool operator==(const Welcome&) const = default;
};
struct Refuse {
  RefuseReason reason = RefuseReason::WrongVersion;
  std::uint8_t hostVersion = kWireVersion;
  bool operator==(const Refuse&) const = default;
};
struct Spawn {
  std::uint32_t netId = 0;
  std::uint8_t prefab = 0;
  std::uint32_t owner = 0;
  std::uint8_t slot = kNoSlot;
  std::uint32_t sceneSerial = 0;
  bool operator==(const Spawn&) const = default;
};
struct Despawn {
  std::uint32_t netId = 0;
  bool operator==(const Despawn&) const = default;
};
struct State {
  std::uint32_t netId = 0;
  Values values;
  bool operator==(const State&) const = default;
};
struct Ready {
  std::uint32_t netId = 0;
  bool operator==(const Ready&) const = default;
};
struct ChangeScene {
  std::uint8_t scene = 0;
  std::uint32_t sceneSerial = 0;
  bool operator==(const ChangeScene&) const = default;
};
struct SceneLoaded {
  std::uint8_t scene = 0;
  std::uint32_t sceneSerial = 0;
  bool operator==(const SceneLoaded&) const = default;
};
struct Command {
  std::uint32_t netId = 0;
  std::uint32_t callId = 0;
  Values arguments;
  bool operator==(const Command&) const = default;
};
struct ClientCall {
  std::uint32_t netId = 0;
  std::uint32_t callId = 0;
  Values arguments;
  bool operator==(const ClientCall&) const = default;
};

using Message =
    std::variant<Hello, Welcome, Refuse, Spawn, Despawn, State, Ready, ChangeScene, SceneLoaded, Command, ClientCall>;

[[nodiscard]] MessageKind KindOf(const Message& message);
[[nodiscard]] const char* KindName(MessageKind kind);

/// The packet of `message` in this version of the format.
[[nodiscard]] std::vector<std::uint8_t> Encode(const Message& message);

/// What a packet read as: the message, or why it was refused. `version` is the header's when the header could
/// be read (a device of another version is told so by it), else 0.
struct Decoded {
  std::optional<Message> message;
  std::uint8_t version = 0;
  /// Set when the packet carries the race's header but another version: `message` is empty (or a Refuse).
  bool otherVersion = false;
  std::string problem;
};

[[nodiscard]] Decoded Decode(const std::uint8_t* data, std::size_t size);

}  // namespace dw::lan
