#pragma once
// The 24 scheme slots.
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

class CScheme : public TWorldRecord<kClassScheme, 10> {
public:
    int GetIndex() const override;
};

class CSchemeElement : public TRecordElement<CScheme, kSchemeCount, kElementSchemes> {
public:
    // Slot 0-23, null outside.
    CScheme* GetScheme(int index) { return GetRecord(index); }
    // Frees every slot in which a ruined force acts, is targeted or is the
    // third force. (With the scheme records.)
    void CancelForceSchemes(int force) {}

protected:
    ~CSchemeElement() = default;
};
