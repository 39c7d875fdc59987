/*
 * Puts up to three sprites on the parent and takes them off again by tag, so no pointers are kept
 * between the two calls and the parent's children are the only record of the overlay. The spinner
 * and title share a z-order above the background's, and both are centred on the window's width.
 */
#include "toolkit/LoadingScreen.h"

#include "app/Globals.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "toolkit/Builders.h"
#include "toolkit/DesignSpace.h"

using namespace engine;

namespace {

constexpr const char* kBackgroundFile = "Loading_Bgipad.png";
constexpr const char* kSpinnerFile = "Loading_Loading.png";
constexpr int kBackgroundZ = 455564566;
constexpr int kForegroundZ = 564646566;
constexpr float kSpinnerY = 200;
constexpr float kTitleY = 550;
constexpr float kIphoneWidening = 1.15f;
constexpr float kIphone5Widening = 1.3f;

struct TitleFile {
  int languageId;
  const char* file;
};

constexpr TitleFile kTitles[] = {
    {2, "Title_Arabic.png"},    {10, "Title_German.png"},  {13, "Title_Engilsi.png"},
    {15, "Title_Spanish.png"},  {19, "Title_French.png"},  {21, "Title_Hindi.png"},
    {26, "Title_Japanese.png"}, {29, "Title_Korean.png"},  {34, "Title_Dutch.png"},
    {41, "Title_Russian.png"},  {54, "Title_Chinese(Simplified).png"},
};

// Null for an id that is not in the table; the overlay then has no title.
const char* titleFor(int languageId) {
  for (const TitleFile& t : kTitles)
    if (t.languageId == languageId) return t.file;
  return nullptr;
}

}  // namespace

void AddLoadingScreen(Node* parent) {
  Sprite* background = createBackground(parent, kBackgroundFile, nullptr);
  background->setLocalZOrder(kBackgroundZ);
  background->setTag(kLoadingBackgroundTag);
  // Only the x scale is replaced. isIphone is tested first, so it wins if both flags are set.
  if (isIphone)
    background->setScaleX(DesignScaleX() * kIphoneWidening);
  else if (isIphone5)
    background->setScaleX(DesignScaleX() * kIphone5Widening);

  float centreX = Director::getInstance()->getWinSize().width * 0.5f;
  Sprite* spinner = createSprite(parent, kSpinnerFile, centreX, kSpinnerY, kForegroundZ);
  spinner->setTag(kLoadingSpinnerTag);
  // 20 degrees every 0.1 s is one full turn in 1.8 s.
  spinner->runAction(RepeatForever::create(RotateBy::create(0.1f, 20)));

  if (const char* title = titleFor(LanguageID)) {
    Sprite* titleSprite = createSprite(parent, title, centreX, kTitleY, kForegroundZ);
    titleSprite->setTag(kLoadingTitleTag);
  }
}

void RemoveLoadingScreen(Node* parent) {
  for (int tag : {kLoadingBackgroundTag, kLoadingSpinnerTag, kLoadingTitleTag}) {
    // Looks up one child per tag, so a missing title is simply skipped.
    if (Node* child = parent->getChildByTag(tag)) parent->removeChild(child, true);
  }
}
