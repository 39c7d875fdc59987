// Nail prints over the whole nail, and tinted flower prints stamped and erased on it.
#include "scenes/design/HandOver.h"
#include "scenes/editor/EditorKit.h"
#include "scenes/editor/PlayArea1.h"

using namespace engine;
using namespace editorkit;

// Filled in with the prints.
void PlayArea1::FingerPrintAction(Ref*) {}
void PlayArea1::FlowerPrintAction(Ref*) {}
void PlayArea1::ColorAction(Ref*) {}
void PlayArea1::CreateFlowerPrint() {}
void PlayArea1::erasePrintAt() {}
