/*
 * Supplies the symbol set at index 20 and a nameless empty set at 21; an index outside these two
 * goes to the base class.
 */
#include "ui/CTv4KanjiManager.h"

#include "engine/Cp949.h"

const SKanjiSet* CTv4KanjiManager::GetSet(int index)
{
    static const SKanjiSet own[2] = {
        {0, 0, Cp949("기호"),
         Cp949("ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ"
               "０１２３４５６７８９ⅠⅡⅢⅣⅤⅥⅦⅧⅨⅩ！？＋－／·‥☆◇♡♤♧★◆♪♬")},
        {0, 0, nullptr, ""},
    };
    if (index >= kSymbolSet && index < kSetCount)
        return &own[index - kSymbolSet];
    return CKanjiManager::GetSet(index);
}
