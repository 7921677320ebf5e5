#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "AutoCompleteScrollRect.hpp"
#include "SportsSeleted.hpp"
#include "SubmitPlayerData.hpp"
#include "TeamData.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"
#include "presentation/gui/DWGUIManagerWebgl.hpp"
#include "widgets/TabOrder.hpp"

namespace dw {

/// The web edition's registration form, shown after a run: pseudonym, e-mail, birth date, sport and team (chosen
/// among the service's teams of that sport). Sending it submits the run's score with the player's data; the data
/// is remembered in the preferences store, so a returning player finds the form filled in. Tab (Shift+Tab back)
/// moves between its fields. Every way a submission can fail shows its pop-up and keeps the score for another try.
class RegisterScreenWebgl : public Behaviour {
 public:
  DASHWELL_COMPONENT(RegisterScreenWebgl)
  /// Defined with the source: the objects it refers to are declared only there.
  void VisitRefs(RefVisitor& visitor) override;

  /// The registered player of this run of the program; absent until someone registers or stored data is restored.
  static inline std::optional<SubmitPlayerData> SPD;

  /// Preferences keys of the remembered player.
  static constexpr const char* kPseudoKey = "pseudo";
  static constexpr const char* kEmailKey = "email";
  static constexpr const char* kBirthDateKey = "birthDate";
  static constexpr const char* kTeamKey = "team";
  static constexpr const char* kSportKey = "sport";

  Ref<DWGUIManagerWebgl> manager;
  /// The form.
  Ref<GameObject> Register;
  Ref<ui::InputField> PseudoInput;
  Ref<ui::InputField> EmailInput;
  Ref<ui::InputField> BirthInput;
  Ref<ui::Dropdown> sportInput;
  /// The underlines and labels the live checks colour.
  Ref<ui::Image> linePseudo;
  Ref<ui::Text> textMail;
  Ref<ui::Image> lineMail;
  Ref<ui::Text> textBirth;
  Ref<ui::Image> lineBirth;
  Ref<ui::Text> textTeam;
  Ref<ui::Image> lineTeam;
  Ref<ui::InputField> TeamInput;
  /// Pop-ups: the service refused the data, the team is unknown, the service failed or cannot be reached, the
  /// device has no network, the general conditions, and the team list could not be loaded.
  AssetRef<Prefab> popUpClient;
  AssetRef<Prefab> popUpClientTeam;
  AssetRef<Prefab> popUpServer;
  AssetRef<Prefab> popUpInternet;
  AssetRef<Prefab> popUpCG;
  AssetRef<Prefab> PopUpFailGetLeaderboard;
  Ref<SportsSeleted> sportsSeleted;
  Ref<AutoCompleteScrollRect> autoComplete;
  int Score = 0;
  /// The form's Tab order (the registration forms' shared one: its stops, the first of them, the one selected last).
  Ref<TabOrder> tabOrder;
  Ref<ui::EventSystem> myEventSystem;
  int indexWeek = 0;
  TeamData teamData;
  /// Shows the score the form sends.
  Ref<ui::Text> scoreText;
  /// What the live checks colour a valid and an invalid field.
  Color validColor{0.14f, 0.15f, 0.22f, 1.0f};
  Color invalidColor{0.85f, 0.12f, 0.1f, 1.0f};

  void SumbitData();
  void OnDataTeamReceive(std::optional<Json> list);
  /// The service's answer to a submission: 2xx opens the result, anything else its pop-up, keeping the score.
  void OnSubmitComplete(int64_t code, const std::string& body);
  void ValidatePseudo();
  void ValidateEmail();
  void ValidateAge();
  [[nodiscard]] static bool IsValidEmailAddress(const std::string& text);
  [[nodiscard]] static bool HasSPDPData();
  void GetSPDPlayerPref();
  void SaveSPDPlayerPref();
  /// Forgets the remembered player: the stored keys go and the shared record is cleared.
  static void DeleteSPDPlayerPref();
  void SetCurrentTabObject();
  void CGButtonPress();
  [[nodiscard]] static int mod(int k, int n);
  /// Shows the pop-up that a submission's failure calls for (none for a 2xx code).
  void ShowSubmitFailure(int64_t code, const std::string& body);
  /// True while a submission is on its way: the Submit button does nothing until it is answered.
  [[nodiscard]] bool submitting() const { return submitting_; }

  void OnEnable() override;
  void Start() override;
  void DeclareMessages() override;

  template <class V>
  void Fields(V& v) {
    v("manager", manager);
    v("Register", Register);
    v("PseudoInput", PseudoInput);
    v("EmailInput", EmailInput);
    v("BirthInput", BirthInput);
    v("sportInput", sportInput);
    v("linePseudo", linePseudo);
    v("textMail", textMail);
    v("lineMail", lineMail);
    v("textBirth", textBirth);
    v("lineBirth", lineBirth);
    v("textTeam", textTeam);
    v("lineTeam", lineTeam);
    v("TeamInput", TeamInput);
    v("popUpClient", popUpClient);
    v("popUpClientTeam", popUpClientTeam);
    v("popUpServer", popUpServer);
    v("popUpInternet", popUpInternet);
    v("popUpCG", popUpCG);
    v("sportsSeleted", sportsSeleted);
    v("Score", Score);
    v("tabOrder", tabOrder);
    v("autoComplete", autoComplete);
    v("PopUpFailGetLeaderboard", PopUpFailGetLeaderboard);
    v("scoreText", scoreText);
    v("validColor", validColor);
    v("invalidColor", invalidColor);
  }

 private:
  void ShowPopUp(const AssetRef<Prefab>& popUp);
  void Colour(const Ref<ui::Text>& label, const Ref<ui::Image>& line, bool valid);
  [[nodiscard]] std::string LevelName() const;
  bool submitting_ = false;
};

}  // namespace dw
