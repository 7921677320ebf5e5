#pragma once
#include <string>
#include <vector>

#include "platform/assets/Fields.hpp"

namespace dw {

/// The team names players choose from, per sport. At run time the lists come from the online service each time
/// the web form opens; `teamsData` is an authoring aid: names separated by ";" that the Converte operations turn
/// into one sport's list.
struct TeamData {
  std::string teamsData;
  std::vector<std::string> basketball;
  std::vector<std::string> volleyball;
  std::vector<std::string> unihockey;
  std::vector<std::string> handball;

  void ConverteHandballData() { handball = Split(teamsData); }
  void ConverteBasketData() { basketball = Split(teamsData); }
  void ConverteVolleyballData() { volleyball = Split(teamsData); }
  void ConverteUnihockeyData() { unihockey = Split(teamsData); }

  /// The list of the sport at `sportIndex` in the sport chooser's order (0 handball, 1 unihockey, 2 basketball,
  /// 3 volleyball); nullptr for any other index.
  [[nodiscard]] const std::vector<std::string>* Sport(int sportIndex) const;
  /// The list of a sport by the service's name for it ("Handball", "Basketball", "Volleyball", "Unihockey").
  [[nodiscard]] std::vector<std::string>* SportNamed(const std::string& sport);
  void Clear();

  /// `text` split at ";", each non-empty piece without one leading white-space character.
  [[nodiscard]] static std::vector<std::string> Split(const std::string& text);

  template <class V>
  void Fields(V& v) {
    v("teamsData", teamsData);
    v("basketball", basketball);
    v("volleyball", volleyball);
    v("unihockey", unihockey);
    v("handball", handball);
  }
};

}  // namespace dw
