/*
 * Keeps one opener function for the whole program and calls it on request, answering null while
 * none is set.
 */
#include "world/CFixedDataSource.h"

namespace {

FixedDataOpener g_opener = nullptr;

} // namespace

void SetFixedDataOpener(FixedDataOpener open)
{
    g_opener = open;
}

int HasFixedDataOpener()
{
    return g_opener != nullptr;
}

std::unique_ptr<CFixedDataSource> OpenFixedData(int protagonist)
{
    return g_opener ? g_opener(protagonist) : nullptr;
}
