/*
 * Keeps the one installed source of answers about persons in a service holder, through which both
 * functions here work.
 */
#include "ui/CMessagePersons.h"

#include "platform/Service.h"

namespace {

plat::TService<const CMessagePersons> s_persons("persons of the messages");

} // namespace

const CMessagePersons& GetMessagePersons()
{
    return s_persons.Get();
}

const CMessagePersons* InstallMessagePersons(const CMessagePersons* persons)
{
    return s_persons.Install(persons);
}
