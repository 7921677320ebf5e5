/*
 * Keeps the tint that drawable UI elements share: the cross-fade calls only set up a fade, and
 * DrawColor, called while drawing, moves it on and multiplies it in.
 */
#include "platform/ui/Graphic.hpp"

#include "platform/ui/RectTransform.hpp"

namespace dw::ui {

// A copy made in mid-fade keeps the tint of that moment and does not carry on fading.
Graphic::Graphic(const Graphic& other)
    : Component(other),
      color(other.color),
      raycastTarget(other.raycastTarget),
      fadeFrom_(other.fadeCurrent_),
      fadeTo_(other.fadeCurrent_),
      fadeCurrent_(other.fadeCurrent_) {}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
  if (!useAlpha) target.a = fadeCurrent_.a;
  if (target == fadeTo_ && fadeElapsed_ >= fadeDuration_) {
    fadeCurrent_ = target;
    return;
  }
  fadeFrom_ = fadeCurrent_;
  fadeTo_ = target;
  fadeDuration_ = duration > 0.0f ? duration : 0.0f;
  fadeElapsed_ = 0.0f;
  fadeRealTime_ = ignoreTimeScale;
  // DrawColor moves the tint only while time is left, so a zero duration has to set it here.
  if (fadeDuration_ == 0.0f) fadeCurrent_ = target;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  Color target = fadeCurrent_;
  target.a = alpha;
  CrossFadeColor(target, duration, ignoreTimeScale, true);
}

Color Graphic::DrawColor(const UiDrawContext& context, float alpha) {
  // Elapsed below duration also means that the duration is above zero, so the division holds.
  if (fadeElapsed_ < fadeDuration_) {
    fadeElapsed_ += fadeRealTime_ ? context.realDeltaTime : context.deltaTime;
    fadeCurrent_ = math::Lerp(fadeFrom_, fadeTo_, fadeElapsed_ / fadeDuration_);
  }
  Color c = Multiply(color, fadeCurrent_);
  c.a *= alpha;
  return c;
}

bool Graphic::Raycast(Vector2 screen, const RectTransform& rect) const { return rect.ContainsScreenPoint(screen); }

}  // namespace dw::ui
