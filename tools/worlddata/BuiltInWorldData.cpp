/*
 * Serves the two linked-in world data images through the same loading path as a library, with
 * function pointers in place of its exports. Opening by protagonist picks the library number,
 * wraps that image's lookups in an export table and has a manager load from it. The images are
 * constant and shared, while each call makes a new manager that the caller owns.
 */
#include "tools/worlddata/BuiltInWorldData.h"

namespace worlddata {
namespace {

// The exports take only an index, so the library number is a template argument and each image gets
// its own set of functions.
template <int Library>
struct SExports {
    static const SWorldDataImage& Image() { return Library ? g_world1 : g_world0; }
    template <class Record, size_t Count>
    static const Record* Entry(const Record (&table)[Count], int index)
    {
        // The sign is tested before the cast, since a negative index would turn into a huge
        // size_t. Index Count itself already gives null.
        return index >= 0 && size_t(index) < Count ? &table[index] : nullptr;
    }
    static const SFixedFleet* Fleet(int i) { return Entry(Image().fleets, i); }
    static const SFixedPerson* Person(int i) { return Entry(Image().persons, i); }
    static const SFixedForce* Force(int i) { return Entry(Image().forces, i); }
    static const SFixedItem* Item(int i) { return Entry(Image().items, i); }
    static const SFixedTown* Town(int i) { return Entry(Image().towns, i); }
    static constexpr SWorldLibraryExports kExports{Fleet, Person, Force, Item, Town};
};

} // namespace

const SWorldDataImage& GetWorldDataImage(int library)
{
    return library == 1 ? g_world1 : g_world0;
}

SWorldLibraryExports GetWorldDataExports(int library)
{
    return library == 1 ? SExports<1>::kExports : SExports<0>::kExports;
}

std::unique_ptr<CDllManager> LoadBuiltInWorldData(int library)
{
    auto manager = std::make_unique<CDllManager>();
    manager->LoadFromExports(library == 1 ? 1 : 0, GetWorldDataExports(library));
    return manager;
}

std::unique_ptr<CFixedDataSource> OpenBuiltInWorldData(int protagonist)
{
    auto manager = LoadBuiltInWorldData(CDllManager::LibraryOf(protagonist));
    // A manager that did not load is dropped here, so the caller gets null and not an empty
    // source.
    if (!manager->IsLoaded())
        return nullptr;
    return manager;
}

} // namespace worlddata
