#pragma once
#include "online/LeaderboardSelector.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/framework/AudioClipRef.hpp"

namespace dw {

/// The web edition's menu: a start screen (its own buttons start the level) and a screen with the online
/// rankings. Escape leads back from the rankings to the start screen, and from the start screen out of the game.
class MenuGuiManagerWebgl : public Behaviour {
 public:
  DASHWELL_COMPONENT(MenuGuiManagerWebgl)
  /// Defined with the source: the objects it refers to are declared only there.
  void VisitRefs(RefVisitor& visitor) override;

  Ref<GameObject> startScreen;
  Ref<GameObject> leaderboardScreen;
  /// The rankings of the leaderboard screen.
  Ref<LeaderboardSelector> rankings;
  AudioClipRef selectSound;
  AudioClipRef backSound;

  /// The main action on the start screen: its click.
  void StartLevel();
  void GoToStartScreen();
  void GoToLeaderboardScreen();

  void OnEnable() override;
  void Update() override;
  void DeclareMessages() override;

  template <class V>
  void Fields(V& v) {
    v("startScreen", startScreen);
    v("leaderboardScreen", leaderboardScreen);
    v("rankings", rankings);
    v("selectSound", selectSound);
    v("backSound", backSound);
  }

 private:
  void Open(bool leaderboard);
  bool rankingsAsked_ = false;
};

}  // namespace dw
