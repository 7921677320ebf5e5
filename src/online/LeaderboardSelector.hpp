#pragma once
#include <string>
#include <vector>

#include "LeaderBoardWebgl.hpp"
#include "core/TranslatedText.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace dw {

/// The rankings of the result panel, one at a time, with left and right arrows that cycle between them; each
/// arrow names and pictures the ranking it leads to. A ranking asks for its list when first shown.
class LeaderboardSelector : public Behaviour {
 public:
  DASHWELL_COMPONENT(LeaderboardSelector)
  DASHWELL_FIELD_REFS

  Ref<dw::LeaderBoardTeamPlayer> LeaderBoardTeamPlayer;
  /// The rankings in cycling order.
  std::vector<Ref<LeaderBoardWebgl>> leaderBoards;
  /// Per ranking: the name an arrow leading to it shows, and its picture.
  std::vector<TranslatedText> arrowTexts;
  std::vector<SpriteRef> icons;
  Ref<ui::Text> rightArrowText;
  Ref<ui::Image> rightArrowImage;
  Ref<ui::Text> leftArrowText;
  Ref<ui::Image> leftArrowImage;
  /// The ranking shown.
  int index = 1;
  /// The level the rankings are of: the event's, or the level just played.
  std::string levelName = kEventLevelName;

  /// Shows ranking `index` and asks for the team's players; only the team's id and name are used.
  void Init(const std::string& playerRank, const std::string& playerScore, const std::string& teamRank,
            const std::string& teamID, const std::string& teamName);
  void OnRightArrowPress();
  void OnLeftArrowPress();
  void UpdateRightButton(int i);
  void UpdateLeftButton(int i);
  [[nodiscard]] static int mod(int a, int n);

  void DeclareMessages() override;

  template <class V>
  void Fields(V& v) {
    v("LeaderBoardTeamPlayer", LeaderBoardTeamPlayer);
    v("leaderBoards", leaderBoards);
    v("arrowTexts", arrowTexts);
    v("icons", icons);
    v("rightArrowText", rightArrowText);
    v("rightArrowImage", rightArrowImage);
    v("leftArrowText", leftArrowText);
    v("leftArrowImage", leftArrowImage);
    v("index", index);
    v("levelName", levelName);
  }

 private:
  void Step(int by);
  void ShowOnly(int shown);
  void RefreshArrows();
};

}  // namespace dw
