#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/TranslatedText.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"

namespace dw {

class DWGUIManager;

/// What a kiosk registration comes to: why it stopped, or the player's rank on the level's board.
struct Registration {
  enum class Outcome {
    /// A field is empty or not in the form the stand takes (see SumbitData); nothing changed.
    Incomplete,
    /// The e-mail address is already on the board with another pseudonym or postal code.
    EmailTaken,
    /// The pseudonym is already on the board for someone else; a suffix was offered.
    PseudonymTaken,
    /// The level has no leaderboard.
    NoBoard,
    /// The board could not be written; the entry waits in memory for the next try.
    NotSaved,
    /// The entry is on the board and on disk.
    Registered,
  };
  Outcome outcome = Outcome::Incomplete;
  int rank = 0;
};

/// The kiosk's registration form at the end of a run: pseudonym, e-mail address and postal code, checked against
/// the level's local leaderboard, which it updates and saves before it hands over to the leaderboard panel. The
/// labels and underlines turn red while a field is not valid. Tab moves between the fields (a TabOrder beside it).
class RegisterScreen : public Behaviour {
 public:
  DASHWELL_COMPONENT(RegisterScreen)
  DASHWELL_FIELD_REFS

  /// Postal codes of the stand's country have this many digits.
  static constexpr std::size_t kPostalCodeLength = 4;

  Ref<DWGUIManager> manager;
  /// The form.
  Ref<GameObject> Register;
  Ref<ui::InputField> PseudoInput;
  Ref<ui::InputField> EmailInput;
  Ref<ui::InputField> NPAInput;
  /// Underline of the pseudonym; label and underline of the e-mail address and of the postal code.
  Ref<ui::Image> linePseudo;
  Ref<ui::Text> textMail;
  Ref<ui::Image> lineMail;
  Ref<ui::Text> textNPA;
  Ref<ui::Image> lineNPA;
  /// Pop-ups: the pseudonym is taken; the e-mail address is taken.
  AssetRef<Prefab> popUpPseudo;
  AssetRef<Prefab> popUpMail;
  /// The road-show variant of the form (name, e-mail, age), hidden at start.
  Ref<GameObject> RegisterRS;
  Ref<ui::InputField> NameInputRS;
  Ref<ui::InputField> EmailInputRS;
  Ref<ui::InputField> AgeInputRS;
  Ref<ui::Image> lineName;
  Ref<ui::Text> textName;
  Ref<ui::Image> lineAge;
  Ref<ui::Text> textAge;
  Ref<ui::Image> lineMailRS;
  Ref<ui::Text> textMailRS;
  /// The terms of participation of the stand and of the road show.
  AssetRef<Prefab> popGCStandAlone;
  AssetRef<Prefab> popGCRoadShow;
  /// The inputs the live checks read, and the labels and underlines they colour (set at start from the form's).
  Ref<ui::InputField> emailValidation;
  Ref<ui::InputField> NPAValidation;
  Ref<ui::Text> textMailG;
  Ref<ui::Image> lineMailG;
  Ref<ui::Text> textNPAG;
  Ref<ui::Image> lineNPAG;
  /// The day the player liked best, chosen with the arrows: label, the days' names and their dates.
  Ref<ui::Text> dayText;
  std::vector<TranslatedText> weekText;
  TranslatedText likedDay;
  std::vector<std::string> dates;
  int indexWeek = 0;
  /// What a valid and an invalid field's label and underline show.
  Color validColor{0.14f, 0.15f, 0.22f, 1.0f};
  Color invalidColor{0.86f, 0.16f, 0.16f, 1.0f};

  template <class V>
  void Fields(V& v) {
    v("manager", manager);
    v("Register", Register);
    v("PseudoInput", PseudoInput);
    v("EmailInput", EmailInput);
    v("NPAInput", NPAInput);
    v("linePseudo", linePseudo);
    v("textMail", textMail);
    v("lineMail", lineMail);
    v("textNPA", textNPA);
    v("lineNPA", lineNPA);
    v("popUpPseudo", popUpPseudo);
    v("popUpMail", popUpMail);
    v("RegisterRS", RegisterRS);
    v("NameInputRS", NameInputRS);
    v("EmailInputRS", EmailInputRS);
    v("AgeInputRS", AgeInputRS);
    v("lineName", lineName);
    v("textName", textName);
    v("lineAge", lineAge);
    v("textAge", textAge);
    v("lineMailRS", lineMailRS);
    v("textMailRS", textMailRS);
    v("popGCStandAlone", popGCStandAlone);
    v("popGCRoadShow", popGCRoadShow);
    v("dayText", dayText);
    v("weekText", weekText);
    v("likedDay", likedDay);
    v("dates", dates);
    v("indexWeek", indexWeek);
    v("validColor", validColor);
    v("invalidColor", invalidColor);
  }

  /// The stand's form shown, the road-show one hidden; the live checks read the form's inputs; the day line.
  void Start() override;

  /// Registers the run's score for the player the form describes (see Registration); on success the board is on
  /// disk and the GUI manager shows the leaderboard with the player's rank.
  Registration SumbitData();
  /// Live checks, bound to the inputs' changes.
  void ValidatePseudo();
  void ValidateName();
  void ValidateEmail();
  void ValidateAge();
  void ValidateNPA();
  void DisplayGeneralConditon();
  void OnArrowRightPress();
  void OnArrowLeftPress();
  void UpdateWeekText();
  /// k modulo n, never negative.
  static int mod(int k, int n);

  /// A postal code as the stand takes it: exactly four digits.
  [[nodiscard]] static bool IsValidPostalCode(std::string_view text);

 protected:
  void DeclareMessages() override;

 private:
  void Colour(const Ref<ui::Text>& label, const Ref<ui::Image>& line, bool valid) const;
  void ShowPopUp(const AssetRef<Prefab>& popUp);
};

}  // namespace dw
