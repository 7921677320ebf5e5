#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/EventHandlers.hpp"
#include "platform/ui/SlicedSprite.hpp"
#include "platform/ui/UiAssetFields.hpp"
#include "platform/ui/UiOverlay.hpp"

namespace dw::ui {

class Graphic;
class Selectable;

/// How a control shows its state.
enum class Transition : uint8_t { None, ColorTint, SpriteSwap };
/// Which neighbours keyboard and controller navigation reach from a control.
enum class NavigationMode : uint8_t { None, Horizontal, Vertical, Automatic, Explicit };
/// The state a control shows.
enum class SelectionState : uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };
DASHWELL_ENUM_NAMES(Transition, {Transition::None, "None"}, {Transition::ColorTint, "ColorTint"},
                    {Transition::SpriteSwap, "SpriteSwap"})
DASHWELL_ENUM_NAMES(NavigationMode, {NavigationMode::None, "None"}, {NavigationMode::Horizontal, "Horizontal"},
                    {NavigationMode::Vertical, "Vertical"}, {NavigationMode::Automatic, "Automatic"},
                    {NavigationMode::Explicit, "Explicit"})

/// A control's neighbours for navigation: found on screen (automatic, or along one axis), or named (explicit).
struct Navigation {
  NavigationMode mode = NavigationMode::Automatic;
  Ref<Selectable> selectOnUp;
  Ref<Selectable> selectOnDown;
  Ref<Selectable> selectOnLeft;
  Ref<Selectable> selectOnRight;

  template <class V>
  void Fields(V& v) {
    v("mode", mode);
    v("selectOnUp", selectOnUp);
    v("selectOnDown", selectOnDown);
    v("selectOnLeft", selectOnLeft);
    v("selectOnRight", selectOnRight);
  }
};

/// The tints of a colour-tint transition, by state.
struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  /// Multiplies every tint (above 1 brightens).
  float colorMultiplier = 1.0f;
  /// Seconds each change of tint fades over.
  float fadeDuration = 0.1f;

  template <class V>
  void Fields(V& v) {
    v("normalColor", normalColor);
    v("highlightedColor", highlightedColor);
    v("pressedColor", pressedColor);
    v("selectedColor", selectedColor);
    v("disabledColor", disabledColor);
    v("colorMultiplier", colorMultiplier);
    v("fadeDuration", fadeDuration);
  }
};

/// The pictures of a sprite-swap transition, by state (none: the graphic's own picture).
struct SpriteState {
  std::shared_ptr<const Sprite> highlightedSprite;
  std::shared_ptr<const Sprite> pressedSprite;
  std::shared_ptr<const Sprite> selectedSprite;
  std::shared_ptr<const Sprite> disabledSprite;

  template <class V>
  void Fields(V& v) {
    v("highlightedSprite", highlightedSprite);
    v("pressedSprite", pressedSprite);
    v("selectedSprite", selectedSprite);
    v("disabledSprite", disabledSprite);
  }
};

/// The base of every control: interactable or not (by itself and by the canvas groups above it), highlighted
/// under the pointer, pressed, selected, and reachable by keyboard and controller navigation. It shows its state on
/// its target graphic, and while navigation has it selected, a focus frame around it.
class Selectable : public Behaviour,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler,
                   public MoveHandler,
                   public UiOverlay {
 public:
  DASHWELL_COMPONENT(Selectable)
  Selectable() = default;
  Selectable(const Selectable& other);
  ~Selectable() override;

  Navigation navigation;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  /// The graphic that shows the state.
  Ref<Graphic> targetGraphic;
  /// Whether the control reacts at all.
  bool interactable = true;
  /// Drawn around the control while keyboard or controller navigation has it selected (none: the tint alone).
  std::shared_ptr<const Sprite> focusFrame;
  SpriteBorder focusBorder;
  /// How far the focus frame reaches outside the control, in canvas units.
  float focusMargin = 12.0f;

  /// What every control keeps in scene and prefab files; each control lists these before its own.
  template <class V>
  void Fields(V& v) {
    v("interactable", interactable);
    v("transition", transition);
    v("colors", colors);
    v("spriteState", spriteState);
    v("targetGraphic", targetGraphic);
    v("navigation", navigation);
    v("focusFrame", focusFrame);
    v("focusBorder", focusBorder);
    v("focusMargin", focusMargin);
  }
  /// A focus frame read without borders takes the skin's borders of its picture.
  void AfterRead();

  /// Reacts: its own flag, and no canvas group above it says otherwise.
  [[nodiscard]] bool IsInteractable() const;
  /// Active and enabled.
  [[nodiscard]] bool IsActive() const { return enabledInTree(); }
  [[nodiscard]] SelectionState currentSelectionState() const;
  /// Makes it the current event system's selection.
  void Select();
  /// Whether it is the current event system's selection.
  [[nodiscard]] bool IsSelected() const;

  /// The neighbour navigation reaches in a direction, or nullptr.
  [[nodiscard]] Selectable* FindSelectableOnLeft();
  [[nodiscard]] Selectable* FindSelectableOnRight();
  [[nodiscard]] Selectable* FindSelectableOnUp();
  [[nodiscard]] Selectable* FindSelectableOnDown();
  /// The control on screen that lies best in `direction` from this one's edge.
  [[nodiscard]] Selectable* FindSelectable(Vector2 direction);
  /// Its rectangle's centre on screen, as last laid out.
  [[nodiscard]] Vector2 ScreenCenter() const;
  /// Whether the pointer would reach it at its centre (nothing such as an open pop-up covers it).
  [[nodiscard]] bool IsReachable() const;

  /// Every enabled control on an active object.
  [[nodiscard]] static const std::vector<Selectable*>& AllSelectables();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void VisitRefs(RefVisitor& visitor) override;

  void OnPointerEnter(PointerInfo& data) override;
  void OnPointerExit(PointerInfo& data) override;
  void OnPointerDown(PointerInfo& data) override;
  void OnPointerUp(PointerInfo& data) override;
  void OnSelect(EventInfo& data) override;
  void OnDeselect(EventInfo& data) override;
  void OnMove(MoveInfo& data) override;

  [[nodiscard]] bool WantsOverlay() const override;
  void DrawOverChildren(UiDrawContext& context, const UiDrawItem& item) override;

 protected:
  /// Shows `state` on the target graphic (a fade, unless `instant`).
  virtual void DoStateTransition(SelectionState state, bool instant);
  /// Shows the pressed look for a moment (a submit from the keyboard).
  void FlashPressed();

 private:
  void Navigate(Selectable* next);
  void RefreshState(bool instant);

  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool registered_ = false;
  bool hasShownState_ = false;
  SelectionState shownState_ = SelectionState::Normal;
  double pressedUntil_ = 0.0;
  RasterSizer focusRaster_;
};

}  // namespace dw::ui
