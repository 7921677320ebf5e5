// Every reader of the game's JSON, fed one text: the shared parser, the object-tree reader with every component
// type the game registers (what prefab and scene files go through), the level and progress records, and a save
// value read back through the save store. Whatever the text, none may crash, hang, leak or throw; a text they
// cannot use is refused with a line in the log (switched off here: a fuzzer feeds millions).
//
// Built two ways: with clang's libFuzzer as `json_readers_fuzz` (make fuzz), and as `json_readers_replay`, which
// feeds the kept corpus through the same function under the sanitizers, as one ctest entry.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ComponentTypes.hpp"
#include "core/LevelData.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/DataFile.hpp"
#include "platform/engine/Log.hpp"
#include "platform/storage/SaveStore.hpp"
#include "progress/PlayerLevelData.hpp"
#include "support/TestWorld.hpp"

namespace {

// The services a data file is read with, made once for the whole run.
struct Readers {
  dw::test::TestWorld world;
  dw::Resources resources{DASHWELL_TEST_DATA_DIR};
  dw::SaveStore saves{""};
  Readers() {
    dw::Log::SetEnabled(false);
    dw::RegisterComponentTypes();
  }
};

template <class T>
void ReadAs(const dw::Json& json) {
  T value{};
  dw::FieldContext context("fuzz input");
  dw::ReadJson(json, value, context);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Made once and never destroyed: the engine's own statics may be gone by the time a static object here would be
  // torn down at exit.
  static Readers& readers = *new Readers;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // As a save value, written as the text it is, as a damaged save would hold it.
  readers.saves.database().Exec("DELETE FROM save");
  dw::Statement write = readers.saves.database().Prepare("INSERT INTO save (key, value) VALUES ('fuzz', ?1)");
  write.Bind(1, text).Run();
  std::vector<dw::PlayerLevelData> progress;
  readers.saves.Load("fuzz", progress);
  dw::PlayerLevelData level;
  readers.saves.Load("fuzz", level);
  readers.saves.TakeProblem();

  std::string error;
  const std::optional<dw::Json> json = dw::ParseJson(text, error);
  if (!json) return 0;
  // As a prefab or scene object node, through every component type's fields.
  std::unique_ptr<dw::Prefab> prefab = dw::Prefab::Build("fuzz.json", *json);
  prefab.reset();
  // As the level records.
  ReadAs<dw::LevelData>(*json);
  ReadAs<dw::PlayerLevelData>(*json);
  return 0;
}
