/*
 * Defines the shared globals with their values before launch.
 */
#include "app/Globals.h"

int LanguageID = 13;
bool isIphone5 = false;
bool isIphone = false;
int I5_Width = 0;
int I5_Height = 0;
int music = 1;
int effects = 1;

engine::ValueMap* towerPositions = nullptr;
