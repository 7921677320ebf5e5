/*
 * Checks how Resources turns a name into a file and a file into a typed record. The records
 * defined here list their fields for the loader, and the tests then load them by name from the
 * fixtures or a temporary folder. They cover shared and cyclic references, ambiguous, replaced and
 * refused names, records that name their own type, and faulty files. A Resources has to exist
 * before the static Load is called, so each test makes one first.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.hpp"
#include "TestComponents.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/assets/TextAsset.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

struct Book {
  int pages = 0;
  AssetRef<Book> next;
  std::vector<std::string> tags;
  template <class V>
  void Fields(V& v) {
    v("pages", pages);
    v("next", next);
    v("tags", tags);
  }
};

struct Shelf {
  std::string title;
  std::vector<AssetRef<Book>> books;
  AssetRef<Book> favourite;
  // Starts as Angry, so the Calm expected after loading has to come from the file and cannot be
  // this default.
  Mood mood = Mood::Angry;
  template <class V>
  void Fields(V& v) {
    v("title", title);
    v("books", books);
    v("favourite", favourite);
    v("mood", mood);
  }
};

// The virtual destructor makes the type polymorphic, which the dynamic_cast to StrongPower needs,
// and lets a derived record be deleted through a Power pointer.
struct Power {
  virtual ~Power() = default;
  std::string label;
  template <class V>
  void Fields(V& v) {
    v("label", label);
  }
};
struct StrongPower : Power {
  float strength = 0.0f;
  template <class V>
  void Fields(V& v) {
    // This Fields hides the one in Power, so the base's has to be called by its qualified name.
    // Without the call `label` would not be visited and would stay empty.
    Power::Fields(v);
    v("strength", strength);
  }
};

const std::filesystem::path kFixtures = std::filesystem::path(DASHWELL_TEST_FIXTURES_DIR) / "assets";

TEST(Resources, RecordsLoadByNameWithTheirAssetReferencesEnumsAndLists) {
  Resources resources(kFixtures);
  LogCapture log;
  AssetRef<Shelf> shelf = Resources::Load<Shelf>("Shelf");
  ASSERT_TRUE(shelf);
  EXPECT_EQ(shelf.name(), "Shelf");
  EXPECT_EQ(shelf->title, "Levels");
  EXPECT_EQ(shelf->mood, Mood::Calm);
  ASSERT_EQ(shelf->books.size(), 2u);
  EXPECT_EQ(shelf->books[0].name(), "BookCity");
  EXPECT_EQ(shelf->books[0]->pages, 120);
  EXPECT_EQ(shelf->books[0]->tags, (std::vector<std::string>{"city", "red"}));
  // One asset, one copy: the shelf's favourite and its second book are the same record.
  EXPECT_EQ(shelf->favourite, shelf->books[1]);
  // Compares addresses, not contents: a separate load by name has to return the very record the
  // shelf refers to.
  EXPECT_EQ(shelf->favourite.Get(), Resources::Load<Book>("BookLake").Get());
  // Two records that name each other both load (the cycle closes on the cached entry).
  EXPECT_EQ(shelf->books[0]->next->next.Get(), shelf->books[0].Get());
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST(Resources, NamesFindFilesByFileNameOrByPathAndPreferTheExactPath) {
  Resources resources(kFixtures);
  LogCapture log;
  // "ChunkA" names texts/ChunkA.txt and records/ChunkA.txt: the choice is stable and said once.
  AssetRef<TextAsset> byName = Resources::Load<TextAsset>("ChunkA");
  ASSERT_TRUE(byName);
  EXPECT_EQ(log.Count("names several files"), 1);
  EXPECT_EQ(Resources::Load<TextAsset>("texts/ChunkA")->text, "ChunkStart\r\nChunkMiddle\nChunkEnd\n");
  EXPECT_EQ(Resources::Load<TextAsset>("records/ChunkA")->text, "other folder, same name\n");
  // The two files hold different texts, so comparing the text tells which one the bare name chose:
  // the one in records.
  EXPECT_EQ(byName->text, Resources::Load<TextAsset>("records/ChunkA")->text);
  // A folder lists its assets in name order.
  std::vector<AssetRef<TextAsset>> texts = resources.LoadAll<TextAsset>("texts");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].name(), "texts/ChunkA");
}

TEST(Resources, AnEditionsReplacementIsReadInPlaceOfTheSharedFile) {
  Resources resources(kFixtures);
  LogCapture log;
  // The second pair points out of the data folder and is refused with a log line. The first pair
  // still takes effect, so one bad entry does not discard the others.
  resources.SetReplacements({{"texts/ChunkA", "records/ChunkA"}, {"records/Missing", "../outside"}});
  EXPECT_EQ(log.Count("'records/Missing' cannot be replaced by '../outside'"), 1);
  // Loading by the shared name and locating the file both find the edition's own.
  EXPECT_EQ(Resources::Load<TextAsset>("texts/ChunkA")->text, "other folder, same name\n");
  const std::optional<ResourceFile> file = resources.Locate("texts/ChunkA", {".txt"}, true);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->relativePath, "records/ChunkA.txt");
  // Names that are not replaced read as before.
  EXPECT_EQ(resources.Replaced("records/ChunkA"), "records/ChunkA");
}

TEST(Resources, MissingAssetsAndNamesOutsideTheDataFolderGiveEmptyHandlesAndOneLine) {
  TempFolder outside;
  outside.Write("secret.txt", "not for the game");
  Resources resources(kFixtures);
  LogCapture log;
  EXPECT_FALSE(Resources::Load<TextAsset>("Nowhere"));
  EXPECT_FALSE(Resources::Load<TextAsset>("Nowhere"));
  EXPECT_EQ(log.Count("no asset named 'Nowhere'"), 1);

  // Climbs with parent steps and then goes down the full path of the outside file, so a plain join
  // with the data folder could reach it. The extension is left off because asset names carry none.
  const std::string escape = "../../../../../../../../.." + (outside / "secret").string();
  for (const std::string& name :
       {escape, (outside / "secret").string(), std::string("texts/../records/ChunkA"), std::string("texts\\ChunkA"),
        std::string(""), std::string("texts//ChunkA"), std::string("C:/texts/ChunkA"), std::string("texts/./ChunkA")}) {
    SCOPED_TRACE(name);
    // The names share one capture, so each is measured against the count just before its own load.
    // Unlike the missing name above, each refused name must add a line of its own.
    const int before = log.Count("is not a valid resource name");
    EXPECT_FALSE(Resources::Load<TextAsset>(name));
    EXPECT_EQ(log.Count("is not a valid resource name"), before + 1);
  }
}

TEST(Resources, APolymorphicRecordNamesItsTypeAndLoadsAsItsBase) {
  // The file gives its type as a string, so the string has to be tied to StrongPower, and
  // StrongPower to its base Power, before the load.
  Resources::RegisterRecordType<StrongPower, Power>("StrongPower");
  Resources resources(kFixtures);
  AssetRef<Power> magnet = Resources::Load<Power>("Magnet");
  ASSERT_TRUE(magnet);
  const auto* strong = dynamic_cast<const StrongPower*>(magnet.Get());
  ASSERT_NE(strong, nullptr);
  EXPECT_EQ(strong->label, "Magnet");
  EXPECT_FLOAT_EQ(strong->strength, 4.5f);
  EXPECT_FLOAT_EQ(Resources::Load<StrongPower>("Magnet")->strength, 4.5f);
  EXPECT_EQ(Resources::Load<Power>("Plain")->label, "Plain");
}

TEST(Resources, MalformedRecordsAreLoggedWithTheirFileAndFieldAndKeepDefaults) {
  TempFolder data;
  data.Write("Broken.json", R"({"pages": 12, )");
  // Four faults in one record, each logged on its own while the record still loads. `pages` stays
  // 0, and the bad second tag becomes an empty string, so the list keeps its length of 2 and "a"
  // its place.
  data.Write("Typed.json", R"({"pages": "many", "tags": ["a", 3], "colour": "blue", "next": 4})");
  data.Write("Unknown.json", R"({"$type": "Mystery", "label": "x"})");
  Resources resources(data.path());
  LogCapture log;
  EXPECT_FALSE(Resources::Load<Book>("Broken"));
  EXPECT_TRUE(log.Contains("Broken.json:1: malformed JSON: "));

  AssetRef<Book> typed = Resources::Load<Book>("Typed");
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->pages, 0);
  EXPECT_EQ(typed->tags, (std::vector<std::string>{"a", ""}));
  EXPECT_TRUE(log.Contains("Typed.json: pages: expected a whole number, got a string"));
  EXPECT_TRUE(log.Contains("Typed.json: tags[1]: expected a string, got a whole number"));
  EXPECT_TRUE(log.Contains("Typed.json: next: expected an asset name, got a whole number"));
  EXPECT_TRUE(log.Contains("Typed.json: unknown field 'colour'"));

  // An unknown field costs just that field, but an unknown record type leaves nothing to build, so
  // the handle is empty.
  EXPECT_FALSE(Resources::Load<Power>("Unknown"));
  EXPECT_TRUE(log.Contains("Unknown.json: unknown record type 'Mystery'"));
}

}  // namespace
}  // namespace dw::test
