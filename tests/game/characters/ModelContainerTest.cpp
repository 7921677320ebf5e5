// The model's footsteps: a clip drawn from the list, never twice running when there is a choice, softer for AI
// runners, and nothing (said once) from a list with no clip in it.
#include "CharacterWorld.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/framework/SoundManager.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

AudioClipRef Clip(const char* name) { return AudioClipRef(AudioClip::Silent(name, 0.1f)); }

/// The clips and volumes of the footsteps playing now.
std::vector<std::pair<std::string, float>> Playing(Scene& scene) {
  std::vector<std::pair<std::string, float>> out;
  for (AudioSource* s : scene.FindObjectsOfType<AudioSource>())
    if (s->gameObject().name == "TempAudio" && !s->gameObject().destroying() && s->clip)
      out.emplace_back(s->clip->name(), s->volume());
  return out;
}

class ModelContainerTest : public ::testing::Test {
 protected:
  /// The runner's model, with its animator stopped so that only the test plays footsteps.
  ModelContainer& Model() {
    w.BuildLevel();
    w.Character()->animator()->SetEnabled(false);
    return *w.Character()->ModelContainer;
  }
  /// Plays `steps` footsteps a frame apart and returns the clips, in order.
  std::string Steps(ModelContainer& model, int steps) {
    std::string names;
    for (int i = 0; i < steps; ++i) {
      model.PlayStepSound();
      names += model.previousSound ? model.previousSound->name() : "-";
      w.world.Step();
    }
    return names;
  }
  CharacterWorld w;
};

TEST_F(ModelContainerTest, FootstepsAlternateBetweenTwoClipsAndRepeatOne) {
  ModelContainer& model = Model();
  const AudioClipRef a = Clip("A"), b = Clip("B");
  model.stepsSounds = {a};
  EXPECT_EQ(Steps(model, 4), "AAAA");
  model.stepsSounds = {a, b};
  const std::string two = Steps(model, 6);
  EXPECT_EQ(two, "BABABA") << "the last step was A";
  // Empty entries are passed over: with one clip left beside them it plays every time.
  model.stepsSounds = {AudioClipRef(), Clip("C"), AudioClipRef()};
  EXPECT_EQ(Steps(model, 3), "CCC");
}

TEST_F(ModelContainerTest, AListOfEmptyEntriesPlaysNothingAndSaysSoOnce) {
  ModelContainer& model = Model();
  LogCapture logs;
  model.stepsSounds = {AudioClipRef(), AudioClipRef()};
  model.PlayStepSound();
  model.PlayStepSound();
  EXPECT_EQ(model.previousSound, nullptr);
  EXPECT_TRUE(Playing(w.scene()).empty());
  EXPECT_EQ(logs.Count("stepsSounds"), 1);
}

TEST_F(ModelContainerTest, FootstepsPlayOnlyDuringARunAtTheirVolume) {
  // The bull's list: no running animation plays it, so only these calls do.
  ModelContainer& model = Model();
  model.taurusSetpSounds = {Clip("Hoof")};
  auto hoofs = [&] {
    std::vector<float> volumes;
    for (const auto& [clip, volume] : Playing(w.scene()))
      if (clip == "Hoof") volumes.push_back(volume);
    return volumes;
  };
  model.PlayTaurusStepSound();
  ASSERT_EQ(hoofs().size(), 1u);
  EXPECT_FLOAT_EQ(hoofs()[0], SoundManager::Instance().SfxVolume) << "the player's steps: effects volume";

  w.world.StepSeconds(0.3);
  ASSERT_TRUE(hoofs().empty());
  w.game->SetStatus(GameStatus::GoalReached);
  model.PlayTaurusStepSound();
  EXPECT_TRUE(hoofs().empty()) << "no steps outside a run in progress";

  w.game->SetStatus(GameStatus::GameInProgress);
  GameObject* ai = Instantiate(Resources::Load<Prefab>("prefabs/characters/AIRunner"));
  ASSERT_NE(ai, nullptr);
  ModelContainer& aiModel = *ai->GetComponentInChildren<ModelContainer>();
  EXPECT_TRUE(aiModel.aIController);
  aiModel.taurusSetpSounds = {Clip("Hoof")};
  aiModel.PlayTaurusStepSound();
  ASSERT_EQ(hoofs().size(), 1u);
  EXPECT_FLOAT_EQ(hoofs()[0], 0.4f) << "AI runners step softly";
}

}  // namespace
}  // namespace dw::test
