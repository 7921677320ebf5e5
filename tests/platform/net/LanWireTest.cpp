/*
 * Pins down the byte format of LAN race messages by calling Encode and Decode directly, with no
 * network between them. Messages go through both and are compared, one packet is checked byte for
 * byte, and packets written by hand go to Decode alone. A packet starts with 'D', 'W', a version
 * byte and a kind byte, so tests overwrite index 2 to pose as another version. The decoded result
 * carries an optional message, a problem text and the version read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/LanWire.hpp"

namespace dw::lan {
namespace {

using Bytes = std::vector<std::uint8_t>;

Decoded DecodeBytes(const Bytes& bytes) { return Decode(bytes.data(), bytes.size()); }

Values Full() {
  Values v;
  // Each value needs all 32 bits, so five bytes in groups of seven bits. A full list of 8 takes 40
  // bytes, which puts the size check against kMaxPacketBytes to work.
  for (std::uint32_t i = 0; i < kMaxValues; ++i) v.Push(0xffffffffu - i);
  return v;
}

TEST(LanWire, EveryMessageReadsBackAsItWasWritten) {
  // Many values sit on an edge of the encoding: 16383 is the last number to fit two seven-bit
  // groups, 16384 the first to need three.
  const std::vector<Message> messages = {
      Hello{},
      Welcome{0, 1, 0, 0},
      Welcome{0xffffffffu, 254, 1, 0xffffffffu},
      Refuse{RefuseReason::WrongVersion, kWireVersion},
      Refuse{RefuseReason::LobbyFull, 200},
      Refuse{RefuseReason::GameInProgress, 0},
      Spawn{0x10000, 0, 0, 0, 0},
      Spawn{0xffffffffu, 255, 127, kNoSlot, 128},
      Despawn{16383},
      Despawn{16384},
      State{1, {}},
      State{0x10000, Values{1}},
      State{0x10001, Full()},
      Ready{0x10002},
      ChangeScene{1, 2},
      SceneLoaded{0, 0x0fffffffu},
      Command{0x10003, 0x9781be84u, {}},
      Command{0x10004, 0xf4fa30a5u, Values{static_cast<std::uint32_t>(-250)}},
      ClientCall{1, 0x166d9e88u, Values{4, 0x10004}},
      ClientCall{1, 0x59dfeb72u, Full()},
  };
  for (const Message& message : messages) {
    const Bytes bytes = Encode(message);
    SCOPED_TRACE(KindName(KindOf(message)));
    ASSERT_LE(bytes.size(), kMaxPacketBytes);
    const Decoded decoded = DecodeBytes(bytes);
    // Must stop the test on failure, since the next line dereferences the message.
    ASSERT_TRUE(decoded.message) << decoded.problem;
    EXPECT_EQ(*decoded.message, message);
    EXPECT_EQ(decoded.version, kWireVersion);
    EXPECT_FALSE(decoded.otherVersion);
  }
}

// The layout is what other devices speak: a change to it must come with a new kWireVersion.
TEST(LanWire, ACommandIsLaidOutAsDocumented) {
  const Bytes bytes = Encode(Command{0x10000, 0xf4fa30a5u, Values{300}});
  // Numbers go out seven bits at a time, lowest first, with 0x80 set on each byte but the last. So
  // 300 is 0x2c + 2 * 128, written 0xac 0x02.
  const Bytes expected = {'D',  'W',  kWireVersion, static_cast<std::uint8_t>(MessageKind::Command),
                          0x80, 0x80, 0x04,  // netId 0x10000
                          0xa5, 0xe1, 0xe8,         0xa7,
                          0x0f,               // callId 0xf4fa30a5
                          1,    0xac, 0x02};  // one argument, 300
  EXPECT_EQ(bytes, expected);
}

TEST(LanWire, AMalformedPacketIsRefusedWithItsReason) {
  const std::uint8_t v = kWireVersion;
  const auto kind = [](MessageKind k) { return static_cast<std::uint8_t>(k); };
  struct Case {
    const char* what;
    Bytes bytes;
    std::string reason;
  };
  // Carries a valid Hello header, so the length has to be judged before the surplus bytes, or the
  // reason would be "past its message".
  Bytes oversized(kMaxPacketBytes + 1, 0);
  oversized[0] = 'D';
  oversized[1] = 'W';
  oversized[2] = v;
  oversized[3] = kind(MessageKind::Hello);
  // 0x81 0x00 spells 1 in two bytes where one would do. Four bytes carry 28 bits, leaving room for
  // four in the fifth, so 0x1f there overflows.
  const std::vector<Case> cases = {
      {"empty", {}, "not a race message"},
      {"three bytes", {'D', 'W', v}, "not a race message"},
      {"another game's bytes", {'G', 'E', 'T', ' ', '/'}, "not a race message"},
      {"kind 0", {'D', 'W', v, 0}, "unknown message kind 0"},
      {"kind past the last", {'D', 'W', v, 12}, "unknown message kind 12"},
      {"Hello with a byte more", {'D', 'W', v, kind(MessageKind::Hello), 0}, "1 bytes past its message"},
      {"Despawn without its id", {'D', 'W', v, kind(MessageKind::Despawn)}, "ends inside a number"},
      {"number cut short", {'D', 'W', v, kind(MessageKind::Despawn), 0x80}, "ends inside a number"},
      {"number longer than it needs", {'D', 'W', v, kind(MessageKind::Despawn), 0x81, 0x00}, "longer than it needs"},
      {"number of six bytes",
       {'D', 'W', v, kind(MessageKind::Despawn), 0xff, 0xff, 0xff, 0xff, 0xff, 0x01},
       "larger than 32 bits"},
      {"number past 32 bits",
       {'D', 'W', v, kind(MessageKind::Despawn), 0xff, 0xff, 0xff, 0xff, 0x1f},
       "larger than 32 bits"},
      {"list of nine", {'D', 'W', v, kind(MessageKind::State), 1, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9}, "more than 8 values"},
      {"list shorter than its count", {'D', 'W', v, kind(MessageKind::State), 1, 3, 1, 2}, "ends inside a number"},
      {"Welcome cut in its middle", {'D', 'W', v, kind(MessageKind::Welcome), 1, 5}, "ends early"},
      {"refusal reason 0", {'D', 'W', v, kind(MessageKind::Refuse), 0, v}, "unknown refusal reason 0"},
      {"refusal reason 4", {'D', 'W', v, kind(MessageKind::Refuse), 4, v}, "unknown refusal reason 4"},
      {"a packet longer than any message", oversized, "more than a race message can be"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Decoded decoded = DecodeBytes(c.bytes);
    EXPECT_FALSE(decoded.message);
    EXPECT_FALSE(decoded.otherVersion);
    EXPECT_NE(decoded.problem.find(c.reason), std::string::npos) << decoded.problem;
  }
}

TEST(LanWire, AnotherVersionIsNotReadPastItsHeaderButItsRefusalIs) {
  Bytes welcome = Encode(Welcome{3, 5, 0, 1});
  welcome[2] = kWireVersion + 1;
  const Decoded unread = DecodeBytes(welcome);
  EXPECT_FALSE(unread.message);
  EXPECT_TRUE(unread.otherVersion);
  EXPECT_EQ(unread.version, kWireVersion + 1);

  // A kind this version does not know, from a newer version, still tells its version.
  const Decoded newer = DecodeBytes({'D', 'W', kWireVersion + 1, 40, 1, 2, 3});
  EXPECT_TRUE(newer.otherVersion);
  EXPECT_EQ(newer.version, kWireVersion + 1);

  // Unlike the Welcome above, this refusal is decoded although its header says version 7. Both
  // otherVersion and message are then set, so a caller must not take otherVersion to mean that
  // there is no message.
  Bytes refusal = Encode(Refuse{RefuseReason::WrongVersion, 7});
  refusal[2] = 7;
  const Decoded refused = DecodeBytes(refusal);
  ASSERT_TRUE(refused.message) << refused.problem;
  EXPECT_TRUE(refused.otherVersion);
  EXPECT_EQ(std::get<Refuse>(*refused.message).hostVersion, 7);
}

TEST(LanWire, AListHoldsAtMostItsRoomAndReadsZerosPastItsEnd) {
  Values values = Full();
  EXPECT_FALSE(values.Push(5));
  EXPECT_EQ(values.size(), kMaxValues);
  const Values one{42};
  EXPECT_EQ(one[0], 42u);
  EXPECT_EQ(one[1], 0u);
}

}  // namespace
}  // namespace dw::lan
