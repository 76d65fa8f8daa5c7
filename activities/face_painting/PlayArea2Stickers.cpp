#include "activities/face_painting/PlayArea2.h"

#include "engine/scene/MenuItem.h"

void PlayArea2::ph1_Face_paint_Color() {}
void PlayArea2::ph1_stemp_create() {}
void PlayArea2::ph1_Gliter_Create() {}
void PlayArea2::ph1_Face_True(float /*dt*/) {}
void PlayArea2::pressStickerList(engine::MenuItem* /*item*/, bool /*glitter*/) {}
bool PlayArea2::stickerListDown(bool /*glitter*/, engine::Vec2 /*world*/) {
    return false;
}
void PlayArea2::turnStickerPage(bool /*glitter*/, bool /*up*/) {}
void PlayArea2::flipThumbs(bool /*glitter*/, int /*page*/) {}
bool PlayArea2::tapStamp() {
    return false;
}
void PlayArea2::glitterTrail() {}
void PlayArea2::eraseStickers(engine::Touch* /*touch*/) {}
void PlayArea2::bakeSticker(const std::string& /*file*/) {}
bool PlayArea2::inGlitterExclusion() const {
    return false;
}
