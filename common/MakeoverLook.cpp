/*
 * Holds the look record as plain globals, along with the resets that scenes run on it. Lens and
 * lashes start at 1 and everything else at 0; resetItemsAndHues repeats these start values, so the
 * two lists must stay in step. The title and spa resets also clear five of the seven remembered
 * thumbnails, while the hair salon reset leaves all seven alone.
 */
#include "common/MakeoverLook.h"

int hairNoSet = 0;
int eyeColorSet = 1;
int eyeShadowNoSet = 0;
int eyeLashNoSet = 1;
int blusherNoSet = 0;
int lipsticNoSet = 0;
int earingNoSet = 0;
int hetNoSet = 0;
int SetDress = 0;
int SetNeckless = 0;
int SetBreslet = 0;
int SetSoks = 0;
int SetShoes = 0;

float SetHairColor = 0;
float SetEaringColor = 0;
float SetHetColor = 0;
float SetnecklashColor = 0;
float SetBracelateColor = 0;
float SetDressColor = 0;
float SetSocksColor = 0;
float SetshoesColor = 0;

int WhichHair = 0;
int WhichEyering = 0;
int WhichNecles = 0;
int WhichBreslet = 0;
int WhichDress = 0;
int WhichSoks = 0;
int WhichShoes = 0;

namespace {

// Every item and hue back to the default look; dress-up's memory is left alone.
void resetItemsAndHues() {
    hairNoSet = 0;
    eyeColorSet = 1;
    eyeShadowNoSet = 0;
    eyeLashNoSet = 1;
    blusherNoSet = 0;
    lipsticNoSet = 0;
    earingNoSet = 0;
    hetNoSet = 0;
    SetDress = 0;
    SetNeckless = 0;
    SetBreslet = 0;
    SetSoks = 0;
    SetShoes = 0;
    SetHairColor = 0;
    SetEaringColor = 0;
    SetHetColor = 0;
    SetnecklashColor = 0;
    SetBracelateColor = 0;
    SetDressColor = 0;
    SetSocksColor = 0;
    SetshoesColor = 0;
}

}  // namespace

void resetLookAtTitle() {
    resetItemsAndHues();
    // WhichHair and WhichEyering are taken again from the look when dress-up is built.
    WhichNecles = 0;
    WhichBreslet = 0;
    WhichDress = 0;
    WhichSoks = 0;
    WhichShoes = 0;
}

void resetLookAtSpa() {
    resetLookAtTitle();
}

void resetLookAtHairSalon() {
    resetItemsAndHues();
}

// Clears four hues and two items only: hair 3 stays hair 3 but loses its hue, while a chosen dress
// goes back to 0.
void resetLookAtFacePainting() {
    SetHairColor = 0;
    SetEaringColor = 0;
    SetDressColor = 0;
    SetBracelateColor = 0;
    SetDress = 0;
    SetShoes = 0;
}
