#pragma once
// What the nail design studio (PlayArea) and the nail art editor (PlayArea1) pass to each
// other: process-wide globals, never saved. Fingers are 1..5 on the left hand and 6..10 on
// the right; finger f of the right hand mirrors finger f - 5 of the left.
#include <atomic>

// 1 from a nail tap in the studio until the editor closes or the choice is cancelled; the
// studio ignores its input meanwhile.
extern int IsPlayArea1;
// Hand of the chosen nail: 0 left, 1 right.
extern int WhichHand;
// The chosen finger, 1..10; 0 until the first nail tap.
extern int isPlayarea_finger_1;
// The editor saved the chosen finger; the studio imports it on its next frame.
extern bool isPlayarea;
// The editor saved its design for all five fingers of the chosen hand.
extern bool isApplyToAll;
// A studio nail carries an editor design, so a new nail shape must ask first.
extern bool isApplyRenderTexture;
// Nail shape numbers (Finger_Nail_n.png): left hand, right hand, the hand changed last.
extern int LeftNail;
extern int RightNail;
extern int fingureNailShapeValue;
// Skin tone 1..4 of the hand pictures, and of the editor's finger picture.
extern int Hand_Select;
extern int fingureColorValue;
// A popup or confirmation is open: input is ignored.
extern bool isMultiLanguagePopupOpen;
// Theme number t of every theme_t_... asset; always 1.
extern int CurrentView;
// The start-over confirmation came from the replay button, not the menu button.
extern bool reset_view;
// Input lock of the studio's camera layer; only ever set to 0.
extern bool Camera_On;
// View scale in percent that the Java part asked for (the number it sent plus 1), and whether
// it still waits to be applied. Written on the Java part's threads, hence atomic.
extern std::atomic<float> ScalePixels;
extern std::atomic<bool> IsScaleWithAnimation;
// Extra factor on the vertical scale of some studio and editor nodes; nothing changes it.
extern float ScaleY;
