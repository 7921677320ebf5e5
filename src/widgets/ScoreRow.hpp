#pragma once
#include "platform/assets/Fields.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace dw {

/// One line of a leaderboard on the game-services display: a rank on its medal, what the line is about (a
/// level's name on the every-level board) and the score. The display fills it; it holds no rules.
class ScoreRow : public Component {
 public:
  DASHWELL_COMPONENT(ScoreRow)
  DASHWELL_FIELD_REFS

  /// The medal behind the rank, tinted gold, silver or bronze for the first three.
  Ref<ui::Image> medal;
  Ref<ui::Text> rank;
  /// The level's name on the every-level board; empty on a level's own board.
  Ref<ui::Text> label;
  Ref<ui::Text> score;

  template <class V>
  void Fields(V& v) {
    v("medal", medal);
    v("rank", rank);
    v("label", label);
    v("score", score);
  }
};

}  // namespace dw
