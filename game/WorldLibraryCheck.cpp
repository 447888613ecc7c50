#include "game/WorldLibraryCheck.h"

#include "platform/Driver.h"
#include "world/CDllManager.h"

#include <cstdio>

namespace {

// "TalveranoⅣ Forvik"
constexpr const char* kProgramTitle = "Talverano\xA5\xB3 Forvik";

} // namespace

int CheckWorldLibraries()
{
    for (int index = 0; index < CDllManager::kLibraryCount; ++index) {
        CDllManager library;
        if (!library.Load(index)) {
            // The box keeps its short text; the reason is for whoever looks.
            std::fprintf(stderr, "tv4: %s\n", library.GetError().c_str());
            plat::GetDriver().video->ShowMessage(kProgramTitle, library.GetFailureMessage().c_str(),
                                                 plat::MessageButtons::Ok, plat::MessageIcon::None);
            return 0;
        }
        library.Free();
    }
    return 1;
}
