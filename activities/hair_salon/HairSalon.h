#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "activities/hair_salon/HairSalonTables.h"
#include "common/ShareCaptureHost.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class ParticleSystem;
class Scene;
class Sprite;
class SpriteBatch;
class Touch;
enum class KeyCode;
}  // namespace engine
class ParticleSetup;
enum class Activity;

// The hair salon's celebration layer while the salon is shown, null otherwise.
extern ParticleSetup* ParticleHairSalon;

// The hair salon: a head of 136 strand sprites (69 in front of the face, 67 behind it), each
// rooted at a fixed point, worked on by twelve tools and twelve colour bottles from a paged panel.
// Nothing of the hair outlives the scene; every visit starts from the default hairstyle.
class HairSalon : public engine::Layer, public ShareCaptureHost {
  public:
    // One strand: its sprite, root and the style number and saved rotation kept beside it.
    struct Strand {
        engine::Sprite* sprite;
        engine::Vec2 root;
        int* style;
        float* saved;
        bool front;
        int index;
    };

    static engine::Scene* scene();
    bool init() override;

    // Scheduled steps of the build.
    void startingVocal(float dt);
    void setKeyPadTouch(float dt);
    void TouchEnable(float dt);
    void TouchDisable();
    void RandomEnable(float dt);
    void HideUI();
    void ShowUI();
    void SetPreviousRotation();
    void SetDefaultHait();

    // Face reactions.
    void Random_Animation(float dt);
    void EyeAnimation();
    void Happy_Animation();
    void Angry_Animation();
    void Sad_Animation();
    void Normal_Animation();

    // The panel.
    void ResetAllFlag();
    void Check_Shadow();
    void ShowHint(float dt);
    void ParticleOnHint();

    // Voice lines and completion.
    void RandomAppriciation();
    void LevelDone(float dt);

    // The tools, each given the touch point in the layer's space.
    void Shampoo_Method(engine::Vec2 point);
    void Towel_Method(engine::Vec2 point);
    void Shower_Method(engine::Vec2 point);
    // Turns every present strand away from the point; front strands nearer it draw on top.
    void BlowerMethod(engine::Vec2 point);
    void CombMethod(engine::Vec2 point);
    void SccisorMethod(engine::Vec2 point);
    void TrimmerMethod(engine::Vec2 point);
    void RazorMethod(engine::Vec2 point);
    void HairOilMethod(engine::Vec2 point);
    void StraightMethod(engine::Vec2 point);
    void CurlMethod(engine::Vec2 point);
    void SoftCurlMethod(engine::Vec2 point);
    void ColorMethod(engine::Vec2 point);
    // The cut-off piece of a strand cut n full lengths from its root falls from the point.
    void ParticleGenerator(engine::Sprite* strand, engine::Vec2 point, float n);
    void RemoveChildBubble(engine::Node* node);
    void RemoveChildDrop(engine::Node* node);
    void RemoveChildSeq(engine::Node* node);

    // Read by tests, scripts and the settings panel.
    int hostWhichLevel() const override { return 2; }
    std::vector<engine::Node*> shareHiddenNodes() const override;
    const std::vector<Strand>& strands() const { return strands_; }
    engine::Sprite* frontHair(int i) const { return FrontHair[static_cast<size_t>(i)]; }
    engine::Sprite* backHair(int i) const { return BackHair[static_cast<size_t>(i)]; }
    int frontStyle(int i) const { return isFrontHairStraight[static_cast<size_t>(i)]; }
    int backStyle(int i) const { return isBackHairStraight[static_cast<size_t>(i)]; }
    const std::vector<engine::Vec2>& frontRoots() const { return PositionsFrontHair; }
    const std::vector<engine::Vec2>& backRoots() const { return PositionsBackHair; }
    engine::Sprite* tool(int k) const { return tools_[static_cast<size_t>(k)]; }
    engine::Sprite* toolShadow(int k) const { return toolShadows_[static_cast<size_t>(k)]; }
    engine::Sprite* bottle(int k) const { return bottles_[static_cast<size_t>(k)]; }
    engine::Sprite* bottleCap(int k) const { return bottleCaps_[static_cast<size_t>(k)]; }
    engine::Sprite* bottleShadow(int k) const { return bottleShadows_[static_cast<size_t>(k)]; }
    engine::Sprite* homeButton() const { return home_; }
    engine::Sprite* nextButton() const { return next_; }
    engine::Sprite* previousButton() const { return previous_; }
    engine::Sprite* leftArrow() const { return leftArrow_; }
    engine::Sprite* rightArrow() const { return rightArrow_; }
    engine::Sprite* hintHand() const { return hintHand_; }
    engine::Sprite* probe() const { return probe_; }
    engine::Sprite* eyebrows() const { return eyebrows_; }
    engine::Sprite* lips() const { return lips_; }
    engine::Sprite* leftEye() const { return leftEye_; }
    engine::Sprite* rightEye() const { return rightEye_; }
    engine::Sprite* background() const { return background_; }
    engine::Sprite* eyeWhites() const { return eyeWhites_; }
    engine::SpriteBatch* bubbleBatch() const { return bubbleBatch_; }
    engine::SpriteBatch* dropBatch() const { return dropBatch_; }
    int panelPage() const { return page_; }
    bool isActive(int flag) const { return activeFlags_[static_cast<size_t>(flag)]; }
    engine::Rgb currentColour() const { return colour_; }
    bool isHintOn() const { return hintFlag_; }
    bool isVoiceBusy() const { return voiceBusy_; }
    int distinctTools() const { return distinctTools_; }
    bool isDragging() const { return dragMarker_; }
    engine::Sprite* shampooHand() const { return shampooHand_; }
    engine::Sprite* movingTowel() const { return movingTowel_; }
    engine::Sprite* movingShower() const { return movingShower_; }
    engine::ParticleSystem* dryerParticle() const { return dryerParticle_; }
    engine::ParticleSystem* oilParticle() const { return oilParticle_; }
    int bubbleTagCounter() const { return bubbleTag_; }
    int dropTagCounter() const { return dropTag_; }

  private:
    void createButtons();
    void createFace();
    void createPanel();
    void createBottles();
    void createFollowers();
    void createStrands();
    void listenToInput();
    engine::Sprite* addSprite(const char* file, engine::Vec2 designPoint, int z);
    void showFace(const hairsalon::FacePictures& face);
    void showFaceFor(const hairsalon::FacePictures& face);
    void parkFollowers();
    void parkHintHand();
    void wobble(engine::Node* node);
    void liftBy(engine::Node* node, engine::Vec2 home, float dy);
    engine::Vec2 toolHome(int k) const;
    engine::Vec2 bottleHome(int k) const;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    bool navigate(engine::Vec2 point);
    void goHome();
    void leaveFor(engine::Sprite* button, Activity next, int page);
    bool pageAt(engine::Vec2 point);
    void turnPage(int direction);
    void showPage(int number, bool shown);
    void enterPage(int number);
    bool selectToolAt(engine::Vec2 point);
    bool selectBottleAt(engine::Vec2 point);
    void removeFoamAndDrops();
    // Removes the batch's children tagged in [firstTag, endTag), only those whose box meets
    // `meeting` (layer space) when it is given.
    void removeBatchChildren(engine::SpriteBatch* batch, int firstTag, int endTag,
                             const engine::Rect* meeting);
    void releaseTool();
    void showButtons(bool shown);

    // Dragging.
    int activeFlag() const;
    void speakFor(int flag);
    void applyTool(int flag, engine::Vec2 point);
    void startBlowing();
    void endBlowing();
    void turnStrand(const Strand& strand, engine::Vec2 point);
    void makeBubble(engine::Vec2 point);
    void makeDrop(const Strand& strand, bool dripping);
    void cutToFinger(const Strand& strand, engine::Vec2 point, float n);
    void cutOrHide(const Strand& strand, engine::Vec2 point);
    void styleStrands(engine::Vec2 point, int style);

    // Members of the scene, as the build leaves them.
    engine::Sprite* home_ = nullptr;
    engine::Sprite* next_ = nullptr;
    engine::Sprite* previous_ = nullptr;
    engine::ParticleSystem* snow_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* panelBar_ = nullptr;
    engine::Sprite* eyeWhites_ = nullptr;
    engine::Sprite* eyeBalls_ = nullptr;
    engine::Sprite* body_ = nullptr;
    engine::Sprite* eyebrows_ = nullptr;
    engine::Sprite* lips_ = nullptr;
    engine::Sprite* leftEye_ = nullptr;
    engine::Sprite* rightEye_ = nullptr;
    engine::SpriteBatch* dropBatch_ = nullptr;
    engine::SpriteBatch* bubbleBatch_ = nullptr;
    engine::Sprite* rightArrow_ = nullptr;
    engine::Sprite* leftArrow_ = nullptr;
    std::array<engine::Sprite*, hairsalon::kToolCount> toolShadows_{};
    std::array<engine::Sprite*, hairsalon::kToolCount> tools_{};
    engine::Sprite* growStick_ = nullptr;
    engine::Sprite* hintHand_ = nullptr;
    std::array<engine::Sprite*, hairsalon::kBottleCount> bottleShadows_{};
    std::array<engine::Sprite*, hairsalon::kBottleCount> bottles_{};
    std::array<engine::Sprite*, hairsalon::kBottleCount> bottleCaps_{};
    engine::Sprite* probe_ = nullptr;
    engine::Sprite* shampooHand_ = nullptr;
    engine::Sprite* movingTowel_ = nullptr;
    engine::Sprite* movingShower_ = nullptr;
    engine::ParticleSystem* showerParticle_ = nullptr;
    engine::ParticleSystem* dryerParticle_ = nullptr;
    engine::ParticleSystem* oilParticle_ = nullptr;

    // The strands.
    std::array<engine::Sprite*, hairsalon::kFrontCount> FrontHair{};
    std::array<engine::Sprite*, hairsalon::kBackCount> BackHair{};
    std::vector<engine::Vec2> PositionsFrontHair;
    std::vector<engine::Vec2> PositionsBackHair;
    std::array<int, hairsalon::kFrontCount> isFrontHairStraight{};
    std::array<int, hairsalon::kBackCount> isBackHairStraight{};
    std::array<float, hairsalon::kFrontCount> savedFrontRotation_{};
    std::array<float, hairsalon::kBackCount> savedBackRotation_{};
    // Front strands first, then back strands, each in index order.
    std::vector<Strand> strands_;

    // Panel state.
    int page_ = 0;
    std::array<bool, hairsalon::kFlagCount> activeFlags_{};
    engine::Rgb colour_{0, 0, 0};
    bool hintFlag_ = false;

    // Voice, sound and touch state.
    bool voiceBusy_ = false;
    bool loopSoundFlag_ = false;
    uint32_t loopSoundId_ = 0;
    std::array<bool, hairsalon::kFlagCount> firstUse_{};
    int distinctTools_ = 0;
    int bubbleTag_ = 0;
    int dropTag_ = 0;
    engine::Vec2 touchPoint_;
    engine::Vec2 touchDownPoint_;
    engine::Vec2 lastPoint_;
    bool dragMarker_ = false;
    // Set once a navigation button has acted: the scene is being replaced.
    bool leaving_ = false;
};
