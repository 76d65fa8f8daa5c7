/*
 * Holds the spa scene's state in one layer: the tool in hand, the progress of each treatment, and
 * the nodes that show both. The tweezers, remover, slices, steamer and powder share one cycle: a
 * pick method sets an InHand flag and brings the tool out, a move method places it from touchPoint
 * and tests it against targets, and a release method puts it away. A treatment can finish in the
 * middle of a drag, so its move path clears the InHand flag itself. The character layer has to
 * exist before setAllDirt and setMovableTools run, because both add nodes to it.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "activities/spa_makeup/SpaRules.h"
#include "activities/spa_makeup/SpaViewTables.h"
#include "common/ShareCaptureHost.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class MenuItem;
class ParticleSystem;
class PictureItem;
class RenderTexture;
class Scene;
class Sprite;
class Touch;
// An opaque declaration is enough to pass KeyCode by value, since a scoped enum with no stated
// base has int underneath. The full definition has to keep that type.
enum class KeyCode;
}  // namespace engine
class HintAnimation;
class ParticleSetup;
enum class Activity;

// The spa's celebration layer while the spa is shown, null otherwise.
extern ParticleSetup* partObj;

// The spa: the girl's face close up and a tray of seven pages of treatments (soap, shower and
// towel; two cream masks; pimples and tweezers; cucumber slices; steamer; powder). A tool is
// picked from the tray, dragged over the face and released.
class SpaView : public engine::Layer, public ShareCaptureHost {
  public:
    static engine::Scene* scene();
    bool init() override;
    void update(float dt) override;

    void setBottomPanel();
    void setAllDirt();
    void setMovableTools();
    void setEyeBlink();
    void StartingIndication();
    void StartingVocal(float dt);
    void keyPadTouchOnOff(float dt);
    void onClickNextPrevious(engine::MenuItem* sender);

    // Washing and masks.
    void setShower();
    void setDropAnimation();
    void setRenderTexture();
    void setIsSFX(float dt);
    // Tweezers and steamer.
    void setEyeBrowRemoverAnimation();
    // moveSteamer schedules this with no delay, hence the float parameter, which goes unused.
    void steamComplete(float dt);

    // Present for the scene's own use; the handlers do the same work.
    void ShowUI();
    void HideUI();
    void TouchOn();
    void TouchOff();
    void stopEyeBlink();
    void disableDropsNTowel();
    void clearRenderTexture();
    void randomAppretiation();

    // The settings panel's view of the spa.
    int hostWhichLevel() const override { return 1; }
    std::vector<engine::Node*> shareHiddenNodes() const override;

    // State the tools share; plain fields, read by tests.
    engine::Vec2 touchPoint;
    int trayPage = 0;
    bool rightArrowUsed = false;
    // Set when the tweezers, remover, slices or steamer are picked and left alone by their
    // releases. The InHand flags, not this number, tell whether one of them is held.
    int SpaTool = 0;
    bool soapInHand = false, showerInHand = false, towelInHand = false, blueCreamInHand = false,
         greenCreamInHand = false, removerInHand = false, tweezersInHand = false,
         cucumberInHand = false, steamerInHand = false, powderInHand = false;
    bool washFinished = false;
    bool soapApplied = false;
    bool blueMaskApplied = false, greenMaskApplied = false;
    // cucumberStage becomes 1 once both slices lie on the eyes, and steamStage becomes 1 at the
    // first finished steaming.
    int soapStage = 0, blueMaskStage = 0, greenMaskStage = 0, cucumberStage = 0, steamStage = 0;
    // Each goes from 0 to 1 at the first finish, and the matching flag in steps is set in the same
    // branch.
    int pimpleStage = 0, tweezerStage = 0, powderStage = 0;
    spa::StepsDone steps;
    bool finaleShown = false;
    bool sfxBusy = false;
    // One id shared by the short effects. Each new effect overwrites it, so stopEffect(sfxId)
    // reaches the latest one alone.
    uint32_t sfxId = 0;
    // The steamer's loop has its own id, so pops and plucks that overwrite sfxId cannot lose the
    // handle needed to end it.
    uint32_t showerSoundId = 0, steamSoundId = 0, voiceId = 0;
    // Progress counters handed to countMove, with limits of 80 for steam and 50 for powder.
    // releaseSteamer sets the first back to 0, while releasePowder leaves the second as it stands.
    int _steamCNT = 0, _powderCNT = 0;
    bool foamFull = false;
    bool slicesWashed = false;
    bool needsSnapshot = false;
    std::array<bool, spa::kProbeCount> probeHit{};
    // While these are true the tweezers and the remover still follow the finger, but their target
    // tests are skipped.
    bool browsCleared = false, pimplesCleared = false;
    bool leftSlicePlaced = false, rightSlicePlaced = false, bothSlicesPlaced = false;
    // Remember which plate the slice in hand came from, so releaseSlice can show it again.
    // placeSlice clears both, which keeps the plate of a placed slice hidden.
    bool plate2Taken = false, plate3Taken = false;
    // steamDoneInDrag covers the gap between scheduling steamComplete and its run, and steamOnce
    // limits the stage change to the first steaming. powderDoneInDrag lasts until the next
    // pickPowder.
    bool steamDoneInDrag = false, steamOnce = false, powderDoneInDrag = false;

    // Nodes, for tests; null where a picture could not be loaded.
    engine::Sprite* homeButton() const { return home_; }
    engine::Sprite* nextButton() const { return next_; }
    engine::Sprite* previousButton() const { return previous_; }
    engine::PictureItem* leftArrow() const { return leftArrow_; }
    engine::PictureItem* rightArrow() const { return rightArrow_; }
    engine::Layer* trayLayer() const { return trayLayer_; }
    engine::Layer* characterLayer() const { return characterLayer_; }
    HintAnimation* hint() const { return hint_; }
    engine::Sprite* openEyes() const { return openEyes_; }
    engine::Sprite* closedEyes() const { return closedEyes_; }
    // Parts count from 1, so soapIcon(1) returns soapIcons_[0] and 0 is out of range.
    engine::Sprite* soapIcon(int part) const { return soapIcons_[part - 1]; }
    engine::Sprite* showerIcon(int index) const { return showerIcons_[index]; }
    engine::Sprite* towelIcon(int index) const { return towelIcons_[index]; }
    engine::Sprite* blueCreamIcon() const { return blueCreamIcons_[1]; }
    engine::Sprite* greenCreamIcon() const { return greenCreamIcons_[1]; }
    engine::Sprite* removerIcon() const { return removerIcon_; }
    engine::Sprite* tweezersIcon() const { return tweezersIcon_; }
    // Plate numbers also count from 1: plate(2) is plates_[1].
    engine::Sprite* plate(int number) const { return plates_[number - 1]; }
    engine::Sprite* steamerIcon() const { return steamerIcon_; }
    engine::Sprite* powderIcon() const { return powderIcons_[1]; }
    engine::Sprite* foam() const { return foam_; }
    engine::Sprite* blueMask() const { return blueMask_; }
    engine::Sprite* greenMask() const { return greenMask_; }
    engine::Sprite* dirt(int page) const { return dirt_[page]; }
    engine::Sprite* drop(int index) const { return drops_[index]; }
    engine::Sprite* sprayProbe() const { return sprayProbe_; }
    engine::Sprite* wipePoint() const { return wipePoint_; }
    engine::Sprite* eraserBrush() const { return eraser_; }
    engine::RenderTexture* maskCover() const { return cover_; }
    const engine::Rect& probeRect(int index) const { return probeRects_[index]; }
    engine::Sprite* leftHair(int index) const { return leftHairs_[index]; }
    engine::Sprite* rightHair(int index) const { return rightHairs_[index]; }
    engine::Sprite* pimple(int index) const { return pimples_[index]; }
    engine::Sprite* leftEyeMarker() const { return leftEyeMarker_; }
    engine::Sprite* rightEyeMarker() const { return rightEyeMarker_; }
    engine::Sprite* leftSlice() const { return leftSlice_; }
    engine::Sprite* rightSlice() const { return rightSlice_; }
    bool celebrated(spa::Celebration which) const;

  private:
    using Celebration = spa::Celebration;

    void buildCharacter();
    void buildButtons();
    void listenToInput();
    engine::Sprite* addTrayIcon(const spa::TrayIcon& icon);
    engine::Sprite* addTrayIconAt(const char* picture, int page, engine::Vec2 at);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    bool navigate(engine::Vec2 point);
    void leaveFor(engine::Sprite* button, Activity next);
    void goHome();
    void pickToolAt(engine::Vec2 trayPoint);
    bool anyToolInHand() const;
    void rollBackWork();
    void pressArrow(engine::Node* arrow);
    void setNavigationScale(float scale);
    void setTowelIcons(uint8_t opacity);
    void setShowerIcons(uint8_t opacity);
    void hideDrops();
    void lowerMasks(int by);
    void masksBehindFace(int z);
    void blinkAgain(float dt);
    void dropsLater(float dt);

    // Celebrations: a burst, with its voice line; each at most once a visit unless said.
    void burst(Celebration which);
    void say(Celebration which);
    void sayOnce(Celebration which);
    void celebrateOnce(Celebration which);
    void playVoice(const char* file);
    void playSfxOnce(const char* file, float release);

    // Washing and masks.
    void pickSoap();
    void moveSoap();
    void foamIsFull();
    void releaseSoap();
    void pickShower(int tool, int index);
    void moveShower();
    void releaseShower();
    void stopShowerSounds();
    void putShowerAway();
    void masksWashedOff();
    void finishFoamWash();
    void finishMaskWash();
    void washSlices();
    void finishSliceWash();
    void endShowering();
    void pickTowel(int tool, int index);
    void moveTowel();
    void towelFinished();
    void releaseTowel();
    void pickCream(bool blue);
    void moveCream(engine::Touch* touch);
    void releaseCream(bool blue);
    void eraseCover(engine::Vec2 from, engine::Vec2 to);
    void maskApplied(bool blue);
    // Tweezers, remover, slices, steamer and powder.
    void pickTweezers();
    void moveTweezers();
    void releaseTweezers();
    // The marker is the one for the hair's own brow, and it is hidden with the first hair plucked
    // there.
    void pluck(engine::Sprite* hair, engine::Sprite* marker);
    void browsDone();
    void pickRemover();
    // Takes the touch in the character layer's coordinates, because the tip it places is a child
    // of that layer. The visible remover is placed from touchPoint instead.
    void moveRemover(engine::Vec2 characterPoint);
    void releaseRemover();
    void pimplesDone();
    // Returns true when a slice was taken, and false when no visible plate was hit or a placed
    // slice is still moving.
    bool pickSlice(engine::Vec2 trayPoint);
    void takeSlice(engine::Sprite* plate);
    void moveSlice();
    void placeSlice(bool left);
    void releaseSlice();
    void pickSteamer();
    void moveSteamer();
    void releaseSteamer();
    void pickPowder();
    void movePowder();
    void releasePowder();

    engine::Vec2 touchOnCharacter_;
    engine::Sprite* background_ = nullptr;
    engine::Layer* characterLayer_ = nullptr;
    engine::Layer* trayLayer_ = nullptr;
    engine::PictureItem* leftArrow_ = nullptr;
    engine::PictureItem* rightArrow_ = nullptr;
    HintAnimation* hint_ = nullptr;
    engine::Sprite* home_ = nullptr;
    engine::Sprite* next_ = nullptr;
    engine::Sprite* previous_ = nullptr;
    engine::Sprite* eyeWhite_ = nullptr;
    engine::Sprite* eyeball_ = nullptr;
    engine::Sprite* faceBody_ = nullptr;
    engine::Sprite* openEyes_ = nullptr;
    engine::Sprite* closedEyes_ = nullptr;

    std::array<engine::Sprite*, 3> soapIcons_{};
    std::array<engine::Sprite*, spa::kShowerCount> showerIcons_{};
    std::array<engine::Sprite*, spa::kTowelCount> towelIcons_{};
    std::array<engine::Sprite*, 2> blueCreamIcons_{};
    std::array<engine::Sprite*, 2> greenCreamIcons_{};
    engine::Sprite* removerIcon_ = nullptr;
    engine::Sprite* tweezersIcon_ = nullptr;
    std::array<engine::Sprite*, 3> plates_{};
    engine::Sprite* steamerIcon_ = nullptr;
    std::array<engine::Sprite*, 2> powderIcons_{};

    engine::Sprite* foam_ = nullptr;
    engine::Sprite* soap_ = nullptr;
    engine::ParticleSystem* bubbles_ = nullptr;
    engine::Sprite* showerHead_ = nullptr;
    engine::Sprite* sprayProbe_ = nullptr;
    engine::ParticleSystem* spray_ = nullptr;
    std::array<engine::Sprite*, 3> dirt_{};
    // Besides being a mask, its box is the target that the steamer and the powder puff must meet
    // for a move to count.
    engine::Sprite* blueMask_ = nullptr;
    engine::Sprite* greenMask_ = nullptr;
    std::array<engine::Sprite*, spa::kDropCount> drops_{};
    // A hidden hit point placed by the tweezers as their tip. pickTweezers sets its scale on each
    // pick rather than relying on what was there.
    engine::Sprite* wipePoint_ = nullptr;
    engine::Sprite* towel_ = nullptr;
    engine::Sprite* applier_ = nullptr;
    engine::RenderTexture* cover_ = nullptr;
    engine::Sprite* eraser_ = nullptr;
    std::array<engine::Rect, spa::kProbeCount> probeRects_{};

    // A plucked hair stays in the array with scale 0. That scale is the record of the plucking, so
    // nothing else may shrink a hair to 0.
    std::array<engine::Sprite*, spa::kHairsPerSide> leftHairs_{};
    std::array<engine::Sprite*, spa::kHairsPerSide> rightHairs_{};
    engine::Sprite* leftBrowMarker_ = nullptr;
    engine::Sprite* rightBrowMarker_ = nullptr;
    engine::Sprite* tweezers_ = nullptr;
    std::array<engine::Sprite*, spa::kPimpleCount> pimples_{};
    // Runs parallel to pimples_: marker i lies over pimple i.
    std::array<engine::Sprite*, spa::kPimpleCount> pimpleMarkers_{};
    engine::Sprite* removerTip_ = nullptr;
    engine::Sprite* remover_ = nullptr;
    engine::Sprite* leftSlice_ = nullptr;
    engine::Sprite* rightSlice_ = nullptr;
    // Follows the finger, while leftSlice_ and rightSlice_ stay parked until placeSlice moves them
    // onto an eye.
    engine::Sprite* sliceInHand_ = nullptr;
    engine::Sprite* leftEyeMarker_ = nullptr;
    engine::Sprite* rightEyeMarker_ = nullptr;
    engine::Sprite* steamer_ = nullptr;
    engine::ParticleSystem* steam_ = nullptr;
    engine::Sprite* puff_ = nullptr;
    engine::ParticleSystem* powderDust_ = nullptr;

    bool soapBurstLatch_ = false;
    // Indexed by the enum's value and sized by Count, so Count has to stay last in Celebration.
    // Bursts and voice lines have separate flags.
    std::array<bool, static_cast<size_t>(spa::Celebration::Count)> celebrated_{};
    std::array<bool, static_cast<size_t>(spa::Celebration::Count)> voiced_{};
};
