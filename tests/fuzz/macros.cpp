// Any bytes as a message text to expand, with long names: the expansion
// reads nothing past the text's NUL and writes nothing past its buffer.
#include "ui/CMessagePersons.h"
#include "ui/MessageMacros.h"
#include "ui/Particle.h"

#include <cstring>
#include <string>

namespace {

class LongNames : public CMessagePersons {
public:
    LongNames() : m_long(600, '\xB0')
    {
        for (size_t i = 1; i < m_long.size(); i += 2)
            m_long[i] = '\xA1';
    }
    const char* GetShortName(const CPerson*) const override { return ""; }
    CSurface* CreateBustUpSurface(const CPerson*) const override { return nullptr; }
    int GetSex(const CPerson*) const override { return 1; }
    int GetPersonType(const CPerson*) const override { return 0; }
    const CPerson* GetHero() const override { return nullptr; }
    int GetProtagonist() const override { return 0; }
    const CPerson* GetPostSpeaker(int) const override { return nullptr; }
    const char* GetHeroFamilyName() const override { return "\xB1\xE8"; }
    const char* GetHeroFirstName() const override { return m_long.c_str(); }
    const char* GetHeroFullName() const override { return m_long.c_str(); }
    const char* GetPlayerForceName() const override { return "A"; }

private:
    std::string m_long;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static LongNames names;
    InstallMessagePersons(&names);
    // Exactly the input and a NUL, so that any over-read is caught.
    std::string text(reinterpret_cast<const char*>(data), size);
    const CPerson* speaker = reinterpret_cast<const CPerson*>(&names);
    for (size_t room : {size_t(1), size_t(7), size_t(64), size_t(4096)}) {
        std::string out(room, '\0');
        size_t n = ExpandMessageMacros(out.data(), room, text.c_str(), speaker);
        if (n >= room || out[n] != '\0' || std::strlen(out.c_str()) != n)
            __builtin_trap();
    }
    if (GetParticle(text.c_str(), size ? data[0] % 20 : 0) == nullptr)
        __builtin_trap();
    return 0;
}
