/*
 * Defines the values shared by studio and editor with their state at process start: shapes and
 * tones at 1, flags clear, view scale 100 percent.
 */
#include "scenes/design/HandOver.h"

int IsPlayArea1 = 0;
int WhichHand = 0;
int isPlayarea_finger_1 = 0;
bool isPlayarea = false;
bool isApplyToAll = false;
bool isApplyRenderTexture = false;
int LeftNail = 1;
int RightNail = 1;
int fingureNailShapeValue = 1;
int Hand_Select = 1;
int fingureColorValue = 1;
bool isMultiLanguagePopupOpen = false;
int CurrentView = 1;
bool reset_view = false;
bool Camera_On = false;
std::atomic<float> ScalePixels{100.0f};
std::atomic<bool> IsScaleWithAnimation{false};
float ScaleY = 1.0f;
