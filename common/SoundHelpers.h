#pragma once

#include <cstdint>

// Sound effects the scenes play again and again (no loop, pitch 1, pan 0, gain 1), so the
// effects switch governs them.
void TapSound();
void TapButtonSound();
void PopupOpenSound();
void PopupCloseSound();
void PutSound();
void ToolEntrySound();
// One of four sparkle sounds, chosen at random.
void PlaySparkle();
// Any effect file (a voice line, say) played the same way; the effect's id, to stop it early.
uint32_t playSoundFile(const char* file);
