#pragma once
// The menu of every yes/no question: 예 and 아니오, the second also the
// cancel item.
#include "ui/CMenuData.h"

class CYesNoMenuData : public CMenuData {
public:
    enum Item : int { kYes, kNo };

    int GetCount() const override { return 2; }
    const char* GetText(int index) const override;
};
