/*
 * Draws one frame per Render call: it orders the cameras, lets the shared sprite batch draw for
 * each, runs the passes on top, then reads back, presents and ends the texture cache's frame.
 * Passes are held by address and not owned, so each must be removed before it is destroyed. A
 * screenshot request is only stored until the frame counter reaches its number.
 */
#include "platform/render/RenderModule.hpp"

#include <algorithm>

#include "platform/engine/Log.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderPass.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Screenshot.hpp"

namespace dw {

RenderModule::RenderModule(Renderer& renderer) : renderer_(renderer), textures_(renderer) {
  cameras_.reserve(8);
  Screen::SetSize(renderer_.OutputSize());
}

RenderModule::~RenderModule() = default;

void RenderModule::AddPass(RenderPass& pass) {
  if (std::find(passes_.begin(), passes_.end(), &pass) != passes_.end()) return;
  passes_.push_back(&pass);
  // Stable, so passes of equal order keep the order they were added in; order() is read only here,
  // so a later change has no effect until another pass is added.
  std::stable_sort(passes_.begin(), passes_.end(),
                   [](RenderPass* a, RenderPass* b) { return a->order() < b->order(); });
}

void RenderModule::RemovePass(RenderPass& pass) {
  passes_.erase(std::remove(passes_.begin(), passes_.end(), &pass), passes_.end());
}

void RenderModule::RequestScreenshot(std::string path, int64_t frame) {
  screenshotPath_ = std::move(path);
  screenshotFrame_ = frame;
  screenshotWritten_ = false;
}

void RenderModule::Render() {
  Screen::SetSize(renderer_.OutputSize());
  const bool capture = screenshotFrame_ >= 0 && Time::FrameCount() == screenshotFrame_;
  // A skipped frame leaves spritesDrawn_ at its last value and neither presents nor ends a texture
  // cache frame.
  if (drawOnlyCaptured_ && !capture) return;

  // By depth, keeping the enabling order among equals; an insertion sort, as std::stable_sort would allocate.
  cameras_.clear();
  for (Camera* camera : Camera::allCameras()) {
    // Stopping at an equal depth puts newcomers behind their equals: depths 0, 1, 0 become first
    // 0, second 0, 1.
    auto at = cameras_.end();
    while (at != cameras_.begin() && (*(at - 1))->depth > camera->depth) --at;
    cameras_.insert(at, camera);
  }
  // With no camera, or a lowest one that does not clear, the previous frame's pixels could
  // otherwise show through.
  if (cameras_.empty() || cameras_.front()->clearFlags != CameraClear::SolidColor) renderer_.Clear(Color::Black());
  spritesDrawn_ = 0;
  for (Camera* camera : cameras_) {
    if (camera->clearFlags == CameraClear::SolidColor) renderer_.Clear(camera->backgroundColor);
    spritesDrawn_ += batch_.Draw(renderer_, textures_, *camera, interpolator_);
  }
  for (RenderPass* pass : passes_) {
    pass->Draw(renderer_);
    renderer_.SetClipRect(nullptr);
  }
  // Must come before Present, since ReadPixels reads the frame drawn so far.
  if (capture) Capture();
  renderer_.Present();
  textures_.EndFrame();
}

void RenderModule::Capture() {
  PixelSize size;
  if (!renderer_.ReadPixels(pixels_, size)) {
    Log::Error("render: the ", renderer_.Name(), " renderer cannot read the frame for '", screenshotPath_, "'");
    return;
  }
  screenshotWritten_ = SavePng(screenshotPath_, pixels_, size);
  if (screenshotWritten_)
    Log::Info("render: wrote ", size.width, "x", size.height, " screenshot '", screenshotPath_, "'");
}

}  // namespace dw
