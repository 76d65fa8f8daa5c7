#pragma once

#include "engine/base/Size.h"
#include "platform/PlatformGlobals.h"

namespace engine {
class PlistValue;
}

class MoreAppBTNCommon;

// Page of the level screen that holds the activity shown or entered (1 to 3).
extern int PrenextCount;

// Sound switches, 1 = on: applied as the music and the effects volume.
extern int music;
extern int effects;

// Layout values; the launch forces the tall layout.
extern bool isIphone5;
extern int I5_Height;
extern int I5_Width;
extern float BtnScaleY;
extern bool isIphone6;
extern bool isIphone;

// Shell state.
// The language table loaded at launch; null when it could not be read. Nothing reads it.
extern const engine::PlistValue* towerPositions;
extern float GlobalSizeX;
extern float GlobalSizeY;
extern engine::Size My_ScreenSize;
extern bool isMainScreen;
extern bool viewscaleonce;
extern bool isVekPromotionExist;
extern int whichLevel;
// The exit popup's more-apps button; cleared when that button goes away.
extern MoreAppBTNCommon* MoreBTNExit;

// Face painting's current phase (1 to 5); the twin gesture sprite reads it.
extern int selectedPhase;

// The character, dress and hair numbers face painting builds; 1 from start-up, never written.
extern int SelectedCharacter;
extern int SelectedDress;
extern int SelectedHair;
