// The autopilot plays short courses made in code: it passes hazards, gaps and ledges on its own, takes the
// coins and letters it can reach safely, leaves those it cannot, and presses only when something calls for it.
#include <functional>

#include "AutopilotWorld.hpp"

namespace dw::test {
namespace {

struct CourseCase {
  const char* name;
  float speed;
  /// Lays the course; returns the pickups the case checks.
  std::function<std::vector<GameObject*>(AutopilotWorld&)> build;
  /// Course length run through.
  float length;
  /// At least this many of the returned pickups are taken (-1: none may be).
  int taken;
  int minJumps;
  int maxJumps;
};

void PrintTo(const CourseCase& c, std::ostream* os) { *os << c.name; }

std::vector<GameObject*> Coins(AutopilotWorld& w, std::initializer_list<std::pair<float, float>> spots) {
  std::vector<GameObject*> coins;
  for (auto [x, y] : spots) coins.push_back(&w.Place("Coin", x, y));
  return coins;
}

const CourseCase kCourses[] = {
    {"FlatRoadNeedsNoPress", 8.0f, [](AutopilotWorld& w) {
       w.Ground(-10.0f, 120.0f);
       return std::vector<GameObject*>{};
     }, 100.0f, 0, 0, 0},
    {"HazardsOnTheRoadAreJumped", 8.0f, [](AutopilotWorld& w) {
       w.Ground(-10.0f, 120.0f);
       for (float x : {20.0f, 33.0f, 41.0f, 60.0f, 68.0f}) w.Place("Hazard", x, 0.0f);
       return std::vector<GameObject*>{};
     }, 90.0f, 0, 5, 12},
    {"GapsOfSeveralWidthsAreCrossed", 8.0f, [](AutopilotWorld& w) {
       w.Ground(-10.0f, 20.0f);
       w.Ground(22.0f, 35.0f);
       w.Ground(40.0f, 55.0f);
       w.Ground(62.0f, 120.0f);
       return std::vector<GameObject*>{};
     }, 90.0f, 0, 3, 8},
    {"ALedgeIsClimbedAndLeft", 8.0f, [](AutopilotWorld& w) {
       w.Ground(-10.0f, 30.0f);
       w.Ground(30.0f, 45.0f, 1.2f);
       w.Ground(45.0f, 120.0f);
       return std::vector<GameObject*>{};
     }, 80.0f, 0, 1, 3},
    {"AHazardJustAfterAGap", 9.0f, [](AutopilotWorld& w) {
       w.Ground(-10.0f, 30.0f);
       w.Ground(34.0f, 120.0f);
       w.Place("Hazard", 38.5f, 0.0f);
       return std::vector<GameObject*>{};
     }, 70.0f, 0, 1, 5},
    {"ACoinArcIsFollowed", 8.0f, [](AutopilotWorld& w) {
       w.Ground(-10.0f, 120.0f);
       return Coins(w, {{25.0f, 2.9f}, {26.2f, 3.5f}, {27.4f, 3.8f}, {28.6f, 3.5f}, {29.8f, 2.9f}});
     }, 60.0f, 4, 1, 3},
    {"ALetterAboveAHazardIsTaken", 8.0f, [](AutopilotWorld& w) {
       w.Ground(-10.0f, 120.0f);
       w.Place("Hazard", 30.0f, 0.0f);
       return std::vector<GameObject*>{&w.Place("Letter", 30.0f, 3.7f)};
     }, 60.0f, 1, 1, 3},
    {"ACoinAboveALongOverheadRowIsLeft", 8.0f, [](AutopilotWorld& w) {
       w.Ground(-10.0f, 120.0f);
       // Hung so the runner passes below them, and too long to fly over: the coin cannot be had safely.
       for (float x = 26.0f; x < 36.5f; x += 0.8f) w.Place("Hazard", x, 2.15f);
       return Coins(w, {{31.0f, 3.9f}});
     }, 60.0f, -1, 0, 0},
};

class AutopilotCourse : public ::testing::TestWithParam<CourseCase> {};

TEST_P(AutopilotCourse, IsPlayedThroughFromWhatTheAutopilotSees) {
  const CourseCase& c = GetParam();
  AutopilotWorld w;
  w.Start(c.speed);
  const std::vector<GameObject*> pickups = c.build(w);
  ASSERT_NE(w.pilot, nullptr);
  w.RunFor(c.length);
  EXPECT_TRUE(w.Alive()) << "the runner ended the course in status " << GameStatusName(w.game->Status());
  int taken = 0;
  for (const GameObject* p : pickups) taken += AutopilotWorld::Collected(*p) ? 1 : 0;
  if (c.taken < 0)
    EXPECT_EQ(taken, 0);
  else
    EXPECT_GE(taken, c.taken);
  EXPECT_GE(w.pilot->jumpsStarted(), c.minJumps);
  EXPECT_LE(w.pilot->jumpsStarted(), c.maxJumps);
}

INSTANTIATE_TEST_SUITE_P(Courses, AutopilotCourse, ::testing::ValuesIn(kCourses),
                         [](const ::testing::TestParamInfo<CourseCase>& course) { return std::string(course.param.name); });

}  // namespace
}  // namespace dw::test
