// The layers data file: the names game code asks for, the collision matrix, and bad files.
#include <gtest/gtest.h>

#include "platform/physics/LayerTable.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

TEST(LayerTableTest, TheDataFileNamesTheGameLayers) {
  // While this object lives, the static PhysicsLayers lookups read the table from the file. The
  // checks below use both ways in, the table itself and those lookups.
  const ProvidedValue<LayerTable> provided(LayerTable::FromFile(DASHWELL_TEST_DATA_DIR "/physics/Layers.json"));
  const LayerTable& layers = provided.get();
  EXPECT_EQ(layers.LayerIndex("Default"), 0);
  const int ground = layers.LayerIndex("Ground");
  const int crowd = layers.LayerIndex("Crowd");
  EXPECT_GT(ground, 0);
  EXPECT_GT(crowd, 0);
  EXPECT_FALSE(layers.LayerName(11).empty());
  EXPECT_FALSE(layers.LayerName(15).empty());
  // Each known name adds the bit 1 << index, and an unknown one adds nothing instead of spoiling
  // the mask with its -1.
  EXPECT_EQ(PhysicsLayers::Mask({"Ground", "Crowd", "NoSuchLayer"}), (1 << ground) | (1 << crowd));
  EXPECT_EQ(PhysicsLayers::LayerIndex("NoSuchLayer"), -1);
  EXPECT_EQ(PhysicsLayers::LayerName(ground), "Ground");
  // A thrown-off hazard (11) and a left-behind sledge (15) never hit the runners on the default layer.
  EXPECT_FALSE(layers.Collides(11, 0));
  EXPECT_FALSE(layers.Collides(15, 0));
  EXPECT_TRUE(layers.Collides(11, ground));
  EXPECT_TRUE(layers.Collides(0, ground));
}

// Provided tables nest: the innermost one answers, and leaving its scope brings back the one
// before. Ground goes from -1 to 8 to 9, then back to 8 and to -1.
TEST(LayerTableTest, LookupsByNameReadTheProvidedTableWhileItIsProvided) {
  EXPECT_EQ(PhysicsLayers::LayerIndex("Ground"), -1);  // the built-in layers have no ground
  EXPECT_EQ(PhysicsLayers::LayerIndex("UI"), 5);
  {
    const ProvidedValue<LayerTable> game(
        LayerTable::FromJson(R"({"layers": [{"index": 8, "name": "Ground"}]})", "game"));
    EXPECT_EQ(PhysicsLayers::LayerIndex("Ground"), 8);
    {
      const ProvidedValue<LayerTable> inner(
          LayerTable::FromJson(R"({"layers": [{"index": 9, "name": "Ground"}]})", "inner"));
      EXPECT_EQ(PhysicsLayers::Mask({"Ground"}), 1 << 9);
    }
    EXPECT_EQ(PhysicsLayers::LayerIndex("Ground"), 8);
  }
  EXPECT_EQ(PhysicsLayers::LayerIndex("Ground"), -1);
}

// A layer with a list under "collisions" meets only the layers named there, and this holds from
// either side: 0 lists nothing, yet does not meet 9. Pairs without such a list, like 0 and 8, keep
// colliding. The mask for 9 is 256 + 512 = 768.
TEST(LayerTableTest, CollisionsListTheOnlyPartnersBothWays) {
  const LayerTable layers = LayerTable::FromJson(R"({
    "layers": [{"index": 8, "name": "Ground"}, {"index": 9, "name": "Ghost"}],
    "collisions": {"Ghost": ["Ground", "Ghost"]}
  })",
                                                 "test");
  EXPECT_TRUE(layers.Collides(9, 8));
  EXPECT_TRUE(layers.Collides(9, 9));
  EXPECT_FALSE(layers.Collides(9, 0));
  EXPECT_FALSE(layers.Collides(0, 9));
  EXPECT_TRUE(layers.Collides(0, 8));
  EXPECT_EQ(layers.CollisionMask(9), (1u << 8) | (1u << 9));
}

TEST(LayerTableTest, BadEntriesAreLoggedAndTheRestIsKept) {
  // Has to exist before the file is loaded, because the messages checked below are written during
  // loading.
  LogCapture logs;
  const LayerTable layers = LayerTable::FromFile(std::string(DASHWELL_TEST_FIXTURES_DIR) + "/physics/BadLayers.json");
  EXPECT_EQ(layers.LayerIndex("Ground"), 8);
  EXPECT_EQ(layers.LayerIndex("Crowd"), 9);
  EXPECT_EQ(layers.LayerIndex("Sky"), -1);  // index 40 is not a layer
  EXPECT_EQ(layers.LayerName(12), "");      // "Ground" again at 12 is refused
  EXPECT_FALSE(layers.Collides(9, 0));      // the good partner list still applies...
  EXPECT_TRUE(layers.Collides(9, 8));
  EXPECT_TRUE(layers.Collides(8, 0));  // ...and one naming no layer changes nothing
  EXPECT_TRUE(logs.Contains("index 40 is not 0..31"));
  EXPECT_TRUE(logs.Contains("already names layer 8"));
  EXPECT_TRUE(logs.Contains("needs an integer index and a name"));
  EXPECT_TRUE(logs.Contains("\"Nowhere\": no layer has that name"));
  EXPECT_TRUE(logs.Contains("skipped \"Cloud\""));

  // Text that cannot be parsed costs the whole file, unlike the single bad entries above, and
  // leaves a usable built-in table. The message is checked in two pieces because the parser's own
  // words stand between them.
  const LayerTable garbage = LayerTable::FromJson("{ not json", "broken.json");
  EXPECT_TRUE(logs.Contains("broken.json:1: malformed JSON: "));
  EXPECT_TRUE(logs.Contains("; using the built-in layers"));
  // This is valid JSON but has the wrong type at the top, so it takes a different message to the
  // same fallback.
  const LayerTable list = LayerTable::FromJson("[1, 2]", "list.json");
  EXPECT_TRUE(logs.Contains("list.json: not a JSON object"));
  EXPECT_EQ(list.LayerIndex("Default"), 0);
  EXPECT_EQ(garbage.LayerIndex("Default"), 0);
  const LayerTable missing = LayerTable::FromFile("/nonexistent/Layers.json");
  EXPECT_TRUE(logs.Contains("/nonexistent/Layers.json: cannot be opened; using the built-in layers"));
  EXPECT_EQ(missing.LayerIndex("Default"), 0);
  // Built-in layers collide without any file saying so, here even 3 with 7.
  EXPECT_TRUE(missing.Collides(3, 7));
}

}  // namespace
}  // namespace dw::test
