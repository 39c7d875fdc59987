// The photo and magazine-cover layer.
#include "scenes/design/PlayArea.h"

void PlayArea::Create_CameraLayer() {}

void PlayArea::Camera_Action(engine::Ref*) {}
