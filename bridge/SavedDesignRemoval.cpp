// Removal of saved nail designs: one finger, one hand or all fingers.
#include "bridge/JavaClasses.h"
#include "bridge/demoClass.h"
#include "engine/file_utils.h"
#include "engine/jni_helper.h"
#include "engine/settings_store.h"
#include "scenes/design/HandOver.h"
#include "scenes/editor/FingerDesign.h"

using namespace engine;

namespace {

// The studio's last masked nail render.
constexpr const char* kMaskedNailImage = "MyImage.png";

// The Java part looks the bare name up itself.
void askJavaToDelete(const std::string& name) {
  JniHelper::callStaticVoidMethod(javaclass::kAndroidJNI, "deleteFile", "(Ljava/lang/String;)V",
                                  name);
}

void removeIfPresent(const std::string& name) {
  FileUtils* files = FileUtils::getInstance();
  std::string path = FingerDesign::writablePath(name);
  if (files->isFileExist(path)) files->removeFile(path);
}

void removePictures(int finger) {
  removeIfPresent(FingerDesign::paintImageName(finger));
  removeIfPresent(FingerDesign::photoImageName(finger));
  removeIfPresent(FingerDesign::stickerImageName(finger));
}

// The current finger is cleared with the range only when it is one of the range's fingers:
// a finger of the other hand keeps the design the player still sees.
void clearRange(int first, int last) {
  const int current = isPlayarea_finger_1;
  const bool currentInRange = current >= first && current <= last;
  if (currentInRange) demoClass::removeSticker(current);
  SettingsStore* settings = SettingsStore::getInstance();
  for (int i = first; i <= last; ++i) {
    settings->setIntegerForKey(FingerDesign::nailPaintKey(i), 0);
    removePictures(i);
    removeIfPresent(FingerDesign::dataFileName(i));
  }
  removeIfPresent(kMaskedNailImage);
  if (currentInRange) removePictures(current);
}

}  // namespace

void demoClass::removeSticker(int n) {
  // Read through the packaged resources, not the writable folder: normally there is no such
  // file, so the finger's data file becomes an empty dictionary rather than going away.
  FileUtils* files = FileUtils::getInstance();
  const std::string dataFile = FingerDesign::dataFileName(n);
  ValueMap packaged = files->getValueMapFromFile(dataFile);
  files->writeValueMapToFile(packaged, FingerDesign::writablePath(dataFile));
  SettingsStore* settings = SettingsStore::getInstance();
  settings->setIntegerForKey(FingerDesign::nailPaintKey(n), 0);
  settings->flush();
  askJavaToDelete(FingerDesign::paintImageName(n));
  askJavaToDelete(FingerDesign::photoImageName(n));
  askJavaToDelete(FingerDesign::stickerImageName(n));
}

void demoClass::resetalldata() { clearRange(FingerDesign::kFirstFinger, FingerDesign::kLastFinger); }

void demoClass::Left_hand_remove() {
  clearRange(FingerDesign::kLeftHandFirst, FingerDesign::kLeftHandLast);
}

void demoClass::Right_hand_remove() {
  clearRange(FingerDesign::kRightHandFirst, FingerDesign::kRightHandLast);
}

void demoClass::removeTexcher() {
  for (int i = FingerDesign::kFirstFinger; i <= FingerDesign::kLastFinger; ++i) {
    askJavaToDelete(FingerDesign::paintImageName(i));
    askJavaToDelete(FingerDesign::photoImageName(i));
    askJavaToDelete(FingerDesign::stickerImageName(i));
  }
}

void demoClass::removeTexcher(int) {}
