#pragma once
// Process-wide globals shared by every scene. Plain variables with external linkage, never
// saved; the launch step of GameApplication gives them their run-time values.
#include "engine/value.h"

extern int LanguageID;     // 13 until launch reads the stored language
extern bool isIphone5;     // tall-screen flag; true after every launch
extern bool isIphone;      // never set in this system
extern int I5_Width;       // horizontal layout offset; 44 after launch
extern int I5_Height;      // vertical layout offset; 44 after launch, some scenes set 132 or 135
extern int music;          // background-music switch of the title screen, 1 on
extern int effects;        // sound-effect switch of the title screen, 1 on

// The dictionary of "MultiLanguage.plist", kept for the life of the process once launch has
// loaded it; null before.
extern engine::ValueMap* towerPositions;
