#include "ui/MessageMacros.h"

#include "engine/Cp949.h"
#include "ui/CMessagePersons.h"
#include "ui/Particle.h"

#include <cstring>

namespace {

// The bounded output: a piece is copied whole or cut before the first
// character that does not fit, and nothing is written after a cut.
class COutput {
public:
    COutput(char* out, size_t size) : m_out(out), m_room(size ? size - 1 : 0) {}

    bool IsFull() const { return m_full; }
    size_t Length() const { return m_length; }
    void Put(const char* text, size_t bytes)
    {
        if (m_full)
            return;
        size_t n = bytes;
        if (n > m_room - m_length) {
            // Only whole characters of the piece.
            n = 0;
            while (n < bytes) {
                size_t c = IsLead(text[n]) && n + 1 < bytes ? 2 : 1;
                if (n + c > m_room - m_length)
                    break;
                n += c;
            }
            m_full = true;
        }
        std::memcpy(m_out + m_length, text, n);
        m_length += n;
    }
    void Put(const char* text) { Put(text, std::strlen(text)); }
    void Finish()
    {
        if (m_out)
            m_out[m_length] = '\0';
    }

    // Any byte 81-FE begins a double-byte character of a message.
    static bool IsLead(char c) { return static_cast<unsigned char>(c) >= 0x81 && static_cast<unsigned char>(c) <= 0xFE; }

private:
    char* m_out;
    size_t m_room;
    size_t m_length = 0;
    bool m_full = false;
};

// The name a letter after F or P selects; null for any other letter.
const char* MacroName(char letter)
{
    const CMessagePersons& persons = GetMessagePersons();
    const char* name = nullptr;
    switch (letter) {
    case 'A': name = persons.GetHeroFamilyName(); break;
    case 'I': name = persons.GetHeroFirstName(); break;
    case 'U': name = persons.GetHeroFullName(); break;
    case 'O': name = persons.GetPlayerForceName(); break;
    default: return nullptr;
    }
    return name ? name : "";
}

} // namespace

size_t ExpandMessageMacros(char* out, size_t size, const char* in, const CPerson* speaker)
{
    if (!out || !size)
        return 0;
    COutput o(out, size);
    const char* p = in ? in : "";
    while (*p && !o.IsFull()) {
        char c = *p;
        if (COutput::IsLead(c)) {
            // The character whole; a lead byte right before the NUL alone.
            o.Put(p, p[1] ? 2 : 1);
            p += p[1] ? 2 : 1;
        } else if (c == 'F') {
            const char* name = MacroName(p[1]);
            if (!name) {
                ++p; // the F is dropped; the next byte is read as usual
                continue;
            }
            o.Put(name);
            p += 2;
        } else if (c == 'P') {
            const char* name = MacroName(p[1]);
            if (!name) {
                ++p;
                continue;
            }
            if (!p[2])
                break; // cut short: the kind letter is missing
            o.Put(GetParticle(name, static_cast<unsigned char>(p[2]) - 'A'));
            p += 3;
        } else if (c == 'I') {
            if (!p[1])
                break;
            bool woman = p[1] == 'C' && speaker && GetMessagePersons().GetSex(speaker) == 1;
            o.Put(Cp949(woman ? "저" : "나"));
            p += 2;
        } else {
            o.Put(p, 1);
            ++p;
        }
    }
    o.Finish();
    return o.Length();
}
