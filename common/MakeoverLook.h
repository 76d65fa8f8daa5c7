#pragma once

// The look record: what makeup and dress-up leave for each other and for the photoshoot.
// Separate process-wide values, never stored; item numbers 0 = none, hues 0 = not tinted.

extern int hairNoSet;
extern int eyeColorSet;
extern int eyeShadowNoSet;
extern int eyeLashNoSet;
extern int blusherNoSet;
extern int lipsticNoSet;
extern int earingNoSet;
extern int hetNoSet;
extern int SetDress;
extern int SetNeckless;
extern int SetBreslet;
extern int SetSoks;
extern int SetShoes;

extern float SetHairColor;
extern float SetEaringColor;
extern float SetHetColor;
extern float SetnecklashColor;
extern float SetBracelateColor;
extern float SetDressColor;
extern float SetSocksColor;
extern float SetshoesColor;

// Dress-up's memory of the thumbnails last chosen.
extern int WhichHair;
extern int WhichEyering;
extern int WhichNecles;
extern int WhichBreslet;
extern int WhichDress;
extern int WhichSoks;
extern int WhichShoes;

// Each scene that resets the look calls its own reset when it is built.
void resetLookAtTitle();
void resetLookAtSpa();
void resetLookAtHairSalon();
void resetLookAtFacePainting();
