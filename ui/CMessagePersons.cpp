#include "ui/CMessagePersons.h"

namespace {

const CMessagePersons s_none;
// Constant-initialised, so that a world installing its answers from its own
// static set-up always finds it ready.
const CMessagePersons* s_persons = &s_none;

} // namespace

const CMessagePersons& GetMessagePersons()
{
    return *s_persons;
}

void SetMessagePersons(const CMessagePersons* persons)
{
    s_persons = persons ? persons : &s_none;
}
