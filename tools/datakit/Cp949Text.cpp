#include "tools/datakit/Cp949Text.h"

#include <iconv.h>

namespace datakit {

bool ToCp949(const std::string& utf8, std::string& out)
{
    iconv_t cd = iconv_open("CP949", "UTF-8");
    if (cd == iconv_t(-1))
        return false;
    std::string in = utf8;
    out.assign(in.size() + 4, '\0'); // CP949 is never longer than UTF-8
    char* src = in.data();
    size_t srcLeft = in.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    size_t done = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    bool ok = done != size_t(-1) && iconv(cd, nullptr, nullptr, &dst, &dstLeft) != size_t(-1);
    iconv_close(cd);
    // glibc converts characters without an exact CP949 form approximately and
    // counts them; such a text is as wrong as one that fails.
    if (!ok || done != 0)
        return false;
    out.resize(out.size() - dstLeft);
    return true;
}

} // namespace datakit
