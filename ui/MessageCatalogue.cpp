/*
 * Finds the block that holds a message and passes text requests on to the shared cache.
 */
#include "ui/MessageCatalogue.h"

#include "ui/CMessageCache.h"

int GetMessageBlock(int message)
{
    // Message 96 stops at b = 1 and gives block 0; message 97 stops at b = 2 and gives block 1.
    for (int b = 1; b < kMessageBlockCount; ++b) {
        if (g_messageBlockTable[b] > message)
            return b - 1;
    }
    return kMessageBlockCount - 1;
}

const char* GetMessageText(int message)
{
    return g_messageCache.GetText(message);
}
