/*
 * Lays out the UI, then replays the resulting entry list on the renderer, changing the clip
 * rectangle as masked and unmasked entries alternate. Afterwards the text and image tables and the
 * font faces get their end-of-frame calls. Construction hooks the module into rendering and, when
 * given, input; destruction undoes both.
 */
#include "platform/ui/UiModule.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/TypeCast.hpp"
#include "platform/input/InputModule.hpp"
#include "platform/render/RenderModule.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/UiLayout.hpp"
#include "platform/ui/UiOverlay.hpp"

namespace dw::ui {

UiModule::UiModule(RenderModule& render, InputModule* input)
    : render_(render), input_(input), texts_(render.renderer()), images_(render.renderer()) {
  render_.AddPass(*this);
  if (input_) input_->SetPointerFilter([](Vector2 screen) { return UiLayout::IsPointerOverUi(screen); });
  // Modules stack: the one replaced is remembered and comes back when this one goes, provided this
  // one is still current.
  previous_ = current_;
  current_ = this;
}

UiModule::~UiModule() {
  if (current_ == this) current_ = previous_;
  render_.RemovePass(*this);
  if (input_) input_->SetPointerFilter({});
}

bool UiModule::DrawsEveryFrame() { return current_ && current_->render_.drawsEveryFrame(); }

void UiModule::Draw(Renderer& renderer) {
  UiLayout::Update();
  // Without an engine there is no clock, and both time steps are 0.
  const Clock* clock = Services::Find<Engine>() ? &Engine::Get().clock() : nullptr;
  UiDrawContext context{renderer,
                        render_.textures(),
                        texts_,
                        images_,
                        static_cast<float>(renderer.OutputSize().height),
                        clock ? clock->realDeltaTime : 0.0f,
                        clock ? clock->deltaTime : 0.0f};
  graphicsDrawn_ = 0;
  bool clipping = false;
  RectInt clip;
  for (const UiEntry& entry : UiLayout::entries()) {
    if (entry.clipped) {
      const RectInt wanted = ToOutputPixels(entry.clip, context.outputHeight);
      // An empty clip hides the entry; the renderer's clip stays as it was, so `clip` and
      // `clipping` still describe it.
      if (wanted.w <= 0 || wanted.h <= 0) continue;
      // Neighbours under the same mask share one SetClipRect call.
      if (!clipping || !(wanted == clip)) {
        clip = wanted;
        renderer.SetClipRect(&clip);
        clipping = true;
      }
    } else if (clipping) {
      renderer.SetClipRect(nullptr);
      clipping = false;
    }
    const UiDrawItem item{entry.rect, entry.alpha};
    switch (entry.kind) {
      case UiEntry::Kind::Graphic:
        static_cast<Graphic*>(entry.target)->Draw(context, item);
        ++graphicsDrawn_;
        break;
      // UiOverlay does not derive from Component, so getting from one to the other takes TypeCast.
      case UiEntry::Kind::OverlayUnder: TypeCast<UiOverlay>(entry.target)->DrawUnderChildren(context, item); break;
      case UiEntry::Kind::OverlayOver: TypeCast<UiOverlay>(entry.target)->DrawOverChildren(context, item); break;
    }
  }
  // A clip left on would outlast this pass.
  if (clipping) renderer.SetClipRect(nullptr);
  texts_.EndFrame();
  images_.EndFrame();
  TrimFontFaces();
}

}  // namespace dw::ui
