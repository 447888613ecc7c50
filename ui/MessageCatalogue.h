#pragma once
// The numbered messages of the game. Nearly every text the player reads is a
// message of the catalogue "mesfile.tv4": an archive of 60 blocks, each
// holding a run of consecutive messages.
#include <cstdint>

// The catalogue's file, in the program's folder.
constexpr const char* kMessageCatalogueFile = "mesfile.tv4";
constexpr int kMessageCount = 4053;
constexpr int kMessageBlockCount = 60;
// A block never holds more than this once read; a larger one is refused.
constexpr uint32_t kMessageBlockMaxSize = 4096;

// The number of the first message of each block; archive entry i is block i.
// Code addresses messages by number, so these boundaries never move.
//
// The offsets of the messages inside a block are not a table of the
// program: each message of a block starts on a multiple of 4 bytes, and its
// CP949 text is followed by at least one NUL up to the next multiple of 4, so
// the offsets follow from the block itself when it is read (CMessageCache).
// The texts can thus be edited and the catalogue rebuilt without rebuilding
// the program; the first message of a block starts at 0, offsets rise
// strictly, and the last message ends at the block's end.
inline constexpr uint16_t g_messageBlockTable[kMessageBlockCount] = {
    0,    97,   156,  194,  228,  305,  406,  497,  568,  634,  738,  785,  839,  914,  995,
    1081, 1161, 1221, 1274, 1350, 1416, 1513, 1603, 1714, 1799, 1933, 2017, 2142, 2208, 2280,
    2345, 2443, 2514, 2598, 2709, 2801, 2875, 2955, 3045, 3133, 3224, 3314, 3390, 3474, 3544,
    3586, 3627, 3664, 3712, 3768, 3838, 3901, 3943, 3949, 3956, 3964, 3970, 3978, 3990, 4002,
};

// The first message after block b (kMessageCount after the last block).
constexpr int GetMessageBlockEnd(int block)
{
    return block + 1 < kMessageBlockCount ? g_messageBlockTable[block + 1] : kMessageCount;
}

// The most messages any block holds.
constexpr int kMaxMessagesPerBlock = [] {
    int most = 0;
    for (int b = 0; b < kMessageBlockCount; ++b)
        most = GetMessageBlockEnd(b) - g_messageBlockTable[b] > most ? GetMessageBlockEnd(b) - g_messageBlockTable[b] : most;
    return most;
}();

// The block holding message n (0-4052): the last block whose first message
// is not above n.
int GetMessageBlock(int message);

// The CP949 text of message n, NUL-terminated, in a buffer that the next call
// overwrites (copy it to keep two texts at once). A number outside 0-4052, or
// a catalogue that cannot be read, gives an empty text.
const char* GetMessageText(int message);
