/*
 * Gives the two answers in code page 949, and an empty string for other indexes.
 */
#include "ui/CYesNoMenuData.h"

#include "engine/Cp949.h"

const char* CYesNoMenuData::GetText(int index) const
{
    return index == kYes ? Cp949("예") : index == kNo ? Cp949("아니오") : "";
}
