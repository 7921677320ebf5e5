/*
 * Checks level scenes and collects what is wrong with them as lines of text in a LevelValidation.
 * ValidateLevels walks the level list and passes each scene it finds to ValidateLevelScene, which
 * runs a SceneCheck on the file; ValidateBuildList looks only at whether files exist. SceneCheck
 * works on two views of a scene: the built objects, and the raw JSON, which supplies names for
 * references that did not resolve. Its steps depend on order: the chunk entries and character data
 * are gathered first, CheckEnds then measures the floors, and CheckJoins compares those
 * measurements.
 */
#include "LevelValidator.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "CheckoutReach.hpp"
#include "FloorballSection.hpp"
#include "FollowingChunkPooler.hpp"
#include "LevelSpawner.hpp"
#include "SegmentFloor.hpp"
#include "SlideGround.hpp"
#include "StunRoom.hpp"
#include "SwimReach.hpp"
#include "characters/DWCycling.hpp"
#include "characters/DWSwimmer.hpp"
#include "characters/SlidingController.hpp"
#include "characters/boost/ChairRacingController.hpp"
#include "characters/boost/ShoppingController.hpp"
#include "characters/slopes/SlopeRules.hpp"
#include "core/DWLevelManager.hpp"
#include "core/LevelList.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/assets/SceneFileBuilder.hpp"
#include "platform/framework/LinkedSpawnedObject.hpp"

namespace dw {
namespace {

// Floors closer than this meet; the spawner joins exit and entry points exactly.
constexpr float kFloorTolerance = 0.01f;
// Passed to each builder step. Run repeats the step until the scene is finished, so this value
// does not bound the total work.
constexpr std::size_t kBuildBudget = 512;

// Two decimals are enough for messages. snprintf stops at the buffer's size, so a huge value loses
// its tail instead of writing past the array.
std::string Format(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

// A floor's height from its point: "0.50 above", "0.25 below", "level".
std::string Height(float value) {
  if (std::fabs(value) <= kFloorTolerance) return "level";
  return Format(std::fabs(value)) + (value > 0 ? " above" : " below");
}

// The scene file as written: a reference that cannot be resolved reads as empty once loaded, and only the
// file still says what it named.
const Json* Member(const Json* node, const char* key) {
  // A null node, a node that is not an object and a missing key all give nullptr, so lookups can
  // be nested without a test at each level. The result points into the parsed document and lives
  // no longer than it.
  if (!node || !node->is_object()) return nullptr;
  auto it = node->find(key);
  return it == node->end() ? nullptr : &*it;
}

// A string comes back without its quotes and any other value as JSON text, so 3 reads "3" and a
// JSON null reads "null". No node reads as an empty string, which callers take to mean that the
// file gave no name.
std::string Text(const Json* node) {
  if (!node) return {};
  return node->is_string() ? node->get<std::string>() : node->dump();
}

// Matches the written type name exactly, so a derived component is not found under its base's
// name. The search stops at the first match, even when that component has no "fields" and the
// result is nullptr.
const Json* ComponentFields(const Json& node, std::string_view type) {
  const Json* components = Member(&node, "components");
  if (!components || !components->is_array()) return nullptr;
  for (const Json& component : *components)
    if (Text(Member(&component, "type")) == type) return Member(&component, "fields");
  return nullptr;
}

// The fields of the first component of `type` in the file's own objects (placed prefabs are not searched).
const Json* FindFields(const Json& nodes, std::string_view type) {
  // Depth first, a node before its children. A matching component without fields does not end this
  // search, because ComponentFields reports it as nullptr.
  if (!nodes.is_array()) return nullptr;
  for (const Json& node : nodes) {
    if (const Json* fields = ComponentFields(node, type)) return fields;
    if (const Json* children = Member(&node, "children"))
      if (const Json* found = FindFields(*children, type)) return found;
  }
  return nullptr;
}

// The object node at a scene path ("LevelPooler", "Pools/LevelPooler").
const Json* NodeAt(const Json& nodes, std::string_view path) {
  // Without a slash, find gives npos and head becomes the whole path. Only the first node with a
  // matching name is followed: given two siblings called "Pools", the path "Pools/LevelPooler" is
  // looked up in the first one alone.
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  if (!nodes.is_array()) return nullptr;
  for (const Json& node : nodes) {
    if (Text(Member(&node, "name")) != head) continue;
    if (slash == std::string_view::npos) return &node;
    if (const Json* children = Member(&node, "children")) return NodeAt(*children, path.substr(slash + 1));
    return nullptr;
  }
  return nullptr;
}

// The object itself comes first, then each child's whole subtree in order, so the first match in
// tree order wins.
template <class T>
T* FindInTree(GameObject& object) {
  if (T* found = object.GetComponent<T>()) return found;
  for (Transform* child : object.transform().children())
    if (T* found = FindInTree<T>(child->gameObject())) return found;
  return nullptr;
}

// One segment kind of the level pooler, with what the file named.
struct ChunkEntry {
  // Points into the pooler of the built scene, so an entry is valid only while that scene exists.
  const FollowingChunk* chunk = nullptr;
  // Null when the file has no matching node; messages then fall back to `label`.
  const Json* source = nullptr;
  std::string label;
};

// The segment's two ends: the floor's height above each point, when there is floor there.
struct SegmentEnds {
  // Relative to the point's own y, which lets two segments be compared wherever their points lie:
  // an exit floor of 0.50 and an entry floor of 0.50 meet once the points are joined.
  std::optional<float> entryFloor;
  std::optional<float> exitFloor;
};

// Made for one scene and one call of Run: entries_ and ends_ only grow, and the stored pointers
// refer to the JSON and the scene that Run holds as locals. The LevelValidation given to the
// constructor must outlive the object.
class SceneCheck {
 public:
  SceneCheck(std::string level, LevelValidation& out) : level_(std::move(level)), out_(out) {}

  void Run(const ResourceFile& file) {
    std::string text, error;
    std::optional<Json> source;
    // The text is parsed here separately from the builder's work, because the checks need the
    // names as written. If either reading fails, the scene gets a single problem and no further
    // checks.
    if (ReadFileText(file.path, text, error)) source = ParseJsonText(text, file.relativePath);
    SceneFileBuilder builder(level_, -1, file);
    while (!builder.Step(kBuildBudget)) {
    }
    if (builder.failed() || !source) {
      Problem("", "the scene file cannot be read: " + (builder.failed() ? builder.error() : "malformed JSON"));
      return;
    }
    // Counts scenes that could be built, so an unreadable file adds a problem but not a checked
    // scene.
    ++out_.scenesChecked;
    source_ = Member(&*source, "objects");
    const std::vector<GameObject*> tops = builder.tops();
    // Looks unused but owns the objects that `tops` points to; it must stay in scope until
    // CheckScene has returned.
    std::unique_ptr<Scene> scene = builder.TakeScene();
    CheckScene(tops);
  }

 private:
  // An empty segment marks a problem of the scene as a whole, and ToString then leaves that part
  // out.
  void Problem(std::string segment, std::string problem) {
    out_.problems.push_back({level_, std::move(segment), std::move(problem)});
  }

  template <class T>
  T* Find(const std::vector<GameObject*>& tops) {
    for (GameObject* top : tops)
      if (T* found = FindInTree<T>(*top)) return found;
    return nullptr;
  }

  // The pooler's template, or a problem naming what the file asked for.
  GameObject* PoolerTemplate(ObjectPooler* pooler, const char* poolerField, const char* what) {
    // The built pooler only shows that a reference is empty, so the name for the message comes
    // from the file: the spawner's field gives the path of the pooler's node, and that node's
    // gameObjectToPool gives the template's name. When the trail breaks off, the pooler object's
    // own name is used. The nullptr result is accepted by the later checks, which skip a missing
    // start or end segment.
    const Json* spawnerFields = source_ ? FindFields(*source_, "LevelSpawner") : nullptr;
    if (!pooler) {
      Problem("LevelSpawner", std::string(poolerField) + " names no object pooler ('" +
                                  Text(Member(spawnerFields, poolerField)) + "')");
      return nullptr;
    }
    if (GameObject* segment = pooler->gameObjectToPool.Get()) return segment;
    const Json* node = source_ ? NodeAt(*source_, Text(Member(spawnerFields, poolerField))) : nullptr;
    const Json* poolerFields = node ? ComponentFields(*node, "ObjectPooler") : nullptr;
    const std::string named = Text(Member(poolerFields, "gameObjectToPool"));
    Problem(named.empty() ? pooler->gameObject().name : named,
            std::string("the ") + what + " segment template does not exist");
    return nullptr;
  }

  void CheckScene(const std::vector<GameObject*>& tops) {
    LevelSpawner* spawner = Find<LevelSpawner>(tops);
    if (!spawner) {
      Problem("", "the scene has no LevelSpawner");
      return;
    }
    const DWLevelManager* levelManager = Find<DWLevelManager>(tops);
    // A scene without a level manager is treated as a normal level, so it must have an end pooler.
    const bool endless = levelManager && levelManager->Endless;
    // The hop reach, the slide flag and the stun time must be set before CheckEnds, because
    // CheckEnd reads them for each segment it examines.
    if (levelManager) ReadHopReach(*levelManager);
    slides_ = levelManager && FirstCharacterSlides(*levelManager);
    // The level's racer says how long a bump stuns; a level of other runners is checked with the default.
    if (const auto* racer = Find<ChairRacingController>(tops)) stunSeconds_ = racer->stunDuration;
    start_ = PoolerTemplate(spawner->startPooler.Get(), "startPooler", "start");
    // An endless level may do without an end pooler, but one that is present is checked like any
    // other.
    if (!endless || spawner->endPooler) end_ = PoolerTemplate(spawner->endPooler.Get(), "endPooler", "end");
    auto* pooler = dynamic_cast<FollowingChunkPooler*>(spawner->levelPooler.Get());
    if (!pooler) {
      Problem("LevelSpawner", "levelPooler names no FollowingChunkPooler");
      // The remaining checks all work on the chunk list or on what is measured from it, so there
      // is nothing to continue with.
      return;
    }
    // A bare name matches top-level nodes only. For a pooler nested deeper, `fields` stays null
    // and messages about unresolved references use the entry labels.
    const Json* poolerNode = source_ ? NodeAt(*source_, pooler->gameObject().name) : nullptr;
    const Json* fields = poolerNode ? ComponentFields(*poolerNode, "FollowingChunkPooler") : nullptr;
    CollectEntries(*pooler, fields);
    CheckBounds(*pooler, endless);
    CheckTemplates();
    CheckSuccessors();
    CheckTiers();
    CheckEnds();
    CheckJoins();
    if (levelManager) CheckSwim(*levelManager);
    if (levelManager && !endless) CheckCheckouts(*levelManager);
  }

  // A shopper's level: the end segment pays the caddy before the goal line, and nothing is picked after that.
  void CheckCheckouts(const DWLevelManager& levelManager) {
    // The first playable character stands for the level's runner, here as in the other character
    // checks. A missing end segment has already been reported by PoolerTemplate.
    if (!end_ || levelManager.playableCharacters.empty()) return;
    const GameObject* character = levelManager.playableCharacters.front().Get();
    if (!character || !character->GetComponent<ShoppingController>()) return;
    for (std::string& line : CheckoutProblems(*end_)) Problem(end_->name, std::move(line));
  }

  // A swimmer's level: no segment may ask for a dive longer than its breath or close the water to it.
  void CheckSwim(const DWLevelManager& levelManager) {
    if (levelManager.playableCharacters.empty()) return;
    const GameObject* character = levelManager.playableCharacters.front().Get();
    const DWSwimmer* swimmer = character ? character->GetComponent<DWSwimmer>() : nullptr;
    if (!swimmer) return;
    const SwimReach reach = SwimReach::Of(*swimmer);
    std::vector<const GameObject*> segments = {start_, end_};
    for (const ChunkEntry& entry : entries_) segments.push_back(entry.chunk->ChunkToPool.Get());
    // Sorting by address brings repeats together so that unique can drop them: a segment used both
    // as start and as a chunk is reported once. Missing templates shrink to a single null, which
    // the loop skips. The order of these problems therefore follows memory addresses, not the
    // chunk list.
    std::sort(segments.begin(), segments.end());
    segments.erase(std::unique(segments.begin(), segments.end()), segments.end());
    for (const GameObject* segment : segments)
      if (segment)
        for (std::string& line : SwimProblems(*segment, reach, levelManager.InitialSpeed))
          Problem(segment->name, std::move(line));
  }

  void CollectEntries(const FollowingChunkPooler& pooler, const Json* fields) {
    // The opening chunk takes position 0, and loops that start at 1 rely on that to see just the
    // drawable kinds. Entry 2 of poolOfChunk is thus entries_[3], while its label keeps the number
    // 2 used in the file.
    entries_.push_back({&pooler.firstChunk, Member(fields, "firstChunk"), "firstChunk"});
    const Json* list = Member(fields, "poolOfChunk");
    for (std::size_t i = 0; i < pooler.poolOfChunk.size(); ++i) {
      // File and object are paired by position; a missing or shorter list in the file leaves the
      // source null.
      const Json* source = list && list->is_array() && i < list->size() ? &(*list)[i] : nullptr;
      entries_.push_back({&pooler.poolOfChunk[i], source, "poolOfChunk entry " + std::to_string(i)});
    }
  }

  // Prefers the resolved template's name, then the name written in the file, then the label, so
  // that a problem always has something to point at.
  static std::string NameOf(const ChunkEntry& entry) {
    if (const GameObject* segment = entry.chunk->ChunkToPool.Get()) return segment->name;
    const std::string named = Text(Member(entry.source, "ChunkToPool"));
    return named.empty() ? entry.label : named;
  }

  bool InChunkList(const GameObject* segment) const {
    // Position 0 is left out because the pooler gives the opening chunk once and draws from
    // poolOfChunk afterwards. A template that is only the opening chunk therefore does not count
    // as a possible successor.
    for (std::size_t i = 1; i < entries_.size(); ++i)
      if (entries_[i].chunk->ChunkToPool.Get() == segment) return true;
    return false;
  }

  // What the loader would have to cut: a pool too large to make, a normal level that never ends, file mode with
  // no list to read.
  void CheckBounds(const FollowingChunkPooler& pooler, bool endless) {
    for (const ChunkEntry& entry : entries_)
      if (entry.chunk->poolSize > kMaxPoolSize)
        Problem(NameOf(entry), "its pool size " + std::to_string(entry.chunk->poolSize) +
                                   " is above the most a level makes (" + std::to_string(kMaxPoolSize) + ")");
    if (!endless && !pooler.readFromFile && pooler.maxObjectsToSpawn <= 0)
      Problem("level pooler", "maxObjectsToSpawn is " + std::to_string(pooler.maxObjectsToSpawn) +
                                  ": a normal level needs a bound above 0 to end");
    if (pooler.readFromFile && !ChunkListExists())
      Problem("level pooler", "file mode is on but its chunk list " +
                                  std::string(FollowingChunkPooler::kChunkListResource) + " does not exist");
  }

  // Asks the registered Resources service, as the pooler does when it loads, and treats an absent
  // service as a missing list. Lists picked by level number through randomFromFile are not looked
  // for.
  static bool ChunkListExists() {
    return Services::Find<Resources>() &&
           Services::Get<Resources>()
               .Locate(FollowingChunkPooler::kChunkListResource, {".txt", ".csv", ".json"})
               .has_value();
  }

  void CheckTemplates() {
    for (const ChunkEntry& entry : entries_)
      if (!entry.chunk->ChunkToPool)
        Problem(NameOf(entry), "the level pooler's " + entry.label + " names a segment template that does not exist");
  }

  void CheckSuccessors() {
    for (const ChunkEntry& entry : entries_) {
      const Json* named = Member(entry.source, "followingChunk");
      const TemplateList& successors = entry.chunk->followingChunk;
      for (std::size_t i = 0; i < successors.size(); ++i) {
        const GameObject* next = successors[i].Get();
        if (!next) {
          // A successor that did not resolve has no object to name it, so its name is taken from
          // the same position in the file's list, or shown as "?" when the file has none.
          const std::string name = named && named->is_array() && i < named->size() ? Text(&(*named)[i]) : "?";
          Problem(NameOf(entry), "its successor '" + name + "' does not exist");
        } else if (!InChunkList(next)) {
          Problem(NameOf(entry), "its successor '" + next->name + "' is not in the level pooler's chunk list");
        }
      }
    }
  }

  void CheckTiers() {
    int maxDifficulty = 0;
    std::map<int, int> segmentsPerTier;
    int fallbacks = 0;
    for (std::size_t i = 1; i < entries_.size(); ++i) {
      const FollowingChunk& chunk = *entries_[i].chunk;
      // Taken over disabled and fallback entries too, because FillObjectPool finds its highest
      // tier the same way. A fallback marked tier 3 makes the run climb to 3, so tier 3 needs
      // tickets of its own.
      maxDifficulty = std::max(maxDifficulty, chunk.difficulty);
      // The pooler starts at tier 0 and only moves up, so it never loads such tickets.
      if (chunk.difficulty < 0 && !chunk.isFallback)
        Problem(NameOf(entries_[i]), "its tier " + std::to_string(chunk.difficulty) + " is below 0 and is never used");
      // The draw passes over these entries, so they cannot fill a tier or the fallback set.
      if (!chunk.enabled || !chunk.ChunkToPool) continue;
      if (chunk.isFallback)
        ++fallbacks;
      else if (chunk.poolSize > 0)
        ++segmentsPerTier[chunk.difficulty];
    }
    // Goes through each number up to the highest, which also finds holes: with segments in tiers 0
    // and 2 only, tier 1 is reported. Tier 0 is required even when the list is empty.
    for (int tier = 0; tier <= maxDifficulty; ++tier)
      if (segmentsPerTier[tier] == 0)
        Problem("level pooler", "tier " + std::to_string(tier) + " has no enabled segment with tickets");
    if (fallbacks == 0) Problem("level pooler", "the fallback set is empty");
  }

  // Measures a segment once, on the first call for it; later calls for the same template return at
  // once, so the flags of that first call decide which missing floor is reported. Both heights are
  // stored whatever the flags say, because CheckJoins needs them.
  void CheckEnd(GameObject* segment, bool entrySide, bool exitSide) {
    if (!segment || ends_.count(segment)) return;
    // The record is made before the tests below, so a segment without end points is not examined
    // again and keeps both floors empty.
    SegmentEnds& ends = ends_[segment];
    ++out_.segmentsChecked;
    const auto* linked = segment->GetComponent<LinkedSpawnedObject>();
    if (!linked) {
      Problem(segment->name, "has no entry and exit points (no DWLinkedSpawnedObject)");
      return;
    }
    if (linked->exitPoint.x <= linked->entryPoint.x)
      Problem(segment->name, "its exit point does not lie ahead of its entry point");
    const SegmentFloor floor(*segment);
    const Vector3 entry = linked->entryPoint, exit = linked->exitPoint;
    // Probes slightly inside the segment instead of exactly on its edge. With an entry point at y
    // 1.00 and a floor top at 1.50, the stored height is 0.50; a floor below the point gives a
    // negative one.
    if (auto top = floor.TopAt(entry.x + SegmentFloor::kInset, entry.y)) ends.entryFloor = *top - entry.y;
    if (auto top = floor.TopAt(exit.x - SegmentFloor::kInset, exit.y)) ends.exitFloor = *top - exit.y;
    if (entrySide && !ends.entryFloor)
      Problem(segment->name, "has no floor at its entry point (" + Format(entry.x) + ", " + Format(entry.y) + ")");
    if (exitSide && !ends.exitFloor)
      Problem(segment->name, "has no floor at its exit point (" + Format(exit.x) + ", " + Format(exit.y) + ")");
    CheckSlopes(*segment, floor);
    for (std::string& problem : FloorballSectionProblems(*segment, floor)) Problem(segment->name, std::move(problem));
    if (hopReach_) CheckGapsForTheBike(*segment, floor, linked->entryPoint.x, linked->exitPoint.x);
    for (std::string& problem : StunRoomProblems(*segment, stunSeconds_)) Problem(segment->name, std::move(problem));
    if (slides_)
      for (std::string& problem : SlideGroundProblems(*segment)) Problem(segment->name, std::move(problem));
  }

  // A sliding character's level: its ground must tell floors from stairs.
  static bool FirstCharacterSlides(const DWLevelManager& level) {
    const GameObject* character = level.playableCharacters.empty() ? nullptr : level.playableCharacters[0].Get();
    return character && character->GetComponent<SlidingController>();
  }

  // A cyclist's level: how far the bike's hop carries the rider at the level's starting speed (held, from the
  // floor back to it). A thrown bike falls into any gap it meets, so every gap must be hopped on the bike.
  void ReadHopReach(const DWLevelManager& level) {
    const GameObject* rider = level.playableCharacters.empty() ? nullptr : level.playableCharacters[0].Get();
    const DWCycling* cycling = rider ? rider->GetComponent<DWCycling>() : nullptr;
    if (!cycling) return;
    const Rigidbody2D* body = rider->GetComponent<Rigidbody2D>();
    const float fall = -level.gravity.y * (body ? body->gravityScale() : 1.0f);
    // The division needs a downward pull, and a bike without a hop has no reach. In both cases
    // hopReach_ stays empty and the gap check is left out.
    if (fall <= 0.0f || cycling->bikeJumpForce <= 0.0f) return;
    // Time in the air is twice the take-off speed divided by the fall, and the reach is that time
    // multiplied by the running speed. With speed 10, bikeJumpForce 8 and a fall of 20, the hop
    // lasts 0.8 and carries 8 units.
    hopReach_ = level.InitialSpeed * 2.0f * cycling->bikeJumpForce / fall;
  }

  // Gaps in the floor (no floor at any height) wider than the hop's reach: one problem per gap.
  void CheckGapsForTheBike(const GameObject& segment, const SegmentFloor& floor, float from, float to) {
    // Sampling distance: a measured width can be off by up to about one step, and a gap narrower
    // than this may fall between two samples.
    constexpr float kStep = 0.05f;
    const auto hasFloor = [&floor](float x) {
      // The lookup takes a height to search near, so several are tried before a column counts as
      // empty; a raised or lowered path still counts as floor.
      for (float nearY : {-2.0f, 0.0f, 2.0f, 4.0f})
        if (floor.TopAt(x, nearY)) return true;
      return false;
    };
    bool inGap = false;
    float gapStart = 0.0f;
    for (float x = from + SegmentFloor::kInset; x <= to; x += kStep) {
      const bool solid = hasFloor(x);
      if (!solid && !inGap) {
        inGap = true;
        gapStart = x;
      }
      // The last sample also closes a gap, otherwise one that runs on to the exit point would
      // never be measured. With no floor from x 3.00 until floor returns at 7.00, the width is
      // 4.00, which is a problem for a reach of 3.50.
      if ((solid || x + kStep > to) && inGap) {
        const float width = x - gapStart;
        if (width > *hopReach_)
          Problem(segment.name, "its gap at x " + Format(gapStart) + " is " + Format(width) +
                                    " wide, more than the bike's hop crosses at the level's starting speed (" +
                                    Format(*hopReach_) + "); a thrown bike would fall into it");
        inGap = false;
      }
    }
  }

  // A ground line a rider cannot ride: one problem per segment, at its steepest piece each way.
  void CheckSlopes(const GameObject& segment, const SegmentFloor& floor) {
    const SegmentFloor::Piece* steepestClimb = nullptr;
    const SegmentFloor::Piece* steepestDescent = nullptr;
    // Climbs have positive degrees and descents negative ones, as do their limits, so the steepest
    // descent is the smallest value: of -50 and -60, the latter is kept. A piece exactly at a
    // limit passes.
    for (const SegmentFloor::Piece& piece : floor.pieces()) {
      if (piece.degrees > slopes::kSteepestRideableClimb && (!steepestClimb || piece.degrees > steepestClimb->degrees))
        steepestClimb = &piece;
      if (piece.degrees < slopes::kSteepestRideableDescent &&
          (!steepestDescent || piece.degrees < steepestDescent->degrees))
        steepestDescent = &piece;
    }
    if (steepestClimb)
      Problem(segment.name, "its ground climbs " + Format(steepestClimb->degrees) + " degrees at x " +
                                Format(steepestClimb->from.x) + ", steeper than the " +
                                Format(slopes::kSteepestRideableClimb) + " a rider can ride");
    if (steepestDescent)
      Problem(segment.name, "its ground falls " + Format(-steepestDescent->degrees) + " degrees at x " +
                                Format(steepestDescent->from.x) + ", steeper than the " +
                                Format(-slopes::kSteepestRideableDescent) + " a rider can ride");
  }

  void CheckEnds() {
    // Nothing comes before the start segment and nothing after the end segment.
    CheckEnd(start_, false, true);
    // Start and end go first. A template that also appears in the chunk list is examined in that
    // role and not again by the loop below.
    CheckEnd(end_, true, false);
    for (const ChunkEntry& entry : entries_) CheckEnd(entry.chunk->ChunkToPool.Get(), true, true);
  }

  // Every pair the spawner may join: start → first chunk; a chunk → its successors from the current tier (any
  // enabled tier segment when its list is empty), any fallback (the fallback choice ignores the lists), and the
  // end segment (a normal run may stop after any chunk).
  std::map<GameObject*, std::vector<GameObject*>> AllowedJoins() const {
    std::map<GameObject*, std::vector<GameObject*>> joins;
    // Ignores missing templates and repeats, so that CheckJoins lists each neighbour once.
    auto add = [&](GameObject* from, GameObject* to) {
      if (!from || !to) return;
      std::vector<GameObject*>& next = joins[from];
      if (std::find(next.begin(), next.end(), to) == next.end()) next.push_back(to);
    };
    add(start_, entries_.front().chunk->ChunkToPool.Get());
    for (const ChunkEntry& entry : entries_) {
      GameObject* from = entry.chunk->ChunkToPool.Get();
      const TemplateList& listed = entry.chunk->followingChunk;
      // Tiers are not compared, so any enabled kind that the list permits counts as a neighbour.
      // With a chunk that lists only B, a fallback F and an end segment, the joins are to B, F and
      // the end.
      for (std::size_t i = 1; i < entries_.size(); ++i) {
        const FollowingChunk& next = *entries_[i].chunk;
        if (!next.enabled) continue;
        const bool listedHere =
            std::find(listed.begin(), listed.end(), next.ChunkToPool) != listed.end() || listed.empty();
        if (next.isFallback || listedHere) add(from, next.ChunkToPool.Get());
      }
      add(from, end_);
    }
    return joins;
  }

  void CheckJoins() {
    // Grouped by the later segment, so a badly placed entry floor gives one problem naming all its
    // predecessors instead of one for each pair.
    std::map<GameObject*, std::vector<GameObject*>> mismatched;
    for (const auto& [from, nexts] : AllowedJoins()) {
      // Relies on CheckEnds having run, as the floors would otherwise be empty and each join would
      // be passed over. A missing floor has no height to compare.
      const std::optional<float> exitFloor = ends_[from].exitFloor;
      if (!exitFloor) continue;
      for (GameObject* to : nexts) {
        const std::optional<float> entryFloor = ends_[to].entryFloor;
        // An exit floor of 0.50 against an entry floor of 0.00 differs by more than the tolerance
        // and is recorded; 0.50 against 0.505 counts as meeting.
        if (entryFloor && std::fabs(*entryFloor - *exitFloor) > kFloorTolerance) mismatched[to].push_back(from);
      }
    }
    for (const auto& [to, froms] : mismatched) {
      std::ostringstream text;
      // Both optionals hold a value here, because a pair is recorded only after its two floors
      // have been compared.
      text << "its floor at the entry (" << Height(*ends_[to].entryFloor) << ") does not meet the floor at the exit of";
      for (std::size_t i = 0; i < froms.size(); ++i)
        text << (i ? ", " : " ") << froms[i]->name << " (" << Height(*ends_[froms[i]].exitFloor) << ")";
      Problem(to->name, text.str());
    }
  }

  std::string level_;
  LevelValidation& out_;
  // The file's "objects" node, inside the document that Run keeps; null when the file has none.
  const Json* source_ = nullptr;
  GameObject* start_ = nullptr;
  GameObject* end_ = nullptr;
  std::vector<ChunkEntry> entries_;
  std::map<GameObject*, SegmentEnds> ends_;
  // Set only for a cyclist whose hop can be computed; while it is empty, gaps are not measured.
  std::optional<float> hopReach_;
  bool slides_ = false;
  // Read from a default-made controller, so it follows the class if its default changes.
  float stunSeconds_ = ChairRacingController{}.stunDuration;
};

// Moves the texts over in their order and adds up the counters; `from` is used up afterwards.
void Append(LevelValidation& into, LevelValidation&& from) {
  for (LevelProblem& p : from.problems) into.problems.push_back(std::move(p));
  into.scenesChecked += from.scenesChecked;
  into.segmentsChecked += from.segmentsChecked;
}

}  // namespace

std::string LevelProblem::ToString() const {
  std::string line = level;
  if (!segment.empty()) line += ": " + segment;
  return line + ": " + problem;
}

// A missing file is itself a problem and leaves both counters at 0. Otherwise the SceneCheck
// writes straight into `result`.
LevelValidation ValidateLevelScene(Resources& resources, const std::string& sceneName, const std::string& sceneFolder) {
  LevelValidation result;
  std::optional<ResourceFile> file = resources.Locate(sceneFolder + "/" + sceneName, {".json"}, true);
  if (!file) {
    result.problems.push_back({sceneName, "", "has no scene file in " + sceneFolder + "/"});
    return result;
  }
  SceneCheck(sceneName, result).Run(*file);
  return result;
}

LevelValidation ValidateLevels(Resources& resources, const std::string& sceneFolder) {
  LevelValidation result;
  AssetRef<LevelList> list = resources.LoadAsset<LevelList>("LevelList");
  if (!list) {
    result.problems.push_back({"LevelList", "", "the level list cannot be read"});
    return result;
  }
  for (const LevelInfo& info : list->levelList) {
    // Scene names are built from the list entry: the prefix and the name for the normal scene,
    // with "Endless" added for the other.
    const std::string normal = std::string(kLevelNamePrefix) + info.name, endless = normal + "Endless";
    const bool hasNormal = resources.Locate(sceneFolder + "/" + normal, {".json"}, true).has_value();
    const bool hasEndless = resources.Locate(sceneFolder + "/" + endless, {".json"}, true).has_value();
    // With both scenes missing, one problem covers the level, and the skip keeps the two
    // single-scene messages below from repeating it.
    if (!hasNormal && !hasEndless) {
      result.problems.push_back(
          {normal, "",
           "is in the level list but has no scenes (" + normal + ", " + endless + ") in " + sceneFolder + "/"});
      continue;
    }
    if (!hasEndless) result.problems.push_back({normal, "", "has a normal scene but no endless scene"});
    if (!hasNormal) result.problems.push_back({endless, "", "has an endless scene but no normal scene"});
    // A level that lacks one of its scenes still has the other one checked in full.
    if (hasNormal) Append(result, ValidateLevelScene(resources, normal, sceneFolder));
    if (hasEndless) Append(result, ValidateLevelScene(resources, endless, sceneFolder));
  }
  return result;
}

// Tests that each listed scene has a file without opening it, so both counters stay at 0;
// `edition` appears only in the message.
LevelValidation ValidateBuildList(Resources& resources, const BuildList& buildList, const std::string& edition) {
  LevelValidation result;
  for (const std::string& scene : buildList.scenes())
    if (!resources.Locate(buildList.FileOf(scene), {".json"}, true))
      result.problems.push_back(
          {scene, "",
           "is in the " + edition + " build list but has no scene file (" + buildList.FileOf(scene) + ".json)"});
  return result;
}

}  // namespace dw
