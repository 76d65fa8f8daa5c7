#include "activities/face_painting/PlayArea2.h"

#include "engine/scene/MenuItem.h"

void PlayArea2::Ph4_Create_All_Scroll() {}
void PlayArea2::CreateHairPanel() {}
void PlayArea2::CreatePinchIndication() {}
void PlayArea2::ph4_All_Scroll_Hide() {}
void PlayArea2::ph4_Display_Scroll() {}
void PlayArea2::ph4_scroll_touch(float /*dt*/) {}
void PlayArea2::ph4_NextPrv(float /*dt*/) {}
void PlayArea2::ph4_navigation(engine::MenuItem* /*sender*/) {}
void PlayArea2::ph4_cap_scrollaction(engine::MenuItem* /*sender*/) {}
void PlayArea2::ph4_before_cap_select(float /*dt*/) {}
void PlayArea2::ph4_before_hairstyle_select(float /*dt*/) {}
void PlayArea2::PinchIndication1(bool /*shown*/) {}
void PlayArea2::pressCap(engine::MenuItem* /*item*/) {}
void PlayArea2::pressHair(engine::MenuItem* /*item*/) {}
bool PlayArea2::pageHairPanel(engine::Vec2 /*hairPoint*/) {
    return false;
}
bool PlayArea2::tapHairThumb(engine::Vec2 /*hairPoint*/) {
    return false;
}
void PlayArea2::showHairPage(int /*first*/) {}
void PlayArea2::moveCap(const std::vector<engine::Touch*>& /*touches*/) {}
void PlayArea2::releaseCap(const std::vector<engine::Touch*>& /*touches*/) {}
void PlayArea2::showDragHidden(bool /*shown*/) {}
