#pragma once
// The event gallery: the player picks a hero whose ending he has seen, and
// that hero's event pictures follow one another with the hero's music until
// the right button or the cancel key takes him back to the choice.
#include "world/WorldTables.h"

constexpr int kGalleryHeroCount = 7;
// The title's music, played again for the hero choice.
constexpr int kGalleryChoiceMusic = 22;
// Frames each picture stays unless a click or a key moves on.
constexpr int kGallerySlideFrames = 150;

// Hero h's event pictures in the order of the show; null and 0 for a hero
// outside 0-6.
const int* GetGalleryPictures(int hero, int* count);
// Hero h's music track; -1 outside 0-6.
int GetGalleryMusic(int hero);

// `endingsSeen[h]`: hero h's ending was seen.
void RunEventGallery(const int* endingsSeen);
