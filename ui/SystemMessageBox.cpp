#include "ui/SystemMessageBox.h"

#include <cstdio>
#include <cstring>
#include <iconv.h>
#include <string>

namespace {

// The text in UTF-8; the bytes as they are when they do not convert.
std::string ToUtf8(const char* cp949)
{
    std::string in = cp949 ? cp949 : "";
    iconv_t cd = iconv_open("UTF-8", "CP949");
    if (cd == iconv_t(-1))
        return in;
    std::string out(in.size() * 3 / 2 + 4, '\0');
    char* src = in.data();
    size_t srcLeft = in.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    size_t done = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (done == size_t(-1))
        return in;
    out.resize(out.size() - dstLeft);
    return out;
}

} // namespace

void ShowSystemMessageBox(const char* text, const char* title)
{
    std::fprintf(stderr, "[%s] %s\n", ToUtf8(title).c_str(), ToUtf8(text).c_str());
}
