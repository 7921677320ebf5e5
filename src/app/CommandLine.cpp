/*
 * Turns the program's arguments into a CommandLine in a single pass from left to right, stopping
 * at the first one it cannot accept. Options that take a value consume the argument after them,
 * and numbers must fill their whole argument. A failure is reported as text in the result's error
 * and nothing is printed here. Options are not checked against each other, and when one is
 * repeated the later value replaces the earlier. UsageText is a separate fixed text, so a new
 * option has to be added both there and in the parser.
 */
#include "CommandLine.hpp"

#include <charconv>

namespace dw {
namespace {
// from_chars stops at the first character it cannot use, so the end is compared as well: "12x"
// yields 12 with ptr at the x and is refused. Empty text, a leading space or plus sign, and a
// number too large for T fail too. A minus sign is accepted only when T is signed. Since out may
// already be changed on failure, callers parse into a local first.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}
}  // namespace

// The names are the same words that --edition accepts, so the two lists must change together.
const char* EditionName(Edition edition) {
  switch (edition) {
    case Edition::Phone: return "phone";
    case Edition::Web: return "web";
    case Edition::Kiosk: return "kiosk";
  }
  // Reached only by a value outside the enumerators; it falls back to the name of the default
  // edition.
  return "phone";
}

// args must not include the program's own name: the loop starts at index 0 and would refuse it as
// an unknown option.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  CommandLine& o = result.options;
  // Kept before parsing begins, so the full list is there even when a later argument fails.
  o.raw = args;
  // Returns a copy of the result, which still holds the options read before the failure; callers
  // have to look at error before using them.
  auto fail = [&](const std::string& message) {
    result.error = message;
    return result;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advancing i here makes the loop skip the value on its next turn. The next argument is taken
    // whatever it looks like, even with a leading dash, so in "--frames -5" the -5 arrives as a
    // value and not as an option. At the end of the list it returns false and leaves out
    // unchanged.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--edition") {
      if (!value(v)) return fail("--edition needs phone, web or kiosk");
      if (v == "phone") o.edition = Edition::Phone;
      else if (v == "web") o.edition = Edition::Web;
      else if (v == "kiosk") o.edition = Edition::Kiosk;
      else return fail("unknown edition '" + v + "' (phone, web or kiosk)");
    } else if (a == "--scene") {
      // The second test catches an argument that is present but empty, as a script passes when its
      // quoted variable is unset.
      if (!value(o.scene) || o.scene.empty()) return fail("--scene needs a scene name");
    } else if (a == "--level") {
      if (!value(o.level) || o.level.empty()) return fail("--level needs a level name");
    } else if (a == "--endless") {
      o.endless = true;
    } else if (a == "--windowed") {
      o.windowed = true;
    } else if (a == "--seed") {
      // The unsigned type makes ParseNumber refuse "-1" instead of wrapping it round to a huge
      // seed.
      unsigned long long seed = 0;
      if (!value(v) || !ParseNumber(v, seed)) return fail("--seed needs a whole number");
      o.seed = seed;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a folder");
    } else if (a == "--data") {
      if (!value(o.data) || o.data.empty()) return fail("--data needs the game's data folder");
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      long long frames = 0;
      // frames is signed, so "-5" parses and the range test has to turn it away; 0 is accepted.
      if (!value(v) || !ParseNumber(v, frames) || frames < 0) return fail("--frames needs a whole number of frames");
      o.frames = frames;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--until-end") {
      o.untilEnd = true;
    } else if (a == "--stats") {
      o.stats = true;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot) || o.screenshot.empty()) return fail("--screenshot needs a file name");
    } else if (a == "--validate-levels") {
      o.validateLevels = true;
    } else if (a == "--set-admin-password") {
      o.setAdminPassword = true;
    } else if (a == "-A" || a == "-S" || a == "-D" || a == "-F") {
      // The outer condition admits just these four letters, so the last case can only be -F. With
      // several of them given, the last one decides.
      o.keyboardLayout = a == "-A" ? 1 : a == "-S" ? 2 : a == "-D" ? 3 : 4;
    } else if (a == "-SERVER") {
      o.lanServer = true;
    } else if (a == "-CLIENT") {
      o.lanClient = true;
    } else {
      return fail("unknown option '" + a + "' (try --help)");
    }
  }
  return result;
}

std::string UsageText() {
  // A raw string prints its line breaks and column spacing exactly as typed, and it already ends
  // with a line break, so the caller adds none.
  return R"(Usage: dashwell [options]

Dashwell, a side-scrolling runner: your runner dashes on its own, you jump.

Options:
  --edition phone|web|kiosk  which edition to start (default: phone)
  --scene NAME               open a scene of the edition directly
  --level NAME [--endless]   open a level's scene (LevelCity, or LevelCityEndless with --endless)
  --windowed                 a resizable 1280 x 720 window instead of full screen over the desktop
  --seed N                   seed the game's randomness, for a run that can be replayed
  --data DIR                 the game's data folder (default: found beside the program)
  --data-dir DIR             keep saves in DIR instead of the user's data folder
  --headless                 run without a window or sound device
  --frames N                 stop after N frames
  --autoplay                 let the autopilot play the level (with --level)
  --until-end                stop when the run ends (game over or goal)
  --stats                    print FIGURE lines with run statistics at exit
  --screenshot FILE          write frame N of --frames N (default: the first) as a PNG
  --validate-levels          check every level's segments and scenes (a level or a listed scene without its
                             files included), print each problem on one line and exit (1 if any)
  --set-admin-password       set the kiosk's administration password and exit
  --help                     show this text
  --version                  show the version
Kiosk edition:
  -A, -S, -D, -F             keyboard layout 1 to 4
  -SERVER, -CLIENT           start the local-network race lobby as host or client
)";
}

}  // namespace dw
