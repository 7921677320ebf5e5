/*
 * Checks how the fields of an AudioSource are read from a prefab file and written back. Speaker
 * wraps a piece of JSON in a one-component prefab, the tests read the resulting template, and
 * ObjectTreeWriter shows what would be saved. The audio component types have to be registered
 * before a prefab is built, which the fixture's constructor does.
 */
#include <gtest/gtest.h>

#include "AudioFixtures.hpp"
#include "platform/assets/ComponentRegistry.hpp"
#include "platform/assets/ObjectTreeWriter.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/audio/AudioModule.hpp"
#include "platform/audio/AudioSource.hpp"
#include "support/LogCapture.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

class AudioSourceFields : public ::testing::Test {
 protected:
  AudioSourceFields() {
    RegisterAudioComponentTypes();
    world.engine().AddModule(audio);
  }
  // The module is declared after the world and so is destroyed before it. Removing it here takes
  // it out of the engine while both still exist.
  ~AudioSourceFields() override { world.engine().RemoveModule(audio); }

  /// A speaker prefab with an audio source of `fields`, read as a prefab file is.
  static std::unique_ptr<Prefab> Speaker(const char* fields) {
    // `fields` is pasted in as it stands, so it has to be the text of a complete JSON object.
    return Prefab::Build("prefabs/Speaker.json",
                         Json::parse(std::string(R"({"name": "Speaker", "components": [{"type": "AudioSource",
                                                     "fields": )") +
                                     fields + "}]}"));
  }

  TestWorld world;
  AudioModule audio{AudioModule::Device::Silent};
  Resources resources{AudioFixture("")};
};

TEST_F(AudioSourceFields, AFileSetsTheSourceAndItPlaysOnAwake) {
  LogCapture log;
  std::unique_ptr<Prefab> prefab =
      Speaker(R"({"clip": "blip", "volume": 0.5, "pitch": 2.0, "loop": true, "playOnAwake": true, "mute": true})");
  const AudioSource& loaded = *prefab->root().GetComponent<AudioSource>();
  ASSERT_TRUE(loaded.clip);
  EXPECT_NEAR(loaded.clip->length(), 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(loaded.volume(), 0.5f);
  EXPECT_FLOAT_EQ(loaded.pitch(), 2.0f);
  EXPECT_TRUE(loaded.loop());
  EXPECT_TRUE(loaded.mute());

  GameObject& copy = world.scene().Instantiate(prefab->root());
  // No step has run: waking the copy inside Instantiate was enough to start it, and being muted
  // does not count as not playing.
  EXPECT_TRUE(copy.GetComponent<AudioSource>()->isPlaying());
  EXPECT_EQ(ObjectTreeWriter::WritePrefab(prefab->root())["components"][0]["fields"]["clip"], "blip");
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(AudioSourceFields, OutOfRangeAndMissingValuesAreLoggedOrKeptInRange) {
  struct Case {
    const char* fields;
    const char* clip;  // as written back
    float volume;
    const char* log;
  };
  // Volume is held to 0..1 without a log line, so 3.0 becomes 1 and -1.0 becomes 0. An unknown
  // sound name is logged but written back as given, so saving does not lose it. A number in place
  // of a name is logged and written back as null.
  const Case cases[] = {
      {R"({"clip": "tone", "volume": 3.0})", "tone", 1.0f, nullptr},
      {R"({"clip": "tone", "volume": -1.0})", "tone", 0.0f, nullptr},
      {R"({"clip": "no_such_sound"})", "no_such_sound", 1.0f,
       "prefabs/Speaker.json: object 'Speaker' AudioSource.clip: no sound named 'no_such_sound'"},
      {R"({"clip": 7})", nullptr, 1.0f, "AudioSource.clip: expected a sound name, got a whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    LogCapture log;
    std::unique_ptr<Prefab> prefab = Speaker(c.fields);
    EXPECT_FLOAT_EQ(prefab->root().GetComponent<AudioSource>()->volume(), c.volume);
    const Json written = ObjectTreeWriter::WritePrefab(prefab->root())["components"][0]["fields"];
    if (c.clip)
      EXPECT_EQ(written["clip"], c.clip);
    else
      EXPECT_TRUE(written["clip"].is_null());
    if (c.log)
      EXPECT_TRUE(log.Contains(c.log));
    else
      EXPECT_TRUE(log.lines().empty());
  }
}

}  // namespace
}  // namespace dw::test
