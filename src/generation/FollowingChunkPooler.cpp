/*
 * Hands out the segments of a run one at a time, either by replaying a loaded chunk list by name
 * or by drawing random tickets. FillObjectPool makes the idle instances first; GetPooledObject
 * then gives the opening segment and afterwards draws from the current tier, turning to the
 * fallback set when that draw fails. A tier draw reads _lastPooledObject, left by the previous
 * draw, to apply the successor list. The caller must activate a returned instance before asking
 * again, because an instance counts as free while it is inactive. In file mode SetLevelFromFile
 * has to fill chunkFileList before the first request.
 */
#include "FollowingChunkPooler.hpp"

#include <algorithm>

#include "ChunkListFile.hpp"
#include "core/DWLevelManager.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/assets/TextAsset.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"

namespace dw {

void FollowingChunkPooler::Start() {
  // Without the game's level manager (another kind holds the slot) the flag stays as the scene set it.
  if (const DWLevelManager* level = DWLevelManager::Instance()) endless = level->Endless;
  firstPooledObjet = true;
  // File mode ends with its list and endless mode has no count, so only a normal run needs the
  // bound. Left alone, a 0 would pass the test in GetPooledObject as no limit, and a negative
  // value would stop the run right after its first segment.
  if (!endless && !readFromFile && maxObjectsToSpawn <= 0) {
    Log::Error(gameObject().name, ": a normal level needs maxObjectsToSpawn above 0 to end, not ", maxObjectsToSpawn,
               "; it ends after ", kSegmentsWhenUnbounded, " segments");
    maxObjectsToSpawn = kSegmentsWhenUnbounded;
  }
}

std::string FollowingChunkPooler::DetermineObjectPoolName() { return "[LogicalObjectPooler] " + gameObject().name; }

void FollowingChunkPooler::FillObjectPool() {
  for (std::size_t i = 0; i < poolOfChunk.size(); ++i)
    if (poolOfChunk[i].poolSize > kMaxPoolSize) {
      Log::Error(gameObject().name, ": segment kind ", i, " asks for a pool of ", poolOfChunk[i].poolSize, "; ",
                 kMaxPoolSize, " are made");
      // poolSize is also the ticket count in FillCurrentPool, so the cut limits both: 500 becomes
      // 50 instances and 50 tickets.
      poolOfChunk[i].poolSize = kMaxPoolSize;
    }
  CreateWaitingPool();
  _pooledObjects.clear();
  _randomizedPool.clear();
  std::size_t instances = 1, tierTickets = 0, fallbacks = 0;
  for (const FollowingChunk& entry : poolOfChunk) {
    maxDifficulty = std::max(maxDifficulty, entry.difficulty);
    _randomizedPool.push_back(entry);
    // A negative size cast to an unsigned type would ask for a huge reservation, so it counts as
    // 0; the loops up to poolSize skip such an entry too.
    const std::size_t size = entry.poolSize > 0 ? static_cast<std::size_t>(entry.poolSize) : 0;
    instances += size;
    if (entry.isFallback)
      ++fallbacks;
    else
      tierTickets += size;
  }
  // Room for the tickets a run normally holds, so that choosing a segment allocates nothing.
  _pooledObjects.reserve(instances);
  // Twice the tickets, because a refill after two fallbacks adds to what is left instead of
  // replacing it.
  currentPool.reserve(2 * tierTickets);
  fallbackPool.reserve(fallbacks);
  for (std::size_t i = 0; i < poolOfChunk.size(); ++i) {
    const GameObject* original = poolOfChunk[i].ChunkToPool.Get();
    if (!original) {
      Log::Error(gameObject().name, ": segment kind ", i, " has no template; it is never given");
      // The kind keeps its place in poolOfChunk, since tickets are positions in that list; the
      // draw passes over it.
      continue;
    }
    for (int n = 0; n < poolOfChunk[i].poolSize; ++n) AddOneObjectToThePool(original);
  }
}

GameObject* FollowingChunkPooler::GetPooledObject() {
  if (readFromFile) {
    if (index < 0 || static_cast<std::size_t>(index) >= chunkFileList.size()) return nullptr;
    const std::string& entry = chunkFileList[static_cast<std::size_t>(index)];
    ++index;
    // An empty line ends the course, whatever a template may be called.
    if (entry.empty()) return nullptr;
    // This lookup makes no new instance, so a list that needs more copies of a segment at once
    // than the pool holds stops here.
    GameObject* chunk = GetPooledObjectOfType(entry);
    if (!chunk) Log::Warning(gameObject().name, ": no idle segment named '", entry, "'; the course ends here");
    return chunk;
  }
  if (firstPooledObjet) {
    firstPooledObjet = false;
    GameObject* first = AddOneObjectToThePool(firstChunk.ChunkToPool.Get());
    // From here the second segment is bound by firstChunk's successor list.
    _lastPooledObject = kFirstChunk;
    ++spawnedObjectsCount;
    return first;
  }
  if (endless) {
    GameObject* chunk = GetRandomPooledObjectLogical();
    if (chunk && recordChunkList) chunkList.push_back(chunk->name);
    return chunk;
  }
  // The count includes the opening segment, hence the strict comparison: with a limit of 3 it
  // reads 1, 2 and 3 before the three further segments, and 4 stops the run.
  if (maxObjectsToSpawn != 0 && spawnedObjectsCount > maxObjectsToSpawn) return nullptr;
  GameObject* chunk = GetRandomPooledObjectLogical();
  if (chunk) ++spawnedObjectsCount;
  return chunk;
}

GameObject* FollowingChunkPooler::AddOneObjectToThePool(const GameObject* typeOfObject) {
  if (!typeOfObject) {
    Log::Error(gameObject().name, ": a segment template is missing; no instance is made");
    return nullptr;
  }
  GameObject& instance = MakeInstance(*typeOfObject);
  _pooledObjects.emplace_back(&instance);
  return &instance;
}

GameObject* FollowingChunkPooler::GetRandomPooledObjectLogical() {
  FillCurrentPool();
  FillFallbackPool();
  if (GameObject* chunk = GetRandomPooledObjectLogical(currentPool, true, true)) {
    currentPoolErrors = 0;
    return chunk;
  }
  ++currentPoolErrors;
  return GetRandomPooledObjectLogical(fallbackPool, false, false);
}

void FollowingChunkPooler::FillCurrentPool() {
  // One fallback is tolerated, since the fallback segment has its own successor list and may let
  // the remaining tickets fit again. Two in a row bring in more tickets on top of them. With tiers
  // 0 to 2, successive refills load 0, 1, 2, 2 and so on.
  if (!currentPool.empty() && currentPoolErrors <= 1) return;
  currentPoolErrors = 0;
  for (std::size_t i = 0; i < poolOfChunk.size(); ++i) {
    const FollowingChunk& entry = poolOfChunk[i];
    if (entry.difficulty != currentDifficulty || entry.isFallback) continue;
    for (int n = 0; n < entry.poolSize; ++n) currentPool.push_back(static_cast<int>(i));
  }
  IncreaseDifficulty();
}

void FollowingChunkPooler::IncreaseDifficulty() {
  if (currentDifficulty < maxDifficulty) ++currentDifficulty;
}

void FollowingChunkPooler::FillFallbackPool() {
  if (!fallbackPool.empty()) return;
  for (std::size_t i = 0; i < poolOfChunk.size(); ++i)
    if (poolOfChunk[i].isFallback) fallbackPool.push_back(static_cast<int>(i));
}

GameObject* FollowingChunkPooler::GetRandomPooledObjectLogical(std::vector<int>& pool, bool removePooledObjectFromList,
                                                               bool mustFollowPreviousChunk) {
  const int count = static_cast<int>(pool.size());
  if (count == 0) return nullptr;
  int i = Engine::Get().random().Range(0, count);
  // Steps past the kind given last if another is present: with tickets 4, 4, 7, last kind 4 and i
  // at 0, i ends at 2. The step limit ends the search when the pool holds nothing else, and that
  // kind may then be given again.
  if (!CanPoolSameObjectTwice)
    for (int steps = 0; steps < count && pool[static_cast<std::size_t>(i)] == _lastPooledObject; ++steps)
      i = (i + 1) % count;
  // Walks once round the pool from i, so the draw fails only when no ticket fits.
  for (int scanned = 0; scanned < count; ++scanned, i = (i + 1) % count) {
    const int kind = pool[static_cast<std::size_t>(i)];
    if (kind < 0 || static_cast<std::size_t>(kind) >= poolOfChunk.size()) continue;
    const FollowingChunk& entry = poolOfChunk[static_cast<std::size_t>(kind)];
    const GameObject* original = entry.ChunkToPool.Get();
    if (!entry.enabled || !original) continue;
    if (mustFollowPreviousChunk && !ObjectCanFollowPreviousOne(entry.ChunkToPool)) continue;
    GameObject* instance = FindInactiveObject(original->name, _pooledObjects);
    if (!instance) instance = AddOneObjectToThePool(original);
    _lastPooledObject = kind;
    // Removes the first ticket of this kind, not necessarily the one at i; tickets of one kind are
    // interchangeable.
    if (removePooledObjectFromList) pool.erase(std::find(pool.begin(), pool.end(), kind));
    return instance;
  }
  return nullptr;
}

GameObject* FollowingChunkPooler::FindInactiveObject(std::string_view searchedName,
                                                     const std::vector<Ref<GameObject>>& list) {
  for (const Ref<GameObject>& ref : list) {
    GameObject* object = ref.Get();
    if (object && !object->destroying() && !object->activeInTree() && object->name == searchedName) return object;
  }
  return nullptr;
}

void FollowingChunkPooler::EnableObjects(std::string_view name, bool newStatus) {
  for (FollowingChunk& entry : poolOfChunk)
    if (const GameObject* original = entry.ChunkToPool.Get(); original && original->name == name)
      entry.enabled = newStatus;
}

void FollowingChunkPooler::ResetCurrentIndex() { _currentIndex = 0; }

GameObject* FollowingChunkPooler::GetPooledObjectOfType(std::string_view searchedName) {
  return FindInactiveObject(searchedName, _pooledObjects);
}

GameObject* FollowingChunkPooler::FindObject(std::string_view searchedName, const std::vector<Ref<GameObject>>& list) {
  for (const Ref<GameObject>& ref : list)
    if (GameObject* object = ref.Get(); object && object->name == searchedName) return object;
  return nullptr;
}

void FollowingChunkPooler::SetLevelFromFile(int levelSelect) {
  if (!readFromFile) return;
  std::string resource = kChunkListResource;
  if (randomFromFile) {
    resource = "ChunkListMultiplayer/LevelLutte" + std::to_string(levelSelect);
    Log::Info(gameObject().name, ": chunk list ", resource);
  }
  // Emptied before loading, so that a failed load leaves no segments instead of the previous
  // course.
  chunkFileList.clear();
  if (!Services::Find<Resources>()) {
    Log::Error(gameObject().name, ": no resources are open to read the chunk list ", resource);
    return;
  }
  const AssetRef<TextAsset> text = Resources::Load<TextAsset>(resource);
  if (!text) {
    Log::Error(gameObject().name, ": the chunk list ", resource, " cannot be read; the course has no segments");
    return;
  }
  chunkFileList = ChunkListFile::Split(text->text);
}

void FollowingChunkPooler::SaveChunk() { ChunkListFile::WriteRecording(path, fileName, chunkList); }

bool FollowingChunkPooler::ObjectCanFollowPreviousOne(const Ref<GameObject>& chunkTemplate) const {
  const FollowingChunk* last = LastChunk();
  if (!last || last->followingChunk.empty()) return true;
  const TemplateList& allowed = last->followingChunk;
  return std::find(allowed.begin(), allowed.end(), chunkTemplate) != allowed.end();
}

const FollowingChunk* FollowingChunkPooler::LastChunk() const {
  if (_lastPooledObject == kFirstChunk) return &firstChunk;
  // kNoChunk ends up here as well: with nothing given yet there is no successor list to honour.
  if (_lastPooledObject < 0 || static_cast<std::size_t>(_lastPooledObject) >= poolOfChunk.size()) return nullptr;
  return &poolOfChunk[static_cast<std::size_t>(_lastPooledObject)];
}

}  // namespace dw
