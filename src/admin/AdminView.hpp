#pragma once
#include <string>
#include <vector>

#include "core/LevelList.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/framework/AudioClipRef.hpp"
#include "platform/services/AvailableLanguage.hpp"
#include "platform/ui/Button.hpp"

namespace dw {

/// The kiosk's administration view, behind the staff login: a toggle per kiosk level shows that level's ten best
/// entries (pseudonym, e-mail, postal code, score), each with a delete button; staff can reset every board and export
/// every entry of every level to a CSV file in the stand's data folder. Deleting and resetting ask first.
class AdminView : public Behaviour {
 public:
  DASHWELL_COMPONENT(AdminView)
  DASHWELL_FIELD_REFS

  static constexpr std::size_t kRowsShown = 10;

  /// Its children are the level toggles, used from the first, one per kiosk level in level-list order.
  Ref<GameObject> levelSelector;
  /// The stand's board panel and its rows (texts "Pseudo", "Email", "NPA", "Score", and a "Delete" button).
  Ref<GameObject> leaderboardSA;
  std::vector<Ref<GameObject>> leaderboardListSA;
  /// The road show's panel, hidden.
  Ref<GameObject> leaderboardRS;
  Ref<ui::Button> exportButton;
  AudioClipRef selectSound;
  AudioClipRef backSound;
  /// Export done (its text "Path" shows where), confirm reset-all, confirm delete.
  AssetRef<Prefab> popUpExport;
  AssetRef<Prefab> popUpDeleteAll;
  AssetRef<Prefab> popUpDelete;

  std::vector<LevelInfo> levelList;
  std::string currentLevelName;
  std::string CSVLocation;
  std::string fileName;
  /// The row awaiting a delete confirmation.
  Ref<GameObject> deleteEntry;

  template <class V>
  void Fields(V& v) {
    v("levelSelector", levelSelector);
    v("leaderboardSA", leaderboardSA);
    v("leaderboardListSA", leaderboardListSA);
    v("leaderboardRS", leaderboardRS);
    v("exportButton", exportButton);
    v("selectSound", selectSound);
    v("backSound", backSound);
    v("popUpExport", popUpExport);
    v("popUpDeleteAll", popUpDeleteAll);
    v("popUpDelete", popUpDelete);
  }

  /// Labels the level toggles (in French, whatever the language shown), switches the first on and binds the rows'
  /// delete buttons.
  void Start() override;
  /// Each time it shows: the current level's board, up to date.
  void OnEnable() override;

  void OnLevelTogglePress(GameObject& toggle);
  void OnDeleteEntryButtonPress(GameObject& row);
  void OnExportButtonPress();
  void OnResetLeaderBoard();
  /// Fills the rows with the level's ten best; a level without a board leaves them as they are.
  void LoadLeaderBoard(const std::string& levelName);
  /// Removes the entry of `deleteEntry` from the current level's board and saves it.
  void DeleteEntry();
  /// Empties and saves every level's board.
  void ResetAllLeaderBoard();
  /// Writes the export file; its path, or empty (logged) when it could not be written.
  std::string GenerateCSVFile();
  /// The stand's data folder + "/" + a fresh file name.
  std::string getPath();

 protected:
  void DeclareMessages() override;

 private:
  bool started_ = false;
};

}  // namespace dw
