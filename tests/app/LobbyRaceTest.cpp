// The kiosk's race as a host runs it: the shipped game started with "-SERVER", headless and driven by its keys,
// with three devices joining it over the loopback (bare sessions of the race's network layer, as a device's game
// speaks it). Join, ready, the start, the game flow in the play scene, and back to the lobby.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <thread>

#include "GameSession.hpp"
#include "menus/main/Info.hpp"
#include "menus/main/MenuGuiManager.hpp"
#include "menus/startup/DWLoadingSceneManager.hpp"
#include "multiplayer/InkboltLobbyManager.hpp"
#include "multiplayer/MultiplayerLobbyMenu.hpp"
#include "multiplayer/NetworkGameManager.hpp"
#include "multiplayer/RaceCalls.hpp"
#include "platform/assets/DataTestSupport.hpp"
#include "platform/framework/DeviceLanguage.hpp"
#include "platform/framework/ScreenMode.hpp"
#include "platform/input/InputModule.hpp"
#include "platform/input/Keys.hpp"
#include "platform/net/LanSession.hpp"
#include "platform/render/RenderModule.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "support/FrameGrab.hpp"

namespace dw::test {
namespace {

/// A UDP port nobody listens on now.
std::uint16_t FreePort() {
  const int s = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  close(s);
  return ntohs(address.sin_port);
}

/// A device in the race: the network layer's session and what it heard.
struct Device : lan::SessionListener {
  lan::LanSession session{*this};
  std::vector<std::uint32_t> owned;
  std::vector<std::uint8_t> scenes;
  std::vector<lan::ClientCall> calls;
  bool joined = false;
  void OnObjectSpawned(const lan::Spawn& spawn, bool ownedHere) override {
    if (ownedHere) owned.push_back(spawn.netId);
  }
  void OnSceneChange(std::uint8_t scene) override { scenes.push_back(scene); }
  void OnClientCall(std::uint32_t netId, std::uint32_t callId, const lan::Values& arguments) override {
    calls.push_back(lan::ClientCall{netId, callId, arguments});
  }
  void OnJoined() override { joined = true; }
};

/// The kiosk as `dashwell --edition kiosk -SERVER` (or -CLIENT) opens it on a stand whose settings give the race's
/// port.
class KioskHost {
 public:
  /// `role`: "-SERVER" hosts the race, "-CLIENT" joins the host on this machine.
  explicit KioskHost(std::uint16_t port, const std::string& role = "-SERVER") {
    std::filesystem::create_directories(config.path() / "dashwell");
    std::ofstream(config.path() / "dashwell" / "settings.json") << R"({"lan": {"port": )" << port << "}}";
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    previousConfig = previous ? previous : "";
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    DWLoadingSceneManager::ResetSharedState();
    MenuGuiManager::firstTime = true;
    ScreenMode::Reset();
    DeviceLanguage::SetOverride("English");
    Info::lobbyStarted = false;
    CommandLine options;
    options.edition = Edition::Kiosk;
    options.headless = true;
    options.frames = 1'000'000;
    options.seed = 5;
    options.dataDir = saves.path().string();
    options.raw = {"--edition", "kiosk", role};
    PlatformOptions platform = GameSession::PlatformOptionsFor(options);
    platform.headlessSize = {1280, 720};
    platform.drawHeadless = true;
    int exitCode = 0;
    session = GameSession::Open(options, platform, exitCode);
    if (session) session->platform().render().AddPass(grab);
  }
  ~KioskHost() {
    if (session) session->platform().render().RemovePass(grab);
    session.reset();
    DeviceLanguage::SetOverride("");
    DWLoadingSceneManager::ResetSharedState();
    Info::commandLine.clear();
    if (previousConfig.empty())
      unsetenv("XDG_CONFIG_HOME");
    else
      setenv("XDG_CONFIG_HOME", previousConfig.c_str(), 1);
  }

  Scene& scene() { return session->engine().scene(); }
  /// Runs the host's frames (the devices are polled between them) until `done`; false after `limit` frames.
  bool StepUntil(const std::function<bool()>& done, int limit = 900) {
    for (int i = 0; i < limit; ++i) {
      if (!session->RunOneFrame()) return false;
      for (Device* d : devices) d->session.Poll(session->engine().clock().realTime);
      if (done()) return true;
    }
    return false;
  }
  void Tap(int scancode) {
    session->platform().input().KeyEvent(scancode, true);
    StepUntil([] { return true; });
    session->platform().input().KeyEvent(scancode, false);
    StepUntil([] { return true; });
  }
  std::string Selected() {
    ui::EventSystem* events = ui::EventSystem::current();
    return events && events->selected() ? events->selected()->name : std::string();
  }
  /// Presses the focused control with Return, when it is the one named `name`.
  bool PressWithKeys(const std::string& name) {
    if (Selected() != name) return false;
    Tap(keys::kReturn);
    return true;
  }
  MultiplayerLobbyMenu* menu() { return scene().FindObjectOfType<MultiplayerLobbyMenu>(); }
  InkboltLobbyManager* lobby() { return dynamic_cast<InkboltLobbyManager*>(LobbyManager::Current()); }
  int PanelsShown() {
    int n = 0;
    if (MultiplayerLobbyMenu* m = menu())
      for (const Ref<GameObject>& panel : m->ClientsUI) n += panel && panel->activeFlag();
    return n;
  }
  bool Shown(const Ref<GameObject>& object) { return object && object->activeInTree(); }
  int ReadyMarksShown() {
    int n = 0;
    if (MultiplayerLobbyMenu* m = menu())
      for (const Clients& entry : m->Clients)
        if (const auto* mark = entry.clientUI->GetComponentInChildren<ui::Image>(true); mark && mark->enabled()) ++n;
    return n;
  }
  void Shot(const std::string& name) {
    std::filesystem::create_directories("screenshots");
    const std::string file = (std::filesystem::current_path() / "screenshots" / name).string();
    EXPECT_TRUE(SavePng(file, grab.rgba, grab.size)) << file;
    std::printf("screenshot: %s\n", file.c_str());
  }

  TempFolder saves;
  TempFolder config;
  std::string previousConfig;
  FrameGrab grab;
  std::unique_ptr<GameSession> session;
  std::vector<Device*> devices;
};

TEST(LobbyRace, AHostAndThreeDevicesJoinRaceAreRankedAndComeBackToTheLobby) {
  const std::uint16_t port = FreePort();
  KioskHost host(port);
  ASSERT_TRUE(host.session);
  // "-SERVER": the kiosk menu opens the lobby, which hosts at once and shows the host's screen with its own panel.
  ASSERT_TRUE(host.StepUntil([&] { return host.lobby() && host.lobby()->isServer() && host.PanelsShown() == 1; }));
  MultiplayerLobbyMenu* menu = host.menu();
  ASSERT_TRUE(menu);
  EXPECT_EQ(host.scene().name(), "Lobby");
  EXPECT_TRUE(host.Shown(menu->settingScreen));
  EXPECT_FALSE(host.Shown(menu->startScreen));
  EXPECT_FALSE(host.Shown(menu->ButtonReady));
  EXPECT_EQ(host.lobby()->session().port(), port);

  Device a, b, c;
  std::vector<Device*> devices = {&a, &b, &c};
  for (Device* d : devices) {
    std::string error;
    ASSERT_TRUE(d->session.StartClient("127.0.0.1", port, error)) << error;
    host.devices.push_back(d);
    const int before = host.PanelsShown();
    ASSERT_TRUE(host.StepUntil([&] { return d->joined && d->owned.size() == 1 && host.PanelsShown() == before + 1; }));
    // The start buttons come with the host's and the first device's panels, and stay.
    EXPECT_TRUE(host.Shown(menu->ButtonReady));
    EXPECT_TRUE(host.Shown(menu->ButtonReadyTest));
  }
  EXPECT_EQ(host.PanelsShown(), 4);

  // The devices say they are ready; their marks show on the host's screen.
  for (Device* d : devices) d->session.SendReady(d->owned[0]);
  ASSERT_TRUE(host.StepUntil([&] { return host.ReadyMarksShown() == 3; }));
  host.Shot("lobby-host-three-ready.png");

  // The host starts with its keys; a second press in the same visit counts nothing more.
  ASSERT_TRUE(host.PressWithKeys("Start")) << host.Selected();
  host.Tap(keys::kReturn);
  ASSERT_TRUE(host.StepUntil([&] { return host.scene().name() == "LevelNetwork"; }));
  EXPECT_EQ(Services::Get<Preferences>().GetInt("GameCounter"), 1);
  ASSERT_TRUE(host.StepUntil([&] { return a.scenes.size() == 1 && b.scenes.size() == 1 && c.scenes.size() == 1; }));

  // Every device loads the play scene and gets its own game player; each says it is ready, and the host calls
  // the countdown with the same course for all.
  for (Device* d : devices) d->session.ReportSceneLoaded(1);
  ASSERT_TRUE(host.StepUntil([&] { return a.owned.size() == 2 && b.owned.size() == 2 && c.owned.size() == 2; }));
  for (Device* d : devices) d->session.SendCommand(d->owned[1], RaceCalls::CmdReadyToStart, {});
  // A device that says so twice counts once.
  a.session.SendCommand(a.owned[1], RaceCalls::CmdReadyToStart, {});
  NetworkGameManager* flow = NetworkGameManager::Instance();
  ASSERT_TRUE(flow);
  const auto countdownCourse = [](const Device& d) -> int {
    for (const lan::ClientCall& call : d.calls)
      if (call.callId == RaceCalls::RpcStartCountDown) return static_cast<int>(call.arguments[0]);
    return 0;
  };
  ASSERT_TRUE(host.StepUntil([&] { return countdownCourse(a) && countdownCourse(b) && countdownCourse(c); }, 600))
      << "devices ready at the host: " << flow->startIndex;
  EXPECT_EQ(flow->startIndex, 4);  // the three devices and the host's own
  EXPECT_GE(countdownCourse(a), 1);
  EXPECT_LE(countdownCourse(a), 3);
  EXPECT_EQ(countdownCourse(b), countdownCourse(a));
  EXPECT_EQ(countdownCourse(c), countdownCourse(a));
  EXPECT_EQ(flow->levelSelect, countdownCourse(a));

  // The runs end in the order B, C, A (each report reaches the host before the next is sent: reports of one
  // moment arrive in no set order): each device is told its index, by its game player's id.
  int points = 100;
  for (Device* d : {&b, &c, &a}) {
    const std::size_t before = flow->scoresList.size();
    d->session.SendCommand(d->owned[1], RaceCalls::CmdPlayerLost, {static_cast<std::uint32_t>(points += 50)});
    ASSERT_TRUE(host.StepUntil([&] { return flow->scoresList.size() == before + 1; }));
  }
  const auto placeOf = [](const Device& d) -> int {
    for (const lan::ClientCall& call : d.calls)
      if (call.callId == RaceCalls::RpcPlayerLost && call.arguments[1] == d.owned[1])
        return static_cast<int>(call.arguments[0]);
    return 0;
  };
  ASSERT_TRUE(host.StepUntil([&] { return placeOf(a) && placeOf(b) && placeOf(c); }));
  EXPECT_EQ(placeOf(b), 1);
  EXPECT_EQ(placeOf(c), 2);
  EXPECT_EQ(placeOf(a), 3);
  EXPECT_EQ(flow->scoresList, (std::vector<int>{150, 200, 250}));
  // A run reported twice is ranked once: nobody gets the place after it.
  b.session.SendCommand(b.owned[1], RaceCalls::CmdPlayerLost, {900});
  host.StepUntil([] { return false; }, 30);
  EXPECT_EQ(flow->scoresList.size(), 3u);
  for (const Device* d : devices)
    for (const lan::ClientCall& call : d->calls)
      EXPECT_FALSE(call.callId == RaceCalls::RpcPlayerLost && call.arguments[0] == 4);
  // The host's own run is never ranked: another device's place is not the host's.
  EXPECT_EQ(flow->place, 0);

  // Back to the lobby: the host's screen with every participant, ready to start again.
  host.lobby()->ServerReturnToLobby();
  ASSERT_TRUE(host.StepUntil([&] { return host.scene().name() == "Lobby" && host.menu() && host.PanelsShown() == 4; }));
  menu = host.menu();
  EXPECT_TRUE(host.Shown(menu->settingScreen));
  EXPECT_TRUE(host.Shown(menu->ButtonReady));
  EXPECT_TRUE(menu->AdminStartOneTime);
  EXPECT_EQ(host.ReadyMarksShown(), 0);
  ASSERT_TRUE(host.StepUntil([&] { return a.scenes.size() == 2 && c.scenes.size() == 2; }));
  EXPECT_EQ(a.scenes[1], 0);
  host.StepUntil([] { return false; }, 10);
  host.Shot("lobby-host-back.png");

  // A device that leaves the lobby ends the host's program, as a stand restarts its devices.
  b.session.Stop();
  EXPECT_FALSE(host.StepUntil([] { return false; }, 600));
  EXPECT_TRUE(host.session->engine().quitRequested());
}

/// A network namespace of its own for one device, joined to this one by a pair of virtual interfaces:
/// 10.231.<n>.1 on this side, 10.231.<n>.2 on the device's.
class DeviceNamespace {
 public:
  explicit DeviceNamespace(int n) : n_(n) {
    const std::string id = std::to_string(getpid() % 10000) + "x" + std::to_string(n);
    name_ = "dwlan" + id;
    outside_ = "dwo" + id;
    inside_ = "dwi" + id;
    const std::string in = "ip netns exec " + name_ + " ";
    const std::string net = "10.231." + std::to_string(n) + ".";
    made_ = Run("ip netns add " + name_) && Run("ip link add " + outside_ + " type veth peer name " + inside_) &&
            Run("ip link set " + inside_ + " netns " + name_) && Run("ip addr add " + net + "1/30 dev " + outside_) &&
            Run("ip link set " + outside_ + " up") && Run(in + "ip addr add " + net + "2/30 dev " + inside_) &&
            Run(in + "ip link set " + inside_ + " up") && Run(in + "ip link set lo up");
  }
  ~DeviceNamespace() {
    Run("ip link del " + outside_);
    Run("ip netns del " + name_);
  }
  [[nodiscard]] bool made() const { return made_; }
  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] std::string hostAddress() const { return "10.231." + std::to_string(n_) + ".1"; }

 private:
  static bool Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }
  int n_;
  bool made_ = false;
  std::string name_, outside_, inside_;
};

/// The game's own program as a joining stand, in its namespace: `dashwell --edition kiosk -CLIENT --autoplay`.
class StandProcess {
 public:
  StandProcess(const DeviceNamespace& where, std::uint16_t port, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "config" / "dashwell");
    std::ofstream(folder / "config" / "dashwell" / "settings.json")
        << R"({"lan": {"port": )" << port << R"(, "hostAddress": ")" << where.hostAddress() << R"("}})";
    output = folder / "output.txt";
    const std::string config = (folder / "config").string();
    const std::string saves = (folder / "saves").string();
    pid_ = fork();
    if (pid_ == 0) {
      const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(out, 1);
      dup2(out, 2);
      setenv("XDG_CONFIG_HOME", config.c_str(), 1);
      execlp("ip", "ip", "netns", "exec", where.name().c_str(), DASHWELL_GAME_PROGRAM, "--edition", "kiosk",
             "--headless", "-CLIENT", "--autoplay", "--frames", "2000000", "--stats", "--seed", "3", "--data-dir",
             saves.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~StandProcess() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  /// Waits up to `seconds` for the program to end; its exit code, or -1 if it is still running.
  int WaitForExit(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }
  [[nodiscard]] std::string Output() const {
    std::ifstream in(output);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::filesystem::path output;

 private:
  pid_t pid_ = -1;
  bool exited_ = false;
};

TEST(LobbyRace, StandsInTheirOwnNetworkNamespacesRaceTheHostAcrossRealInterfaces) {
  if (geteuid() != 0) GTEST_SKIP() << "making network namespaces needs root; the race across interfaces is not tried";
  std::vector<std::unique_ptr<DeviceNamespace>> places;
  for (int n = 1; n <= 3; ++n) {
    places.push_back(std::make_unique<DeviceNamespace>(n));
    if (!places.back()->made())
      GTEST_SKIP() << "cannot make network namespace " << places.back()->name()
                   << " (ip netns and veth interfaces): the race across interfaces is not tried";
  }
  const std::uint16_t port = FreePort();
  KioskHost host(port);
  ASSERT_TRUE(host.session);
  ASSERT_TRUE(host.StepUntil([&] { return host.lobby() && host.lobby()->isServer() && host.PanelsShown() == 1; }));

  // Three stands join from their namespaces and say they are ready (their autopilot presses the main action).
  TempFolder folders;
  std::vector<std::unique_ptr<StandProcess>> stands;
  for (int n = 0; n < 3; ++n)
    stands.push_back(std::make_unique<StandProcess>(*places[n], port, folders.path() / ("stand" + std::to_string(n))));
  const auto wallClock = std::chrono::steady_clock::now();
  const auto seconds = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallClock).count();
  };
  // Their programs take a while to start: the host's frames are paced in real time meanwhile.
  const auto stepFor = [&](const std::function<bool()>& done, double limit) {
    const double until = seconds() + limit;
    while (seconds() < until) {
      if (!host.StepUntil(done, 1)) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(12));
        continue;
      }
      return true;
    }
    return false;
  };
  ASSERT_TRUE(
      stepFor([&] { return host.PanelsShown() == 4 && host.ReadyMarksShown() == 3 && host.Selected() == "Start"; }, 60))
      << "panels " << host.PanelsShown() << ", ready " << host.ReadyMarksShown() << "\n"
      << stands[0]->Output();
  const std::set<std::string> joined = [&] {
    std::set<std::string> seen;
    for (const lan::Slot& slot : host.lobby()->session().slots())
      if (slot.occupied() && slot.owner != lan::kHostConnection) seen.insert(std::to_string(slot.owner));
    return seen;
  }();
  EXPECT_EQ(joined.size(), 3u);

  // The host starts; every stand loads the race's scene and reports in, and the countdown goes out.
  ASSERT_TRUE(host.PressWithKeys("Start")) << host.Selected();
  ASSERT_TRUE(stepFor([&] { return host.scene().name() == "LevelNetwork"; }, 30));
  ASSERT_TRUE(
      stepFor([&] { return NetworkGameManager::Instance() && NetworkGameManager::Instance()->levelSelect != 0; }, 60));
  EXPECT_EQ(NetworkGameManager::Instance()->startIndex, 4) << "the three stands' reports and the host's own\n"
                                                           << stands[0]->Output();

  // Back to the lobby, then the host closes: each stand notices, closes too, and did so from the lobby it came
  // back to.
  host.lobby()->ServerReturnToLobby();
  ASSERT_TRUE(stepFor([&] { return host.scene().name() == "Lobby" && host.PanelsShown() == 4; }, 30));
  host.StepUntil([] { return false; }, 60);
  host.session.reset();
  for (auto& stand : stands) {
    EXPECT_EQ(stand->WaitForExit(30), 0) << stand->Output();
    EXPECT_NE(stand->Output().find("FIGURE scene Lobby scene"), std::string::npos) << stand->Output();
  }
}

// A stand that cannot join (here the lobby is full) stays on the lobby screen, which says why in the stand's language
// (the kiosk's German), ready to try again.
TEST(LobbyRace, AStandTurnedAwaySaysWhyAndStaysInTheLobby) {
  struct Quiet : lan::SessionListener {
  } heard;
  lan::LanSession fullHost(heard);
  std::string error;
  // A lobby of one seat, taken by the host's own player.
  ASSERT_TRUE(fullHost.StartHost(FreePort(), 1, error)) << error;
  fullHost.SpawnObject(0, lan::kHostConnection, fullHost.FreeSlot(), false, 0.0f);
  KioskHost stand(fullHost.port(), "-CLIENT");
  ASSERT_TRUE(stand.session);
  ASSERT_TRUE(stand.StepUntil([&] {
    fullHost.Poll(0.0);
    const MultiplayerLobbyMenu* menu = stand.menu();
    return menu && menu->statusText && menu->statusText->text == "Die Lobby des Hosts ist voll.";
  })) << (stand.menu() && stand.menu()->statusText ? stand.menu()->statusText->text : std::string("no lobby"));
  stand.StepUntil([] { return false; }, 30);
  EXPECT_FALSE(stand.session->engine().quitRequested());
  EXPECT_TRUE(stand.Shown(stand.menu()->connectPanel));
  EXPECT_TRUE(stand.Shown(stand.menu()->startScreen));
  EXPECT_FALSE(stand.Shown(stand.menu()->TapToStart));
  stand.Shot("lobby-stand-turned-away.png");
}

}  // namespace
}  // namespace dw::test
