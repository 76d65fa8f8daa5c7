/*
 * Checks that the picture shown in a skeleton slot can be replaced from a file or a sprite, and
 * that a refused swap leaves the slot as it was. The fixture puts one SkeletonSwapNode under the
 * test scene; the tests swap on its "eye" slot or on slots that must refuse, then read the region
 * attachment back through the slot. Expected values come partly from the new picture's size and
 * partly from the placement of the attachment that was current before the swap.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/Slot.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/SkeletonSwapNode.h"

namespace {

// "Exit_PopupBtn.png" in the placeholder pack is 160 x 80 pixels.
constexpr const char* kPicture = "Exit_PopupBtn.png";

class SkeletonSwapTest : public toolkittest::ToolkitFixture {
  protected:
    // The base SetUp runs first because it supplies scene_, which takes the node. A failed
    // assertion here makes googletest skip the test body, so the tests use node_ without checking
    // it.
    void SetUp() override {
        ToolkitFixture::SetUp();
        node_ = SkeletonSwapNode::create("swaps.json", "girl.atlas");
        ASSERT_NE(node_, nullptr);
        scene_->addChild(node_);
    }
    // Gives null for an empty slot or another kind of attachment, so callers assert on the result.
    // The slot itself must exist, as findSlot's result is used unchecked.
    const engine::RegionAttachment* shown(const char* slot) {
        const engine::Attachment* a = node_->findSlot(slot)->attachment();
        return a && a->kind() == engine::Attachment::Kind::Region
                   ? static_cast<const engine::RegionAttachment*>(a)
                   : nullptr;
    }

    SkeletonSwapNode* node_ = nullptr;
};

// Texture coordinates from 0 to 1 mean that the whole texture is used, not a packed area of an
// atlas. The ASSERT returns only from this function; the calling test goes on after it.
void expectWholePicture(const engine::RegionAttachment& r, const char* slot) {
    EXPECT_EQ(r.name(), slot);
    EXPECT_EQ(r.u, 0);
    EXPECT_EQ(r.v, 0);
    EXPECT_EQ(r.u2, 1);
    EXPECT_EQ(r.v2, 1);
    EXPECT_FALSE(r.rotated);
    EXPECT_EQ(r.regionWidth, 160);
    EXPECT_EQ(r.regionHeight, 80);
    EXPECT_EQ(r.regionOriginalWidth, 160);
    EXPECT_EQ(r.regionOriginalHeight, 80);
    EXPECT_EQ(r.width, 160);
    EXPECT_EQ(r.height, 80);
    ASSERT_NE(r.texture, nullptr);
    EXPECT_EQ(r.texture->pixelsWide(), 160);
}

TEST_F(SkeletonSwapTest, EyeRotationSwapKeepsPlaceAndRotationWithTruncatedOffsets) {
    ASSERT_TRUE(node_->EyeRotation_setTexture(kPicture, "eye", 7.9f, -3.6f));
    const engine::RegionAttachment* r = shown("eye");
    ASSERT_NE(r, nullptr);
    expectWholePicture(*r, "eye");
    EXPECT_EQ(r->x, 30);
    EXPECT_EQ(r->y, -20);
    EXPECT_EQ(r->rotation, 15);
    EXPECT_EQ(r->scaleX, 1);
    EXPECT_EQ(r->scaleY, 1);
    // The fraction is cut towards zero, not rounded: 7.9 gives 7, and -3.6 gives -3 where rounding
    // or flooring would give -4.
    EXPECT_EQ(r->regionOffsetX, 7);
    EXPECT_EQ(r->regionOffsetY, -3);
}

TEST_F(SkeletonSwapTest, FileSwapTakesTheGivenScaleAndRotation) {
    ASSERT_TRUE(node_->setTexture(kPicture, "eye", 0.5f, 2, 40));
    const engine::RegionAttachment* r = shown("eye");
    ASSERT_NE(r, nullptr);
    expectWholePicture(*r, "eye");
    EXPECT_EQ(r->x, 30);
    EXPECT_EQ(r->y, -20);
    EXPECT_EQ(r->scaleX, 0.5f);
    EXPECT_EQ(r->scaleY, 2);
    // 40 replaces the 15 that the eye has in the skeleton, while x and y above are kept.
    EXPECT_EQ(r->rotation, 40);
    EXPECT_EQ(r->regionOffsetX, 0);
    EXPECT_EQ(r->regionOffsetY, 0);
    // The drawn box follows the new picture: 80 x 160 units, turned 40 degrees, about (40, 680).
    const engine::Rect box = node_->boundingBox();
    EXPECT_NEAR(box.midX(), 40, 1e-3);
    EXPECT_NEAR(box.midY(), 680, 1e-3);
}

// The sprite variant mirrors horizontally, and its picture outlives the sprite and the cache.
TEST_F(SkeletonSwapTest, SpriteSwapMirrorsAndKeepsThePictureAlive) {
    engine::Sprite* sprite = engine::Sprite::create(kPicture);
    ASSERT_NE(sprite, nullptr);
    ASSERT_TRUE(node_->setTexture(sprite, "eye", 1.5f, 1, 0));
    const engine::RegionAttachment* r = shown("eye");
    ASSERT_NE(r, nullptr);
    expectWholePicture(*r, "eye");
    EXPECT_EQ(r->scaleX, -1.5f);
    engine::TextureCache::instance().removeAll();
    stepFrames(2);  // the sprite is drained and the skeleton draws the swapped picture
    EXPECT_EQ(r->texture->pixelsHigh(), 80);
}

TEST_F(SkeletonSwapTest, ASecondSwapReplacesTheFirst) {
    ASSERT_TRUE(node_->setTexture(kPicture, "eye", 1, 1, 0));
    // This variant takes no rotation and keeps the current one. That is now the 0 from the first
    // swap, not the skeleton's 15, so each swap builds on the attachment now in the slot.
    ASSERT_TRUE(node_->EyeRotation_setTexture("Icon-Small.png", "eye", 0, 0));
    stepFrames(1);
    const engine::RegionAttachment* r = shown("eye");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->regionWidth, 29);
    EXPECT_EQ(r->x, 30);  // from the first swap, which was the current attachment
    EXPECT_EQ(r->rotation, 0);
}

// A slot that is missing, empty or shows no region attachment refuses every swap unchanged.
TEST_F(SkeletonSwapTest, SwapsOnSlotsWithoutARegionAttachmentChangeNothing) {
    engine::Sprite* sprite = engine::Sprite::create(kPicture);
    for (const char* slot : {"nose", "empty", "hitbox"}) {
        SCOPED_TRACE(slot);
        const engine::Slot* s = node_->findSlot(slot);
        const engine::Attachment* before = s ? s->attachment() : nullptr;
        EXPECT_FALSE(node_->EyeRotation_setTexture(kPicture, slot, 1, 1));
        EXPECT_FALSE(node_->setTexture(kPicture, slot, 1, 1, 0));
        EXPECT_FALSE(node_->setTexture(sprite, slot, 1, 1, 0));
        EXPECT_EQ(node_->EyeRotation_regionWithTexture2d(kPicture, slot, 1, 1), nullptr);
        EXPECT_EQ(node_->regionWithTexture2d(kPicture, slot, 1, 1, 0), nullptr);
        EXPECT_EQ(node_->regionWithTexture2d(sprite, slot, 1, 1, 0), nullptr);
        if (s) {
            EXPECT_EQ(s->attachment(), before);
        }
    }
}

TEST_F(SkeletonSwapTest, AMissingPictureOrSpriteChangesNothing) {
    const engine::Attachment* before = node_->findSlot("eye")->attachment();
    EXPECT_FALSE(node_->setTexture("no such picture.png", "eye", 1, 1, 0));
    EXPECT_FALSE(node_->EyeRotation_setTexture("no such picture.png", "eye", 0, 0));
    // The cast names the sprite overload, since a bare nullptr does not say which one is meant.
    EXPECT_FALSE(node_->setTexture(static_cast<const engine::Sprite*>(nullptr), "eye", 1, 1, 0));
    EXPECT_EQ(node_->findSlot("eye")->attachment(), before);
}

}  // namespace
