/*
 * Turns font names into shared Font objects and opens SDL_ttf faces from them on demand. Load
 * resolves a name to up to four style files and remembers the result, falling back to the default
 * family; Face then picks the file for a style and asks one shared cache for an open face.
 * LoadList adds families and drops the remembered results, so later loads see the new list. The
 * cache owns the faces it returns: they stay open until a trim closes the least recently used ones
 * or the cache is destroyed.
 */
#include "platform/ui/Font.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "platform/engine/DataFile.hpp"
#include "platform/engine/Log.hpp"

namespace dw::ui {
namespace {

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/";
// Enforced only when Trim runs, so the cache may hold more in between.
constexpr std::size_t kMaxFaces = 96;

// The order regular, bold, italic, bold italic is the one Face indexes by style. The serif family
// gives DejaVuSerif-BoldItalic.ttf as its last entry.
std::array<std::string, 4> DejaVuFiles(const std::string& base, const char* italic) {
  const std::string dir = kDejaVu;
  return {dir + base + ".ttf", dir + base + "-Bold.ttf", dir + base + "-" + italic + ".ttf",
          dir + base + "-Bold" + italic + ".ttf"};
}

/// The known families by name, and which is the default.
struct FontList {
  std::map<std::string, std::array<std::string, 4>, std::less<>> families;
  // Holds the outcome under the name asked for, so a missing font leads straight to its fallback
  // the second time.
  std::map<std::string, std::shared_ptr<const Font>, std::less<>> loaded;
  std::string defaultName = "DejaVuSans";
  std::set<std::string, std::less<>> reported;

  FontList() {
    families["DejaVuSans"] = DejaVuFiles("DejaVuSans", "Oblique");
    families["DejaVuSansCondensed"] = DejaVuFiles("DejaVuSansCondensed", "Oblique");
    families["DejaVuSansMono"] = DejaVuFiles("DejaVuSansMono", "Oblique");
    families["DejaVuSerif"] = DejaVuFiles("DejaVuSerif", "Italic");
  }
  void ReportOnce(const std::string& key, const std::string& line) {
    if (reported.insert(key).second) Log::Warning(line);
  }
};

FontList& List() {
  static FontList list;
  return list;
}

/// The opened faces, keyed by file, size, outline and synthesised style; the font files' bytes stay loaded
/// because a face reads from them for as long as it is open.
class FaceCache {
 public:
  // The faces read from files_, which is destroyed only after this body, and they must be closed
  // before TTF_Quit.
  ~FaceCache() {
    for (auto& [key, face] : faces_) TTF_CloseFont(face.font);
    faces_.clear();
    if (initialised_) TTF_Quit();
  }

  // The cache keeps ownership: callers must not close the face, nor use it after a Trim that
  // dropped it.
  TTF_Font* Get(const std::string& file, int size, int outline, int synthStyle) {
    if (!Init()) return nullptr;
    const Key key{file, size, outline, synthStyle};
    if (auto it = faces_.find(key); it != faces_.end()) {
      it->second.lastUse = ++clock_;
      return it->second.font;
    }
    const std::vector<uint8_t>* bytes = Bytes(file);
    if (!bytes) return nullptr;
    // SDL reads the bytes in place, without a copy. The 1 below makes the library close the stream
    // with the font, or at once if opening fails.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (!font) {
      List().ReportOnce(file, "ui: cannot open the font '" + file + "': " + TTF_GetError());
      return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(font, outline);
    if (synthStyle != 0) TTF_SetFontStyle(font, synthStyle);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    faces_.emplace(key, Face{font, ++clock_});
    return font;
  }

  bool Readable(const std::string& file) { return Bytes(file) != nullptr; }

  void Trim() {
    while (faces_.size() > kMaxFaces) {
      auto oldest = faces_.begin();
      for (auto it = faces_.begin(); it != faces_.end(); ++it)
        if (it->second.lastUse < oldest->second.lastUse) oldest = it;
      TTF_CloseFont(oldest->second.font);
      faces_.erase(oldest);
    }
  }

 private:
  struct Key {
    std::string file;
    int size, outline, style;
    bool operator<(const Key& o) const {
      if (size != o.size) return size < o.size;
      if (outline != o.outline) return outline < o.outline;
      if (style != o.style) return style < o.style;
      return file < o.file;
    }
  };
  struct Face {
    TTF_Font* font;
    uint64_t lastUse;
  };

  // If other code started the library, initialised_ stays false and the destructor leaves the
  // library running. A failed start is not tried again.
  bool Init() {
    if (initialised_ || TTF_WasInit()) return true;
    if (failed_) return false;
    if (TTF_Init() != 0) {
      Log::Error("ui: cannot start the font library: ", TTF_GetError());
      failed_ = true;
      return false;
    }
    initialised_ = true;
    return true;
  }

  const std::vector<uint8_t>* Bytes(const std::string& file) {
    // An empty entry records a file that could not be read, so it is not read again. Entries are
    // not erased and map nodes do not move, which keeps the returned pointers valid.
    if (auto it = files_.find(file); it != files_.end()) return it->second.empty() ? nullptr : &it->second;
    std::vector<uint8_t> data;
    std::string text, error;
    if (ReadFileText(file, text, error)) data.assign(text.begin(), text.end());
    auto& stored = files_[file] = std::move(data);
    return stored.empty() ? nullptr : &stored;
  }

  std::map<Key, Face> faces_;
  std::map<std::string, std::vector<uint8_t>> files_;
  uint64_t clock_ = 0;
  bool initialised_ = false;
  bool failed_ = false;
};

FaceCache& Faces() {
  static FaceCache cache;
  return cache;
}

bool Exists(const std::string& file) {
  std::error_code error;
  return !file.empty() && std::filesystem::is_regular_file(file, error);
}

}  // namespace

std::shared_ptr<const Font> Font::Load(std::string_view name) {
  FontList& list = List();
  if (auto it = list.loaded.find(name); it != list.loaded.end()) return it->second;
  std::array<std::string, 4> files;
  if (auto family = list.families.find(name); family != list.families.end()) {
    files = family->second;
  } else if (Exists(std::string(name))) {
    files[0] = std::string(name);
  }
  // Missing styles are blanked for Face to replace; only the regular file is indispensable.
  for (auto& file : files)
    if (!Exists(file)) file.clear();
  if (files[0].empty() || !Faces().Readable(files[0])) {
    // Falling back to the default from here would call Load with the same name without end. The
    // empty font stands in, and its Face returns nullptr.
    if (name == list.defaultName) {
      list.ReportOnce("#default",
                      "ui: the default font '" + std::string(name) + "' cannot be read; texts are not drawn");
      auto none = std::make_shared<const Font>(std::string(name), std::array<std::string, 4>{});
      list.loaded.emplace(std::string(name), none);
      return none;
    }
    list.ReportOnce(std::string(name), "ui: no font '" + std::string(name) + "'; using " + list.defaultName);
    auto fallback = Default();
    list.loaded.emplace(std::string(name), fallback);
    return fallback;
  }
  auto font = std::make_shared<const Font>(std::string(name), std::move(files));
  list.loaded.emplace(std::string(name), font);
  return font;
}

std::shared_ptr<const Font> Font::Default() { return Load(List().defaultName); }

bool Font::LoadList(const std::string& path) {
  const std::optional<Json> read = ReadJsonFile(path, path, "no font families are known");
  if (!read) return false;
  const Json& json = *read;
  if (!json.is_object() || !json.contains("families") || !json["families"].is_object()) {
    Log::Warning("ui: the font list '", path, "' needs a \"families\" object");
    return false;
  }
  // Files are relative to the list's folder: "../a.ttf" in "data/fonts/list.json" becomes
  // "data/a.ttf".
  const std::filesystem::path dir = std::filesystem::path(path).parent_path();
  // Gathered aside and merged only once the whole list has passed, so an incomplete list changes
  // nothing.
  std::map<std::string, std::array<std::string, 4>, std::less<>> families;
  static constexpr const char* kStyles[4] = {"regular", "bold", "italic", "boldItalic"};
  for (auto it = json["families"].begin(); it != json["families"].end(); ++it) {
    if (!it.value().is_object() || !it.value().contains("regular") || !it.value()["regular"].is_string()) {
      Log::Warning("ui: the font list '", path, "' gives family '", it.key(), "' no \"regular\" file");
      return false;
    }
    std::array<std::string, 4> files;
    for (int s = 0; s < 4; ++s) {
      const auto& entry = it.value().value(kStyles[s], nlohmann::json());
      if (entry.is_string())
        files[static_cast<std::size_t>(s)] = (dir / entry.get<std::string>()).lexically_normal().string();
    }
    families[it.key()] = files;
  }
  FontList& list = List();
  for (auto& [name, files] : families) list.families[name] = files;
  if (json.contains("default") && json["default"].is_string()) list.defaultName = json["default"].get<std::string>();
  // Names resolve afresh from here on; fonts already handed out live on through their shared
  // pointers.
  list.loaded.clear();
  return true;
}

_TTF_Font* Font::Face(FontStyle style, int pixelSize, int outlinePixels) const {
  if (pixelSize < 1) return nullptr;
  const auto index = static_cast<std::size_t>(style);
  const bool wantsBold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
  const bool wantsItalic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
  // The nearest face with a file of its own, and whatever it lacks drawn by the font library.
  std::size_t source = index;
  // A missing bold italic first tries the bold file, then the regular one.
  if (files_[source].empty()) source = wantsBold && !files_[1].empty() ? 1 : 0;
  if (files_[source].empty()) return nullptr;
  int synth = 0;
  // Only what the file lacks is synthesised: bold italic from the bold file adds italic, from the
  // regular file both.
  if (wantsBold && source != 1 && source != 3) synth |= TTF_STYLE_BOLD;
  if (wantsItalic && source != 2 && source != 3) synth |= TTF_STYLE_ITALIC;
  return Faces().Get(files_[source], pixelSize, outlinePixels, synth);
}

// Call it while no face from Font::Face is in use, since it may be among those closed.
void TrimFontFaces() { Faces().Trim(); }

}  // namespace dw::ui
