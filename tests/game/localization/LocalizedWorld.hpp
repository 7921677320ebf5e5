#pragma once
#include <memory>
#include <string>

#include "localization/LocalizedTextKey.hpp"
#include "platform/render/Picture.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/services/LocalizationTable.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {

/// A headless world with a small text table in the four languages (English by default, German without a font
/// and without a text for Commun_Quit), so tests can switch languages and watch what the screens show.
struct LocalizedWorld {
  static constexpr const char* kTexts =
      "Key,French,English,German,Italian\n"
      "Commun_Quit,Quitter,Quit,,Esci\n"
      "Commun_Back,Retour,Back,Zurück,Indietro\n"
      "PopUp_Endless_Lock,Termine [tous les niveaux] !,Finish [every level]!,Schließe [alle Level] ab!,"
      "Completa [tutti i livelli]!\n"
      "LoadingScreen_Tutorial,élève à l'œuvre,Straße,straße,perché\n";

  LocalizedWorld() {
    LocalizationSettings settings;
    settings.defaultLanguage = AvailableLanguage::English;
    settings.fonts = {{"French", "DejaVuSans"}, {"English", "DejaVuSans"}, {"Italian", "DejaVuSans"}};
    table.Load(settings, kTexts, "Texts.csv");
  }
  ~LocalizedWorld() { world.scene().DestroyAll(); }

  /// A picture made in code with a name of its own, to tell pictures apart.
  static std::shared_ptr<const Sprite> Picture(const std::string& name) {
    return Sprite::FromPicture(Picture::MakeMissing(name, 8));
  }

  TestWorld world;
  LocalizationTable table{LocalizedTextKeyNames()};
};

}  // namespace dw::test
