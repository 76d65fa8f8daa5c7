#include "activities/face_painting/PlayArea2.h"

#include "engine/scene/MenuItem.h"

void PlayArea2::Create_Book_Popup() {}
void PlayArea2::SelectMask(engine::MenuItem* /*sender*/) {}
void PlayArea2::AppritiationSound() {}
void PlayArea2::setTrueAppritiationSound(float /*dt*/) {}
void PlayArea2::pressBook(engine::MenuItem* /*item*/, int /*book*/) {}
