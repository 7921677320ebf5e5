/*
 * Builds ready-made controls as small trees of objects in one scene, dressed from one skin. Apart
 * from the canvas and the event system, each control starts in CreateElement, gets its components,
 * then its children, whose rectangles are set by Inset or by anchors. The pointers between
 * components, such as a toggle's check mark or a scroll view's content, are set once their targets
 * exist. Callers get a reference to the main component and can adjust it further.
 */
#include "platform/ui/UiFactory.hpp"

#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasScaling.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/GuiCamera.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "platform/ui/RectClip.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/SizeToContent.hpp"
#include "platform/ui/Toggle.hpp"

namespace dw::ui {
namespace {

// Height of one dropdown item; the list's height is worked out from it, so the two change
// together.
constexpr float kItemHeight = 60.0f;

// Dereferences without a check: the object must already have a RectTransform, as those from
// CreateElement do.
RectTransform& RectOf(GameObject& object) { return *object.GetComponent<RectTransform>(); }

/// Fills the parent, inset by left, right, top and bottom.
void Inset(RectTransform& rt, float left, float right, float top, float bottom) {
  // With the anchors on the parent's corners, the size delta is what the rectangle has more than
  // its parent, hence the negative sums. For insets 16, 16, 8, 16 it is (-32, -24) and the
  // position (0, 4): in a parent 100 high the child is 76 high and sits 4 above the centre,
  // leaving 8 at the top and 16 at the bottom.
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetPivot({0.5f, 0.5f});
  rt.SetSizeDelta({-(left + right), -(top + bottom)});
  rt.SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

}  // namespace

UiFactory::UiFactory(Scene& scene, UiSkin skin) : scene_(scene), skin_(std::move(skin)) {}

GameObject& UiFactory::CreateCanvas(const std::string& name, int sortingOrder, float matchWidthOrHeight) {
  GameObject& object = scene_.CreateObject(name);
  object.AddComponent<RectTransform>();
  object.AddComponent<Canvas>().sortingOrder = sortingOrder;
  auto& scaler = object.AddComponent<CanvasScaling>();
  scaler.referenceResolution = {1920.0f, 1080.0f};
  scaler.matchWidthOrHeight = matchWidthOrHeight;
  object.AddComponent<GuiCamera>();
  return object;
}

GameObject& UiFactory::CreateEventSystem() {
  GameObject& object = scene_.CreateObject("EventSystem");
  object.AddComponent<EventSystem>();
  return object;
}

// Anchors and pivot keep the RectTransform's defaults. Callers that pass an empty place set the
// rectangle themselves right afterwards, through Inset or the anchor setters.
GameObject& UiFactory::CreateElement(Transform& parent, const std::string& name, Place place) {
  GameObject& object = scene_.CreateObject(name, &parent);
  auto& rt = object.AddComponent<RectTransform>();
  rt.SetSizeDelta(place.size);
  rt.SetAnchoredPosition(place.position);
  return object;
}

Image& UiFactory::Sliced(GameObject& object, const std::shared_ptr<const Sprite>& sprite, const SpriteBorder& border) {
  auto& image = object.AddComponent<Image>(sprite);
  image.type = ImageType::Sliced;
  image.border = border;
  return image;
}

Text& UiFactory::Label(GameObject& object, const std::string& text, int fontSize, TextAnchor alignment, FontStyle style,
                       Color color) {
  auto& label = object.AddComponent<Text>();
  label.text = text;
  label.font = skin_.font;
  label.fontSize = fontSize;
  label.alignment = alignment;
  label.fontStyle = style;
  label.color = color;
  // Lets the pointer through to the control's face behind the caption. CreateToggle turns it on
  // again for its label.
  label.raycastTarget = false;
  return label;
}

// Overwrites these colours of the control, so a control that wants a different one must set it
// after this call, as the dropdown's item does.
void UiFactory::Skin(Selectable& control, Graphic& target) {
  control.targetGraphic = &target;
  control.colors.highlightedColor = {0.9f, 0.94f, 1.0f, 1.0f};
  control.colors.pressedColor = {0.72f, 0.74f, 0.8f, 1.0f};
  control.colors.selectedColor = skin_.selectedTint;
  control.colors.disabledColor = {0.62f, 0.62f, 0.66f, 0.7f};
  control.focusFrame = skin_.focusFrame;
  control.focusBorder = skin_.focusBorder;
}

Image& UiFactory::CreatePanel(Transform& parent, const std::string& name, Place place) {
  return Sliced(CreateElement(parent, name, place), skin_.panel, skin_.panelBorder);
}

Image& UiFactory::CreateColorRect(Transform& parent, const std::string& name, Place place, Color color) {
  auto& image = CreateElement(parent, name, place).AddComponent<Image>();
  image.color = color;
  return image;
}

Image& UiFactory::CreateImage(Transform& parent, const std::string& name, std::shared_ptr<const Sprite> sprite,
                              Place place, bool preserveAspect) {
  auto& image = CreateElement(parent, name, place).AddComponent<Image>(std::move(sprite));
  image.preserveAspect = preserveAspect;
  return image;
}

Text& UiFactory::CreateText(Transform& parent, const std::string& name, const std::string& text, int fontSize,
                            Place place, TextAnchor alignment, FontStyle style) {
  return Label(CreateElement(parent, name, place), text, fontSize, alignment, style, skin_.textColor);
}

Button& UiFactory::CreateButton(Transform& parent, const std::string& name, const std::string& label, Place place,
                                ButtonStyle style) {
  GameObject& object = CreateElement(parent, name, place);
  // The style's numeric value is the index, so skin_.buttons needs an entry for each ButtonStyle,
  // in the order of the enum.
  Image& face = Sliced(object, skin_.buttons[static_cast<std::size_t>(style)], skin_.buttonBorder);
  auto& button = object.AddComponent<Button>();
  Skin(button, face);
  GameObject& text = CreateElement(object.transform(), "Text", {});
  Inset(RectOf(text), 16, 16, 8, 16);
  Text& caption = Label(text, label, 36, TextAnchor::MiddleCenter, FontStyle::Bold, skin_.lightTextColor);
  caption.outlineWidth = 2.5f;
  caption.outlineColor = {0.14f, 0.15f, 0.23f, 1.0f};
  // Lets a long label shrink from 36 down to 18; the upper limit equals the size given to Label,
  // so a short one does not grow.
  caption.resizeTextForBestFit = true;
  caption.resizeTextMinSize = 18;
  caption.resizeTextMaxSize = 36;
  return button;
}

Toggle& UiFactory::CreateToggle(Transform& parent, const std::string& name, const std::string& label, Place place,
                                bool isOn) {
  GameObject& object = CreateElement(parent, name, place);
  auto& toggle = object.AddComponent<Toggle>();
  // The box is a square as high as the row. In a row 60 high it is 60 by 60, its check mark 54 by
  // 54, and the label starts at 60 + 18 = 78 from the left.
  const float box = place.size.y;
  GameObject& background = CreateElement(object.transform(), "Background", {{0, 0}, {box, box}});
  // Pinned to the middle of the row's left edge; the offset of half a side then brings the box's
  // centre in from that edge, so the box starts flush with it.
  RectOf(background).SetAnchors({0, 0.5f}, {0, 0.5f});
  RectOf(background).SetAnchoredPosition({box * 0.5f, 0});
  Image& boxImage = Sliced(background, skin_.toggleBox, skin_.fieldBorder);
  Image& check = CreateImage(background.transform(), "Checkmark", skin_.checkmark, {{0, 2}, {box * 0.9f, box * 0.9f}});
  check.raycastTarget = false;
  GameObject& text = CreateElement(object.transform(), "Label", {});
  Inset(RectOf(text), box + 18, 0, 0, 0);
  // The whole row answers the pointer, not only the box.
  Label(text, label, 32, TextAnchor::MiddleLeft, FontStyle::Normal, skin_.textColor).raycastTarget = true;
  // The tint for hover, press and focus goes to the box; the check mark is left to the toggle's
  // own fade.
  Skin(toggle, boxImage);
  toggle.graphic = &check;
  // Must follow the assignment of graphic: a new toggle starts on, so passing false is a real
  // change, and Set then hides the check through that reference. The quiet form runs no listeners
  // during construction.
  toggle.SetIsOnQuietly(isOn);
  return toggle;
}

InputField& UiFactory::CreateInputField(Transform& parent, const std::string& name, const std::string& placeholder,
                                        Place place, ContentType contentType, int characterLimit) {
  GameObject& object = CreateElement(parent, name, place);
  Image& frame = Sliced(object, skin_.inputField, skin_.fieldBorder);
  auto& field = object.AddComponent<InputField>();
  Skin(field, frame);
  GameObject& hint = CreateElement(object.transform(), "Placeholder", {});
  Inset(RectOf(hint), 22, 22, 10, 8);
  Text& hintText = Label(hint, placeholder, 30, TextAnchor::MiddleLeft, FontStyle::Italic, skin_.placeholderColor);
  hintText.horizontalOverflow = HorizontalWrapMode::Overflow;
  GameObject& value = CreateElement(object.transform(), "Text", {});
  // The same insets as the placeholder, so typed text begins where the hint stood. Change both
  // together.
  Inset(RectOf(value), 22, 22, 10, 8);
  Text& valueText = Label(value, "", 30, TextAnchor::MiddleLeft, FontStyle::Normal, skin_.textColor);
  valueText.horizontalOverflow = HorizontalWrapMode::Overflow;
  // Unlike the hint, the typed text may also overflow vertically.
  valueText.verticalOverflow = VerticalWrapMode::Overflow;
  field.textComponent = &valueText;
  field.placeholder = &hintText;
  field.contentType = contentType;
  field.characterLimit = characterLimit;
  return field;
}

Dropdown& UiFactory::CreateDropdown(Transform& parent, const std::string& name, const std::vector<std::string>& options,
                                    Place place) {
  GameObject& object = CreateElement(parent, name, place);
  Image& frame = Sliced(object, skin_.inputField, skin_.fieldBorder);
  auto& dropdown = object.AddComponent<Dropdown>();
  Skin(dropdown, frame);
  GameObject& caption = CreateElement(object.transform(), "Label", {});
  // The 70 on the right keeps the caption clear of the arrow, which is 34 wide and centred 38 from
  // the edge: it covers 21 to 55, leaving 15 between them.
  Inset(RectOf(caption), 22, 70, 10, 8);
  Text& captionText = Label(caption, "", 30, TextAnchor::MiddleLeft, FontStyle::Normal, skin_.textColor);
  Image& arrow = CreateImage(object.transform(), "Arrow", skin_.dropdownArrow, {{0, 0}, {34, 28}});
  RectOf(arrow.gameObject()).SetAnchors({1, 0.5f}, {1, 0.5f});
  RectOf(arrow.gameObject()).SetAnchoredPosition({-38, 0});
  arrow.raycastTarget = false;

  // The list: a panel under the field with a scrolling column of items.
  const float listHeight = kItemHeight * 4.0f + 24.0f;
  GameObject& list = CreateElement(object.transform(), "Template", {});
  auto& listRect = RectOf(list);
  // Anchored along the field's bottom edge with the pivot at its own top, the list hangs below the
  // field and takes its width; the position of -6 leaves a small gap.
  listRect.SetAnchors({0, 0}, {1, 0});
  listRect.SetPivot({0.5f, 1.0f});
  // The height is 60 * 4 + 24 = 264: four items plus the viewport's insets of 12 above and 12
  // below.
  listRect.SetSizeDelta({0, listHeight});
  listRect.SetAnchoredPosition({0, -6});
  Sliced(list, skin_.inputField, skin_.fieldBorder);
  auto& scroll = list.AddComponent<ScrollRect>();
  scroll.horizontal = false;
  scroll.movementType = MovementType::Clamped;
  GameObject& viewport = CreateElement(list.transform(), "Viewport", {});
  Inset(RectOf(viewport), 10, 10, 12, 12);
  viewport.AddComponent<RectClip>();
  GameObject& content = CreateElement(viewport.transform(), "Content", {});
  // Fixed to the viewport's top with the pivot there too, so added height extends downwards and
  // the first item stays in place.
  RectOf(content).SetAnchors({0, 1}, {1, 1});
  RectOf(content).SetPivot({0.5f, 1});
  RectOf(content).SetSizeDelta({0, kItemHeight});
  RectOf(content).SetAnchoredPosition({0, 0});
  GameObject& item = CreateElement(content.transform(), "Item", {});
  RectOf(item).SetAnchors({0, 1}, {1, 1});
  RectOf(item).SetPivot({0.5f, 1});
  RectOf(item).SetSizeDelta({0, kItemHeight});
  RectOf(item).SetAnchoredPosition({0, 0});
  auto& itemToggle = item.AddComponent<Toggle>();
  GameObject& itemBackground = CreateElement(item.transform(), "Item Background", {});
  // Trims 2 above and below, so the face is 56 high within an item of 60.
  Inset(RectOf(itemBackground), 0, 0, 2, 2);
  Image& itemImage = Sliced(itemBackground, skin_.listItem, skin_.itemBorder);
  Image& itemCheck = CreateImage(item.transform(), "Item Checkmark", skin_.checkmark, {{0, 0}, {36, 36}});
  RectOf(itemCheck.gameObject()).SetAnchors({0, 0.5f}, {0, 0.5f});
  // The mark is 36 wide and centred at 30, so it covers 12 to 48; the label starts at 62.
  RectOf(itemCheck.gameObject()).SetAnchoredPosition({30, 0});
  itemCheck.raycastTarget = false;
  GameObject& itemLabel = CreateElement(item.transform(), "Item Label", {});
  Inset(RectOf(itemLabel), 62, 12, 0, 0);
  Label(itemLabel, "", 30, TextAnchor::MiddleLeft, FontStyle::Normal, skin_.textColor);
  Skin(itemToggle, itemImage);
  // Comes after Skin, which would otherwise put the common highlight colour back.
  itemToggle.colors.highlightedColor = {0.85f, 0.92f, 1.0f, 1.0f};
  itemToggle.graphic = &itemCheck;
  scroll.content = &RectOf(content);
  scroll.viewport = &RectOf(viewport);
  // The template is switched off once its whole tree is built; the dropdown still refers to it
  // through listTemplate.
  list.SetActive(false);

  dropdown.listTemplate = &listRect;
  dropdown.captionText = &captionText;
  dropdown.AddOptions(options);
  return dropdown;
}

ScrollRect& UiFactory::CreateScrollView(Transform& parent, const std::string& name, Place place, bool vertical) {
  GameObject& object = CreateElement(parent, name, place);
  Sliced(object, skin_.inputField, skin_.fieldBorder);
  auto& scroll = object.AddComponent<ScrollRect>();
  scroll.horizontal = !vertical;
  scroll.vertical = vertical;
  GameObject& viewport = CreateElement(object.transform(), "Viewport", {});
  Inset(RectOf(viewport), 10, 10, 10, 10);
  viewport.AddComponent<RectClip>();
  GameObject& content = CreateElement(viewport.transform(), "Content", {});
  auto& contentRect = RectOf(content);
  // The vertical branch leaves this component's fit modes at their defaults while the horizontal
  // one sets both, so a change to those defaults reaches vertical views only.
  auto& fitter = content.AddComponent<SizeToContent>();
  if (vertical) {
    // A column spans the viewport's width and grows down from its top edge.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, 0});
    contentRect.SetAnchoredPosition({0, 0});
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    column.spacing = 6;
    column.padding = {6, 6, 6, 6};
  } else {
    // A row spans the viewport's height and grows to the right from its left edge, so here the
    // width is what has to follow the children.
    contentRect.SetAnchors({0, 0}, {0, 1});
    contentRect.SetPivot({0, 0.5f});
    contentRect.SetSizeDelta({0, 0});
    contentRect.SetAnchoredPosition({0, 0});
    auto& row = content.AddComponent<HorizontalLayoutGroup>();
    row.spacing = 6;
    row.padding = {6, 6, 6, 6};
    // Children keep their own width, which the row's total length depends on, and are stretched to
    // its height.
    row.stretchChildWidth = false;
    row.stretchChildHeight = true;
    fitter.horizontalFit = FitMode::PreferredSize;
    fitter.verticalFit = FitMode::Unconstrained;
  }
  scroll.content = &contentRect;
  scroll.viewport = &RectOf(viewport);
  return scroll;
}

Image& UiFactory::CreateProgressBar(Transform& parent, const std::string& name, Place place, float progress) {
  GameObject& object = CreateElement(parent, name, place);
  // Neither the track nor the fill takes the pointer, so a bar does not block controls behind it.
  Sliced(object, skin_.progressTrack, skin_.trackBorder).raycastTarget = false;
  GameObject& fill = CreateElement(object.transform(), "Fill", {});
  Inset(RectOf(fill), 8, 8, 8, 8);
  auto& bar = fill.AddComponent<Image>(skin_.progressFill);
  bar.type = ImageType::Filled;
  bar.fillMethod = FillMethod::Horizontal;
  // Passed on as given, without clamping here.
  bar.fillAmount = progress;
  bar.border = {14, 14, 14, 14};
  bar.raycastTarget = false;
  // This is the fill, not the track: callers move the bar through its fillAmount, while the object
  // placed at `place` is its parent.
  return bar;
}

}  // namespace dw::ui
