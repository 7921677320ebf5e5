// The wrestling fair's fixed race courses, "ChunkListMultiplayer/LevelLutte1" to "…3": every device of a
// networked race builds the same course from them. The shipped level's pooler, switched to its file mode, gives
// the course's segments in the file's order, between the fair's entrance and the podium, and the goal follows.
#include <string>
#include <vector>

#include "LevelRunWorld.hpp"
#include "generation/ChunkListFile.hpp"
#include "generation/FollowingChunkPooler.hpp"
#include "generation/LevelSpawner.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/assets/TextAsset.hpp"
#include "platform/framework/LevelBox.hpp"
#include "platform/framework/LinkedSpawnedObject.hpp"

namespace dw::test {
namespace {

using Names = std::vector<std::string>;

/// The course's entries up to the empty line that ends it.
Names CourseOf(int number) {
  const AssetRef<TextAsset> text =
      Resources::Load<TextAsset>("ChunkListMultiplayer/LevelLutte" + std::to_string(number));
  EXPECT_TRUE(text) << "course " << number;
  Names course;
  if (!text) return course;
  for (const std::string& entry : ChunkListFile::Split(text->text)) {
    if (entry.empty()) break;
    course.push_back(entry);
  }
  return course;
}

TEST(LutteCourses, AFileModeCourseSpawnsItsSegmentsInTheFilesOrder) {
  for (int number = 1; number <= 3; ++number) {
    SCOPED_TRACE("course " + std::to_string(number));
    LevelRunWorld run("LevelLutte", 1);
    ASSERT_TRUE(run.opened);
    LevelSpawner* spawner = FindInstance<LevelSpawner>();
    ASSERT_NE(spawner, nullptr);
    auto* pooler = dynamic_cast<FollowingChunkPooler*>(spawner->levelPooler.Get());
    ASSERT_NE(pooler, nullptr);
    pooler->readFromFile = true;
    pooler->randomFromFile = true;
    pooler->SetLevelFromFile(number);
    const Names course = CourseOf(number);
    ASSERT_GE(course.size(), 20u) << "a race of a couple of minutes";

    // Laid one after the other as the level scrolls: a segment goes back to its pool once it has left the level's
    // recycle box on the left, which happens while the next ones come in at the spawner.
    const LevelBox* recycle = nullptr;
    for (LevelBox* box : run.engine.scene().FindObjectsOfType<LevelBox>())
      if (box->kind == LevelBoxKind::Recycle) recycle = box;
    ASSERT_NE(recycle, nullptr);
    const float recycleLeft = recycle->WorldMin().x;
    const Vector3 at = spawner->transform().position();
    Names spawned;
    std::vector<std::pair<GameObject*, float>> laid;  // each segment and where its exit is now
    for (int i = 0; i < 100; ++i) {
      GameObject* segment = spawner->Spawn(at, true);
      if (!segment) break;
      spawned.push_back(segment->name);
      const auto* link = segment->GetComponent<LinkedSpawnedObject>();
      ASSERT_NE(link, nullptr) << segment->name;
      const float length = link->exitPoint.x - link->entryPoint.x;
      // The level scrolls the new segment in until its exit reaches the spawner, and the others with it.
      for (auto& [other, exit] : laid) {
        exit -= length;
        if (exit < recycleLeft && other->activeFlag()) other->SetActive(false);
      }
      laid.emplace_back(segment, at.x);
    }
    // The entrance may already be laid when the scene opens; the course follows it.
    if (!spawned.empty() && spawned.front() == "Lutte_Start") spawned.erase(spawned.begin());
    Names expected = course;
    expected.push_back("Lutte_End");
    EXPECT_EQ(spawned, expected);
    ASSERT_NE(LevelRunWorld::Game(), nullptr);
    EXPECT_EQ(LevelRunWorld::Game()->Status(), GameStatus::GoalReached) << "the course ends at the goal";
  }
}

}  // namespace
}  // namespace dw::test
