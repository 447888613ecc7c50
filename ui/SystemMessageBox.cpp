#include "ui/SystemMessageBox.h"

#include "platform/Cp949.h"

#include <cstdio>

void ShowSystemMessageBox(const char* text, const char* title)
{
    std::fprintf(stderr, "[%s] %s\n", plat::Cp949ToUtf8(title ? title : "").c_str(),
                 plat::Cp949ToUtf8(text ? text : "").c_str());
}
