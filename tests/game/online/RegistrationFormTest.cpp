// The web registration form's team choice: the team names of an authored list and the auto-complete's matching.
#include <gtest/gtest.h>


#include "online/AutoCompleteScrollRect.hpp"
#include "online/TeamData.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RectTransform.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

TEST(TeamData, AnAuthoredListSplitsAtSemicolonsWithoutItsLeadingSpace) {
  TeamData teams;
  teams.teamsData = "Lions; Sion Sharks;;  Two spaces;";
  teams.ConverteBasketData();
  EXPECT_EQ(teams.basketball, (std::vector<std::string>{"Lions", "Sion Sharks", " Two spaces"}));
  EXPECT_EQ(teams.Sport(2), &teams.basketball);
  EXPECT_EQ(teams.Sport(4), nullptr);
}

TEST(AutoComplete, TheTeamMustBeNamedByOneOptionOrByAFullName) {
  TestWorld world;
  GameObject& field = world.scene().CreateObject("TeamField");
  field.AddComponent<ui::RectTransform>();
  auto& input = field.AddComponent<ui::InputField>();
  auto& teams = world.scene().CreateObject("Team").AddComponent<AutoCompleteScrollRect>();
  teams.m_InputField = &input;
  teams.m_Options = {"Lions", "Lions Juniors", "Sion Sharks", "Vollèyeurs"};
  struct Case {
    const char* typed;
    const char* chosen;
  };
  const Case cases[] = {
      {"juni", "Lions Juniors"},  // part of one name
      {"LIONS JUNIORS", "Lions Juniors"},
      {"lion", ""},              // part of two names
      {"Lions", "Lions"},        // a full name contained in another stays a choice
      {"VOLLÈY", "Vollèyeurs"},  // accented capitals are matched too
      {"sharks x", ""},
      {"ion", ""},  // in all three of the first names
  };
  for (const Case& c : cases) {
    input.SetTextQuietly(c.typed);
    EXPECT_EQ(teams.Chosen(c.typed), c.chosen) << c.typed;
    EXPECT_EQ(teams.TestInput(), std::string(c.chosen) != "") << c.typed;
  }
}

}  // namespace
}  // namespace dw::test
