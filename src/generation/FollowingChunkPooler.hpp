#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "FollowingChunk.hpp"
#include "platform/framework/ObjectPooler.hpp"

namespace dw {

/// The level's segment pooler: decides which segment comes next. It climbs the difficulty tiers, draws
/// tickets at random within a tier, honours each segment's successor list, can avoid giving the same segment
/// twice in a row, falls back to calm segments when nothing fits, limits a normal run's length, and can
/// instead replay a chunk-list file (the multiplayer course). Every instance it makes stays in its pool.
///
/// Tickets (`currentPool`, `fallbackPool`) are indices into `poolOfChunk`; `_lastPooledObject` is such an
/// index too, or kFirstChunk / kNoChunk.
class FollowingChunkPooler : public ObjectPooler {
 public:
  DASHWELL_COMPONENT(FollowingChunkPooler)
  DASHWELL_FIELD_REFS

  static constexpr int kNoChunk = -1;
  static constexpr int kFirstChunk = -2;

  /// When false, the random choice skips the segment chosen last time.
  bool CanPoolSameObjectTwice = true;
  /// Normal mode: segments given after the first one; 0 means no limit.
  int maxObjectsToSpawn = 0;
  /// Copied from the level manager's Endless flag when the pooler starts.
  bool endless = false;
  /// The segment always given first.
  FollowingChunk firstChunk;
  /// The first segment has not been given yet.
  bool firstPooledObjet = true;
  /// Every kind of segment of the level.
  FollowingChunkList poolOfChunk;
  /// Tickets of the current tier.
  std::vector<int> currentPool;
  /// The fallback segments, one ticket each.
  std::vector<int> fallbackPool;
  /// Tier the next refill loads.
  int currentDifficulty = 0;
  /// Highest tier in `poolOfChunk`.
  int maxDifficulty = 0;
  /// Every instance this pooler made, active or idle.
  std::vector<Ref<GameObject>> _pooledObjects;
  /// Copy of `poolOfChunk` taken while filling.
  FollowingChunkList _randomizedPool;
  /// The segment given last.
  int _lastPooledObject = kNoChunk;
  int _currentIndex = 0;
  /// Consecutive choices that had to use the fallback set.
  int currentPoolErrors = 0;
  /// Segments given in normal mode, the first one included.
  int spawnedObjectsCount = 0;
  /// Recording: names of the segments given in endless mode, in order.
  std::vector<std::string> chunkList;
  /// Record the endless sequence into `chunkList`.
  bool recordChunkList = false;
  /// File mode picks the file by level number.
  bool randomFromFile = false;
  /// File mode: segments come from a chunk-list file.
  bool readFromFile = false;
  /// Folder of the recording, inside the recordings folder.
  std::string path = "ChunkListMultiplayer/";
  /// File name of the recording, without extension.
  std::string fileName;
  /// Entries of the loaded chunk-list file.
  std::vector<std::string> chunkFileList;
  /// Next entry of `chunkFileList` to give.
  int index = 0;

  template <class V>
  void Fields(V& v) {
    v("nestWaitingPool", nestWaitingPool);
    v("CanPoolSameObjectTwice", CanPoolSameObjectTwice);
    v("maxObjectsToSpawn", maxObjectsToSpawn);
    v("firstChunk", firstChunk);
    v("poolOfChunk", poolOfChunk);
    v("recordChunkList", recordChunkList);
    v("randomFromFile", randomFromFile);
    v("readFromFile", readFromFile);
    v("path", path);
    v("fileName", fileName);
  }

  /// Segments a normal level gives when its scene sets no usable bound (0 or below would never end it).
  static constexpr int kSegmentsWhenUnbounded = 50;
  /// The chunk list file mode reads when it does not pick one by level number.
  static constexpr const char* kChunkListResource = "ChunkListMultiplayer/LevelLutte1";

  /// Copies the level's Endless flag; the first segment is still to give.
  void Start() override;

  /// "[LogicalObjectPooler] " and the pooler's name.
  std::string DetermineObjectPoolName() override;
  /// The waiting pool and `poolSize` instances of every segment kind.
  void FillObjectPool() override;
  /// The next segment instance (the caller activates it), or nullptr when this pooler has no more to give.
  GameObject* GetPooledObject() override;

  /// One new inactive instance of `typeOfObject`, named exactly like it, kept in `_pooledObjects`.
  virtual GameObject* AddOneObjectToThePool(const GameObject* typeOfObject);
  /// The tier's random choice, or a fallback when the tier has nothing that fits.
  virtual GameObject* GetRandomPooledObjectLogical();
  /// Loads the current tier's tickets when the pool is empty or two choices in a row fell back.
  virtual void FillCurrentPool();
  /// Moves the tier up, staying at the highest.
  virtual void IncreaseDifficulty();
  /// Loads the fallback segments when the set is empty.
  virtual void FillFallbackPool();
  /// A random enabled segment of `pool` (its ticket removed when asked; the successor rule when asked).
  virtual GameObject* GetRandomPooledObjectLogical(std::vector<int>& pool, bool removePooledObjectFromList,
                                                   bool mustFollowPreviousChunk);
  /// The first object of `list` with that exact name that is inactive in the scene, or nullptr.
  virtual GameObject* FindInactiveObject(std::string_view searchedName, const std::vector<Ref<GameObject>>& list);
  /// Sets `enabled` on every segment kind whose template has that name.
  virtual void EnableObjects(std::string_view name, bool newStatus);
  virtual void ResetCurrentIndex();
  /// An idle instance of that name, or nullptr when all are in use; never makes one.
  virtual GameObject* GetPooledObjectOfType(std::string_view searchedName);
  /// The first object of `list` with that exact name, active or not, or nullptr.
  virtual GameObject* FindObject(std::string_view searchedName, const std::vector<Ref<GameObject>>& list);

  /// File mode only: reads the chunk list of level `levelSelect` (or of level 1) into `chunkFileList`.
  void SetLevelFromFile(int levelSelect);
  /// Writes the endless recording to "<path><fileName>.txt" in the recordings folder.
  void SaveChunk();
  /// Whether a segment of that template may follow the one given last.
  [[nodiscard]] bool ObjectCanFollowPreviousOne(const Ref<GameObject>& chunkTemplate) const;

 private:
  [[nodiscard]] const FollowingChunk* LastChunk() const;
};

}  // namespace dw
