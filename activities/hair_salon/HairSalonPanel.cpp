/*
 * Runs the tool panel: which page of items shows, which item is active, and where resting items,
 * their shadows and the hint hand sit. A tap goes to pageAt, selectToolAt or selectBottleAt, and
 * the one that accepts it has ResetAllFlag called first and one entry of activeFlags_ raised after
 * it. That order matters, since the reset clears all entries. Visibility and running actions serve
 * as state too: an item that is hidden or moving can't be picked and gets no shadow. Foam and
 * drops are also removed from their batches here.
 */
#include "activities/hair_salon/HairSalon.h"
#include "common/ActivitySteps.h"
#include "common/Helpers.h"
#include "engine/actions/Blink.h"
#include "engine/actions/Call.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"

using engine::Vec2;
using namespace hairsalon;

namespace {

// Parking spots far outside the window. The followers and the hint hand are moved out here instead
// of being removed, so the same nodes can be used again.
constexpr Vec2 kHintParking{4545654, 564654};
constexpr Vec2 kHandParking{645564, 564564};
constexpr Vec2 kTowelParking{64445564, 5645464};
constexpr Vec2 kShowerParking{4545, 564564};
constexpr Vec2 kShowerParticleParking{545, 5645464};
constexpr Vec2 kBlowerParking{4545, 564564};
// An anchor at 0.3 of the height instead of 0.5 draws the picture a fifth of its height higher at
// the same position.
constexpr Vec2 kLifted{0.5f, 0.3f};
constexpr Vec2 kCentre{0.5f, 0.5f};

// A square window counts as portrait.
bool isLandscape() {
    const engine::Size window = engine::Director::instance().windowSize();
    return window.width > window.height;
}

bool isIdleAndShown(const engine::Node* node) {
    return node && node->isVisible() && node->runningActionCount() == 0;
}

void place(engine::Node* node, Vec2 at) {
    if (node) {
        node->setPosition(at);
    }
}

void setShown(engine::Node* node, bool shown) {
    if (node) {
        node->setVisible(shown);
    }
}

}  // namespace

// Landscape scales a plain design point; portrait uses the table's Place, which adds fixed offsets
// to the scaled part.
Vec2 HairSalon::toolHome(int k) const {
    const ToolSpec& tool = tools()[k];
    return isLandscape() ? Vec2(tool.landscape.x * SX(), tool.landscape.y * SY())
                         : tool.home.value();
}

// The twelve bottles share six slots because a page shows six of them: bottle 7 rests in slot 1,
// as bottle 1 does. In landscape that slot gives x 275 * SX().
Vec2 HairSalon::bottleHome(int k) const {
    const BottleSlot& slot = bottleSlots()[k % 6];
    return isLandscape() ? Vec2(slot.landscapeX * SX(), 150 * SY()) : slot.bottle.value();
}

void HairSalon::parkHintHand() {
    if (!hintHand_) {
        return;
    }
    hintHand_->stopAllActions();
    hintHand_->setPosition(kHintParking);
    hintHand_->setVisible(false);
}

void HairSalon::parkFollowers() {
    place(shampooHand_, kHandParking);
    place(movingTowel_, kTowelParking);
    place(movingShower_, kShowerParking);
    place(showerParticle_, kShowerParticleParking);
    place(dryerParticle_, kBlowerParking);
    place(oilParticle_, kBlowerParking);
}

// Brings the panel back to rest. Actions are stopped before the items are placed, since a move
// still running would carry them away again. Callers mark the new item active after this call.
void HairSalon::ResetAllFlag() {
    engine::AudioEngine::instance().stopAllEffects();
    parkHintHand();
    // Lets ShowHint play again on its next call.
    hintFlag_ = true;
    parkFollowers();
    for (engine::Sprite* tool : tools_) {
        if (tool) {
            tool->stopAllActions();
            tool->setRotation(0);
        }
    }
    for (int k = 0; k < kBottleCount; ++k) {
        for (engine::Sprite* sprite : {bottles_[k], bottleCaps_[k]}) {
            if (sprite) {
                sprite->stopAllActions();
            }
        }
    }
    for (int k = 0; k < kToolCount; ++k) {
        place(tools_[k], toolHome(k));
    }
    for (int k = 0; k < kBottleCount; ++k) {
        place(bottles_[k], bottleHome(k));
        place(bottleCaps_[k], bottleHome(k));
    }
    // A wide window keeps the anchors and the shadows where they are.
    if (!isLandscape()) {
        for (int k = 0; k < kToolCount; ++k) {
            // The shower is left out because picking it up raises it by 35 design units instead of
            // shifting its anchor.
            if (tools_[k] && tools()[k].flag != ShowerFlag) {
                tools_[k]->setAnchorPoint(kCentre);
            }
        }
        for (int k = 0; k < kBottleCount; ++k) {
            for (engine::Sprite* sprite : {bottles_[k], bottleCaps_[k]}) {
                if (sprite) {
                    sprite->setAnchorPoint(kCentre);
                    sprite->setRotation(0);
                }
            }
        }
        for (int k = 0; k < kToolCount; ++k) {
            place(toolShadows_[k], tools()[k].shadow.value());
        }
        for (int k = 0; k < kBottleCount; ++k) {
            place(bottleShadows_[k], bottleSlots()[k % 6].shadow.value());
        }
    }
    activeFlags_.fill(false);
}

// Derives the shadows from the items, so it has to run after a change of page or selection.
void HairSalon::Check_Shadow() {
    for (int k = 0; k < kToolCount; ++k) {
        setShown(toolShadows_[k], isIdleAndShown(tools_[k]));
    }
    for (int k = 0; k < kBottleCount; ++k) {
        setShown(bottleShadows_[k], isIdleAndShown(bottles_[k]));
    }
}

void HairSalon::ShowHint(float /*dt*/) {
    if (!hintFlag_ || !hintHand_) {
        return;
    }
    // The first move takes a millisecond, so the hand jumps in from its parking spot before it is
    // shown. It blinks three times, bursts, slides for a second, bursts again and hides;
    // parkHintHand stops the chain at any step.
    hintHand_->runAction(engine::Sequence::create(
        {engine::MoveTo::create(0.001f, Vec2(152 * SX(), 499 * SY())), engine::Show::create(),
         engine::Blink::create(0.8f, 3), engine::Call::create([this] { ParticleOnHint(); }),
         engine::MoveTo::create(1, Vec2(639 * SX(), 672 * SY())),
         engine::Call::create([this] { ParticleOnHint(); }), engine::Hide::create()}));
}

// A finished tap burst removes itself.
void HairSalon::ParticleOnHint() {
    if (!hintHand_) {
        return;
    }
    engine::ParticleSystem* burst = AddParticle(
        this, kHintParticle, hintHand_->position() + Vec2(0, 50 * SY()), false, true, 6011);
    if (burst) {
        burst->setScale(SX(), SY());
    }
}

// Paging by the arrows; true when the lift turned a page.
bool HairSalon::pageAt(Vec2 point) {
    if (dragMarker_) {
        return false;
    }
    // The arrow scales for 0.3 seconds after a press, and isIdleAndShown turns down taps during
    // that time, so one press turns one page.
    if (page_ <= 5 && hits(rightArrow_, point) && isIdleAndShown(rightArrow_)) {
        turnPage(1);
        return true;
    }
    if (page_ >= 2 && hits(leftArrow_, point) && isIdleAndShown(leftArrow_)) {
        turnPage(-1);
        return true;
    }
    return false;
}

// Needs page_ to have a neighbour in that direction and the pressed arrow to exist; pageAt checks
// both.
void HairSalon::turnPage(int direction) {
    ResetAllFlag();
    TapSound();
    removeFoamAndDrops();
    engine::Sprite* pressed = direction > 0 ? rightArrow_ : leftArrow_;
    pressed->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.15f, 0.9f * S()), engine::ScaleTo::create(0.15f, S())}));
    // The opposite arrow is shown first and the end pages hide theirs below: going right from page
    // 5 shows the left arrow, then hides the right one on page 6.
    setShown(direction > 0 ? leftArrow_ : rightArrow_, true);
    showPage(page_, false);
    page_ += direction;
    showPage(page_, true);
    enterPage(page_);
    if (page_ == kPageCount) {
        setShown(rightArrow_, false);
    }
    if (page_ == 1) {
        setShown(leftArrow_, false);
    }
    Check_Shadow();
}

void HairSalon::showPage(int number, bool shown) {
    const PageSpec& spec = hairsalon::page(number);
    if (!spec.bottles) {
        for (int t : spec.tools) {
            setShown(tools_[t], shown);
        }
        return;
    }
    // Page 6 starts at bottle 6 and so covers bottles 6 to 11.
    for (int k = spec.firstBottle; k < spec.firstBottle + 6; ++k) {
        setShown(bottles_[k], shown);
        setShown(bottleCaps_[k], shown);
    }
}

// The first item of a page entered becomes active, without a tap sound.
void HairSalon::enterPage(int number) {
    const PageSpec& spec = hairsalon::page(number);
    if (!spec.bottles) {
        const int t = spec.tools[0];
        activeFlags_[tools()[t].flag] = true;
        if (engine::Sprite* tool = tools_[t]) {
            wobble(tool);
            liftBy(tool, toolHome(t), 1 * SY());
            tool->setAnchorPoint(kLifted);
        }
        return;
    }
    const int k = spec.firstBottle;
    activeFlags_[ColourFlag] = true;
    for (engine::Sprite* sprite : {bottles_[k], bottleCaps_[k]}) {
        if (sprite) {
            wobble(sprite);
            liftBy(sprite, bottleHome(k), 1 * SY());
            sprite->setAnchorPoint(kLifted);
        }
    }
    if (bottles_[k]) {
        // ColorMethod paints with this, so the page can be used before a bottle is tapped.
        colour_ = bottles_[k]->color();
    }
}

bool HairSalon::selectToolAt(Vec2 point) {
    if (dragMarker_) {
        return false;
    }
    // The first match in table order wins. Tools that showPage has hidden with their page fail the
    // idle test.
    for (int k = 0; k < kToolCount; ++k) {
        engine::Sprite* tool = tools_[k];
        if (!hits(tool, point) || !isIdleAndShown(tool)) {
            continue;
        }
        ResetAllFlag();
        activeFlags_[tools()[k].flag] = true;
        TapButtonSound();
        wobble(tool);
        const bool shower = tools()[k].flag == ShowerFlag;
        liftBy(tool, toolHome(k), (shower ? 35 : 1) * SY());
        setShown(toolShadows_[k], false);
        if (!shower) {
            tool->setAnchorPoint(kLifted);
        }
        Check_Shadow();
        return true;
    }
    return false;
}

bool HairSalon::selectBottleAt(Vec2 point) {
    if (dragMarker_) {
        return false;
    }
    for (int k = 0; k < kBottleCount; ++k) {
        engine::Sprite* bottle = bottles_[k];
        if (!hits(bottle, point) || !isIdleAndShown(bottle)) {
            continue;
        }
        ResetAllFlag();
        TapButtonSound();
        wobble(bottle);
        if (bottleCaps_[k]) {
            wobble(bottleCaps_[k]);
            bottleCaps_[k]->setAnchorPoint(kLifted);
        }
        activeFlags_[ColourFlag] = true;
        colour_ = bottle->color();
        bottle->setAnchorPoint(kLifted);
        setShown(bottleShadows_[k], false);
        Check_Shadow();
        return true;
    }
    return false;
}

// Foam tags start at 5000 and drop tags at 2000; the null rectangle removes them wherever they
// are.
void HairSalon::removeFoamAndDrops() {
    removeBatchChildren(bubbleBatch_, 5000, bubbleTag_, nullptr);
    removeBatchChildren(dropBatch_, 2000, dropTag_, nullptr);
}

// Walks the batch's live children, not every tag ever given: the same set, at the cost of what
// is on the head.
void HairSalon::removeBatchChildren(engine::SpriteBatch* batch, int firstTag, int endTag,
                                    const engine::Rect* meeting) {
    if (!batch) {
        return;
    }
    // A copy, because removeChild changes the batch's own list while this loop runs.
    const std::vector<engine::Node*> children = batch->children();
    const engine::AffineTransform toLayer = batch->nodeToParentTransform();
    for (engine::Node* child : children) {
        const int tag = child->tag();
        if (tag < firstTag || tag >= endTag) {
            continue;
        }
        // The child's box is in the batch's coordinates and has to be brought into those of the
        // batch's parent before it is compared.
        if (meeting && !toLayer.applyToRect(child->boundingBox()).intersectsRect(*meeting)) {
            continue;
        }
        batch->removeChild(child);
    }
}
