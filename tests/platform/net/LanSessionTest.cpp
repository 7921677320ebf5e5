// The race's lobby and remote calls on real ENet over the loopback: a host and its devices in one process.
#include <enet/enet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/LanSession.hpp"
#include "support/LogCapture.hpp"

namespace dw::lan {
namespace {

using Clock = std::chrono::steady_clock;

/// Remembers what a session reported.
struct Recorder : SessionListener {
  std::vector<Spawn> spawned;
  // Holds the ids from `spawned` that belong to this device, in order of arrival. The tests rely
  // on that order: [0] is the lobby player, and [1] is the game player once a race has begun.
  std::vector<std::uint32_t> owned;
  std::vector<std::uint32_t> despawned;
  std::vector<std::pair<std::uint32_t, Values>> states;
  std::vector<std::uint8_t> sceneChanges;
  std::vector<ClientCall> clientCalls;
  std::vector<std::pair<ConnectionId, Command>> commands;
  // On the host `added` includes its own connection too, which is why SeatNewPlayers has to skip
  // it.
  std::vector<ConnectionId> added, left, loaded;
  int joined = 0, allReady = 0;
  std::string leftWhy;
  // Kept apart from leftWhy so that tests can wait for the departure itself and then look at the
  // reason.
  bool gone = false;

  void OnObjectSpawned(const Spawn& spawn, bool ownedHere) override {
    spawned.push_back(spawn);
    if (ownedHere) owned.push_back(spawn.netId);
  }
  void OnObjectDespawned(std::uint32_t netId) override { despawned.push_back(netId); }
  void OnStateChanged(std::uint32_t netId, const Values& values) override { states.emplace_back(netId, values); }
  void OnSceneChange(std::uint8_t scene) override { sceneChanges.push_back(scene); }
  void OnClientCall(std::uint32_t netId, std::uint32_t callId, const Values& arguments) override {
    clientCalls.push_back(ClientCall{netId, callId, arguments});
  }
  void OnJoined() override { ++joined; }
  void OnLeft(const std::string& why) override {
    gone = true;
    leftWhy = why;
  }
  void OnPlayerAdded(ConnectionId c) override { added.push_back(c); }
  void OnPlayerLeft(ConnectionId c) override { left.push_back(c); }
  void OnCommand(ConnectionId from, std::uint32_t netId, std::uint32_t callId, const Values& arguments) override {
    commands.emplace_back(from, Command{netId, callId, arguments});
  }
  void OnSceneLoaded(ConnectionId c, std::uint8_t) override { loaded.push_back(c); }
  void OnAllReady() override { ++allReady; }
};

/// A device: a session and what it heard.
struct Device {
  // Must stay declared before the session, which is given a reference to it. Members are destroyed
  // in reverse order, so the recorder also outlives the session and can still be called while that
  // shuts down.
  Recorder heard;
  LanSession session{heard};
};

/// Polls every session (and runs `also`) until `done` holds; false after five seconds.
bool PumpUntil(const std::vector<LanSession*>& sessions, const std::function<bool()>& done,
               const std::function<void()>& also = {}) {
  const auto end = Clock::now() + std::chrono::seconds(5);
  while (Clock::now() < end) {
    // Sessions take the time as seconds in a double; a test that needs exact intervals can
    // therefore call Poll with times of its own.
    for (LanSession* s : sessions) s->Poll(std::chrono::duration<double>(Clock::now().time_since_epoch()).count());
    // Runs after the polls and before the check, so it can act on what has just arrived, for
    // instance by seating a device the host has only now reported.
    if (also) also();
    // Checked only after a round of polling, so even a condition that already holds costs one
    // round.
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

/// The host on a port of the system's choosing, with its own lobby player seated as a game would.
struct HostFixture {
  Device host;
  explicit HostFixture(int capacity) {
    std::string error;
    // Port 0 lets the system pick a free port, so tests do not collide; devices read the real one
    // from session.port().
    EXPECT_TRUE(host.session.StartHost(0, capacity, error)) << error;
    host.session.SpawnObject(0, kHostConnection, host.session.FreeSlot(), false, 0.0f);
  }
  // Seats every joined device as the game's lobby manager does.
  void SeatNewPlayers(std::size_t& seated) {
    // `seated` is the caller's position in `added` and moves on even past the skipped host, so no
    // connection is seated twice. With added = {host, a} and seated = 0, the host is passed over,
    // a gets a seat and seated ends at 2; the next call looks only at later arrivals.
    for (; seated < host.heard.added.size(); ++seated)
      if (host.heard.added[seated] != kHostConnection)
        host.session.SpawnObject(0, host.heard.added[seated], host.session.FreeSlot(), false, 0.0f);
  }
};

// The list is taken by value, so the session pushed onto it here is polled only during the join. A
// caller that goes on using the device has to add it to its own list.
bool Join(HostFixture& fixture, Device& device, std::size_t& seated, std::vector<LanSession*> everyone) {
  std::string error;
  if (!device.session.StartClient("127.0.0.1", fixture.host.session.port(), error)) return false;
  everyone.push_back(&device.session);
  // Being welcomed is not enough: the host must also have seated the device, and the spawn must
  // have come back. Afterwards owned[0] can be read without a check. The device has to be a fresh
  // one, as joined must be exactly 1.
  return PumpUntil(
      everyone, [&] { return device.heard.joined == 1 && !device.heard.owned.empty(); },
      [&] { fixture.SeatNewPlayers(seated); });
}

int Occupied(const LanSession& s) {
  int n = 0;
  // Adds the boolean as 0 or 1.
  for (const Slot& slot : s.slots()) n += slot.occupied();
  return n;
}

TEST(LanSession, AHostAndThreeDevicesJoinGetReadyRaceAndComeBackToTheLobby) {
  HostFixture fixture(5);
  LanSession& host = fixture.host.session;
  Device a, b, c;
  std::vector<LanSession*> all = {&host};
  std::size_t seated = 0;
  // They join one after another, each polled along with those before it, so that earlier devices
  // hear of the later seats and later ones must be told of the earlier.
  for (Device* d : {&a, &b, &c}) {
    ASSERT_TRUE(Join(fixture, *d, seated, all));
    all.push_back(&d->session);
  }
  // Every device sees the same four seats, and knows which one is its own.
  ASSERT_TRUE(
      PumpUntil(all, [&] { return Occupied(a.session) == 4 && Occupied(b.session) == 4 && Occupied(c.session) == 4; }));
  EXPECT_EQ(Occupied(host), 4);
  for (Device* d : {&a, &b, &c}) {
    ASSERT_EQ(d->heard.owned.size(), 1u);
    // The slot is looked up by the same net id on both sides, so this compares two views of one
    // object.
    EXPECT_EQ(d->session.SlotOf(d->heard.owned[0]), host.SlotOf(d->heard.owned[0]));
    EXPECT_NE(d->session.localConnection(), kHostConnection);
  }
  // The fixture seats the host before any device can join, which gives it the first slot.
  EXPECT_EQ(host.slots()[0].owner, kHostConnection);

  // The devices say they are ready; the host hears everyone ready only once its own player is too.
  for (Device* d : {&a, &b, &c}) d->session.SendReady(d->heard.owned[0]);
  // Waits on what c shows, not on the host: three ready marks there mean that the host has taken
  // in all three and passed them on. Only then does the zero below prove anything.
  ASSERT_TRUE(PumpUntil(all, [&] {
    int ready = 0;
    for (const Slot& s : c.session.slots()) ready += s.ready;
    return ready == 3;
  }));
  EXPECT_EQ(fixture.host.heard.allReady, 0);
  host.SendReady(host.slots()[0].netId);
  // Checked without polling in between: the host's own ready takes effect inside SendReady, and
  // being the fourth of four it completes the set.
  EXPECT_EQ(fixture.host.heard.allReady, 1);

  // The host sends everyone to the play scene; each device reports it loaded and gets its game player.
  host.ChangeScene(1);
  ASSERT_TRUE(PumpUntil(all, [&] {
    return a.heard.sceneChanges.size() == 1 && b.heard.sceneChanges.size() == 1 && c.heard.sceneChanges.size() == 1;
  }));
  for (Device* d : {&a, &b, &c}) EXPECT_EQ(d->heard.sceneChanges[0], 1);
  // The host reports its own loading as a device does, which makes the four entries awaited below:
  // itself and three devices.
  host.ReportSceneLoaded(1);
  for (Device* d : {&a, &b, &c}) d->session.ReportSceneLoaded(1);
  ASSERT_TRUE(PumpUntil(all, [&] { return fixture.host.heard.loaded.size() == 4; }));
  // Game players take no lobby slot, so the number of occupied seats stays at four during the
  // race.
  for (ConnectionId who : fixture.host.heard.loaded) host.SpawnObject(1, who, kNoSlot, true, 0.0f);
  // The second owned object is the game player; the first is still the lobby player. By then each
  // device has heard of eight spawns, four seats and four game players, including seats taken
  // before it joined.
  ASSERT_TRUE(PumpUntil(
      all, [&] { return a.heard.owned.size() == 2 && b.heard.owned.size() == 2 && c.heard.owned.size() == 2; }));
  // Each device sees the four game players, one of them its own.
  for (Device* d : {&a, &b, &c}) EXPECT_EQ(d->heard.spawned.size(), 8u);

  // A command from a device's own game player reaches the host with the sender; a client call reaches everyone.
  const std::uint32_t bPlayer = b.heard.owned[1];
  // owned[1] is b's game player, because its lobby player was spawned first.
  b.session.SendCommand(bPlayer, 0xf4fa30a5u, Values{static_cast<std::uint32_t>(1234)});
  ASSERT_TRUE(PumpUntil(all, [&] { return fixture.host.heard.commands.size() == 1; }));
  EXPECT_EQ(fixture.host.heard.commands[0].first, b.session.localConnection());
  EXPECT_EQ(fixture.host.heard.commands[0].second, (Command{bPlayer, 0xf4fa30a5u, Values{1234}}));
  // Addressed to net id 1, an object that no session here spawned: low ids belong to the scene
  // files.
  host.SendClientCall(1, 0x59dfeb72u, Values{2});
  ASSERT_TRUE(PumpUntil(all, [&] {
    return a.heard.clientCalls.size() == 1 && b.heard.clientCalls.size() == 1 && c.heard.clientCalls.size() == 1;
  }));
  // Needs no waiting of its own: the host hears its own client call as well as sending it to the
  // devices.
  EXPECT_EQ(fixture.host.heard.clientCalls.size(), 1u);
  EXPECT_EQ(c.heard.clientCalls[0], (ClientCall{1, 0x59dfeb72u, Values{2}}));

  // Back to the lobby: the game players go, the lobby players stay, nobody is ready.
  host.ResetReady();
  host.ChangeScene(0);
  // Four despawns are one for each game player. Waiting for the ready marks to clear on a as well
  // makes sure that the reset has arrived and not just the scene change.
  ASSERT_TRUE(PumpUntil(all, [&] {
    for (Device* d : {&a, &b, &c})
      if (d->heard.sceneChanges.size() != 2 || d->heard.despawned.size() != 4) return false;
    for (const Slot& s : a.session.slots())
      if (s.ready) return false;
    return true;
  }));
  for (Device* d : {&a, &b, &c}) {
    EXPECT_EQ(d->heard.sceneChanges[1], 0);
    EXPECT_EQ(Occupied(d->session), 4);
  }
  EXPECT_EQ(Occupied(host), 4);
}

TEST(LanSession, ADeviceThatLeavesTheLobbyFreesItsSeatOnEveryDevice) {
  HostFixture fixture(5);
  LanSession& host = fixture.host.session;
  Device a, b, late;
  std::vector<LanSession*> all = {&host};
  std::size_t seated = 0;
  ASSERT_TRUE(Join(fixture, a, seated, all));
  all.push_back(&a.session);
  ASSERT_TRUE(Join(fixture, b, seated, all));
  all.push_back(&b.session);
  // Taken while the session is still running, to compare later with what the others report about
  // it.
  const ConnectionId aConnection = a.session.localConnection();
  const std::uint32_t aPlayer = a.heard.owned[0];

  a.session.Stop();
  // The stopped session is no longer polled, so the others have to learn of the departure within
  // PumpUntil's five seconds without its help.
  all = {&host, &b.session};
  ASSERT_TRUE(PumpUntil(all, [&] { return !fixture.host.heard.left.empty() && !b.heard.despawned.empty(); }));
  EXPECT_EQ(fixture.host.heard.left, std::vector<ConnectionId>{aConnection});
  EXPECT_EQ(b.heard.despawned, std::vector<std::uint32_t>{aPlayer});
  // The host and b remain.
  EXPECT_EQ(Occupied(host), 2);
  EXPECT_EQ(Occupied(b.session), 2);
  // The seat is free for the next device.
  ASSERT_TRUE(Join(fixture, late, seated, all));
  // The host holds slot 0, a had 1 and b has 2. The newcomer gets 1, so a freed slot is used again
  // before a higher one.
  EXPECT_EQ(late.session.SlotOf(late.heard.owned[0]), 1);

  // The host going away is heard by the devices.
  host.Stop();
  // Only b is polled, as the host has already stopped.
  ASSERT_TRUE(PumpUntil({&b.session}, [&] { return b.heard.gone; }));
  EXPECT_NE(b.heard.leftWhy.find("is gone"), std::string::npos) << b.heard.leftWhy;
  EXPECT_EQ(b.session.leftReason(), LeftReason::HostGone);
  EXPECT_FALSE(b.session.joined());
}

TEST(LanSession, AFullLobbyOrARaceUnderWayTurnsADeviceAwayWithTheReason) {
  test::LogCapture log;
  // The capacity counts the host's own player, so a single device fills this lobby.
  HostFixture fixture(2);
  std::vector<LanSession*> all = {&fixture.host.session};
  std::size_t seated = 0;
  Device first, second, third;
  ASSERT_TRUE(Join(fixture, first, seated, all));
  all.push_back(&first.session);

  std::string error;
  // StartClient only begins the attempt and succeeds even when the host will say no; the refusal
  // arrives through polling. Join is not used here because it would wait for a welcome that never
  // comes.
  ASSERT_TRUE(second.session.StartClient("127.0.0.1", fixture.host.session.port(), error));
  all.push_back(&second.session);
  ASSERT_TRUE(PumpUntil(all, [&] { return second.heard.gone; }));
  EXPECT_NE(second.heard.leftWhy.find("lobby is full"), std::string::npos) << second.heard.leftWhy;
  EXPECT_EQ(second.session.leftReason(), LeftReason::LobbyFull);
  // A device that is turned away hears only that it left, never that it joined.
  EXPECT_EQ(second.heard.joined, 0);
  EXPECT_TRUE(log.Contains("turned away the device"));

  fixture.host.session.ChangeScene(1);
  // The lobby is still full at this point, so the reason given also shows that a race under way is
  // named ahead of a full lobby.
  ASSERT_TRUE(third.session.StartClient("127.0.0.1", fixture.host.session.port(), error));
  all = {&fixture.host.session, &first.session, &third.session};
  ASSERT_TRUE(PumpUntil(all, [&] { return third.heard.gone; }));
  EXPECT_NE(third.heard.leftWhy.find("race is under way"), std::string::npos) << third.heard.leftWhy;
  EXPECT_EQ(third.session.leftReason(), LeftReason::GameInProgress);
}

TEST(LanSession, WhatIsNoAddressIsSaidAtOnce) {
  Device device;
  std::string error;
  // The failure is returned directly and leftReason is set without a single Poll, so a caller can
  // show the message at once.
  EXPECT_FALSE(device.session.StartClient("the stand by the door", 7777, error));
  EXPECT_NE(error.find("not an address"), std::string::npos) << error;
  EXPECT_EQ(device.session.leftReason(), LeftReason::NotAnAddress);
}

/// A bare ENet peer that speaks raw bytes: a device or host of another version, or a hostile one.
class RawPeer {
 public:
  RawPeer() { enet_initialize(); }
  ~RawPeer() {
    // Destroying the ENet host also frees its peers, so peer_ needs no release of its own.
    if (host_) enet_host_destroy(host_);
  }
  bool Listen() {
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = 0;
    // Room for two peers on one channel, with zeros for no bandwidth limit.
    host_ = enet_host_create(&address, 2, 1, 0, 0);
    return host_ != nullptr;
  }
  bool Connect(std::uint16_t port) {
    // Without an address ENet makes a client host that accepts no incoming connections.
    host_ = enet_host_create(nullptr, 1, 1, 0, 0);
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = port;
    peer_ = host_ ? enet_host_connect(host_, &address, 1, 0) : nullptr;
    // A peer here means only that the attempt has begun. The connection stands once Service has
    // set `connected`, and tests wait for that before they send.
    return peer_ != nullptr;
  }
  [[nodiscard]] std::uint16_t port() const { return host_->address.port; }
  void Send(const std::vector<std::uint8_t>& bytes) {
    // Reliable packets on one channel arrive in the order they were sent, which tests rely on when
    // they send several in a row.
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    enet_peer_send(peer_, 0, packet);
    // Puts the packet on the wire now instead of at the next Service call.
    enet_host_flush(host_);
  }
  /// Services the peer once; collects what arrives.
  void Service() {
    ENetEvent event;
    // A timeout of zero never blocks, and the loop empties the queue of events, so one call
    // handles everything that has arrived.
    while (enet_host_service(host_, &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        // A listening peer has no one to send to until this is set, so Send may be used on it only
        // after a device has connected.
        peer_ = event.peer;
        connected = true;
      } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        // The bytes are copied out first, because destroying the packet frees them.
        received.emplace_back(event.packet->data, event.packet->data + event.packet->dataLength);
        enet_packet_destroy(event.packet);
      } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        disconnected = true;
      }
    }
  }
  bool connected = false;
  bool disconnected = false;
  std::vector<std::vector<std::uint8_t>> received;

 private:
  ENetHost* host_ = nullptr;
  ENetPeer* peer_ = nullptr;
};

std::vector<std::uint8_t> OfVersion(std::vector<std::uint8_t> bytes, std::uint8_t version) {
  // The version is the third byte, after the letters D and W. Encode writes the current one, so
  // overwriting it gives a message that is otherwise well formed; the input must have at least
  // three bytes.
  bytes[2] = version;
  return bytes;
}

TEST(LanSession, ADeviceOfAnotherVersionIsTurnedAwayAndToldWhy) {
  test::LogCapture log;
  HostFixture fixture(5);
  RawPeer newer;
  ASSERT_TRUE(newer.Connect(fixture.host.session.port()));
  std::vector<LanSession*> all = {&fixture.host.session};
  // A RawPeer is no LanSession and cannot go in the list, so the extra step of PumpUntil services
  // it.
  ASSERT_TRUE(PumpUntil(
      all, [&] { return newer.connected; }, [&] { newer.Service(); }));
  newer.Send(OfVersion(Encode(Hello{}), kWireVersion + 1));
  // Waits for both because the answer has to arrive before the host hangs up; a bare disconnect
  // would leave the device without a reason.
  ASSERT_TRUE(PumpUntil(
      all, [&] { return !newer.received.empty() && newer.disconnected; }, [&] { newer.Service(); }));
  const Decoded answer = Decode(newer.received[0].data(), newer.received[0].size());
  ASSERT_TRUE(answer.message) << answer.problem;
  // The refusal names the version the host speaks, so the other side can tell its user which one
  // is needed.
  EXPECT_EQ(std::get<Refuse>(*answer.message), (Refuse{RefuseReason::WrongVersion, kWireVersion}));
  EXPECT_TRUE(fixture.host.heard.added.size() == 1);  // only the host's own device
  // The number is kWireVersion + 1 written out, so raising the wire version means changing this
  // text too.
  EXPECT_TRUE(log.Contains("speaks version 2 of the race's messages"));
}

TEST(LanSession, AHostOfAnotherVersionIsLeftWithAMessageThatSaysSo) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> answer;
  };
  // Either answer must end the same way: the version byte is judged before the content, so even a
  // welcome does not let the device in.
  const std::vector<Case> cases = {
      {"its refusal", OfVersion(Encode(Refuse{RefuseReason::WrongVersion, 9}), 9)},
      {"its welcome", OfVersion(Encode(Welcome{1, 5, 0, 1}), 9)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::LogCapture log;
    RawPeer oldHost;
    ASSERT_TRUE(oldHost.Listen());
    Device device;
    std::string error;
    ASSERT_TRUE(device.session.StartClient("127.0.0.1", oldHost.port(), error));
    bool answered = false;
    ASSERT_TRUE(PumpUntil(
        {&device.session}, [&] { return device.heard.gone; },
        [&] {
          oldHost.Service();
          // Answers once, after the device's first packet has arrived; by then Service has also
          // stored the peer to reply to.
          if (!oldHost.received.empty() && !answered) {
            answered = true;
            oldHost.Send(c.answer);
          }
        }));
    EXPECT_NE(device.heard.leftWhy.find("speaks version 9"), std::string::npos) << device.heard.leftWhy;
    EXPECT_NE(device.heard.leftWhy.find("same version"), std::string::npos);
    EXPECT_EQ(device.session.leftReason(), LeftReason::OtherVersion);
    EXPECT_EQ(device.heard.joined, 0);
  }
}

TEST(LanSession, GarbledAndHostilePacketsAreDroppedAndChangeNothing) {
  test::LogCapture log;
  HostFixture fixture(5);
  LanSession& host = fixture.host.session;
  std::vector<LanSession*> all = {&host};
  std::size_t seated = 0;
  Device honest;
  ASSERT_TRUE(Join(fixture, honest, seated, all));
  all.push_back(&honest.session);

  RawPeer hostile;
  ASSERT_TRUE(hostile.Connect(host.port()));
  ASSERT_TRUE(PumpUntil(
      all, [&] { return hostile.connected; }, [&] { hostile.Service(); }));
  hostile.Send({0xde, 0xad, 0xbe, 0xef});  // before its Hello
  // The garbage before it must not have cost the peer its connection: this Hello is still accepted
  // and leads to a seat.
  hostile.Send(Encode(Hello{}));
  // Three seats are the host, the honest device and the hostile one. It is a full member from here
  // on, so what follows cannot be turned away merely for coming from a stranger.
  ASSERT_TRUE(PumpUntil(
      all, [&] { return Occupied(host) == 3; },
      [&] {
        hostile.Service();
        fixture.SeatNewPlayers(seated);
      }));
  const std::uint32_t hostPlayer = host.slots()[0].netId;
  const std::uint32_t honestPlayer = honest.heard.owned[0];
  // The first two cannot be decoded. The rest are valid encodings, so they get past the decoder
  // and must be rejected by what they say: a message only a host may send, an object the sender
  // does not own or that does not exist, or a scene load that does not fit.
  const std::vector<std::vector<std::uint8_t>> attacks = {
      {'D', 'W', kWireVersion, static_cast<std::uint8_t>(MessageKind::Command), 0x80},  // cut short
      std::vector<std::uint8_t>(200, 0xff),                                             // garbage
      Encode(Spawn{0x20000, 0, 0, 3, 0}),                                               // a host's message
      Encode(ChangeScene{1, 99}),                                                       // another host's message
      Encode(Ready{hostPlayer}),                                                        // someone else's ready
      Encode(Ready{honestPlayer}),
      Encode(Command{honestPlayer, 0xf4fa30a5u, Values{1}}),  // someone else's command
      Encode(Command{0xffffffffu, 1, {}}),
      Encode(SceneLoaded{1, 12345}),
  };
  for (const auto& attack : attacks) hostile.Send(attack);
  // An honest message after them all still counts: the host goes on.
  honest.session.SendReady(honestPlayer);
  ASSERT_TRUE(PumpUntil(
      all, [&] { return host.slots()[host.SlotOf(honestPlayer)].ready; }, [&] { hostile.Service(); }));
  // The host's own seat was named in one of the forged ready messages and has stayed unready.
  EXPECT_FALSE(host.slots()[0].ready);
  EXPECT_EQ(Occupied(host), 3);
  EXPECT_EQ(host.scene(), 0);
  EXPECT_TRUE(fixture.host.heard.commands.empty());
  EXPECT_TRUE(fixture.host.heard.loaded.empty());
  EXPECT_EQ(fixture.host.heard.allReady, 0);
  EXPECT_TRUE(log.Contains("dropped a packet from the device at 127.0.0.1"));
  EXPECT_TRUE(log.Contains("which is not this device's"));
  EXPECT_TRUE(log.Contains("a host's message (Spawn) from a device"));
  // The flood is cut off in the log after a few lines.
  EXPECT_TRUE(log.Contains("further bad packets from the device at"));
  // Ten bad packets were sent, the four bytes before the Hello and the nine in the list. At most
  // eight such lines shows that not every one gets its own.
  EXPECT_LE(log.Count("dropped a packet from the device at"), 8);
}

TEST(LanSession, AHostilePacketToADeviceIsDroppedAndItStaysJoined) {
  test::LogCapture log;
  RawPeer fakeHost;
  ASSERT_TRUE(fakeHost.Listen());
  Device device;
  std::string error;
  ASSERT_TRUE(device.session.StartClient("127.0.0.1", fakeHost.port(), error));
  bool welcomed = false;
  ASSERT_TRUE(PumpUntil(
      {&device.session}, [&] { return device.heard.joined == 1; },
      [&] {
        fakeHost.Service();
        // Welcomes the device once, after its first packet, so that it counts as joined before the
        // bad packets arrive.
        if (!fakeHost.received.empty() && !welcomed) {
          welcomed = true;
          fakeHost.Send(Encode(Welcome{1, 5, 0, 1}));
        }
      }));
  const std::vector<std::vector<std::uint8_t>> attacks = {
      Encode(Spawn{5, 0, 1, 0, 0}),        // an id only scene files use
      Encode(Spawn{0x10000, 0, 1, 9, 0}),  // a slot the lobby does not have
      Encode(ChangeScene{7, 2}),           // a scene the race does not have
      Encode(Despawn{0x12345}),            // nothing of that id
      Encode(Ready{0x10000}),              // a device's message
      {'D', 'W', kWireVersion, static_cast<std::uint8_t>(MessageKind::State), 0x80, 0x80, 0x04, 9},
  };
  for (const auto& attack : attacks) fakeHost.Send(attack);
  // A valid spawn closes the series. Being reliable and on the same channel, it arrives after all
  // the others, so once it is seen they have been dealt with. It reuses the id of the spawn with
  // the bad slot, which must therefore have left nothing behind.
  fakeHost.Send(Encode(Spawn{0x10000, 0, 1, 0, 0}));
  ASSERT_TRUE(PumpUntil(
      {&device.session}, [&] { return !device.heard.spawned.empty(); }, [&] { fakeHost.Service(); }));
  // Exactly one: neither of the two rejected spawns reached the listener.
  EXPECT_EQ(device.heard.spawned.size(), 1u);
  EXPECT_TRUE(device.heard.sceneChanges.empty());
  EXPECT_TRUE(device.heard.despawned.empty());
  EXPECT_TRUE(device.session.joined());
  EXPECT_EQ(Occupied(device.session), 1);
  EXPECT_TRUE(log.Contains("dropped a packet from the host"));
}

TEST(LanSession, AnObjectStateIsSentAtMostOncePerSendIntervalAndTheLatestWins) {
  // No HostFixture here, as no lobby players are needed: the state belongs to a scene object, and
  // the device only has to be connected.
  Device hostDevice, device;
  LanSession& host = hostDevice.session;
  std::string error;
  ASSERT_TRUE(host.StartHost(0, 5, error)) << error;
  ASSERT_TRUE(device.session.StartClient("127.0.0.1", host.port(), error));
  ASSERT_TRUE(PumpUntil({&host, &device.session}, [&] { return device.heard.joined == 1; }));
  host.ChangeScene(1);
  ASSERT_TRUE(PumpUntil({&host, &device.session}, [&] { return !device.heard.sceneChanges.empty(); }));
  device.session.ReportSceneLoaded(1);
  // The host has now heard that the device is in the scene, so the states set below cannot be
  // missed because it was still loading.
  ASSERT_TRUE(PumpUntil({&host, &device.session}, [&] { return !hostDevice.heard.loaded.empty(); }));

  // A scene object (id 1) with half a second between updates, on the test's own clock.
  const auto pollAt = [&](double t) {
    host.Poll(t);
    // Fifty rounds of a real millisecond let packets cross the loopback while the sessions' clock
    // stands still at t, so the send interval depends only on the times the test passes in.
    for (int i = 0; i < 50; ++i) {
      device.session.Poll(t);
      host.Poll(t);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  // The first state goes out at 100.0. At 100.1 and 100.2 the half second has not passed, so 2
  // waits and is then replaced by 3. At 100.5 the interval is over and 3 is sent; the device never
  // sees 2.
  host.SetState(1, Values{1}, 0.5f);
  pollAt(100.0);
  host.SetState(1, Values{2}, 0.5f);
  pollAt(100.1);
  host.SetState(1, Values{3}, 0.5f);
  pollAt(100.2);
  ASSERT_EQ(device.heard.states.size(), 1u);
  EXPECT_EQ(device.heard.states[0].second, Values{1});
  // No new SetState before this poll: the value held back goes out by itself once its time has
  // come.
  pollAt(100.5);
  ASSERT_EQ(device.heard.states.size(), 2u);
  EXPECT_EQ(device.heard.states[1].second, Values{3});
}

}  // namespace
}  // namespace dw::lan
