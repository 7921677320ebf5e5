#pragma once
#include "platform/engine/Component.hpp"
#include "platform/ui/UiDrawContext.hpp"
#include "platform/ui/UiGeometry.hpp"

namespace dw::ui {

class RectTransform;

/// Something a canvas draws in its element's rectangle (images, texts), which the pointer can hit. Its colour is
/// multiplied by a fade colour that controls (buttons' tints) cross-fade, and by its canvas groups' alpha.
class Graphic : public Component {
 public:
  Graphic() = default;
  Graphic(const Graphic& other);

  /// The graphic's own colour and opacity.
  Color color = Color::White();
  /// Whether the pointer hits this graphic (an invisible one still can: blockers, hit areas).
  bool raycastTarget = true;

  /// What every graphic keeps in scene and prefab files; each graphic lists these before its own.
  template <class V>
  void Fields(V& v) {
    v("color", color);
    v("raycastTarget", raycastTarget);
  }

  /// Fades the multiplying colour to `target` over `duration` seconds (real time unless told otherwise); with
  /// `useAlpha` false the fade's opacity stays as it is.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale = true, bool useAlpha = true);
  /// Fades only the multiplying opacity.
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale = true);
  /// The multiplying colour as the fade has it now.
  [[nodiscard]] Color fadeColor() const { return fadeCurrent_; }

  /// Draws the graphic for this frame.
  virtual void Draw(UiDrawContext& context, const UiDrawItem& item) = 0;
  /// Whether a screen point hits the graphic as last laid out (its rectangle, by default).
  [[nodiscard]] virtual bool Raycast(Vector2 screen, const RectTransform& rect) const;

 protected:
  /// Advances the fade and returns the colour to draw with: own colour x fade x `alpha`.
  Color DrawColor(const UiDrawContext& context, float alpha);

 private:
  Color fadeFrom_ = Color::White();
  Color fadeTo_ = Color::White();
  Color fadeCurrent_ = Color::White();
  float fadeDuration_ = 0.0f;
  float fadeElapsed_ = 0.0f;
  bool fadeRealTime_ = true;
};

}  // namespace dw::ui
