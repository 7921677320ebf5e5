#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/engine/Services.hpp"

namespace dw {

/// The 32 physics layers: their names and which pairs of layers collide. The app reads the game's table from
/// data/physics/Layers.json and provides it (`ProvidedValue<LayerTable>`); the physics world keeps a copy.
class LayerTable {
 public:
  static constexpr int kCount = 32;

  /// Only "Default" (0) and the built-in layers, every pair colliding.
  LayerTable();

  /// Parses the layers file. A malformed file or entry is logged with `source` and skipped; what could be read
  /// is kept, so a bad line never loses the rest of the table.
  static LayerTable FromJson(std::string_view text, std::string_view source);
  /// Reads and parses a layers file; a missing or unreadable file logs a line and gives the built-in table.
  static LayerTable FromFile(const std::string& path);
  /// The table provided now, else the built-in one.
  static const LayerTable& Provided();

  /// The layer's index, or -1 for a name no layer has.
  [[nodiscard]] int LayerIndex(std::string_view name) const;
  /// The layer's name, empty for an unnamed or out-of-range layer.
  [[nodiscard]] const std::string& LayerName(int layer) const;
  void SetName(int layer, std::string name);

  [[nodiscard]] bool Collides(int a, int b) const {
    return InRange(a) && InRange(b) && ((masks_[static_cast<std::size_t>(a)] >> b) & 1u) != 0;
  }
  /// Bit b is set when `layer` collides with layer b.
  [[nodiscard]] uint32_t CollisionMask(int layer) const {
    return InRange(layer) ? masks_[static_cast<std::size_t>(layer)] : 0u;
  }
  /// Sets whether a and b collide (both ways, as the matrix is symmetric).
  void SetCollision(int a, int b, bool collide);

  static bool InRange(int layer) { return layer >= 0 && layer < kCount; }

 private:
  std::array<std::string, kCount> names_;
  std::array<uint32_t, kCount> masks_;
};

/// Layer masks by name, as game code writes them: `PhysicsLayers::Mask({"Ground"})`.
struct PhysicsLayers {
  /// One bit per layer.
  int value = 0;

  /// The mask of the named layers; names no layer has are skipped.
  static int Mask(std::initializer_list<std::string_view> layerNames);
  static int LayerIndex(std::string_view layerName);
  static std::string LayerName(int layer);
};

}  // namespace dw
