#include "activities/face_painting/PlayArea2.h"

#include "engine/scene/MenuItem.h"

void PlayArea2::Create_Phase2_Tools() {}
void PlayArea2::Create_RenderTexture_ph2() {}
void PlayArea2::Create_Phase2_Brush() {}
void PlayArea2::ph1_Create_ColorPanel() {}
void PlayArea2::ph1_Create_ColorPanel2() {}
void PlayArea2::ph1_CRight_side_create() {}
void PlayArea2::ChangeMask() {}
void PlayArea2::ColorPanelUpDown(engine::MenuItem* /*sender*/) {}
void PlayArea2::Enter_Phase2_brushPanel(float /*dt*/) {}
void PlayArea2::Exit_Phase2_brushPanel() {}
void PlayArea2::ph1_close_All_panel() {}
void PlayArea2::ph1_Panel_Touch_True(float /*dt*/) {}
void PlayArea2::ph1_Panel_Touch_True1(float /*dt*/) {}
void PlayArea2::pressBrushList(engine::MenuItem* /*item*/, bool /*sharp*/) {}
void PlayArea2::pressEraser(engine::MenuItem* /*item*/) {}
void PlayArea2::pressPhase2Eraser(engine::MenuItem* /*item*/) {}
void PlayArea2::tintTips() {}
void PlayArea2::pulseSelectedSwatch() {}
void PlayArea2::moveSwatchesTo(float /*x*/, float /*duration*/) {}
bool PlayArea2::tapSwatch(engine::Vec2 /*point*/) {
    return false;
}
void PlayArea2::pickBrushSize(engine::Vec2 /*world*/) {}
void PlayArea2::pickBrush(bool /*sharp*/, int /*n*/) {}
void PlayArea2::pickPhase2Brushes(engine::Vec2 /*point*/) {}
engine::Vec2 PlayArea2::maskPosition() const {
    return {};
}
engine::Rgba PlayArea2::paintColor() const {
    return {};
}
