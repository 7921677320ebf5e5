#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/ui/Text.hpp"

namespace dw {

/// Shows a level's kiosk leaderboard: its five best entries in rows (each with a "Name" and a "Score" text), and
/// the current player's rank and pseudonym.
class LeaderBoard : public Behaviour {
 public:
  DASHWELL_COMPONENT(LeaderBoard)
  DASHWELL_FIELD_REFS

  static constexpr std::size_t kRowsShown = 5;

  /// The current player's rank ("7.") and pseudonym.
  Ref<ui::Text> numberEntry;
  Ref<ui::Text> nameEntry;
  /// The rows, best first; each has the child texts "Name" and "Score".
  std::vector<Ref<GameObject>> leaderboard;
  /// Shown instead of the rows while the board has no entry (optional).
  Ref<GameObject> emptyState;

  template <class V>
  void Fields(V& v) {
    v("numberEntry", numberEntry);
    v("nameEntry", nameEntry);
    v("leaderboard", leaderboard);
    v("emptyState", emptyState);
  }

  /// Sorts the level's board and fills the rows with its first five entries; the other rows are hidden. A level
  /// without a board shows no row.
  void InitLeaderBoard(std::string_view levelName);
  /// Shows `ranking` followed by "." and the pseudonym.
  void AddPlayerEntry(const std::string& name, int ranking);
};

}  // namespace dw
