/*
 * Assembles a demonstration screen from one UiFactory: a backdrop, title lines and three cards
 * side by side, holding controls, a form and a leaderboard. BuildUiGallery makes the canvas first
 * and hangs the rest below it, with Card, Caption and AddRows covering the repeated pieces.
 * Siblings created later are drawn over earlier ones, so the order of calls is also the stacking
 * order. The UiGallery it returns holds plain pointers to objects of the scene, usable only while
 * those objects exist.
 */
#include "platform/ui/UiGallery.hpp"

#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/UiFactory.hpp"

namespace dw::ui {
namespace {

// The cards' centres are 620 units apart, so a width of 560 leaves gaps of 60 and puts the outer
// edges at -900 and 900, inside the 1920-unit canvas.
constexpr Vector2 kPanelSize{560.0f, 780.0f};

/// A card with its title on a ribbon.
Transform& Card(UiFactory& ui, Transform& parent, const std::string& title, float x) {
  Image& panel = ui.CreatePanel(parent, title + " Panel", {{x, -70.0f}, kPanelSize});
  Transform& card = panel.transform();
  // At y 390, half the panel's 780, the ribbon straddles the top edge and reaches down to y 348,
  // so card content has to start below that. Aspect is not preserved because the sliced sprite
  // must fill the whole 380 x 84.
  Image& ribbon = ui.CreateImage(card, "Header", ui.skin().header, {{0, 390}, {380, 84}}, false);
  ribbon.type = ImageType::Sliced;
  ribbon.border = ui.skin().headerBorder;
  Text& name = ui.CreateText(ribbon.transform(), "Title", title, 38, {{0, 4}, {360, 70}}, TextAnchor::MiddleCenter,
                             FontStyle::Bold);
  name.color = ui.skin().lightTextColor;
  name.outlineWidth = 2.5f;
  name.outlineColor = ui.skin().textColor;
  // Callers build on the panel's own transform, so their positions count from the card's centre,
  // not the canvas's.
  return card;
}

Text& Caption(UiFactory& ui, Transform& card, const std::string& text, float y) {
  // The text doubles as the object's name. Left-aligned in a box 460 wide, it starts at x -230,
  // flush with the form's 460-wide fields.
  return ui.CreateText(card, text, text, 26, {{0, y}, {460, 36}}, TextAnchor::MiddleLeft, FontStyle::Bold);
}

void AddRows(UiFactory& ui, ScrollRect& board) {
  // One name per row; the loop's bound of 15 is a separate literal, so the two must change
  // together.
  static constexpr const char* kNames[] = {"Ana", "Lukas", "Chloé", "Jonas", "Sofia", "Noah", "Léa", "Elias",
                                           "Mia", "Luca",  "Zoé",   "Finn",  "Emma",  "Nico", "Lena"};
  Transform& content = board.content->transform();
  for (int i = 0; i < 15; ++i) {
    // Index 6 is "Léa", the name the form's pseudonym field is filled with, so the highlighted row
    // and the form agree.
    const bool you = i == 6;
    Image& row = ui.CreateColorRect(
        content, "Row " + std::to_string(i + 1), {{0, 0}, {0, 56}},
        you ? Color{1.0f, 0.86f, 0.45f, 1.0f} : (i % 2 == 0 ? Color{0.95f, 0.96f, 0.99f, 1.0f} : Color::White()));
    // Tells the stacking content how tall the row is. Fifteen rows of 56 need at least 840 units,
    // more than the 520-high view, so the list has something to scroll.
    row.gameObject().AddComponent<LayoutElement>().preferredHeight = 56;
    const std::string rank = std::to_string(i + 1) + ".";
    // Scores fall by 187 a row, from 4210 to 4210 - 14 * 187 = 1592, so they stay in rank order
    // and positive.
    const std::string score = std::to_string(4210 - i * 187);
    ui.CreateText(row.transform(), "Rank", rank, 28, {{-170, 0}, {70, 50}}, TextAnchor::MiddleRight, FontStyle::Bold);
    ui.CreateText(row.transform(), "Name", you ? std::string("Léa (you)") : std::string(kNames[i]), 28,
                  {{-10, 0}, {230, 50}}, TextAnchor::MiddleLeft);
    ui.CreateText(row.transform(), "Score", score, 28, {{150, 0}, {120, 50}}, TextAnchor::MiddleRight, FontStyle::Bold);
  }
}

}  // namespace

UiGallery BuildUiGallery(Scene& scene, const std::string& dataDir) {
  UiFactory ui(scene, UiSkin::Load(dataDir));
  UiGallery parts;
  GameObject& canvas = ui.CreateCanvas("UiGallery Canvas");
  parts.canvas = &canvas;
  GameObject& events = ui.CreateEventSystem();
  Transform& root = canvas.transform();

  Image& sky = ui.CreateColorRect(root, "Backdrop", {}, {0.49f, 0.78f, 0.89f, 1.0f});
  sky.GetComponent<RectTransform>()->Stretch();
  // A backdrop that took raycasts would be hit wherever nothing else is, and
  // UiLayout::IsPointerOverUi would then answer true all over the screen.
  sky.raycastTarget = false;
  Image& ground = ui.CreateColorRect(root, "Ground", {}, {0.36f, 0.67f, 0.42f, 1.0f});
  auto& groundRect = *ground.GetComponent<RectTransform>();
  // Anchors on the parent's bottom edge and a pivot on the strip's own bottom make it grow
  // upwards: a width delta of 0 keeps it as wide as the parent, and 150 is its height.
  groundRect.SetAnchors({0, 0}, {1, 0});
  groundRect.SetPivot({0.5f, 0});
  groundRect.SetSizeDelta({0, 150});
  groundRect.SetAnchoredPosition({0, 0});
  ground.raycastTarget = false;

  // The title reaches down to y 423 and the rich line to 376, which clears the card ribbons, whose
  // tops are at -70 + 390 + 42 = 362.
  Text& title =
      ui.CreateText(root, "Title", "UI toolkit", 64, {{0, 468}, {1400, 90}}, TextAnchor::MiddleCenter, FontStyle::Bold);
  title.color = ui.skin().lightTextColor;
  title.outlineWidth = 4.0f;
  title.outlineColor = ui.skin().textColor;
  parts.richLine = &ui.CreateText(root, "Rich Line",
                                  "Rich text: <color=red>red</color> and <color=#FFC933>gold</color> words, "
                                  "accents and signs — déjà vu, 5 €, Straße!",
                                  32, {{0, 400}, {1400, 48}}, TextAnchor::MiddleCenter, FontStyle::Bold);
  parts.richLine->color = ui.skin().lightTextColor;
  parts.richLine->outlineWidth = 2.5f;
  parts.richLine->outlineColor = ui.skin().textColor;

  // Controls: buttons in every style, toggles and a progress line.
  Transform& controls = Card(ui, root, "Controls", -620);
  parts.play = &ui.CreateButton(controls, "Play", "Play", {{0, 270}, {420, 88}}, ButtonStyle::Primary);
  ui.CreateButton(controls, "Settings", "Settings", {{0, 168}, {420, 88}}, ButtonStyle::Secondary);
  // Shop and Quit share one row: they span -210 to -6 and 6 to 210, filling the 420-wide column
  // with a gap of 12.
  ui.CreateButton(controls, "Shop", "Shop", {{-108, 66}, {204, 88}}, ButtonStyle::Warning);
  parts.quit = &ui.CreateButton(controls, "Quit", "Quit", {{108, 66}, {204, 88}}, ButtonStyle::Danger);
  // Shifted left to make room for the lock: the button ends at x 130 and the 64-wide icon runs
  // from 142 to 206, within the column's right edge at 210.
  Button& locked = ui.CreateButton(controls, "Endless", "Endless", {{-40, -36}, {340, 88}}, ButtonStyle::Secondary);
  locked.interactable = false;
  ui.CreateImage(controls, "Lock", ui.skin().lock, {{174, -36}, {64, 64}});
  parts.music = &ui.CreateToggle(controls, "Music", "Music", {{-10, -136}, {400, 58}}, true);
  ui.CreateToggle(controls, "Sound", "Sound effects", {{-10, -206}, {400, 58}}, false);
  Caption(ui, controls, "Level progress", -268);
  parts.progress = &ui.CreateProgressBar(controls, "Progress", {{0, -318}, {420, 44}}, 0.62f);

  // A registration form: fields of each content type, a drop-down and a submit button.
  Transform& form = Card(ui, root, "Register", 0);
  Caption(ui, form, "Pseudonym", 300);
  parts.pseudonym = &ui.CreateInputField(form, "Pseudonym", "Your name in the rankings", {{0, 252}, {460, 68}});
  parts.pseudonym->SetTextQuietly("Léa");
  Caption(ui, form, "E-mail", 188);
  parts.email =
      &ui.CreateInputField(form, "E-mail", "name@example.ch", {{0, 140}, {460, 68}}, ContentType::EmailAddress);
  Caption(ui, form, "Postal code", 76);
  parts.postalCode =
      &ui.CreateInputField(form, "Postal code", "1234", {{-115, 28}, {230, 68}}, ContentType::IntegerNumber, 4);
  Caption(ui, form, "Sport", -36);
  parts.sport =
      &ui.CreateDropdown(form, "Sport", {"Handball", "Unihockey", "Basketball", "Volleyball"}, {{0, -84}, {460, 68}});
  Caption(ui, form, "Password", -148);
  ui.CreateInputField(form, "Password", "Admin password", {{0, -196}, {460, 68}}, ContentType::Password);
  ui.CreateButton(form, "Submit", "Submit", {{0, -306}, {320, 88}}, ButtonStyle::Primary);

  // A leaderboard in a scroll view, and a card faded and locked by a canvas group.
  Transform& board = Card(ui, root, "Leaderboard", 620);
  parts.leaderboard = &ui.CreateScrollView(board, "Rankings", {{0, 70}, {480, 520}});
  AddRows(ui, *parts.leaderboard);
  GameObject& lockedCard = ui.CreateElement(board, "Event Card", {{0, -290}, {480, 120}});
  // The group sits on the parent element, so its alpha of 0.55 fades the button and the lock
  // picture together. The button keeps its own settings.
  auto& group = lockedCard.AddComponent<CanvasGroup>();
  group.alpha = 0.55f;
  group.interactable = false;
  ui.CreateButton(lockedCard.transform(), "Event", "Event level", {{-40, 0}, {380, 88}}, ButtonStyle::Warning);
  ui.CreateImage(lockedCard.transform(), "Lock", ui.skin().lock, {{190, 0}, {64, 64}});

  // Set at the end because the event system is created before the play button it points to.
  events.GetComponent<EventSystem>()->firstSelected = &parts.play->gameObject();
  return parts;
}

}  // namespace dw::ui
