#pragma once
// The one place where native code asks the app's Java part for something. Every call looks
// the static Java method up by class, name and descriptor and returns at once; a missing
// method or class does nothing, and no Java exception is left pending afterwards. Operations
// without a body exist so that scenes may call them unconditionally.
#include <string>

class demoClass {
 public:
  demoClass() = delete;

  // AppActivity.getInstance()V: the title screen's back key.
  static void getInstance();
  // AppActivity.showMore()V / hideMore()V: the Java part's own more button.
  static void QebPromotion_ShowMoreButton();
  static void QebPromotion_HideMoreButton();
  // AppActivity.mainScreenTrue()V when show, else mainScreenFalse()V.
  static void QebPromotion_ShowHomeScreenPopup(bool show);
  // The GL surface view's multitouchon()V / multitouchoff()V; the engine's view follows too.
  static void setMultiTouchOn(bool on);
  // QebActivity.showInterstitialAd()V.
  static void ShowFullScreenAd();
  // AppActivity.adshow()V / adhide()V.
  static void Show_Banner();
  static void Hide_Banner();
  // AppActivity.MoreAppBTNOnClickListenerF()V; the argument is not used.
  static void MoreAppBTNOnClickListener(bool);
  // AndroidJNI.rateThisApp()V.
  static void rateThisApp();
  // MediaManager.getTotalDuration(Ljava/lang/String;)F; 0 when the call cannot be made.
  static float GetSoundDuration(const char* file);
  // MediaManager.startSound(Ljava/lang/String;FZ)V; nothing at all while `effects` is 0.
  static void startSound(const char* file, float volume, bool loop);
  // MediaManager.preLoadSound(Ljava/lang/String;FZ)V.
  static void preLoadSound(const char* file, float volume, bool loop);
  // MediaManager.stopSound(Ljava/lang/String;)V.
  static void stopSound(const char* file);
  // The same Java stopSound, with the given name.
  static void stopAllSound(const char* file);
  // MediaManager.changeVolume(Ljava/lang/String;F)V.
  static void changeVolume(const char* file, float volume);

  // No body on this platform.
  static void LoadQebPromotion();
  static void Initialize_AdmobBanner();
  static void My_LanguageCodeIs(int languageId);
  static void Open_Share_Sheet();
  static void pauseAllEffects();
  static void resumeAllEffects();
  static void saveToGallry(std::string path);
  static void StartAnimation();
  static void StopAnimation();
  static void OpenCamera();
  static void CloseCamera();
  static void ScaleMyView_Global();
  static void CheckInternetConnection();
  static void isGameAvailable(const char* package);
  static void isAdVisible();
  // The empty string.
  static std::string addPath();

  // Removal of saved nail designs (fingers 1..5 left hand, 6..10 right hand).
  // Finger n: empty data file, "nailPaint%d" 0, the Java part asked to delete its pictures.
  static void removeSticker(int n);
  // All ten fingers; the current finger's own removal runs when it is one of them.
  static void resetalldata();
  // Fingers 1..5 / 6..10; the current finger is cleared only when it lies on that hand.
  static void Left_hand_remove();
  static void Right_hand_remove();
  // Asks the Java part to delete the three pictures of every finger.
  static void removeTexcher();
  // Does nothing.
  static void removeTexcher(int);
};
