#pragma once

namespace dw {

class Scene;

/// Less motion in a run scene, for players who asked for it: the camera shakes no more (the shakes still run
/// unseen, so the run is the same run) and the nearest background layer, the one that streams past fastest,
/// is switched off. The others scroll as before.
void ReduceMotion(Scene& scene);

}  // namespace dw
