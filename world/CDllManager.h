#pragma once
// One of the two world data libraries, "World0.DLL" (protagonists 0-3) and
// "World1.DLL" (protagonists 4-6): shared objects in the program folder that
// export GetFixFleetProc, GetFixPersonProc, GetFixForceProc, GetFixItemProc
// and GetFixTownProc, each taking a record index and returning the fixed
// record. Loading copies every record at once and checks each index, count,
// range and name in it: what a library holds is outside input, and a bad
// record refuses the whole library with a message that names the record.
#include "platform/SharedLibrary.h"
#include "world/CFixedDataSource.h"
#include "world/WorldTables.h"

#include <memory>
#include <string>

// The five exports of a library.
struct SWorldLibraryExports {
    const SFixedFleet* (*fleet)(int);
    const SFixedPerson* (*person)(int);
    const SFixedForce* (*force)(int);
    const SFixedItem* (*item)(int);
    const SFixedTown* (*town)(int);
};

class CDllManager final : public CFixedDataSource {
public:
    static constexpr int kLibraryCount = 2;
    enum Failure : int { kNoFailure, kMissing, kDamaged };

    // Loads nothing.
    CDllManager();
    // Loads library 0 or 1 (Load).
    explicit CDllManager(int index);
    ~CDllManager() override;
    CDllManager(const CDllManager&) = delete;
    CDllManager& operator=(const CDllManager&) = delete;

    // Loads "World<index>.DLL" from the program folder, freeing any library
    // loaded before. 0 when it is missing, cannot be loaded, lacks an export
    // or holds a bad record (GetFailure and GetError tell which). The load is
    // tried in a child process first, so that a library that would kill the
    // process in the system loader only fails to load.
    int Load(int index);
    // The same from exports at hand (a library linked in, or a test's).
    int LoadFromExports(int index, const SWorldLibraryExports& exports);
    // 0 when none was loaded.
    int Free();
    int IsLoaded() const { return m_records != nullptr; }
    int GetIndex() const { return m_index; }

    int GetFailure() const { return m_failure; }
    // What went wrong, for a developer: the library, the record, the field.
    const std::string& GetError() const { return m_error; }
    // What the player is told at start-up: "Sorry No World%d.DLL" for a
    // library that is missing or cannot be loaded, else that it is damaged
    // and where.
    std::string GetFailureMessage() const;

    const SFixedFleet* GetFixFleet(int fleet) const override;
    const SFixedPerson* GetFixPerson(int person) const override;
    const SFixedForce* GetFixForce(int force) const override;
    const SFixedItem* GetFixItem(int item) const override;
    const SFixedTown* GetFixTown(int town) const override;
    const char* GetFixItemName(int item) const override;

    // The library of a protagonist: 1 for protagonists above 3.
    static int LibraryOf(int protagonist) { return protagonist > 3 ? 1 : 0; }
    // "World0.DLL" or "World1.DLL".
    static std::string GetLibraryName(int index);
    // The new game's opener (SetFixedDataOpener): the library of the
    // protagonist, null when it does not load.
    static std::unique_ptr<CFixedDataSource> OpenForProtagonist(int protagonist);

    struct SRecords;

private:
    int Refuse(int failure, const std::string& error);
    // The load itself, in this process.
    int LoadHere(int index);

    plat::SharedLibrary m_library;
    int m_index = -1;
    int m_failure = kNoFailure;
    std::string m_error;
    std::unique_ptr<SRecords> m_records;
};
