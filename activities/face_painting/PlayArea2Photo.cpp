#include "activities/face_painting/PlayArea2.h"

#include "engine/scene/MenuItem.h"

void PlayArea2::Create_Phase5_Tools() {}
void PlayArea2::take_Photo() {}
void PlayArea2::show_Photo(float /*dt*/) {}
void PlayArea2::ChangePhotoBg(float /*dt*/) {}
void PlayArea2::randum_voice() {}
void PlayArea2::play_sound(float /*dt*/) {}
void PlayArea2::Start_Schedule(float /*dt*/) {}
void PlayArea2::pressCamera(engine::MenuItem* /*item*/, bool /*phase5*/) {}
void PlayArea2::pressNextBackdrop(engine::MenuItem* /*item*/) {}
void PlayArea2::pressCameraReturn() {}
void PlayArea2::closePhotoByTouch() {}
void PlayArea2::setControlsShown(bool /*shown*/) {}
void PlayArea2::dropPhotoFrame() {}
