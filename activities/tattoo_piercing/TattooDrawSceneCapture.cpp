// The end of the tattoo studio: the first Done captures the tattoo into "Image_Save.png" and
// leaves only the gum; a Done after a gum stamp opens the body-part choice.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>

#include "activities/tattoo_piercing/BoddyPartScene.h"
#include "activities/tattoo_piercing/TattooDrawScene.h"
#include "activities/tattoo_piercing/TattooDrawSceneTables.h"
#include "activities/tattoo_piercing/TattooWidgets.h"
#include "common/Helpers.h"
#include "common/NodePicture.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/PictureItem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "toolkit/SceneChange.h"

using engine::Vec2;

namespace {

// Handles Done in two stages, told apart by gumApplied_. Without a gum stamp, tapeDoneBtn hides
// the controls, has screen_short save the layer as a picture, brings back what the gum step needs
// and moves mode_ to its finished value. Once gum has been stamped, the next Done goes straight to
// the following scene. Hiding must come before the capture, because the picture is taken of the
// whole layer.
constexpr Vec2 kParked{100000, 100000};

void showAll(std::initializer_list<engine::Node*> nodes, bool shown) {
    for (engine::Node* node : nodes) {
        setNodeVisible(node, shown);
    }
}

// Keeps no other activity's picture under the tattoo's name when the capture could not be saved,
// so that the final view shows no tattoo rather than a wrong one.
void removeStalePicture(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) {
        engine::log("TattooDrawScene: could not remove the old %s", tattoo::kTattooPictureFile);
    }
}

}  // namespace

void TattooDrawScene::tapeDoneBtn() {
    engine::log("Done Button Clicked");
    if (done_ && done_->runningActionCount() == 1) {
        TapButtonSound();
    }
    // Lies above the drawing tools, so moves after Done leave no marks until the gum is picked.
    tool_ = TattooTool::Done;
    // Tested before anything is captured, so the closing Done does not replace the saved picture
    // with one that includes the gum.
    if (gumApplied_ == kGumApplied) {
        replaceWithRoundFade(1.0f, BoddyPartScene::scene());
        return;
    }
    if (done_) {
        done_->stopAllActions();
    }
    showAll(
        {background_, strokePlus_, strokeMinus_, pen_,        colour_,    eraser_,    done_,
         home_,       next_,       previous_,    myDraw_,     myTattoos_, myText_,    designs_,
         gum_,        text_,       rotateRight_, rotateLeft_, clear_,     delete_,    toolStrip_,
         backdrop_,   palette_,    designPanel_, close_,      secondPen_, fontStyle_, secondClose_},
        false);
    // Hiding a view and disabling its touches are separate settings here, so both are switched
    // off.
    for (engine::ScrollView* view : {palette_, designPanel_}) {
        if (view) {
            view->setTouchEnabled(false);
        }
    }
    engine::Director::instance().purgeCachedData();
    engine::TextureCache::instance().removeAll();
    screen_short();
    showAll({background_, toolStrip_, strokePlus_, strokeMinus_, pen_, colour_, eraser_, done_,
             home_, gum_, delete_},
            true);
    // Takes back part of the list just shown: of those nodes the background, Done, home and gum
    // buttons stay visible.
    showAll({delete_, strokePlus_, strokeMinus_, pen_, colour_, eraser_, toolStrip_}, false);
    // The finished modes no longer match the checks for dragging, pinching and rotating, which
    // freezes the design or text as captured.
    if (mode_ == TattooMode::MyTattoos) {
        mode_ = TattooMode::MyTattoosDone;
        setNodeVisible(designs_, false);
    } else if (mode_ == TattooMode::MyText) {
        mode_ = TattooMode::MyTextDone;
        showAll({designs_, secondClose_, text_}, false);
        if (textBox_) {
            textBox_->setPosition(kParked);
        }
    }
}

void TattooDrawScene::screen_short() {
    engine::log("SCREEN SHORT");
    engine::TextureCache::instance().removeAll();
    engine::Scene* running = engine::Director::instance().runningScene();
    const float sceneScaleY = running ? running->scaleY() : 1.0f;
    const float layerScaleY = scaleY();
    // Vertical scales of scene and layer are set to 1 for the capture and restored afterwards, so
    // the picture is not stretched by them.
    if (running) {
        running->setScaleY(1);
    }
    setScaleY(1);
    // tapeDoneBtn leaves the frame visible, so it is hidden here with the arrows; all three return
    // whether or not saving worked.
    showAll({frame_, next_, previous_}, false);
    const std::string path = engine::Files::instance().writablePath() + tattoo::kTattooPictureFile;
    const bool saved = saveNodesPicture({this}, 768, 1024, path, NodePictureForm{true, false});
    showAll({frame_, next_, previous_}, true);
    if (running) {
        running->setScaleY(sceneScaleY);
    }
    setScaleY(layerScaleY);
    if (!saved) {
        removeStalePicture(path);
    }
}
