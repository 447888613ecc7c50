/*
 * Leaves the path rules to the platform layer and supplies the buffer.
 */
#include "engine/ProgramPath.h"

#include "platform/ProgramFolder.h"

const char* GetProgramFilePath(const char* name)
{
    static char s_path[kMaxPath];
    if (!plat::ResolveProgramPath(name, s_path, sizeof s_path))
        return nullptr;
    return s_path;
}
