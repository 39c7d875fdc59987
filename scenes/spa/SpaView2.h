#pragma once
// The hand-spa scene layer: a dirty hand cleaned with tools from a sliding panel. Progress
// lives in the nodes (opacities and tags as marks), so the members are open to the scene's
// tests, which read them back the way the scene itself does.
#include <array>
#include <string>

#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/types.h"

namespace engine {
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Event;
class ParticleSystem;
class RenderTexture;
class Sprite;
class Touch;
enum class KeyCode;
}  // namespace engine
class ParticleSetup;

class SpaView2 : public engine::Layer {
 public:
  static constexpr int kTools = 6;
  static constexpr int kBubbles = 54;
  static constexpr int kDrops = 65;
  static constexpr int kNailPoints = 62;
  static constexpr int kNails = 5;
  static constexpr int kThorns = 4;
  // Tool numbers of selectedTool.
  enum Tool { kNoTool = 0, kTweezers = 1, kSoap = 2, kTowel = 3, kShower = 4, kCotton = 5, kSpray = 6 };
  // Indices of phaseDone.
  enum Phase { kThornPhase = 0, kSoapPhase, kTowelPhase, kShowerPhase, kCottonPhase, kSprayPhase };

  // A new scene holding the layer of SpaView2::create; an empty scene when there is none.
  static engine::Scene* createScene();
  // Allocate, init, hand to the release pool; null when the init fails.
  static SpaView2* create();

  bool init() override;

  // Frame (SpaView2.cpp).
  void Create_PlayArea();
  void Start_Vocal();
  void EnabledKeyBack();
  void onKeyReleased(engine::KeyCode key, engine::Event* event);
  bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
  void onTouchesMoved(engine::Touch* touch, engine::Event* event);
  void onTouchesEnded(engine::Touch* touch, engine::Event* event);
  void Appricaition();
  void Vocal_Reset();
  void Reset_ToolVocal();
  void reset_sfx();
  void reset_Tap();
  void Touch_Enable();
  void Touch_Disable();
  void Touch_Method(float seconds);
  void Touch_End_MovingSprite(engine::Sprite* sprite, engine::Vec2 point);
  void Phase_Complete();
  void End_Vocal();
  void update(float) override {}
  void Replace_Next();
  void Replace_Previous();
  void Tap_Sound();
  void Entry_Sound();

  // Tool panel (SpaPanel.cpp).
  void Panel_Entery();
  void Panel_Exit();

  // Dirt layers (SpaDirt.cpp).
  void Soap_Tap();
  void Shower_Tap();

  // Soap, shower, towel (SpaWash.cpp).
  void soap_done();

  // Nails (SpaNails.cpp).
  void Particle_Done();

  // Shared state.
  engine::Vec2 touchPoint;
  int selectedTool = kNoTool;
  std::array<bool, 6> phaseDone{};
  bool touchLocked = false;
  bool toolVoiceBusy = false;
  bool praiseBusy = false;
  bool rubSfxBusy = false;
  unsigned loopSoundId = 0;
  unsigned rubSoundId = 0;
  engine::Sprite* background = nullptr;
  ParticleSetup* burstLayer = nullptr;
  engine::Sprite* menuButton = nullptr;
  engine::Sprite* previousButton = nullptr;
  engine::Sprite* nextButton = nullptr;
  engine::Sprite* panelToggle = nullptr;
  engine::Sprite* handSprite = nullptr;
  engine::Sprite* armJoin = nullptr;
  engine::Sprite* handBottom = nullptr;

  // Panel; index 0 of each table is unused, tools count from 1.
  engine::Sprite* toolPanel = nullptr;
  engine::Layer* pageLayer = nullptr;
  std::array<engine::Sprite*, kTools + 1> panelIcons{};
  std::array<engine::Sprite*, kTools + 1> iconShadows{};
  std::array<engine::Sprite*, kTools + 1> handTools{};
  engine::Sprite* pageNextArrow = nullptr;
  engine::Sprite* pagePreviousArrow = nullptr;
  engine::Sprite* toolHint = nullptr;
  int panelPage = 1;

  // Dirt layers and brushes.
  engine::RenderTexture* nailYellowDirtTexture = nullptr;
  engine::RenderTexture* nailBlackDirtTexture = nullptr;
  engine::RenderTexture* handDirtTexture = nullptr;
  engine::RenderTexture* soapLayerTexture = nullptr;
  // The dirt pictures are held here and never added to the scene.
  engine::RefPtr<engine::Sprite> handDirtSprite;
  engine::RefPtr<engine::Sprite> extraDirtSprite;
  std::array<engine::RefPtr<engine::Sprite>, kNails + 1> blackDirtSprites{};
  std::array<engine::RefPtr<engine::Sprite>, kNails + 1> yellowDirtSprites{};
  engine::Sprite* hitBrush = nullptr;
  engine::Sprite* eraseBrush = nullptr;
  engine::Sprite* handBrush = nullptr;
  engine::Vec2 lastStrokePoint;
  engine::Vec2 strokePoint;
  bool soapLayerActive = false;

  // Soap, shower, towel.
  std::array<engine::Sprite*, kBubbles + 1> bubbles{};
  std::array<engine::Vec2, kDrops + 1> dropPoints{};
  std::array<engine::Sprite*, kDrops + 1> drops{};
  int soapCount = 0;
  int showerCount = 0;
  int towelCount = 0;
  engine::ParticleSystem* soapParticle = nullptr;
  engine::ParticleSystem* showerParticle = nullptr;

  // Nails: marker sets indexed [set][point], set 0 spray, 1 cotton.
  std::array<engine::Sprite*, kNails + 1> nailSprites{};
  std::array<engine::Vec2, kNailPoints + 1> nailCheckPoints{};
  std::array<std::array<engine::Sprite*, kNailPoints + 1>, 2> nailMarkers{};
  engine::ParticleSystem* sprayParticle = nullptr;
  static constexpr int kSpraySet = 0;
  static constexpr int kCottonSet = 1;

  // Thorns.
  std::array<engine::Vec2, kThorns + 1> thornPoints{};
  std::array<engine::Sprite*, kThorns + 1> thorns{};
  engine::Sprite* tray = nullptr;
  engine::Sprite* trayThorn = nullptr;
  engine::Sprite* tipMarker = nullptr;
  bool holdingThorn = false;
  int heldThorn = 0;

 protected:
  SpaView2() = default;
  ~SpaView2() override;

 private:
  // Frame.
  void pressButton(engine::Sprite* button);
  void lockTouches(float seconds);

  // Panel.
  void buildPanel();
  bool touchPanel(engine::Touch* touch);
  void pickTool(int n);
  void playFirstUseVoice(int n);
  void followFinger();
  void putAwayTool();
  void closeTool(int n, engine::Vec2 home);
  void restorePanel();
  void squeeze(engine::Node* node);

  // Dirt.
  void buildDirtPictures();
  void buildDirtLayers();
  void buildBrushes();
  void stroke(int tool);
  void rubSound(const char* file, float guard);
  void clearLayer(engine::RenderTexture* layer);

  // Wash.
  void buildBubbles();
  void buildDrops();
  void buildWashParticles();
  void soapMove();
  void showerFreshStart();
  void showerMove();
  void showerFinish();
  void towelFreshStart();
  void towelMove();
  void towelFinish();

  // Nails.
  void buildNails();
  void buildNailMarkers();
  void nailMove(int set);

  // Thorns.
  void buildThorns();
  void tweezersMove();
  void gripThorn(int k);
  void dropThorn();
  void releaseThorn();

  engine::EventListenerTouchOneByOne* touchListener_ = nullptr;
  engine::EventListenerKeyboard* keyListener_ = nullptr;
};
