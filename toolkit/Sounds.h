#pragma once
// Interface sounds: each plays its file once (no loop, pitch 1, pan 0, gain 1) and drops the
// effect id. None of them looks at the `effects` switch.

void TapSound();
void TapButtonSound();
void PopupOpenSound();
void PopupCloseSound();
void PutSound();
void ToolEntrySound();
// One of four sparkle clips, by the two lowest bits of a fresh random draw.
void PlaySparkle();
