/*
 * Lends one scene camera to the eyes in turn: for every image it takes that view's pose and
 * frustum and is drawn into the image. Each path through the function ends the runtime's frame
 * exactly once, so the caller must have begun the frame and must not end it as well.
 */
#include "app/headset_view.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "vr/rig/rig_tracking.h"

namespace kordo {

void DrawEyesAndEndFrame(platform::VrRuntime& runtime, engine::Renderer& renderer,
                         glm::ivec2 windowPixels) {
  const platform::VrFrame& frame = runtime.Frame();
  const auto lent = runtime.EyeImages();
  engine::Camera* camera = engine::Camera::Main();
  // Equal counts let one index serve both the images and the views below.
  if (!frame.shouldRender || lent.size() != frame.Views().size() || !camera) {
    runtime.EndFrame();
    return;
  }
  // Copies: ending the frame hands the lent images back.
  const std::vector<platform::EyeImage> images(lent.begin(), lent.end());
  auto& head = camera->gameObject.transform;
  for (size_t i = 0; i < images.size(); ++i) {
    const platform::VrView& view = frame.views[i];
    head.SetLocalPositionAndRotation(view.pose.position, view.pose.rotation);
    camera->frustum = engine::Frustum{view.fieldOfView.angleLeft, view.fieldOfView.angleRight,
                                      view.fieldOfView.angleUp, view.fieldOfView.angleDown};
    renderer.RenderToImage(*camera, {images[i].texture, images[i].size});
  }
  // Without this the camera would keep the last eye's pose and frustum after the frame.
  head.SetLocalPositionAndRotation(frame.head.position, frame.head.rotation);
  camera->frustum = Vorta::ViewsFrustum(frame);
  renderer.Mirror({images[0].texture, images[0].size}, windowPixels);
  runtime.EndFrame(images);
}

}  // namespace kordo
