#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/services/AvailableLanguage.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace dw::test {

/// What a careful eye checks on a screen once it has been drawn: each check returns one line per fault, naming
/// the object, so an empty list means the screen passed.
namespace screen_layout {

/// The object's rectangle on the screen, in pixels.
inline ui::Rect Bounds(const GameObject& object) {
  const auto* rect = object.GetComponent<ui::RectTransform>();
  return rect ? rect->screenBounds() : ui::Rect{};
}

/// "Panel/Score/Label": the object's path below `root`.
inline std::string PathBelow(const GameObject& object, const GameObject& root) {
  std::string path = object.name;
  for (const Transform* t = object.transform().parent(); t && &t->gameObject() != &root; t = t->parent())
    path = t->gameObject().name + "/" + path;
  return path;
}

inline bool Overlap(const ui::Rect& a, const ui::Rect& b, float tolerance = 1.0f) {
  const ui::Rect both = ui::Rect::Intersect(a, b);
  return both.width > tolerance && both.height > tolerance;
}

inline bool Inside(const ui::Rect& inner, const ui::Rect& outer, float tolerance = 1.0f) {
  return inner.xMin() >= outer.xMin() - tolerance && inner.yMin() >= outer.yMin() - tolerance &&
         inner.xMax() <= outer.xMax() + tolerance && inner.yMax() <= outer.yMax() + tolerance;
}

inline bool Skipped(const GameObject& object, const std::vector<std::string>& skip) {
  for (const std::string& name : skip)
    if (object.name == name) return true;
  return false;
}

/// Every shown text below `root` that says something, with the object that holds it.
inline std::vector<ui::Text*> ShownTexts(GameObject& root) {
  std::vector<ui::Text*> texts;
  std::vector<GameObject*> open{&root};
  while (!open.empty()) {
    GameObject* at = open.back();
    open.pop_back();
    if (!at->activeInTree()) continue;
    if (auto* text = at->GetComponent<ui::Text>(); text && text->enabled() && !text->text.empty())
      texts.push_back(text);
    for (Transform* child : at->transform().children()) open.push_back(&child->gameObject());
  }
  return texts;
}

/// Texts drawn below `share` of their intended size (best fit shrinking them to make them fit), and texts whose
/// lines run past their rectangle or are dropped below it.
inline std::vector<std::string> CrampedTexts(GameObject& root, float share) {
  std::vector<std::string> faults;
  for (ui::Text* text : ShownTexts(root)) {
    const std::string where = PathBelow(text->gameObject(), root) + " \"" + text->text + "\"";
    const float intended = static_cast<float>(text->resizeTextForBestFit ? text->resizeTextMaxSize : text->fontSize);
    if (text->resizeTextForBestFit && text->drawnFontSize() < share * intended)
      faults.push_back(where + " is drawn at " + std::to_string(text->drawnFontSize()) + " of " +
                       std::to_string(intended));
    if (text->resizeTextForBestFit) continue;  // best fit keeps within its box by itself
    const ui::Rect box = text->GetComponent<ui::RectTransform>()->rect();
    if (text->horizontalOverflow == ui::HorizontalWrapMode::Overflow && text->preferredWidth() > box.width + 1.0f)
      faults.push_back(where + " runs past its box");
    if (text->verticalOverflow == ui::VerticalWrapMode::Truncate && text->preferredHeight() > box.height + 1.0f)
      faults.push_back(where + " loses lines below its box");
  }
  return faults;
}

/// Labels of the shown buttons below `root` drawn below `share` of their intended size: a label must fit its
/// button in the longest of the languages without best fit squeezing it.
inline std::vector<std::string> ShrunkButtonLabels(GameObject& root, float share) {
  std::vector<std::string> faults;
  std::vector<GameObject*> open{&root};
  while (!open.empty()) {
    GameObject* at = open.back();
    open.pop_back();
    if (!at->activeInTree()) continue;
    for (Transform* child : at->transform().children()) open.push_back(&child->gameObject());
    if (!at->GetComponent<ui::Button>()) continue;
    for (ui::Text* text : ShownTexts(*at)) {
      if (!text->resizeTextForBestFit) continue;
      const float intended = static_cast<float>(text->resizeTextMaxSize);
      if (text->drawnFontSize() < share * intended)
        faults.push_back(PathBelow(text->gameObject(), root) + " \"" + text->text + "\" is drawn at " +
                         std::to_string(static_cast<int>(100.0f * text->drawnFontSize() / intended)) + " %");
    }
  }
  return faults;
}

/// Pairs of shown children of `parent` (but those named in `skip`) whose rectangles overlap.
inline std::vector<std::string> OverlappingChildren(GameObject& parent, const std::vector<std::string>& skip = {}) {
  std::vector<GameObject*> shown;
  for (Transform* child : parent.transform().children())
    if (child->gameObject().activeInTree() && !Skipped(child->gameObject(), skip))
      shown.push_back(&child->gameObject());
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j)
      if (Overlap(Bounds(*shown[i]), Bounds(*shown[j])))
        faults.push_back(parent.name + ": " + shown[i]->name + " overlaps " + shown[j]->name);
  return faults;
}

/// Shown children of `parent` (but those named in `skip`) that leave its rectangle.
inline std::vector<std::string> ChildrenOutside(GameObject& parent, const std::vector<std::string>& skip = {}) {
  std::vector<std::string> faults;
  const ui::Rect outer = Bounds(parent);
  for (Transform* child : parent.transform().children()) {
    GameObject& object = child->gameObject();
    if (object.activeInTree() && !Skipped(object, skip) && !Inside(Bounds(object), outer))
      faults.push_back(parent.name + ": " + object.name + " leaves it");
  }
  return faults;
}

/// "fr", "en", "de", "it": a language in screenshot names and failure lines.
inline const char* LanguageCode(AvailableLanguage language) {
  switch (language) {
    case AvailableLanguage::French: return "fr";
    case AvailableLanguage::English: return "en";
    case AvailableLanguage::German: return "de";
    case AvailableLanguage::Italian: return "it";
  }
  return "?";
}

/// Keeps a frame for a look when DASHWELL_SCREEN_SHOTS names a folder: `<name>_<W>x<H>.png`, and with `greyscale`
/// also `<name>_<W>x<H>_grey.png`, the same frame by brightness alone (hazards and pickups must read without
/// colour).
inline void KeepShot(const std::string& name, const std::vector<std::uint8_t>& rgba, PixelSize size,
                     bool greyscale = false) {
  const char* folder = std::getenv("DASHWELL_SCREEN_SHOTS");
  if (!folder || rgba.empty()) return;
  std::filesystem::create_directories(folder);
  const std::string stem =
      std::string(folder) + "/" + name + "_" + std::to_string(size.width) + "x" + std::to_string(size.height);
  SavePng(stem + ".png", rgba, size);
  if (!greyscale) return;
  std::vector<std::uint8_t> grey = rgba;
  for (std::size_t i = 0; i + 3 < grey.size(); i += 4) {
    const auto luma = static_cast<std::uint8_t>((299 * grey[i] + 587 * grey[i + 1] + 114 * grey[i + 2]) / 1000);
    grey[i] = grey[i + 1] = grey[i + 2] = luma;
  }
  SavePng(stem + "_grey.png", grey, size);
}

}  // namespace screen_layout
}  // namespace dw::test
