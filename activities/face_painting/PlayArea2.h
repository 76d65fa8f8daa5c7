/*
 * Declares one layer that holds the state of the whole activity together with the methods that
 * work on it. Node pointers start out null and are filled by build methods such as
 * Create_Book_Popup; the handlers then read and change those nodes and a shared set of flags and
 * numbers, so a build step has to come before the handlers that use its nodes. In the book flow,
 * pressBook opens the popup, SelectMask stores the chosen book and design, and ChangeMask runs
 * once both are stored. The public accessors hand out the same pointers and numbers.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Retained.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"

namespace engine {
// These types appear below as pointers, or in vectors and arrays of pointers, so a declaration is
// enough here. A source file that calls their methods has to include the full header, as
// PlayArea2Books.cpp does for Menu and Sprite.
class Event;
class KeyListener;
class Menu;
class MenuItem;
class Node;
class Scene;
class ScrollView;
class Sprite;
class Touch;
// An opaque declaration of a scoped enum fixes its underlying type as int. The full definition has
// to agree, or a source file that sees both will not compile.
enum class KeyCode;
}  // namespace engine
class ParticleSetup;

// Face painting: one scene that walks through its phases on one character. Phase 1 paints the
// face with brushes, stamps and glitter; phase 2 paints inside a design from a book; phase 4
// puts on a cap and a hair style; phase 5 takes framed photos on changing backdrops.
class PlayArea2 : public engine::Layer {
  public:
    // Phases are numbered from 1, so the arrays indexed by phase have kPhaseCount + 1 places, 0 to
    // 5, and a phase number can be used without subtracting 1.
    static constexpr int kPhaseCount = 5;
    // The two colour tables have one place more than this, indices 0 to 30, which leaves room for
    // a colour number from 1 to 30 to index them directly.
    static constexpr int kColorCount = 30;
    static constexpr int kSwatchCount = 5;
    static constexpr int kCapCount = 10;
    static constexpr int kHairCount = 9;

    static engine::Scene* scene();
    bool init() override;

    // Scene, phases and main panel.
    void CreatePanel();
    void ActionOnMainPanel(engine::MenuItem* sender);
    // The float parameter gives these methods the form that scheduleOnce is handed, as with
    // ShowPanel in PlayArea2Books.cpp, and the default of 0 lets them be called directly as well.
    // Changing the parameter of a scheduled method breaks the calls that pass its address.
    void EnableTouch(float dt = 0);
    void Touch_On(float dt = 0);
    void EnableKeyBack(float dt = 0);
    void ShowPanel(float dt = 0);

    // Touch routing and the Back key.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    // Drawing layer, brushes and colours.
    void Create_Phase2_Tools();
    void Create_RenderTexture_ph2();
    void Create_Phase2_Brush();
    void ph1_Create_ColorPanel();
    void ph1_Create_ColorPanel2();
    void ph1_CRight_side_create();
    // SelectMask calls this after it has stored bookNo and designNo and given designOutline its
    // new picture. Called any earlier, it would run while the previous pair was still stored.
    void ChangeMask();
    void ColorPanelUpDown(engine::MenuItem* sender);
    // After a design is picked this runs 0.9 s later, which is 0.4 s after the ShowPanel call that
    // the same tap scheduled.
    void Enter_Phase2_brushPanel(float dt = 0);
    void Exit_Phase2_brushPanel();
    void ph1_close_All_panel();
    void ph1_Panel_Touch_True(float dt = 0);
    void ph1_Panel_Touch_True1(float dt = 0);

    // Design books.
    void Create_Book_Popup();
    void SelectMask(engine::MenuItem* sender);
    // May be called after any choice, since it decides for itself whether to speak: a random draw
    // must come up even and cheerAllowed must be set. When it does speak, it clears the flag until
    // setTrueAppritiationSound sets it again.
    void AppritiationSound();
    // Ends the quiet time after a spoken line: 1.5 s after a compliment, 3 s after the voice that
    // asks for a design.
    void setTrueAppritiationSound(float dt = 0);

    // Stamps, glitter and the sticker canvas.
    void ph1_Face_paint_Color();
    void ph1_stemp_create();
    void ph1_Gliter_Create();
    void ph1_Face_True(float dt = 0);

    // Cap and hair.
    void Ph4_Create_All_Scroll();
    void CreateHairPanel();
    void CreatePinchIndication();
    void ph4_All_Scroll_Hide();
    void ph4_Display_Scroll();
    void ph4_scroll_touch(float dt = 0);
    void ph4_NextPrv(float dt = 0);
    void ph4_navigation(engine::MenuItem* sender);
    void ph4_cap_scrollaction(engine::MenuItem* sender);
    void ph4_before_cap_select(float dt = 0);
    void ph4_before_hairstyle_select(float dt = 0);
    void PinchIndication1(bool shown);

    // Photo and backdrops.
    void Create_Phase5_Tools();
    void take_Photo();
    void show_Photo(float dt = 0);
    void ChangePhotoBg(float dt = 0);
    void randum_voice();
    void play_sound(float dt = 0);
    void Start_Schedule(float dt = 0);

    // Face and expressions.
    void Character_Create(int character, int dress, int hair);
    void Random_Expression(float dt = 0);
    void HappyExpression();
    void SadExpression();
    void tiredExpression();
    void WeirdExpression();
    void Pain_Expression();
    void WonderFull_Expression();
    void NormalExpression(float dt = 0);
    void Manage_Expression_sound(float dt = 0);
    void fun_eyeRotateStop();

    // Read by tests and scripts.
    engine::Sprite* backgroundSprite() const { return background; }
    engine::Sprite* homeSprite() const { return homeButton; }
    engine::Sprite* nextActivitySprite() const { return nextActivityButton; }
    engine::Sprite* bottomPanelSprite() const { return bottomPanel; }
    // The phase indexes the array directly and operator[] does not check it, so it must lie
    // between 0 and 5.
    engine::Layer* phaseLayer(int phase) const { return phaseLayers[phase]; }
    engine::MenuItem* panelItem(int tag) const;
    engine::Menu* prevNextMenuNode() const { return prevNextMenu; }
    engine::Menu* clearAllMenuNode() const { return clearAllMenu; }
    engine::MenuItem* prevItemNode() const { return prevItem; }
    engine::MenuItem* nextItemNode() const { return nextItem; }
    engine::MenuItem* clearAllItemNode() const { return clearAllItem; }
    bool isPanelLocked() const { return panelLocked != 0; }
    // pressBook sets popupPending as its first step and popupOpen further down, just before it
    // moves the popup into view. Closing the popup with its button or picking a design clears
    // both.
    bool isPopupPending() const { return popupPending != 0; }
    bool isPopupOpen() const { return popupOpen != 0; }
    bool isPhotoShown() const { return photoShown != 0; }
    bool isTouchSwitchOn() const { return touchSwitch; }
    engine::KeyListener* keyListener() const { return keySubscription; }
    ParticleSetup* particleLayer() const { return particles; }

    engine::Layer* faceLayerNode() const { return faceLayer; }
    engine::Sprite* mouthSprite() const { return mouth; }
    engine::Sprite* eyeBrowSprite() const { return eyeBrow; }
    engine::Sprite* eyeBallSprite() const { return eyeBall; }
    engine::Sprite* eyeLidSprite() const { return eyeLid; }
    engine::Sprite* eyeWhiteSprite() const { return eyeWhite; }
    engine::Vec2 eyeBallRest() const { return eyeBallRestPos; }

    int colorNumber() const { return colorNo; }
    int colorPageNumber() const { return colorPage; }
    int eraserModeValue() const { return eraserMode; }
    int stickerNumber() const { return stickerNo; }
    int openList() const { return openPh1List; }
    bool blurOpen() const { return blurListOpen != 0; }
    bool sharpOpen() const { return sharpListOpen != 0; }
    bool stampOpen() const { return stampListOpen != 0; }
    bool glitterOpen() const { return glitterListOpen != 0; }
    bool stickerEraserActive() const { return stickerEraserOn != 0; }
    // Starts at 0, and SelectMask stores 1 to 3 here. Opening a book leaves it alone, so after the
    // popup is closed with its button this still names the book of the last pick.
    int bookNumber() const { return bookNo; }
    int designNumber() const { return designNo; }
    bool canCheer() const { return cheerAllowed != 0; }
    // The numbered accessors for swatches, brushes, book menus, thumbnails and hints count from 1
    // while the arrays count from 0, so swatch(1) reads swatches[0]. There is no range check: 0,
    // or a number above the array's size, is undefined behaviour.
    engine::Sprite* swatch(int n) const { return swatches[n - 1]; }
    engine::Sprite* swatchPanelSprite() const { return swatchPanel; }
    engine::MenuItem* swatchUpItem() const { return swatchUp; }
    engine::MenuItem* swatchDownItem() const { return swatchDown; }
    engine::Layer* blurListLayer() const { return blurList; }
    engine::Layer* sharpListLayer() const { return sharpList; }
    engine::Sprite* blurBrush(int n) const { return blurBrushes[n - 1]; }
    engine::Sprite* sharpBrush(int n) const { return sharpBrushes[n - 1]; }
    engine::Sprite* ph2Brush(int n) const { return ph2Brushes[n - 1]; }
    engine::Sprite* ph2BrushPanelSprite() const { return ph2BrushPanel; }
    engine::Sprite* maskSpriteNode() const { return maskSprite; }
    engine::Sprite* designOutlineSprite() const { return designOutline; }
    engine::Layer* bookPopupLayer() const { return bookPopup; }
    // pressBook switches one of these menus on and the other two off, because the thumbnails of
    // all three books lie in the same places.
    engine::Menu* bookMenu(int b) const { return bookMenus[b - 1]; }
    engine::MenuItem* bookCloseItem() const { return bookClose; }
    engine::MenuItem* bookDimmerItem() const { return bookDimmer; }
    engine::Layer* stampListLayer() const { return stampList; }
    engine::Layer* glitterListLayer() const { return glitterList; }
    engine::Sprite* stampThumb(int k) const { return stampThumbs[k - 1]; }
    engine::Sprite* glitterThumb(int k) const { return glitterThumbs[k - 1]; }
    engine::Sprite* stampArrow(bool up) const { return up ? stampUp : stampDown; }
    engine::Sprite* glitterArrow(bool up) const { return up ? glitterUp : glitterDown; }
    engine::Sprite* faceHitAreaSprite() const { return faceHitArea; }
    // Hands out a plain pointer while the reference stays with the Retained member. A caller that
    // keeps it beyond this layer's life needs a reference of its own.
    engine::RenderTexture* stickerCanvasNode() const { return stickerCanvas.get(); }
    engine::Sprite* eraserBrushSprite() const { return eraserBrush; }

    engine::Sprite* capSpriteNode() const { return capSprite; }
    engine::ScrollView* capListViewNode() const { return capListView; }
    engine::Menu* capListMenuNode() const { return capListMenu; }
    engine::MenuItem* capThumb(int n) const { return capThumbs[n - 1]; }
    engine::MenuItem* listArrow(bool up) const { return up ? listArrowUp : listArrowDown; }
    engine::Menu* listArrowMenuNode() const { return listArrowMenu; }
    engine::Sprite* capListPanelSprite() const { return capListPanel; }
    int wornCap() const { return wornCapTag; }
    bool capListIsOpen() const { return capListOpen != 0; }
    bool hairPanelIsOpen() const { return hairPanelOpen != 0; }
    bool capListIsOpening() const { return listOpening != 0; }
    bool capIsGrabbed() const { return capGrabbed != 0; }
    engine::Layer* hairPanelLayer() const { return hairPanel; }
    engine::Sprite* hairArrow(bool up) const { return up ? hairPanelUp : hairPanelDown; }
    engine::Sprite* hairThumb(int n) const { return hairThumbs[n - 1]; }
    engine::Sprite* hairSpriteNode() const { return hairSprite; }
    engine::Sprite* pinchHint(int n) const { return pinchHints[n - 1]; }
    int hairPageNumber() const { return hairPage; }
    int wornHairStyle() const { return wornHair; }

    engine::Layer* backdropLayerNode() const { return backdropLayer; }
    engine::Sprite* backdropPictureSprite() const { return backdropPicture; }
    int backdropNumberValue() const { return backdropNumber; }
    engine::Sprite* photoFrameSprite() const { return photoFrame; }
    engine::Sprite* photoCloseSprite() const { return photoClose; }
    engine::Sprite* photoPictureSprite() const { return photoPicture; }
    engine::Sprite* photoBlackoutSprite() const { return photoBlackout; }

  private:
    // Build helpers.
    void createButtons();
    void startIntro();
    void listenToInput();
    engine::Layer* createPhaseRow(int phase);
    engine::MenuItem* createPanelItem(int tag, const char* file, engine::Vec2 position,
                                      float rotation);

    // Main panel.
    void stepPhase(engine::MenuItem* item, bool forward);
    void enterPhase(int phase, bool forward);
    void playPhaseVoice(int phase);
    void playToolVoice(int tag);
    void clearAll();
    void routeToolPress(engine::MenuItem* item);
    void inputOffFor(float seconds);
    void drawingOff();
    void purgeTextures(bool withFrames);

    // Touch routing.
    bool toolTestsDown(engine::Vec2 world);
    void leaveForTattoo();
    void leaveForLevelScreen();
    void homeExtraPulse();
    void closeBookByBack();
    void closePhotoByBack();
    void keepButtonGate(engine::Sprite* button);

    // Painting.
    void pressBrushList(engine::MenuItem* item, bool sharp);
    void pressEraser(engine::MenuItem* item);
    void pressPhase2Eraser(engine::MenuItem* item);
    void cancelLayerTouchOn();
    void tintTips();
    void pulseSelectedSwatch();
    void moveSwatchesTo(float x, float duration);
    bool tapSwatch(engine::Vec2 point);
    void pickBrushSize(engine::Vec2 world);
    void pickBrush(bool sharp, int n);
    void pickPhase2Brushes(engine::Vec2 point);
    engine::Vec2 maskPosition() const;
    engine::Rgba paintColor() const;

    // Books.
    void pressBook(engine::MenuItem* item, int book);
    void parkBookPopup();

    // Stickers.
    void pressStickerList(engine::MenuItem* item, bool glitter);
    bool stickerListDown(bool glitter, engine::Vec2 world);
    void turnStickerPage(bool glitter, bool up);
    void flipThumbs(bool glitter, int page);
    bool tapStamp();
    void glitterTrail();
    void eraseStickers(engine::Touch* touch);
    void bakeSticker(const std::string& file);
    bool inGlitterExclusion() const;

    // Cap and hair.
    void pressCap(engine::MenuItem* item);
    void pressHair(engine::MenuItem* item);
    bool pageHairPanel(engine::Vec2 hairPoint);
    bool tapHairThumb(engine::Vec2 hairPoint);
    void showHairPage(int first);
    void moveCap(const std::vector<engine::Touch*>& touches);
    void releaseCap(const std::vector<engine::Touch*>& touches);
    void showDragHidden(bool shown);

    // Photo and backdrops.
    void pressCamera(engine::MenuItem* item, bool phase5);
    void pressNextBackdrop(engine::MenuItem* item);
    void pressCameraReturn();
    void closePhotoByTouch();
    void setControlsShown(bool shown);
    void dropPhotoFrame();

    // Face.
    void addPartner(engine::Sprite*& partner, engine::Vec2 position);
    void startBlinking();
    bool expressionVoice(const char* voice);
    void simpleExpression(const char* voice, const char* mouthFormat, const char* browFormat);
    void eyesToward(engine::Vec2 point);
    bool onPanelBackground(engine::Vec2 world) const;

    // --- Scene, phases and main panel ---
    engine::Sprite* background = nullptr;
    engine::Sprite* homeButton = nullptr;
    engine::Sprite* nextActivityButton = nullptr;
    engine::Sprite* bottomPanel = nullptr;
    // Index 0 exists so that the phase number itself is the index. The places start null, and
    // phaseLayer returns null for a phase whose layer has not been created.
    std::array<engine::Layer*, kPhaseCount + 1> phaseLayers{};
    std::array<engine::Menu*, kPhaseCount + 1> phaseMenus{};
    engine::Menu* prevNextMenu = nullptr;
    engine::MenuItem* prevItem = nullptr;
    engine::MenuItem* nextItem = nullptr;
    engine::Menu* clearAllMenu = nullptr;
    engine::MenuItem* clearAllItem = nullptr;
    uint8_t panelLocked = 0;
    std::array<uint8_t, kPhaseCount + 1> phaseVoicePlayed{};
    // First-press voices of 501..505 and 514, by tag - 501 (514 at index 5).
    std::array<uint8_t, 6> toolVoicePlayed{};
    uint8_t popupPending = 0;
    uint32_t introVoiceId = 0;
    ParticleSetup* particles = nullptr;
    engine::KeyListener* keySubscription = nullptr;
    uint8_t touchBusy = 0;

    // --- Touch routing ---
    engine::Vec2 touchPoint;
    engine::Vec2 facePoint;
    bool touchSwitch = false;
    uint8_t homeTapped = 0;

    // --- Drawing layer, brushes and colours ---
    std::array<engine::Rgb, kColorCount + 1> swatchColors{};
    std::array<engine::Rgb, kColorCount + 1> tipColors{};
    int colorNo = 0;
    int colorPage = 0;
    int colorPageCount = 0;
    // SelectMask puts this back to 0 before it looks at the tag, so even the close button or an
    // ignored tap resets it.
    int eraserMode = 0;
    int openPh1List = 0;
    uint8_t blurListOpen = 0;
    uint8_t sharpListOpen = 0;
    // bookNo and designNo describe one choice and change together on a valid pick: tag 225 stores
    // book 2 and design 5. An ignored tap leaves both as they were.
    int bookNo = 0;
    int designNo = 0;
    // pressBook moves this sprite as soon as a book is opened, before a design is picked. It may
    // still be null then, in which case the move is left out.
    engine::Sprite* maskSprite = nullptr;
    engine::Sprite* maskSprite2 = nullptr;
    // Gets its place, picture and visibility on a valid pick. SelectMask tests it for null each
    // time, so a design can be chosen without it.
    engine::Sprite* designOutline = nullptr;
    std::string stencilFile;
    engine::Layer* blurList = nullptr;
    engine::Layer* sharpList = nullptr;
    engine::Sprite* blurListBg = nullptr;
    engine::Sprite* sharpListBg = nullptr;
    std::array<engine::Sprite*, 3> blurBrushes{};
    std::array<engine::Sprite*, 3> sharpBrushes{};
    std::array<engine::Sprite*, 6> brushTips{};
    engine::Sprite* ph2BrushPanel = nullptr;
    // Opening a book stops the actions on both sprites and then starts the indication on the
    // first, so an effect left on the second does not carry on.
    std::array<engine::Sprite*, 2> ph2Brushes{};
    std::array<engine::Sprite*, 2> ph2Tips{};
    engine::Sprite* swatchPanel = nullptr;
    engine::MenuItem* swatchUp = nullptr;
    engine::MenuItem* swatchDown = nullptr;
    std::array<engine::Sprite*, kSwatchCount> swatches{};

    // --- Design books ---
    uint8_t popupOpen = 0;
    // Shared gate for the compliments and the design prompt: whichever speaks clears it, and a
    // timer sets it to 1 again, so that one does not talk over the other. It starts at 0, which
    // keeps both silent until it is first set.
    uint8_t cheerAllowed = 0;
    // pressBook plays the prompt when both this and cheerAllowed are set, then clears it. If
    // cheerAllowed is 0 at that moment this stays set, so a later book press can still play the
    // prompt.
    int designVoicePending = 0;
    engine::Layer* bookPopup = nullptr;
    engine::MenuItem* bookDimmer = nullptr;
    // Sits in a menu of its own, which pressBook does not switch off, so it answers whichever book
    // is shown.
    engine::MenuItem* bookClose = nullptr;
    // The size 3 is repeated as a literal in the loop of Create_Book_Popup and in the range check
    // of SelectMask, so a fourth book needs all of them changed. The tag of its first design would
    // be 241, which is already the close button's.
    std::array<engine::Menu*, 3> bookMenus{};

    // --- Stamps, glitter and the sticker canvas ---
    int stickerNo = 0;
    uint8_t stampListOpen = 0;
    uint8_t glitterListOpen = 0;
    uint8_t stickerEraserOn = 0;
    uint8_t glitterBusy = 0;
    // Held through Retained, so this member keeps its own reference. The nodes around it are plain
    // pointers and must not be used once the node is destroyed.
    engine::Retained<engine::RenderTexture> stickerCanvas;
    engine::Sprite* eraserBrush = nullptr;
    engine::Sprite* faceHitArea = nullptr;
    engine::Layer* stampList = nullptr;
    engine::Layer* glitterList = nullptr;
    engine::Sprite* stampListBg = nullptr;
    engine::Sprite* glitterListBg = nullptr;
    engine::Sprite* stampUp = nullptr;
    engine::Sprite* stampDown = nullptr;
    engine::Sprite* glitterUp = nullptr;
    engine::Sprite* glitterDown = nullptr;
    std::array<engine::Sprite*, 5> stampThumbs{};
    std::array<engine::Sprite*, 5> glitterThumbs{};

    // --- Cap and hair ---
    engine::Sprite* capSprite = nullptr;
    engine::Sprite* capListPanel = nullptr;
    engine::ScrollView* capListView = nullptr;
    // Sized by kCapCount, so raising the count adds null places that the code building the list
    // has to fill. The hair thumbnails depend on kHairCount in the same way.
    std::array<engine::MenuItem*, kCapCount> capThumbs{};
    engine::Menu* capListMenu = nullptr;
    engine::MenuItem* listArrowUp = nullptr;
    engine::MenuItem* listArrowDown = nullptr;
    engine::Menu* listArrowMenu = nullptr;
    int openListKind = 0;
    int listOpening = 0;
    int capListOpen = 0;
    int hairPanelOpen = 0;
    int wornCapTag = 0;
    std::array<engine::Sprite*, 3> pinchHints{};
    int capGrabbed = 0;
    uint8_t pinchStarted = 0;
    float pinchAngle = 0;
    float lastPinchAngle = 0;
    float capScaleMin = 0;
    float capScaleMax = 0;
    int capVoicePlayed = 0;
    int hairVoicePlayed = 0;
    engine::Layer* hairPanel = nullptr;
    engine::Sprite* hairPanelBg = nullptr;
    engine::Sprite* hairPanelUp = nullptr;
    engine::Sprite* hairPanelDown = nullptr;
    std::array<engine::Sprite*, kHairCount> hairThumbs{};
    int hairPage = 0;
    int wornHair = 0;
    engine::Sprite* hairSprite = nullptr;

    // --- Photo and backdrops ---
    engine::Layer* backdropLayer = nullptr;
    engine::Sprite* backdropPicture = nullptr;
    engine::Sprite* backdropBottomRoll = nullptr;
    engine::Sprite* backdropTopRoll = nullptr;
    int backdropNumber = 0;
    uint8_t backdropBusy = 0;
    uint8_t backdropPromptPlayed = 0;
    uint8_t backdropChangedOnce = 0;
    uint32_t complimentSoundId = 0;
    uint8_t photoShown = 0;
    engine::Sprite* photoFrame = nullptr;
    engine::Sprite* photoPicture = nullptr;
    engine::Sprite* photoBlackout = nullptr;
    engine::Sprite* photoClose = nullptr;

    // --- Face and expressions ---
    engine::Layer* faceLayer = nullptr;
    engine::Sprite* bodySprite = nullptr;
    engine::Sprite* faceSprite = nullptr;
    engine::Sprite* eyeWhite = nullptr;
    engine::Sprite* eyeBall = nullptr;
    engine::Sprite* eyeLid = nullptr;
    engine::Sprite* eyeLash = nullptr;
    engine::Sprite* eyeBrow = nullptr;
    engine::Sprite* mouth = nullptr;
    engine::Sprite* eyeWhite2 = nullptr;
    engine::Sprite* eyeBall2 = nullptr;
    engine::Sprite* eyeLid2 = nullptr;
    engine::Sprite* eyeArea = nullptr;
    engine::Sprite* eyeArea2 = nullptr;
    int characterNumber = 0;
    float eyeFollowFactor = 0;
    engine::Vec2 eyeWhiteRestPos;
    engine::Vec2 eyeBallRestPos;
    engine::Vec2 eyeLidRestPos;
    engine::Vec2 eyeBrowRestPos;
    engine::Vec2 mouthRestPos;
    engine::Vec2 eyeWhite2RestPos;
    engine::Vec2 eyeBall2RestPos;
    engine::Vec2 eyeLid2RestPos;
    uint8_t expressionVoiceBusy = 0;
};
