#pragma once
// The 70 request slots (69 is the player's current request).
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

class CRequest : public TWorldRecord<kClassRequest, 0> {
public:
    int GetIndex() const override;
};

class CRequestElement : public TRecordElement<CRequest, kRequestCount, kElementRequests> {
public:
    // Request 0-69, null outside.
    CRequest* GetRequest(int index) { return GetRecord(index); }

protected:
    ~CRequestElement() = default;
};
