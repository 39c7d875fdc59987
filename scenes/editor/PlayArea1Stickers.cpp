// Placed stickers (gems, gem pastes, clay pieces) with their edit panel, and the praise voice.
#include "engine/actions_interval.h"
#include "engine/audio_engine.h"
#include "engine/random.h"
#include "engine/settings_store.h"
#include "scenes/design/HandOver.h"
#include "scenes/editor/EditorKit.h"
#include "scenes/editor/PlayArea1.h"
#include "toolkit/SceneKit.h"

using namespace engine;
using namespace editorkit;

namespace {

// 27 draws over 26 clips: "SO GOOD .mp3" has two.
constexpr const char* kPraiseClips[27] = {
    "AMAZING .mp3",          "AW SO CUTE .mp3",       "AWESOME WORK .mp3",
    "AWESOME.mp3",           "BEAUTIFUL.mp3",         "FANTASTIC .mp3",
    "GORGEOUS .mp3",         "SO GOOD .mp3",          "HMM GREAT CHOICE .mp3",
    "HMM LOVED IT .mp3",     "IT LOOKS BEAUTIFUL .mp3", "IT'S SPARKLING .mp3",
    "LOVELY .mp3",           "PERFECT .mp3",          "SO GOOD .mp3",
    "SUPER COOL .mp3",       "SUPERB .mp3",           "TERRIFIC .mp3",
    "THAT'S COOL.mp3",       "THAT'S PERFECT .mp3",   "THAT'S SO DIFFERENT .mp3",
    "TOO GOOD .mp3",         "VERY FUNKY .mp3",       "VERY STYLISH .mp3",
    "VERY UNIQUE .mp3",      "WOW .mp3",              "WOW AMAZING .mp3",
};
constexpr float kPraiseBusyTime = 1.5f;

constexpr const char* kSparkleFormat = "Object sparkle %d.mp3";
constexpr const char* kDeleteSound = "delete tap.mp3";
constexpr const char* kLockSound = "Object lock.mp3";
constexpr const char* kLockedFormat = "theme_%d_Locked.png";
constexpr const char* kUnlockedFormat = "theme_%d_Unlocked.png";
constexpr const char* kRotateClockKey = "PlayArea1.rotateClock";
constexpr const char* kRotateAntiClockKey = "PlayArea1.rotateAntiClock";
constexpr const char* kScaleInKey = "PlayArea1.scaleIn";
constexpr const char* kScaleOutKey = "PlayArea1.scaleOut";

constexpr int kStickerZ = 4;
constexpr float kPlaceBusyTime = 2.0f;
constexpr float kTurnStep = 2.5f;
constexpr float kScaleStep = 0.05f;
constexpr float kScaleTime = 0.3f;
constexpr float kScaleRepeat = 0.2f;
constexpr float kMinScale = 0.25f;
constexpr float kMaxScale = 1.0f;
// The drag follows the finger only inside this box, 50 units above it.
constexpr float kDragLeft = 330, kDragRight = 450, kDragBottom = 380, kDragTop = 720;
constexpr float kDragLift = 50;

// A removed sticker stays in the scene as a hidden child; its zero scale is the mark that tells it
// from a live one.
bool deleted(const Node* node) { return node->getScaleX() == 0.0f; }

}  // namespace

void PlayArea1::Appriciation() {
  if (praiseBusy) return;
  // Stays set until Change_Sound_Tag runs 1.5 seconds later; calls inside that time play nothing,
  // so praise clips do not pile up.
  praiseBusy = 1;
  scheduleOnce([this](float) { Change_Sound_Tag(); }, kPraiseBusyTime, "PlayArea1.Change_Sound_Tag");
  playOnce(kPraiseClips[random::next32() % 27]);
}

Sprite* PlayArea1::liveSelectedSticker() const {
  // stickerTag is the next free tag, so valid selections run from kStickerTagFirst to stickerTag -
  // 1. Anything else, a missing child or a removed sticker gives null, and the edit methods then
  // do nothing.
  if (selectedTag < FingerDesign::kStickerTagFirst || selectedTag >= stickerTag) return nullptr;
  auto* sticker = static_cast<Sprite*>(getChildByTag(selectedTag));
  return sticker && !deleted(sticker) ? sticker : nullptr;
}

void PlayArea1::DiamondAction(Ref* sender) { placeSticker(sender, "theme_%d_diamond_%d.png", diamondStripGlow.data()); }

void PlayArea1::ClayAction(Ref* sender) { placeSticker(sender, "theme_%d_polymerClay_%d.png", clayStripGlow.data()); }

void PlayArea1::DiamondPasterAction(Ref* sender) {
  placeSticker(sender, "theme_%d_Diamond_Paster_%d.png", diamondPasterStripGlow.data());
}

void PlayArea1::placeSticker(Ref* sender, const char* imageFormat, Sprite** glows) {
  auto* item = static_cast<MenuItem*>(sender);
  // Item tags start at 1001: tag 1003 gives n = 3, which picks image number 3 and the glow at
  // index 2. Callers must pass glow arrays of at least 14 entries.
  const int n = item->getTag() - 1000;
  if (n < 1 || n > 14) return;
  // Tags from 10000 up would read back as prints: a full editor places nothing more.
  if (stickerTag >= FingerDesign::kStickerTagEnd) return;
  if (isBusy(background)) return;
  // Marks the background busy for two seconds, which the check above turns into a limit on how
  // fast stickers can be added.
  markBusy(background, kPlaceBusyTime, true);
  // An exact compare with the parked x, so a panel that is already shown or part way through a
  // slide gets no second move.
  if (editPanel->getPositionX() == kPanelParkedX * DesignScaleX())
    editPanel->runAction(MoveTo::create(0.25f, design(kPanelShownX, kPanelY)));
  for (int i = 0; i < 14; ++i) glows[i]->setVisible(i == n - 1);
  pressLook(item);
  stickerImageName = named(imageFormat, CurrentView, n);
  CreateDiamondPlaster();
}

// Relies on the stickerImageName set by placeSticker. The current stickerTag serves as selection,
// storage key, tag for setPieceLook and node tag, so it is raised only after all four are done.
void PlayArea1::CreateDiamondPlaster() {
  Appriciation();
  isApplyRenderTexture = true;
  stickerSprite = Sprite::create(stickerImageName);
  addChild(stickerSprite, kStickerZ);
  selectedTag = stickerTag;
  stickerSprite->setScale(0.25f * DesignScale());
  const uint32_t a = random::next32();
  const uint32_t b = random::next32();
  SettingsStore* settings = SettingsStore::getInstance();
  settings->setStringForKey(FingerDesign::pieceImageKey(stickerTag), stickerImageName);
  settings->flush();
  setPieceLook(stickerTag, stickerImageName);
  stickerSprite->setTag(stickerTag);
  ++stickerTag;
  // The remainders spread new stickers over x 315 to 460 and y 400 to 762 in design units, so that
  // they rarely land on the same spot.
  stickerSprite->setPosition(design(315 + static_cast<float>(b % 146), 400 + static_cast<float>(a % 363)));
  selectionPreview->setTexture(stickerSprite->getTexture());
  AudioEngine::getInstance()->stopEffect(itemSoundId);
  itemSoundId = playOnce(named(kSparkleFormat, static_cast<int>(random::next32() % 5) + 1));
}

// Handles a touch on the edit panel and returns true when a button took it. The point must be in
// the space of the buttons' parent, because getBoundingBox is given there. Turning and sizing are
// scheduled under a key and repeat until that key is unscheduled.
bool PlayArea1::editButtonsTouch(Vec2 panelPoint) {
  auto hit = [&panelPoint](Node* button) { return button->getBoundingBox().containsPoint(panelPoint); };
  // Turn, size and delete act on a live, free sticker; otherwise the touch goes on.
  const bool editable = liveSelectedSticker() && !pinnedByTag[static_cast<size_t>(selectedTag)];
  if (editable && hit(rotateRightButton)) {
    playOnce(kOtherButton);
    schedule([this](float) { rotateClock(); }, kRotateClockKey);
  } else if (editable && hit(rotateLeftButton)) {
    playOnce(kOtherButton);
    schedule([this](float) { rotateAntiClock(); }, kRotateAntiClockKey);
  } else if (editable && hit(biggerButton)) {
    playOnce(kOtherButton);
    schedule([this](float) { scaleIn(); }, kScaleRepeat, kScaleInKey);
  } else if (editable && hit(smallerButton)) {
    playOnce(kOtherButton);
    schedule([this](float) { scaleOut(); }, kScaleRepeat, kScaleOutKey);
  } else if (editable && hit(deleteButton)) {
    playOnce(kDeleteSound);
    Remove();
  } else if (hit(lockButton)) {
    playOnce(kLockSound);
    auto& pinned = pinnedByTag[static_cast<size_t>(selectedTag)];
    // Not tied to editable, since a pinned sticker must still be reachable here to be unpinned.
    pinned = !pinned;
    checkLock();
  } else {
    return false;
  }
  return true;
}

void PlayArea1::rotateClock() {
  if (Sprite* sticker = liveSelectedSticker()) sticker->setRotation(sticker->getRotation() + kTurnStep);
}

void PlayArea1::rotateAntiClock() {
  if (Sprite* sticker = liveSelectedSticker()) sticker->setRotation(sticker->getRotation() - kTurnStep);
}

void PlayArea1::scaleIn() {
  Sprite* sticker = liveSelectedSticker();
  if (!sticker) return;
  const float scale = sticker->getScaleX();
  // The limit is checked on the present scale and not on the target: 0.98 still starts a step to
  // 1.03, and from there no further one starts.
  if (scale < kMaxScale) sticker->runAction(ScaleTo::create(kScaleTime, scale + kScaleStep));
}

void PlayArea1::scaleOut() {
  Sprite* sticker = liveSelectedSticker();
  if (!sticker) return;
  const float scale = sticker->getScaleX();
  if (scale > kMinScale) sticker->runAction(ScaleTo::create(kScaleTime, scale - kScaleStep));
}

void PlayArea1::checkLock() {
  const bool pinned = pinnedByTag[static_cast<size_t>(selectedTag)];
  lockButton->setTexture(named(pinned ? kLockedFormat : kUnlockedFormat, CurrentView));
}

// Picks a new selection after Remove has hidden the old one: first the tag just below, then the
// newest downwards. With first tag F, stickers F to F+3 and F+2 removed, F+1 is tried, then F+3,
// then the rest down to F. If nothing is visible the panel is parked and selectedTag keeps the
// removed sticker, which liveSelectedSticker rejects.
void PlayArea1::afterRemove() {
  auto visibleSticker = [this](int tag) -> Sprite* {
    auto* sticker = static_cast<Sprite*>(getChildByTag(tag));
    return sticker && sticker->isVisible() ? sticker : nullptr;
  };
  Sprite* next = nullptr;
  if (selectedTag - 1 >= FingerDesign::kStickerTagFirst) {
    if ((next = visibleSticker(selectedTag - 1))) selectedTag = selectedTag - 1;
  }
  for (int tag = stickerTag - 1; !next && tag >= FingerDesign::kStickerTagFirst; --tag) {
    if ((next = visibleSticker(tag))) selectedTag = tag;
  }
  if (!next) {
    editPanel->runAction(MoveTo::create(0.25f, design(kPanelParkedX, kPanelY)));
    return;
  }
  selectionPreview->setTexture(next->getTexture());
}

void PlayArea1::Remove() {
  Sprite* sticker = liveSelectedSticker();
  if (!sticker) return;
  sticker->setVisible(false);
  sticker->setScale(0);
  // afterRemove may change selectedTag, so the tag is kept for removeData. The sticker has to be
  // hidden before that call, or the search could find it again.
  const int removed = selectedTag;
  afterRemove();
  removeData(isPlayarea_finger_1, removed);
}

void PlayArea1::BeganText() {
  if (auto* sticker = static_cast<Sprite*>(getChildByTag(selectedTag)))
    selectionPreview->setTexture(sticker->getTexture());
}

void PlayArea1::textchange() {
  // stickerTag - 1 is the last sticker placed, whichever one is selected.
  if (auto* sticker = static_cast<Sprite*>(getChildByTag(stickerTag - 1)))
    selectionPreview->setTexture(sticker->getTexture());
}

void PlayArea1::selectStickerAt(Vec2 point) {
  // The loop does not stop at a hit, so among overlapping stickers the highest tag, the one placed
  // last, ends up selected.
  for (int tag = FingerDesign::kStickerTagFirst; tag < stickerTag; ++tag) {
    auto* sticker = static_cast<Sprite*>(getChildByTag(tag));
    if (!sticker || !sticker->getBoundingBox().containsPoint(point)) continue;
    if (editPanel->getPositionX() != kPanelShownX * DesignScaleX() && !isBusy(editPanel)) {
      editPanel->runAction(MoveTo::create(0.25f, design(kPanelShownX, kPanelY)));
      brushPanel->runAction(MoveTo::create(0.25f, design(kPanelParkedX, kPanelY)));
    }
    isDraggingSticker = true;
    selectedTag = tag;
    checkLock();
    selectionPreview->setTexture(sticker->getTexture());
  }
}

void PlayArea1::dragSticker() {
  if (!isDraggingSticker) return;
  // Outside the box the sticker stays where the last accepted move left it.
  if (!(touchPoint.x > kDragLeft && touchPoint.x < kDragRight && touchPoint.y > kDragBottom &&
        touchPoint.y < kDragTop))
    return;
  Sprite* sticker = liveSelectedSticker();
  if (!sticker || pinnedByTag[static_cast<size_t>(selectedTag)]) return;
  HideSettingPanel();
  sticker->setPosition(touchPoint.x, touchPoint.y + kDragLift);
}
