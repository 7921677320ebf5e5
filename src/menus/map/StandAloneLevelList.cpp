/*
 * Turns the level list into a row of clickable cards. OfferedLevels filters the list by the kiosk
 * flag and by whether the endless scene can be opened; Start copies the template once per
 * remaining level, fills in label and picture, and wires the click to the menu manager. `built_`
 * makes the building happen once and tells OnEnable whether there are cards to focus.
 */
#include "StandAloneLevelList.hpp"

#include "core/AssetNames.hpp"
#include "core/LevelList.hpp"
#include "menus/main/MenuGuiManager.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiGeometry.hpp"
#include "widgets/MenuFocus.hpp"

namespace dw {

namespace {

/// Whether the stand can open the level's endless run: the scene is the edition's and its file is there.
bool Playable(const std::string& levelName) {
  const std::string scene = levelName + "Endless";
  SceneManager* scenes = Services::Find<SceneManager>();
  // With no scene manager there is no build list to check against, so the level counts as
  // playable.
  if (!scenes) return true;
  const BuildList& list = scenes->buildList();
  // Being listed is not enough: the scene's file must also be found, provided there is a Resources
  // service to ask.
  if (list.IndexOf(scene) < 0) return false;
  Resources* resources = Services::Find<Resources>();
  return !resources || resources->Locate(list.FileOf(scene), {".json"}, true).has_value();
}

std::string CardPicture(const std::string& shortName) {
  return shortName == "City" ? "sprites/City/City_MapButton_Normal" : "sprites/" + shortName + "/map_button_normal";
}

}  // namespace

std::vector<std::string> StandAloneLevelList::OfferedLevels() {
  std::vector<std::string> offered;
  const AssetRef<LevelList> levels = Resources::Load<LevelList>("LevelList");
  if (!levels) return offered;
  for (const LevelInfo& level : levels->levelList) {
    const std::string name = std::string(kLevelNamePrefix) + level.name;
    if (!level.standAloneUnlock) continue;
    if (!Playable(name)) {
      Log::Info("kiosk: ", name, " is offered but not built in this edition; it is left out");
      continue;
    }
    offered.push_back(name);
  }
  return offered;
}

void StandAloneLevelList::Start() {
  if (built_) return;
  built_ = true;
  GameObject* original = cardTemplate.Get();
  GameObject* row = cards.Get();
  if (!original || !row) {
    Log::Error(name(), ": no card template or no place for the cards");
    return;
  }
  // The template is hidden before it is copied; each copy is activated only after it has been
  // filled in.
  original->SetActive(false);
  // `levels` is read unchecked inside the loop. That holds because OfferedLevels loads the same
  // list and returns nothing when it is absent, so the loop does not run.
  const AssetRef<LevelList> levels = Resources::Load<LevelList>("LevelList");
  const std::vector<std::string> offered = OfferedLevels();
  // Centres the row on 0: three cards at a spacing of 460 start at -460 and stand at -460, 0 and
  // 460. The size test prevents the unsigned subtraction from wrapping when no level is offered.
  const float first = -spacing * 0.5f * static_cast<float>(offered.size() > 0 ? offered.size() - 1 : 0);
  for (std::size_t i = 0; i < offered.size(); ++i) {
    const std::string levelName = offered[i];
    // OfferedLevels put the prefix in front of each name, so cutting its length is valid:
    // "LevelCity" becomes "City".
    const std::string shortName = levelName.substr(kLevelNamePrefix.size());
    GameObject& card = Instantiate(*original, &row->transform());
    card.name = shortName;
    if (auto* rect = card.GetComponent<ui::RectTransform>())
      rect->SetAnchoredPosition({first + spacing * static_cast<float>(i), rect->anchoredPosition().y});
    if (Transform* label = card.transform().Find("Label"))
      if (auto* text = label->gameObject().GetComponent<ui::Text>())
        for (const LevelInfo& level : levels->levelList)
          if (level.name == shortName) text->text = level.nameTranslated.ToString();
    if (Transform* picture = card.transform().Find("Picture"))
      if (auto* image = picture->gameObject().GetComponent<ui::Image>())
        image->sprite = SpriteRef(CardPicture(shortName)).Get();
    if (auto* button = card.GetComponent<ui::Button>()) {
      const Ref<MenuGuiManager> target = menu;
      // Captured by value because the click comes long after the loop's variables are gone; the
      // manager is looked up again at each click.
      button->onClick.AddListener([target, levelName] {
        if (MenuGuiManager* m = target.Get()) m->StandAloneMapButtonPress(levelName);
      });
    }
    card.SetActive(true);
  }
  // An OnEnable that came before the cards were built gave no focus, so it is given here if the
  // list is showing.
  if (gameObject().activeInTree()) FocusFirstControl(gameObject());
}

void StandAloneLevelList::OnEnable() {
  if (built_) FocusFirstControl(gameObject());
}

}  // namespace dw
