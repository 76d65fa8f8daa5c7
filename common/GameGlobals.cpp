/*
 * Defines the process-wide values with their start-up settings: page 1, both sound switches on,
 * phase 1, every layout flag off and both pointers null until something sets them.
 */
#include "common/GameGlobals.h"

int PrenextCount = 1;

int music = 1;
int effects = 1;

bool isIphone5 = false;
int I5_Height = 0;
int I5_Width = 0;
float BtnScaleY = 1.0f;
bool isIphone6 = false;
bool isIphone = false;

const engine::PlistValue* towerPositions = nullptr;
float GlobalSizeX = 0;
float GlobalSizeY = 0;
engine::Size My_ScreenSize;
bool isMainScreen = false;
bool viewscaleonce = false;
bool isVekPromotionExist = false;
int whichLevel = 0;
MoreAppBTNCommon* MoreBTNExit = nullptr;

int selectedPhase = 1;
int SelectedCharacter = 1;
int SelectedDress = 1;
int SelectedHair = 1;
