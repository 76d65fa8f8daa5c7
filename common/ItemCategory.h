#pragma once

#include "common/LookPieces.h"

// One category of a catalog of things to wear (hair, earrings, a dress...), as an activity's
// tables list it. Tables of categories are indexed from 0; items are numbered from 1, in the
// pictures' names and in the look record alike.
struct ItemCategory {
    // Thumbnail n shows this pattern filled with n.
    const char* thumbPicture = nullptr;
    // The worn item's pictures, the picture shown while nothing is worn (none: hidden then), and
    // the look record's fields that keep the worn item and its hue.
    LookPiece worn{};
};
