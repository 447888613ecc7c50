#pragma once
// Shared frame of the world's record classes and of the tables that hold
// them in fixed arrays.
#include "world/CObject.h"
#include "world/CWorldElement.h"

// A record whose fields are still to come: it answers its class, its name
// limit and a save of no fields.
template <int ClassId, int MaxName>
class TWorldRecord : public CSaveObject {
public:
    int GetClassId() const override { return ClassId; }
    int GetMaxNameLength() const override { return MaxName; }
    const char* GetName() const override { return ""; }
    int IsInUse() const override { return 0; }
    int InitNewGame(const SGameSeed&) override { return 1; }
    int Save(CSaveDataFile&) override { return 1; }
    int Load(CSaveDataFile&) override { return 1; }

protected:
    ~TWorldRecord() = default;
};

// A fixed array of records, built in place; new game, save and load go to
// every record in index order.
template <class Record, int Count>
class TRecordArray {
public:
    static constexpr int kCount = Count;

    Record* Get(int index) { return index >= 0 && index < Count ? &m_records[index] : nullptr; }
    const Record* Get(int index) const { return index >= 0 && index < Count ? &m_records[index] : nullptr; }
    int IndexOf(const Record* record) const { return int(record - m_records); }

    int InitNewGame(const SGameSeed& seed)
    {
        for (Record& r : m_records)
            r.InitNewGame(seed);
        return 1;
    }
    int Save(CSaveDataFile& file)
    {
        int ok = 1;
        for (Record& r : m_records)
            ok &= r.Save(file) ? 1 : 0;
        return ok;
    }
    int Load(CSaveDataFile& file)
    {
        int ok = 1;
        for (Record& r : m_records)
            ok &= r.Load(file) ? 1 : 0;
        return ok;
    }

private:
    Record m_records[Count];
};

// New game, save and load of several tables of one element, in order.
template <class... Tables>
int InitTables(const SGameSeed& seed, Tables&... tables)
{
    (tables.InitNewGame(seed), ...);
    return 1;
}
// Save and load go through every table and report whether all succeeded.
template <class... Tables>
int SaveTables(CSaveDataFile& file, Tables&... tables)
{
    int ok = 1;
    ((ok &= tables.Save(file) ? 1 : 0), ...);
    return ok;
}
template <class... Tables>
int LoadTables(CSaveDataFile& file, Tables&... tables)
{
    int ok = 1;
    ((ok &= tables.Load(file) ? 1 : 0), ...);
    return ok;
}

// A world element that is one table of records.
template <class Record, int Count, int Kind>
class TRecordElement : public CWorldElement {
public:
    static constexpr int kCount = Count;

    int InitNewGame(const SGameSeed& seed) override { return m_table.InitNewGame(seed); }
    int Save(CSaveDataFile& file) override { return m_table.Save(file); }
    int Load(CSaveDataFile& file) override { return m_table.Load(file); }
    int GetKind() const override { return Kind; }

    Record* GetRecord(int index) { return m_table.Get(index); }
    int IndexOf(const Record* record) const { return m_table.IndexOf(record); }

protected:
    ~TRecordElement() = default;
    TRecordArray<Record, Count> m_table;
};
