/*
 * Runs a race's lobby and networked objects over ENet, either as the host that decides or as a
 * client that follows. Poll drives it: a packet goes through HandlePacket, and at the host a
 * device must pass AcceptHello before HandleAtHost hears it. objects_ holds what exists and slots_
 * mirrors the seated ones, so the two change together. sceneSerial_ counts scene changes and,
 * compared with a connection's loadedSerial, decides who receives scene-bound messages. Spawns,
 * despawns and calls are queued at once, while changed states wait, marked dirty, for FlushStates.
 */
#include "LanSession.hpp"

#include <enet/enet.h>

#include <algorithm>
#include <mutex>

#include "platform/engine/Log.hpp"

namespace dw::lan {
namespace {

// Lines about a misbehaving device stop after this many, so a flood of garbage cannot flood the log.
constexpr int kLoggedDropsPerDevice = 8;
// A device that stops answering is given up after this long (ENet's own default waits half a minute).
constexpr enet_uint32 kPeerTimeoutMinimumMs = 3000;
// ENet gives up at this bound whatever else holds; at the shorter one it does so only if its own
// retry limit has been passed too.
constexpr enet_uint32 kPeerTimeoutMaximumMs = 6000;
// What ENet may hold for one device: our messages are a few dozen bytes.
constexpr std::size_t kMaxWaitingBytes = 64 * 1024;

// The library is started once per process, however many sessions start and stop, and is shut down
// at exit rather than in Stop, so ending one session leaves it running for the next.
void InitialiseEnetOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (enet_initialize() != 0) Log::Error("lan: the network library could not start");
    std::atexit(enet_deinitialize);
  });
}

std::string AddressText(const ENetAddress& address) {
  char text[64] = {};
  if (enet_address_get_host_ip(&address, text, sizeof text) != 0) return "an unknown address";
  return std::string(text) + ":" + std::to_string(address.port);
}

// The reason can come straight off the wire at a client, so a value the switch does not name still
// gets a text from the last line.
const char* RefusalText(RefuseReason reason) {
  switch (reason) {
    case RefuseReason::WrongVersion: return "it speaks another version of the race's messages";
    case RefuseReason::LobbyFull: return "its lobby is full";
    case RefuseReason::GameInProgress: return "a race is under way";
  }
  return "no reason given";
}

// HandleAtHost uses this to turn away kinds that only a host may send. A new host-sent kind must
// be added here: the default answers false, and the message would then pass through HandleAtHost's
// branches without a dropped-packet line.
bool HostToClient(MessageKind kind) {
  switch (kind) {
    case MessageKind::Welcome:
    case MessageKind::Refuse:
    case MessageKind::Spawn:
    case MessageKind::Despawn:
    case MessageKind::State:
    case MessageKind::ChangeScene:
    case MessageKind::ClientCall: return true;
    default: return false;
  }
}

}  // namespace

// Owns the ENet host. Destroying it also frees its peers, so the raw Connection::peer pointers
// must not be used once link_ is reset.
struct LanSession::Link {
  ENetHost* host = nullptr;
  ~Link() {
    if (host) enet_host_destroy(host);
  }
};

// One remote device. ENet's peer->data points at this object, which is why connections_ holds
// unique_ptrs: the vector may move its elements as it grows, but the Connection stays where it is.
// loadedSerial 0 means no scene reported yet, since sceneSerial_ starts at 1.
struct LanSession::Connection {
  ConnectionId id = 0;
  ENetPeer* peer = nullptr;
  std::string address;
  bool welcomed = false;
  std::uint32_t loadedSerial = 0;
  int drops = 0;
};

LanSession::LanSession(SessionListener& listener) : listener_(listener) {}

LanSession::~LanSession() { Stop(); }

bool LanSession::StartHost(std::uint16_t port, int capacity, std::string& error) {
  Stop();
  InitialiseEnetOnce();
  if (capacity < 1 || capacity > static_cast<int>(kNoSlot)) {
    error = "a lobby holds 1 to 254 players";
    return false;
  }
  ENetAddress address{};
  address.host = ENET_HOST_ANY;
  address.port = port;
  link_ = std::make_unique<Link>();
  // One connection more than the lobby seats, so that a device turned away still hears why.
  link_->host = enet_host_create(&address, static_cast<std::size_t>(capacity), 1, 0, 0);
  if (!link_->host) {
    link_.reset();
    error = "cannot listen on port " + std::to_string(port) + " (is another host running on it?)";
    return false;
  }
  link_->host->maximumPacketSize = kMaxPacketBytes;
  link_->host->maximumWaitingData = kMaxWaitingBytes;
  // Role, slots and scene are all in place before OnPlayerAdded below, so a listener can call
  // SpawnObject from that handler and seat the host's own player.
  role_ = Role::Host;
  joined_ = true;
  localConnection_ = kHostConnection;
  slots_.assign(static_cast<std::size_t>(capacity), Slot{});
  scene_ = 0;
  sceneSerial_ = 1;
  // The parameter hides the member function port(), which reads the port from the ENet host and so
  // shows the real one when 0 was asked for.
  Log::Info("lan: hosting on port ", this->port(), " for ", capacity, " players");
  listener_.OnPlayerAdded(kHostConnection);
  return true;
}

bool LanSession::StartClient(const std::string& address, std::uint16_t port, std::string& error) {
  Stop();
  leftReason_ = LeftReason::None;
  InitialiseEnetOnce();
  ENetAddress target{};
  // Addresses only: a name would be looked up while the frame waits.
  const std::string ip = address == "localhost" ? "127.0.0.1" : address;
  if (enet_address_set_host_ip(&target, ip.c_str()) != 0) {
    leftReason_ = LeftReason::NotAnAddress;
    error = "'" + address.substr(0, 64) + "' is not an address of this network";
    return false;
  }
  target.port = port;
  link_ = std::make_unique<Link>();
  link_->host = enet_host_create(nullptr, 1, 1, 0, 0);
  if (!link_->host) {
    link_.reset();
    error = "the network cannot be used";
    return false;
  }
  link_->host->maximumPacketSize = kMaxPacketBytes;
  link_->host->maximumWaitingData = kMaxWaitingBytes;
  // This only begins the connection. The outcome arrives in Poll as a CONNECT event, answered with
  // Hello, or as a DISCONNECT event, which ends in ClientLost.
  ENetPeer* peer = enet_host_connect(link_->host, &target, 1, 0);
  if (!peer) {
    link_.reset();
    error = "cannot reach " + address.substr(0, 64);
    return false;
  }
  enet_peer_timeout(peer, 0, kPeerTimeoutMinimumMs, kPeerTimeoutMaximumMs);
  // A client keeps exactly one connection, the host's, and the rest of the class reaches it as
  // connections_.front(). The peer's data pointer stays valid across the move below, because only
  // the unique_ptr moves.
  auto host = std::make_unique<Connection>();
  host->id = kHostConnection;
  host->peer = peer;
  host->address = AddressText(target);
  peer->data = host.get();
  connections_.push_back(std::move(host));
  hostName_ = AddressText(target);
  role_ = Role::Client;
  joined_ = false;
  Log::Info("lan: joining the host at ", hostName_);
  return true;
}

// Disconnecting with the "now" call tells the other side without waiting for an answer and raises
// no event here, so no handler runs. The peers belong to the link, so they are told before it is
// reset. leftReason_ and sceneCount_ are left as they were; StartClient and ClientLost therefore
// set leftReason_ after calling this.
void LanSession::Stop() {
  if (link_ && link_->host) {
    for (auto& c : connections_)
      if (c->peer) enet_peer_disconnect_now(c->peer, 0);
    enet_host_flush(link_->host);
  }
  link_.reset();
  connections_.clear();
  objects_.clear();
  slots_.clear();
  role_ = Role::None;
  joined_ = false;
  nextConnection_ = 1;
  nextNetId_ = kFirstSpawnedId;
  scene_ = 0;
  sceneSerial_ = 1;
}

std::uint16_t LanSession::port() const { return link_ && link_->host ? link_->host->address.port : 0; }

bool LanSession::OwnedHere(std::uint32_t netId) const {
  const auto it = objects_.find(netId);
  return it != objects_.end() && it->second.owner == localConnection_;
}

std::uint8_t LanSession::SlotOf(std::uint32_t netId) const {
  const auto it = objects_.find(netId);
  return it == objects_.end() ? kNoSlot : it->second.slot;
}

// Handles the waiting events without blocking (a timeout of 0), then sends due states. The flush
// at the end puts out what the handlers queued, which would otherwise wait for the next call.
void LanSession::Poll(double nowSeconds) {
  if (!link_ || !link_->host) return;
  ENetEvent event;
  // Stop() or a lost host inside a handler ends the loop: the link is gone then.
  while (link_ && link_->host && enet_host_service(link_->host, &event, 0) > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        // At the host a new connection is only noted: it has no id and no seat until AcceptHello.
        // At the client this event means the host answered, and the client speaks first.
        if (isHost()) {
          auto c = std::make_unique<Connection>();
          c->id = 0;  // counted once its Hello is taken
          c->peer = event.peer;
          c->address = AddressText(event.peer->address);
          event.peer->data = c.get();
          enet_peer_timeout(event.peer, 0, kPeerTimeoutMinimumMs, kPeerTimeoutMaximumMs);
          connections_.push_back(std::move(c));
        } else if (!connections_.empty()) {
          Send(*connections_.front(), Hello{});
        }
        break;
      case ENET_EVENT_TYPE_RECEIVE: {
        auto* from = static_cast<Connection*>(event.peer->data);
        if (from) HandlePacket(*from, event.packet->data, event.packet->dataLength);
        // Received packets belong to the receiver and not to the ENet host, so this is still valid
        // after a handler has called Stop.
        enet_packet_destroy(event.packet);
        break;
      }
      case ENET_EVENT_TYPE_DISCONNECT: {
        auto* from = static_cast<Connection*>(event.peer->data);
        // The peer can be used again for another device, so it must not keep pointing at a
        // Connection that is about to go.
        event.peer->data = nullptr;
        if (isClient()) {
          if (joined_)
            ClientLost(LeftReason::HostGone, "the host at " + hostName_ + " is gone");
          else
            ClientLost(LeftReason::NoAnswer, "no host answered at " + hostName_);
        } else if (from) {
          from->peer = nullptr;
          // Both values are copied because the erase destroys *from. ConnectionLost runs after it,
          // so its Despawn messages go only to the devices that remain. A device that was refused
          // or never sent a good Hello was not announced, and so is not reported as leaving.
          const ConnectionId id = from->id;
          const bool welcomed = from->welcomed;
          std::erase_if(connections_, [from](const auto& c) { return c.get() == from; });
          if (welcomed) ConnectionLost(id);
        }
        break;
      }
      case ENET_EVENT_TYPE_NONE: break;
    }
  }
  if (isHost()) FlushStates(nowSeconds);
  if (link_ && link_->host) enet_host_flush(link_->host);
}

// A device not yet welcomed goes to AcceptHello even when its packet could not be decoded, because
// a wrong version deserves a refusal and not just a drop. For a client, a host of another version
// ends the session, while other unreadable packets are only dropped.
void LanSession::HandlePacket(Connection& from, const std::uint8_t* data, std::size_t size) {
  const Decoded decoded = Decode(data, size);
  if (isHost() && !from.welcomed) {
    AcceptHello(from, decoded);
    return;
  }
  if (!decoded.message) {
    if (decoded.otherVersion && isClient()) {
      ClientLost(LeftReason::OtherVersion,
                 "the host at " + hostName_ + " speaks version " + std::to_string(decoded.version) +
                     " of the race's messages and this game version " + std::to_string(kWireVersion) +
                     ": both need the same version of Dashwell");
      return;
    }
    Drop(&from, decoded.problem);
    return;
  }
  if (isHost())
    HandleAtHost(from, *decoded.message);
  else
    HandleAtClient(*decoded.message);
}

// Admits a device or turns it away. The version is tested first, so that a device with other
// messages is told the reason. Any scene but 0 counts as a race under way. FreeSlot only looks:
// the seat is taken when SpawnObject is called with it, so until the listener seats this player,
// the next Hello finds the same slot free.
void LanSession::AcceptHello(Connection& from, const Decoded& decoded) {
  if (decoded.otherVersion) {
    Log::Warning("lan: turned away the device at ", from.address, ": it speaks version ",
                 static_cast<int>(decoded.version), " of the race's messages and this host version ",
                 static_cast<int>(kWireVersion));
    Refuse(from, RefuseReason::WrongVersion);
    return;
  }
  if (!decoded.message || KindOf(*decoded.message) != MessageKind::Hello) {
    Drop(&from, decoded.message ? std::string("a ") + KindName(KindOf(*decoded.message)) + " before its Hello"
                                : decoded.problem);
    return;
  }
  if (scene_ != 0) {
    Refuse(from, RefuseReason::GameInProgress);
    return;
  }
  const std::uint8_t slot = FreeSlot();
  if (slot == kNoSlot) {
    Refuse(from, RefuseReason::LobbyFull);
    return;
  }
  from.id = nextConnection_++;
  // Set before OnPlayerAdded, because SendToJoined skips devices that are not welcomed. Welcome
  // goes first, as the client drops other messages until it has one; then come the existing
  // objects. Objects the listener spawns in OnPlayerAdded reach the newcomer through SpawnObject,
  // after this loop, and so are sent once.
  from.welcomed = true;
  Log::Info("lan: the device at ", from.address, " joined as player ", from.id);
  Send(from, Welcome{from.id, static_cast<std::uint8_t>(slots_.size()), scene_, sceneSerial_});
  // What outlives scenes (the lobby players) is every joined device's to see.
  for (const auto& [netId, object] : objects_)
    if (object.sceneSerial == 0) SendObject(from, netId, object);
  listener_.OnPlayerAdded(from.id);
}

// The "later" disconnect waits until queued packets are delivered, so the refusal arrives before
// the connection closes. The Connection stays listed until the DISCONNECT event removes it.
void LanSession::Refuse(Connection& to, RefuseReason reason) {
  Log::Warning("lan: turned away the device at ", to.address, ": ", RefusalText(reason));
  Send(to, lan::Refuse{reason, kWireVersion});
  if (to.peer) enet_peer_disconnect_later(to.peer, 0);
}

void LanSession::HandleAtHost(Connection& from, const Message& message) {
  const MessageKind kind = KindOf(message);
  if (HostToClient(kind)) {
    Drop(&from, std::string("a host's message (") + KindName(kind) + ") from a device");
    return;
  }
  if (const auto* ready = std::get_if<Ready>(&message)) {
    MarkReady(from.id, ready->netId);
  } else if (const auto* loaded = std::get_if<SceneLoaded>(&message)) {
    SceneLoadedAtHost(from.id, loaded->scene, loaded->sceneSerial);
  } else if (const auto* command = std::get_if<Command>(&message)) {
    // A device may command only objects it owns. Objects bound to a scene also need its report of
    // the current scene; those with serial 0, such as lobby players, accept commands at any time.
    const auto it = objects_.find(command->netId);
    if (it == objects_.end() || it->second.owner != from.id) {
      Drop(&from, "a command to object " + std::to_string(command->netId) + ", which is not this device's");
      return;
    }
    if (it->second.sceneSerial != 0 && from.loadedSerial != sceneSerial_) {
      Drop(&from, "a command before the device loaded the scene");
      return;
    }
    listener_.OnCommand(from.id, command->netId, command->callId, command->arguments);
  }
  // A second Hello changes nothing.
}

// Follows the host, but checks each message against what this device knows before storing it.
// ClientLost empties the session, so the branches that call it return at once. A refusal ends the
// session here, before the host's disconnect arrives, and so keeps its own reason instead of
// turning into NoAnswer.
void LanSession::HandleAtClient(const Message& message) {
  Connection* host = connections_.empty() ? nullptr : connections_.front().get();
  if (const auto* refuse = std::get_if<lan::Refuse>(&message)) {
    if (refuse->reason == RefuseReason::WrongVersion)
      ClientLost(LeftReason::OtherVersion,
                 "the host at " + hostName_ + " speaks version " + std::to_string(refuse->hostVersion) +
                     " of the race's messages and this game version " + std::to_string(kWireVersion) +
                     ": both need the same version of Dashwell");
    else
      ClientLost(refuse->reason == RefuseReason::LobbyFull ? LeftReason::LobbyFull : LeftReason::GameInProgress,
                 "the host at " + hostName_ + " turned this device away: " + RefusalText(refuse->reason));
    return;
  }
  if (const auto* welcome = std::get_if<Welcome>(&message)) {
    if (joined_) return Drop(host, "a second Welcome");
    if (welcome->capacity == 0 || welcome->capacity == kNoSlot || welcome->scene >= sceneCount_)
      return Drop(host, "a Welcome with a lobby of " + std::to_string(welcome->capacity) + " or scene " +
                            std::to_string(welcome->scene));
    // The connection id must be known before any Spawn is handled, since ownership is judged by
    // comparing against it. slots_ keeps this size until Stop, so a slot number checked at Spawn
    // is still a valid index at Despawn or State.
    joined_ = true;
    localConnection_ = welcome->connection;
    slots_.assign(welcome->capacity, Slot{});
    scene_ = welcome->scene;
    sceneSerial_ = welcome->sceneSerial;
    if (host) host->welcomed = true;
    Log::Info("lan: joined the host at ", hostName_, " as player ", localConnection_);
    listener_.OnJoined();
    return;
  }
  if (!joined_) return Drop(host, std::string("a ") + KindName(KindOf(message)) + " before the Welcome");
  if (const auto* spawn = std::get_if<Spawn>(&message)) {
    if (spawn->netId < kFirstSpawnedId || objects_.count(spawn->netId))
      return Drop(host, "a Spawn of object " + std::to_string(spawn->netId) + ", which cannot be new");
    if (objects_.size() >= kMaxObjects) return Drop(host, "a Spawn past the most objects a race has");
    if (spawn->slot != kNoSlot && (spawn->slot >= slots_.size() || slots_[spawn->slot].occupied()))
      return Drop(host, "a Spawn into lobby slot " + std::to_string(spawn->slot) + ", which is not free");
    if (spawn->sceneSerial != 0 && spawn->sceneSerial != sceneSerial_)
      return;  // an object of a scene this device has already left
    Object object;
    object.prefab = spawn->prefab;
    object.owner = spawn->owner;
    object.slot = spawn->slot;
    object.sceneSerial = spawn->sceneSerial;
    objects_[spawn->netId] = object;
    if (spawn->slot != kNoSlot) slots_[spawn->slot] = Slot{spawn->netId, spawn->owner, false};
    listener_.OnObjectSpawned(*spawn, spawn->owner == localConnection_);
  } else if (const auto* despawn = std::get_if<Despawn>(&message)) {
    const auto it = objects_.find(despawn->netId);
    if (it == objects_.end()) return Drop(host, "a Despawn of an unknown object");
    if (it->second.slot != kNoSlot) slots_[it->second.slot] = Slot{};
    objects_.erase(it);
    listener_.OnObjectDespawned(despawn->netId);
  } else if (const auto* state = std::get_if<State>(&message)) {
    const auto it = objects_.find(state->netId);
    if (it != objects_.end()) {
      it->second.state = state->values;
      if (it->second.slot != kNoSlot) slots_[it->second.slot].ready = state->values[0] != 0;
    } else if (state->netId >= kFirstSpawnedId) {
      return Drop(host, "a State of an unknown object");
    }
    listener_.OnStateChanged(state->netId, state->values);
  } else if (const auto* change = std::get_if<lan::ChangeScene>(&message)) {
    if (change->scene >= sceneCount_) return Drop(host, "a ChangeScene to scene " + std::to_string(change->scene));
    // The new serial is stored before old objects are removed and the listener is told, so a
    // ReportSceneLoaded made inside OnSceneChange already carries it.
    scene_ = change->scene;
    sceneSerial_ = change->sceneSerial;
    ClearClientScene(change->sceneSerial);
    listener_.OnSceneChange(change->scene);
  } else if (const auto* call = std::get_if<ClientCall>(&message)) {
    listener_.OnClientCall(call->netId, call->callId, call->arguments);
  } else {
    Drop(host, std::string("a device's message (") + KindName(KindOf(message)) + ") from the host");
  }
}

// Removes objects bound to any scene but the kept one; serial 0 marks those that outlive scenes.
// The ids are gathered first because erasing from the map while walking it would break the loop,
// and the listener runs between erasures.
void LanSession::ClearClientScene(std::uint32_t keepSerial) {
  std::vector<std::uint32_t> gone;
  for (const auto& [netId, object] : objects_)
    if (object.sceneSerial != 0 && object.sceneSerial != keepSerial) gone.push_back(netId);
  for (std::uint32_t netId : gone) {
    objects_.erase(netId);
    listener_.OnObjectDespawned(netId);
  }
}

// Serves both the host's own press and a device's message. A repeated press returns early, so it
// cannot raise OnAllReady again. Empty seats do not hold the race back: with 4 seats and 2
// players, the second player's press makes everyone ready.
void LanSession::MarkReady(ConnectionId from, std::uint32_t netId) {
  const auto it = objects_.find(netId);
  if (it == objects_.end() || it->second.slot == kNoSlot || it->second.owner != from) {
    Drop(FindConnection(from),
         "a ready message for lobby player " + std::to_string(netId) + ", which is not this device's");
    return;
  }
  if (scene_ != 0) return;  // a late press once the race has begun
  Slot& slot = slots_[it->second.slot];
  if (slot.ready) return;
  slot.ready = true;
  SetState(netId, Values{1u}, it->second.sendInterval);
  const bool everyone =
      std::all_of(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.occupied() || s.ready; });
  if (everyone) listener_.OnAllReady();
}

// The serial tells two visits to the same scene apart. If the host goes from scene 0 (serial 1) to
// scene 1 (serial 2) and back to 0 (serial 3), a late report of scene 0 with serial 1 matches the
// scene number but is still ignored.
void LanSession::SceneLoadedAtHost(ConnectionId from, std::uint8_t scene, std::uint32_t serial) {
  if (scene != scene_ || serial != sceneSerial_) return;  // a report of a scene already left
  if (from != kHostConnection) {
    Connection* c = FindConnection(from);
    if (!c || c->loadedSerial == serial) return;
    // Marked before the listener is called: objects that already exist are sent by this loop, and
    // those spawned in OnSceneLoaded go out through SendToJoined, which needs the mark.
    c->loadedSerial = serial;
    for (const auto& [netId, object] : objects_)
      if (object.sceneSerial == serial) SendObject(*c, netId, object);
  }
  listener_.OnSceneLoaded(from, scene);
}

// The ids are collected first because DespawnObject erases from objects_. It also frees the
// player's seat, so the slot is open again by the time OnPlayerLeft runs.
void LanSession::ConnectionLost(ConnectionId id) {
  Log::Info("lan: player ", id, " left");
  std::vector<std::uint32_t> theirs;
  for (const auto& [netId, object] : objects_)
    if (object.owner == id) theirs.push_back(netId);
  for (std::uint32_t netId : theirs) DespawnObject(netId);
  listener_.OnPlayerLeft(id);
}

// By the time OnLeft is called, the role is None and leftReason_ is set, so the listener sees a
// finished session.
void LanSession::ClientLost(LeftReason reason, const std::string& why) {
  Log::Warning("lan: ", why);
  Stop();
  leftReason_ = reason;
  listener_.OnLeft(why);
}

// Counts and logs; the connection itself stays open. The eighth drop writes its own line and the
// closing notice, and the ninth writes nothing. Without a connection there is no counter, so the
// line is written each time.
void LanSession::Drop(Connection* from, const std::string& why) {
  const std::string who = !from ? "a device" : isClient() ? "the host" : "the device at " + from->address;
  const int drops = from ? ++from->drops : 1;
  if (drops <= kLoggedDropsPerDevice) Log::Warning("lan: dropped a packet from ", who, ": ", why);
  if (drops == kLoggedDropsPerDevice)
    Log::Warning("lan: further bad packets from ", who, " are dropped without a line");
}

// Messages are reliable and share channel 0, so they arrive in the order sent; Welcome before
// Spawn and Spawn before State depend on that. ENet owns the packet once it is queued; when
// queuing fails, it is still ours to destroy.
void LanSession::Send(Connection& to, const Message& message) {
  if (!to.peer) return;
  const std::vector<std::uint8_t> bytes = Encode(message);
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
  if (packet && enet_peer_send(to.peer, 0, packet) != 0) enet_packet_destroy(packet);
}

void LanSession::SendToJoined(const Message& message, bool loadedSceneOnly) {
  for (auto& c : connections_)
    if (c->welcomed && (!loadedSceneOnly || c->loadedSerial == sceneSerial_)) Send(*c, message);
}

void LanSession::SendObject(Connection& to, std::uint32_t netId, const Object& object) {
  Send(to, Spawn{netId, object.prefab, object.owner, object.slot, object.sceneSerial});
  if (!object.state.empty()) Send(to, State{netId, object.state});
}

// The welcomed test matters because a connection still waiting for its Hello has id 0, the same
// number as the host's own device.
LanSession::Connection* LanSession::FindConnection(ConnectionId id) {
  for (auto& c : connections_)
    if (c->welcomed && c->id == id) return c.get();
  return nullptr;
}

std::uint8_t LanSession::FreeSlot() const {
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (!slots_[i].occupied()) return static_cast<std::uint8_t>(i);
  return kNoSlot;
}

// The object and its seat are recorded before anyone is told, and OnObjectSpawned runs before the
// caller has the returned id. A scene-bound object goes only to devices that have loaded the
// scene; the others get it from SceneLoadedAtHost when they report. Ids count up and are not
// reused until Stop. A call on a device that is not the host also returns 0.
std::uint32_t LanSession::SpawnObject(std::uint8_t prefab, ConnectionId owner, std::uint8_t slot, bool sceneScoped,
                                      float sendInterval) {
  if (!isHost()) return 0;
  if (slot != kNoSlot && (slot >= slots_.size() || slots_[slot].occupied())) return 0;
  const std::uint32_t netId = nextNetId_++;
  Object object;
  object.prefab = prefab;
  object.owner = owner;
  object.slot = slot;
  object.sceneSerial = sceneScoped ? sceneSerial_ : 0;
  object.sendInterval = sendInterval;
  objects_[netId] = object;
  if (slot != kNoSlot) slots_[slot] = Slot{netId, owner, false};
  const Spawn spawn{netId, prefab, owner, slot, object.sceneSerial};
  SendToJoined(spawn, sceneScoped);
  listener_.OnObjectSpawned(spawn, owner == kHostConnection);
  return netId;
}

void LanSession::DespawnObject(std::uint32_t netId) {
  const auto it = objects_.find(netId);
  if (!isHost() || it == objects_.end()) return;
  // Read before the erase, which invalidates the iterator. It sends the Despawn by the same rule
  // as the Spawn, so devices still loading the scene are not told of an object they never had.
  const bool sceneScoped = it->second.sceneSerial != 0;
  if (it->second.slot != kNoSlot) slots_[it->second.slot] = Slot{};
  objects_.erase(it);
  SendToJoined(Despawn{netId}, sceneScoped);
  listener_.OnObjectDespawned(netId);
}

// Records the value and tells this device's listener at once; the network waits for FlushStates. A
// value equal to the stored one does nothing. An unknown id from kFirstSpawnedId on is a spawned
// object that does not exist here, so it is ignored. sendInterval counts only when the entry is
// created here; an existing object keeps its own.
void LanSession::SetState(std::uint32_t netId, const Values& values, float sendInterval) {
  if (!isHost()) return;
  auto it = objects_.find(netId);
  if (it == objects_.end()) {
    if (netId == 0 || netId >= kFirstSpawnedId) return;
    // A scene object: known here from its first state on.
    Object object;
    object.sceneSerial = sceneSerial_;
    object.owner = kHostConnection;
    object.sendInterval = sendInterval;
    it = objects_.emplace(netId, object).first;
  }
  if (it->second.state == values) return;
  it->second.state = values;
  it->second.dirty = true;
  listener_.OnStateChanged(netId, values);
}

// Changes made within an interval merge into the latest value. With an interval of 0.5 s and a
// send at 10.0, changes at 10.1 and 10.3 go out as one State, holding the second, in the first
// Poll from 10.5 on. The very early starting lastSent lets a first state go without waiting. A
// device that joins or loads later gets the stored state from SendObject, so clearing the flag
// loses nothing for it.
void LanSession::FlushStates(double now) {
  for (auto& [netId, object] : objects_) {
    if (!object.dirty || now - object.lastSent < object.sendInterval) continue;
    object.dirty = false;
    object.lastSent = now;
    SendToJoined(State{netId, object.state}, object.sceneSerial != 0);
  }
}

void LanSession::ChangeScene(std::uint8_t scene) {
  if (!isHost() || scene >= sceneCount_) return;
  std::vector<std::uint32_t> gone;
  for (const auto& [netId, object] : objects_)
    if (object.sceneSerial != 0) gone.push_back(netId);
  // Must come before the serial is raised: scene-bound messages go to devices whose loadedSerial
  // equals sceneSerial_, and after the increment none would match until it reports the new scene.
  // Going to the scene already shown raises the serial too, so it counts as a fresh load.
  for (std::uint32_t netId : gone) DespawnObject(netId);
  scene_ = scene;
  ++sceneSerial_;
  SendToJoined(lan::ChangeScene{scene, sceneSerial_}, false);
  listener_.OnSceneChange(scene);
}

void LanSession::ResetReady() {
  if (!isHost()) return;
  for (Slot& slot : slots_) {
    if (!slot.occupied() || !slot.ready) continue;
    // Cleared before SetState, whose OnStateChanged call may lead the listener to read slots().
    slot.ready = false;
    SetState(slot.netId, Values{0u});
  }
}

// Sent without the pacing that states have, so a device can run the call before it receives a
// SetState made just ahead of it. Values the call depends on belong in its arguments.
void LanSession::SendClientCall(std::uint32_t netId, std::uint32_t callId, const Values& arguments) {
  if (!isHost()) return;
  SendToJoined(ClientCall{netId, callId, arguments}, true);
  listener_.OnClientCall(netId, callId, arguments);
}

// The host's press goes through the same checks as a device's. A client changes nothing locally:
// its slot turns ready when the host's State comes back.
void LanSession::SendReady(std::uint32_t netId) {
  if (isHost()) {
    MarkReady(kHostConnection, netId);
  } else if (isClient() && joined_ && !connections_.empty()) {
    Send(*connections_.front(), Ready{netId});
  }
}

// A client stays silent about a scene it has already been sent away from; for the host,
// SceneLoadedAtHost makes the same comparison.
void LanSession::ReportSceneLoaded(std::uint8_t scene) {
  if (isHost()) {
    SceneLoadedAtHost(kHostConnection, scene, sceneSerial_);
  } else if (isClient() && joined_ && !connections_.empty() && scene == scene_) {
    Send(*connections_.front(), SceneLoaded{scene, sceneSerial_});
  }
}

// Ownership is tested here for both roles, as the host's own command skips HandleAtHost and goes
// straight to the listener. A client's command is checked again when it reaches the host, whose
// view of the objects may have moved on meanwhile.
void LanSession::SendCommand(std::uint32_t netId, std::uint32_t callId, const Values& arguments) {
  if (!OwnedHere(netId)) {
    Log::Warning("lan: a command from object ", netId, ", which is not this device's, is not sent");
    return;
  }
  if (isHost()) {
    listener_.OnCommand(kHostConnection, netId, callId, arguments);
  } else if (isClient() && joined_ && !connections_.empty()) {
    Send(*connections_.front(), Command{netId, callId, arguments});
  }
}

}  // namespace dw::lan
