#include "world/CWorldData.h"

const char* CWorldData::GetName() const
{
    return "\xBC\xBC\xB0\xE8"; // 세계
}
