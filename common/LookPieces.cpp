/*
 * Turns a piece's look record fields into a picture name, visibility and hue. The fields are read
 * through pointers at each call, so a sprite shows a later change only once it is dressed again.
 */
#include "common/LookPieces.h"

#include "common/NodeHelpers.h"
#include "engine/scene/Sprite.h"

std::string lookPicture(const LookPiece& piece) {
    if (*piece.item != 0) {
        return getFormatedString(piece.pattern, *piece.item);
    }
    return piece.bare ? piece.bare : getFormatedString(piece.pattern, 1);
}

bool isLookPieceShown(const LookPiece& piece) {
    return *piece.item != 0 || piece.bare != nullptr;
}

float lookHue(const LookPiece& piece) {
    return piece.hue ? *piece.hue : 0.0f;
}

void dressLookPiece(engine::Sprite* sprite, const LookPiece& piece) {
    if (!sprite) {
        return;
    }
    // A piece about to be hidden keeps its old texture.
    if (isLookPieceShown(piece)) {
        sprite->setTexture(lookPicture(piece));
    }
    sprite->setVisible(isLookPieceShown(piece));
}
