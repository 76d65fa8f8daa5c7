/*
 * Connects each activity listed here to the function that creates its scene, through ActivityList.
 * Only function addresses are handed over, so registering builds no scene.
 */
#include "app/ActivityRegistry.h"

#include "activities/dressup_shoes_photo/Dressup_View.h"
#include "activities/dressup_shoes_photo/PhotoshootView.h"
#include "activities/dressup_shoes_photo/ShoesDesigner.h"
#include "activities/face_painting/PlayArea2.h"
#include "activities/hair_salon/HairSalon.h"
#include "activities/spa_makeup/MakeUpView.h"
#include "activities/spa_makeup/SpaView.h"
#include "activities/tattoo_piercing/Peircing_Selection.h"
#include "activities/tattoo_piercing/TattooDrawScene.h"
#include "app/LevelScreen.h"
#include "common/ActivityList.h"

// Call this before an activity is looked up in ActivityList. A new screen needs its header above
// and a line here; the factory is called scene in some classes and createScene in others, so check
// the class when adding one.
void ActivityRegistry::registerAll() {
    ActivityList::registerFactory(Activity::LevelScreen, &LevelScreen::createScene);
    ActivityList::registerFactory(Activity::FacePainting, &PlayArea2::scene);
    ActivityList::registerFactory(Activity::Tattoo, &TattooDrawScene::scene);
    ActivityList::registerFactory(Activity::Piercing, &Peircing_Selection::createScene);
    ActivityList::registerFactory(Activity::Shoes, &ShoesDesigner::createScene);
    ActivityList::registerFactory(Activity::HairSalon, &HairSalon::scene);
    ActivityList::registerFactory(Activity::Spa, &SpaView::scene);
    ActivityList::registerFactory(Activity::MakeUp, &MakeUpView::scene);
    ActivityList::registerFactory(Activity::Dressup, &Dressup_View::scene);
    ActivityList::registerFactory(Activity::Photoshoot, &PhotoshootView::createScene);
}
