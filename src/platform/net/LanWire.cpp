/*
 * Turns the race's messages into packet bytes and back. Encode takes the kind from the variant's
 * index, lets Writer lay down the header and then writes the body's fields. Decode checks size,
 * marks, version and kind before it gives the bytes to a Reader, from which ReadBody pulls the
 * fields in the order Encode wrote them, so the two must change together. Reader remembers its
 * first problem, and Decode hands out a message only when Finish reports none.
 */
#include "LanWire.hpp"

#include <type_traits>

namespace dw::lan {
namespace {

constexpr std::uint8_t kMagic0 = 'D';
constexpr std::uint8_t kMagic1 = 'W';
constexpr std::size_t kHeaderBytes = 4;
// Five groups of seven bits give 35, the fewest that cover 32 bits; four groups would end at 28.
constexpr std::size_t kLongestVarint = 5;

// Builds one packet. The constructor lays down the header, so the first body byte lands at offset
// 4, where Reader begins. Take moves the bytes out and so has to be the last call.
class Writer {
 public:
  explicit Writer(MessageKind kind) { bytes_ = {kMagic0, kMagic1, kWireVersion, static_cast<std::uint8_t>(kind)}; }
  void U8(std::uint8_t value) { bytes_.push_back(value); }
  // Writes the lowest seven bits first and sets the high bit while more follow; the cast cuts off
  // all but the low byte. 300 (0x12c) becomes 0xac 0x02, and 0 skips the loop and becomes a single
  // 0x00.
  void V32(std::uint32_t value) {
    while (value >= 0x80) {
      bytes_.push_back(static_cast<std::uint8_t>(value | 0x80));
      value >>= 7;
    }
    bytes_.push_back(static_cast<std::uint8_t>(value));
  }
  void List(const Values& values) {
    // The count fits its byte because Values never holds more than kMaxValues.
    U8(static_cast<std::uint8_t>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) V32(values[i]);
  }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Reads the body of one packet; the first problem sticks and every later read yields 0.
class Reader {
 public:
  // Keeps the pointer and copies nothing, so the bytes must outlive the Reader. The size must be
  // at least kHeaderBytes, which Decode checks beforehand, since reading starts behind the header.
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t U8() {
    if (!problem_.empty()) return 0;
    if (at_ >= size_) return Fail("the packet ends early");
    return data_[at_++];
  }
  // Puts group i back at bit 7 * i: 0xac 0x02 gives 0x2c plus 2 << 7, which is 44 + 256 = 300.
  std::uint32_t V32() {
    if (!problem_.empty()) return 0;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < kLongestVarint; ++i) {
      if (at_ >= size_) return Fail("the packet ends inside a number");
      const std::uint8_t byte = data_[at_++];
      const std::uint32_t group = byte & 0x7fu;
      // The fifth group starts at bit 28, so only its low four bits fit. The mask also covers the
      // high bit, so a fifth byte that announces a sixth is refused here.
      if (i == kLongestVarint - 1 && (byte & 0xf0u) != 0) return Fail("a number is larger than 32 bits");
      value |= group << (7 * i);
      if ((byte & 0x80u) == 0) {
        // A longer form than the value needs would let one value travel as many packets.
        if (i > 0 && group == 0) return Fail("a number is written longer than it needs");
        return value;
      }
    }
    return Fail("a number is larger than 32 bits");
  }
  Values List() {
    Values values;
    const std::uint8_t count = U8();
    // Refused before the loop, because Push would drop a ninth value without a word. A missing
    // count byte reads as 0 and yields an empty list, with the problem already noted.
    if (count > kMaxValues) {
      Fail("a list holds more than 8 values");
      return values;
    }
    for (std::uint8_t i = 0; i < count && problem_.empty(); ++i) values.Push(V32());
    return values;
  }
  // Returns 0 so that a read can note its problem and yield its value in one statement. Only the
  // first reason is kept, since later ones may merely follow from it: a missing reason byte reads
  // as 0, which ReadBody would then call unknown.
  std::uint8_t Fail(std::string why) {
    if (problem_.empty()) problem_ = std::move(why);
    return 0;
  }
  /// The problem, or that bytes were left over once the body was read.
  [[nodiscard]] std::string Finish() const {
    if (!problem_.empty()) return problem_;
    // The subtraction cannot wrap, because each read checks at_ against size_ before it advances.
    if (at_ != size_) return "the packet has " + std::to_string(size_ - at_) + " bytes past its message";
    return {};
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = kHeaderBytes;
  std::string problem_;
};

// Fields are read without a check after each one: once a read fails the rest come back as 0, and
// Decode discards the half-filled message. The order of the statements is the order on the wire.
Message ReadBody(MessageKind kind, Reader& in) {
  switch (kind) {
    case MessageKind::Hello: return Hello{};
    case MessageKind::Welcome: {
      Welcome m;
      m.connection = in.V32();
      m.capacity = in.U8();
      m.scene = in.U8();
      m.sceneSerial = in.V32();
      return m;
    }
    case MessageKind::Refuse: {
      Refuse m;
      const std::uint8_t reason = in.U8();
      // These bounds repeat the values of RefuseReason, so a new reason needs the upper one raised
      // too.
      if (reason < 1 || reason > 3) in.Fail("unknown refusal reason " + std::to_string(reason));
      m.reason = static_cast<RefuseReason>(reason);
      m.hostVersion = in.U8();
      return m;
    }
    case MessageKind::Spawn: {
      Spawn m;
      m.netId = in.V32();
      m.prefab = in.U8();
      m.owner = in.V32();
      m.slot = in.U8();
      m.sceneSerial = in.V32();
      return m;
    }
    case MessageKind::Despawn: return Despawn{in.V32()};
    case MessageKind::State: {
      State m;
      m.netId = in.V32();
      m.values = in.List();
      return m;
    }
    case MessageKind::Ready: return Ready{in.V32()};
    case MessageKind::ChangeScene: {
      ChangeScene m;
      m.scene = in.U8();
      m.sceneSerial = in.V32();
      return m;
    }
    case MessageKind::SceneLoaded: {
      SceneLoaded m;
      m.scene = in.U8();
      m.sceneSerial = in.V32();
      return m;
    }
    case MessageKind::Command: {
      Command m;
      m.netId = in.V32();
      m.callId = in.V32();
      m.arguments = in.List();
      return m;
    }
    case MessageKind::ClientCall: {
      ClientCall m;
      m.netId = in.V32();
      m.callId = in.V32();
      m.arguments = in.List();
      return m;
    }
  }
  in.Fail("unknown message kind");
  return Hello{};
}

}  // namespace

// Values past the eighth are left out, because Push refuses them.
Values::Values(std::initializer_list<std::uint32_t> values) {
  for (std::uint32_t v : values) Push(v);
}

bool Values::Push(std::uint32_t value) {
  if (count_ >= kMaxValues) return false;
  values_[count_++] = value;
  return true;
}

bool Values::operator==(const Values& other) const {
  if (count_ != other.count_) return false;
  for (std::size_t i = 0; i < count_; ++i)
    if (values_[i] != other.values_[i]) return false;
  return true;
}

MessageKind KindOf(const Message& message) {
  // Works only while the variant lists its types in the order of the enum: State has index 5, and
  // adding Hello's 1 gives 6, its MessageKind. A type put in one list but not at the same place in
  // the other shifts every kind behind it.
  return static_cast<MessageKind>(message.index() + static_cast<std::size_t>(MessageKind::Hello));
}

const char* KindName(MessageKind kind) {
  switch (kind) {
    case MessageKind::Hello: return "Hello";
    case MessageKind::Welcome: return "Welcome";
    case MessageKind::Refuse: return "Refuse";
    case MessageKind::Spawn: return "Spawn";
    case MessageKind::Despawn: return "Despawn";
    case MessageKind::State: return "State";
    case MessageKind::Ready: return "Ready";
    case MessageKind::ChangeScene: return "ChangeScene";
    case MessageKind::SceneLoaded: return "SceneLoaded";
    case MessageKind::Command: return "Command";
    case MessageKind::ClientCall: return "ClientCall";
  }
  return "unknown";
}

std::vector<std::uint8_t> Encode(const Message& message) {
  Writer out(KindOf(message));
  // Picks the branch at compile time by the message's type. Hello matches none of them and leaves
  // as the bare four-byte header.
  std::visit(
      [&](const auto& m) {
        using M = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<M, Welcome>) {
          out.V32(m.connection);
          out.U8(m.capacity);
          out.U8(m.scene);
          out.V32(m.sceneSerial);
        } else if constexpr (std::is_same_v<M, Refuse>) {
          out.U8(static_cast<std::uint8_t>(m.reason));
          out.U8(m.hostVersion);
        } else if constexpr (std::is_same_v<M, Spawn>) {
          out.V32(m.netId);
          out.U8(m.prefab);
          out.V32(m.owner);
          out.U8(m.slot);
          out.V32(m.sceneSerial);
        } else if constexpr (std::is_same_v<M, Despawn> || std::is_same_v<M, Ready>) {
          out.V32(m.netId);
        } else if constexpr (std::is_same_v<M, State>) {
          out.V32(m.netId);
          out.List(m.values);
        } else if constexpr (std::is_same_v<M, ChangeScene> || std::is_same_v<M, SceneLoaded>) {
          out.U8(m.scene);
          out.V32(m.sceneSerial);
        } else if constexpr (std::is_same_v<M, Command> || std::is_same_v<M, ClientCall>) {
          out.V32(m.netId);
          out.V32(m.callId);
          out.List(m.arguments);
        }
      },
      message);
  return out.Take();
}

Decoded Decode(const std::uint8_t* data, std::size_t size) {
  Decoded result;
  if (size > kMaxPacketBytes) {
    result.problem = "the packet is " + std::to_string(size) + " bytes long, more than a race message can be";
    return result;
  }
  // The size test comes first, so that an empty or very short packet is refused before its bytes
  // are looked at.
  if (size < kHeaderBytes || data[0] != kMagic0 || data[1] != kMagic1) {
    result.problem = "not a race message";
    return result;
  }
  result.version = data[2];
  const std::uint8_t kind = data[3];
  // A kind byte of 12 is an unknown kind in a packet of version 1, but in one of version 2 it is
  // reported as another version.
  if (kind < static_cast<std::uint8_t>(MessageKind::Hello) ||
      kind > static_cast<std::uint8_t>(MessageKind::ClientCall)) {
    // A newer version may add kinds; its header alone says which version it is.
    if (result.version != kWireVersion) {
      result.otherVersion = true;
      result.problem = "a message of version " + std::to_string(result.version);
    } else {
      result.problem = "unknown message kind " + std::to_string(kind);
    }
    return result;
  }
  if (result.version != kWireVersion && kind != static_cast<std::uint8_t>(MessageKind::Refuse)) {
    result.otherVersion = true;
    result.problem = "a message of version " + std::to_string(result.version);
    return result;
  }
  // Only a Refuse gets this far with a foreign version, so it is the one kind that can come back
  // as a message with otherVersion set.
  result.otherVersion = result.version != kWireVersion;
  Reader in(data, size);
  Message message = ReadBody(static_cast<MessageKind>(kind), in);
  result.problem = in.Finish();
  if (result.problem.empty()) result.message = message;
  return result;
}

}  // namespace dw::lan
