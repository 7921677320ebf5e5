#pragma once
#include "EndScreenData.hpp"
#include "platform/assets/AssetRef.hpp"

namespace dw {

class Camera;
class GameObject;
class GUIManager;

/// What the level manager asks of the in-run GUI: where the letter row and the points counter are, the end
/// screens and their contents. The game's GUI manager provides it beside the base GUI manager.
class LevelGUI {
 public:
  virtual ~LevelGUI() = default;

  /// The scene's GUI manager if it provides this interface, or nullptr.
  static LevelGUI* FindInstance();

  /// The row of letter slots; reward flights start from it.
  [[nodiscard]] virtual GameObject* LettersContainer() const = 0;
  /// The points counter; flights go to its first child.
  [[nodiscard]] virtual GameObject* ScoreGameView() const = 0;
  /// The camera the GUI is drawn with (reward flights move in its space).
  [[nodiscard]] virtual Camera* GUICamera() const = 0;
  /// The contents of the game-over caption and picture; empty when nothing chose any yet.
  [[nodiscard]] virtual const AssetRef<EndScreenData>& GetEndScreenData() const = 0;
  virtual void SetEndScreen(AssetRef<EndScreenData> endScreenData) = 0;
  /// Resets the HUD's letter row.
  virtual void LetterSetup() = 0;
  virtual void SetGoalReachedScreen(bool state) = 0;
};

}  // namespace dw
