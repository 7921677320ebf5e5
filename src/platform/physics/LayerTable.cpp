/*
 * Builds the table of layer names and collision masks from JSON and answers lookups by name or
 * number. Both readers parse their input and hand the document to one routine, which starts from
 * the built-in table, applies the names and then the collision lists. Bad entries are logged and
 * passed over, so a usable table comes back even from a broken document. Lookups by name go to the
 * running world's table when there is a world, otherwise to the provided or built-in one.
 */
#include "LayerTable.hpp"

#include "PhysicsWorld.hpp"
#include "platform/engine/DataFile.hpp"
#include "platform/engine/Log.hpp"

namespace dw {
namespace {

// LayerName returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNoName;
constexpr std::string_view kBuiltInLayers = "using the built-in layers";

const LayerTable kBuiltIn;

// The table a lookup by name uses: the running world's when there is one, so both always agree.
const LayerTable& ActiveTable() {
  if (PhysicsWorld* world = Services::Find<PhysicsWorld>()) return world->layers();
  return LayerTable::Provided();
}

void ReadLayers(const nlohmann::json& layers, LayerTable& table, std::string_view source) {
  if (!layers.is_array()) {
    Log::Error("physics layers ", source, ": \"layers\" must be a list of {\"index\", \"name\"} entries");
    return;
  }
  for (const auto& entry : layers) {
    const auto index = entry.is_object() ? entry.find("index") : entry.end();
    const auto name = entry.is_object() ? entry.find("name") : entry.end();
    // The end tests come first because a missing field must not be dereferenced. For an entry that
    // is no object, both iterators are already the end.
    if (index == entry.end() || name == entry.end() || !index->is_number_integer() || !name->is_string() ||
        name->get<std::string>().empty()) {
      Log::Error("physics layers ", source, ": skipped entry ", entry.dump(), " (needs an integer index and a name)");
      continue;
    }
    const int layer = index->get<int>();
    const std::string layerName = name->get<std::string>();
    if (!LayerTable::InRange(layer)) {
      Log::Error("physics layers ", source, ": skipped layer \"", layerName, "\": index ", layer, " is not 0..31");
      continue;
    }
    // LayerIndex gives the lowest layer with a name, so a name on two layers would hide the higher
    // one. Built-in names count too: "Water" for layer 8 is skipped while layer 4 still has it.
    // Repeating a name for its own layer is accepted.
    const int existing = table.LayerIndex(layerName);
    if (existing >= 0 && existing != layer) {
      Log::Error("physics layers ", source, ": skipped layer ", layer, ": the name \"", layerName,
                 "\" already names layer ", existing);
      continue;
    }
    table.SetName(layer, layerName);
  }
}

// "collisions": {"Thrown": ["Ground"]} — a layer named there collides only with the layers listed.
void ReadCollisions(const nlohmann::json& collisions, LayerTable& table, std::string_view source) {
  if (!collisions.is_object()) {
    Log::Error("physics layers ", source, ": \"collisions\" must map layer names to lists of layer names");
    return;
  }
  for (const auto& [layerName, partners] : collisions.items()) {
    const int layer = table.LayerIndex(layerName);
    if (layer < 0 || !partners.is_array()) {
      Log::Error("physics layers ", source, ": skipped collisions of \"", layerName,
                 layer < 0 ? "\": no layer has that name" : "\": the partners must be a list of layer names");
      continue;
    }
    uint32_t allowed = 0;
    for (const auto& partner : partners) {
      const int other = partner.is_string() ? table.LayerIndex(partner.get<std::string>()) : -1;
      if (other < 0) {
        Log::Error("physics layers ", source, ": in the collisions of \"", layerName, "\", skipped ", partner.dump(),
                   ": no layer has that name");
        continue;
      }
      allowed |= 1u << other;
    }
    // Pairs are only switched off here, on both sides at once. With Thrown at 8 listing only
    // Ground at 6, allowed is 0x40, so layer 8 stops colliding with the other 31 layers, itself
    // included. When two layers both have lists, they collide only if each lists the other.
    for (int other = 0; other < LayerTable::kCount; ++other) {
      if ((allowed >> other) & 1u) continue;
      table.SetCollision(layer, other, false);
    }
  }
}

LayerTable FromDocument(const Json& doc, std::string_view source) {
  LayerTable table;
  if (!doc.is_object()) {
    Log::Error("physics layers ", source, ": not a JSON object; ", kBuiltInLayers);
    return table;
  }
  // Names go in first because the collision lists are resolved through them.
  if (const auto layers = doc.find("layers"); layers != doc.end()) ReadLayers(*layers, table, source);
  if (const auto collisions = doc.find("collisions"); collisions != doc.end())
    ReadCollisions(*collisions, table, source);
  return table;
}

}  // namespace

LayerTable::LayerTable() {
  masks_.fill(0xffffffffu);
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

LayerTable LayerTable::FromJson(std::string_view text, std::string_view source) {
  const std::optional<Json> doc = ParseJsonText(text, std::string(source), kBuiltInLayers);
  return doc ? FromDocument(*doc, source) : LayerTable();
}

LayerTable LayerTable::FromFile(const std::string& path) {
  const std::optional<Json> doc = ReadJsonFile(path, path, kBuiltInLayers);
  return doc ? FromDocument(*doc, path) : LayerTable();
}

const LayerTable& LayerTable::Provided() {
  const LayerTable* provided = Services::Find<LayerTable>();
  return provided ? *provided : kBuiltIn;
}

int LayerTable::LayerIndex(std::string_view name) const {
  // Unnamed layers hold an empty string, so without this test an empty name would match the first
  // of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (names_[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

const std::string& LayerTable::LayerName(int layer) const {
  return InRange(layer) ? names_[static_cast<std::size_t>(layer)] : kNoName;
}

void LayerTable::SetName(int layer, std::string name) {
  if (InRange(layer)) names_[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerTable::SetCollision(int a, int b, bool collide) {
  if (!InRange(a) || !InRange(b)) return;
  // When a equals b, the same bit is simply written twice.
  auto set = [collide](uint32_t& mask, int bit) { mask = collide ? (mask | (1u << bit)) : (mask & ~(1u << bit)); };
  set(masks_[static_cast<std::size_t>(a)], b);
  set(masks_[static_cast<std::size_t>(b)], a);
}

int PhysicsLayers::Mask(std::initializer_list<std::string_view> layerNames) {
  const LayerTable& table = ActiveTable();
  uint32_t mask = 0;
  for (std::string_view name : layerNames)
    if (const int layer = table.LayerIndex(name); layer >= 0) mask |= 1u << layer;
  // Layer 31 makes the int negative; the bits stay the same, and the queries turn them back to
  // unsigned before testing.
  return static_cast<int>(mask);
}

int PhysicsLayers::LayerIndex(std::string_view layerName) { return ActiveTable().LayerIndex(layerName); }

std::string PhysicsLayers::LayerName(int layer) { return ActiveTable().LayerName(layer); }

}  // namespace dw
