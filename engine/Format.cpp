/*
 * Walks the format once, copying plain characters and expanding conversions into a bounded Output.
 * FormatArgs gathers flags, width and precision in an SConversion, takes the next argument and
 * passes it to PutNumber or straight to PutField, which adds the padding. Output drops what does
 * not fit and remembers the cut; the main loop stops on it, and Finish trims and terminates the
 * text.
 */
#include "engine/Format.h"

#include "engine/Cp949.h"

#include <cstring>

namespace {

class Output {
public:
    // The size must be at least 1, since one byte is held back for the NUL and size - 1 would wrap
    // at 0; FormatArgs checks this first.
    Output(char* out, size_t size) : m_out(out), m_cap(size - 1) {}

    void Put(char c)
    {
        if (m_len < m_cap)
            m_out[m_len++] = c;
        else
            m_cut = true;
    }
    void Put(const char* s, size_t n)
    {
        for (size_t i = 0; i < n; ++i)
            Put(s[i]);
    }
    // Stops at the first cut, so a huge width does not keep looping once the buffer is full.
    void Pad(char c, int n)
    {
        for (int i = 0; i < n && !m_cut; ++i)
            Put(c);
    }
    bool Full() const { return m_cut; }

    int Finish()
    {
        if (m_cut) {
            // Do not leave half a double-byte character at the end.
            size_t i = 0;
            // The scan starts at the front because a trail byte can have a lead byte's value, so
            // the last byte alone does not show whether it is half a character.
            while (i < m_len) {
                // The output holds no NUL, so a lead byte pairs with the next byte.
                if (!IsCp949LeadByte(static_cast<unsigned char>(m_out[i])))
                    ++i;
                else if (i + 1 < m_len)
                    i += 2;
                else
                    break;
            }
            m_len = i < m_len ? i : m_len;
        }
        m_out[m_len] = 0;
        return int(m_len);
    }

private:
    char* m_out;
    size_t m_cap;
    size_t m_len = 0;
    bool m_cut = false;
};

// One conversion's flags, width and precision, as read from the format.
struct SConversion {
    bool left = false, zero = false, alt = false;
    int width = 0;
    int precision = -1;
};

// Reads a decimal field, capped so that a hostile format cannot overflow it.
int ReadNumber(const char*& p)
{
    int n = 0;
    while (*p >= '0' && *p <= '9') {
        // Further digits are consumed but ignored. A value of 99999 can still take one more digit,
        // so the result is at most 999999.
        if (n < 100000)
            n = n * 10 + (*p - '0');
        ++p;
    }
    return n;
}

void PutField(Output& out, const SConversion& conv, const char* prefix, const char* body, size_t len, bool numeric)
{
    size_t pre = std::strlen(prefix);
    int digits = int(len);
    int zeros = 0;
    // Precision is a minimum digit count: %-6.3d of 5 gives two zeros and three spaces of padding,
    // "005   ".
    if (numeric && conv.precision > digits)
        zeros = conv.precision - digits;
    int total = int(pre) + zeros + digits;
    int pad = conv.width > total ? conv.width - total : 0;
    // Zero padding goes after the prefix, so %05d of -42 gives -0042. A '-' flag or an explicit
    // precision turns it off, and texts are padded with spaces only.
    if (numeric && conv.zero && !conv.left && conv.precision < 0) {
        zeros += pad;
        pad = 0;
    }
    if (!conv.left)
        out.Pad(' ', pad);
    out.Put(prefix, pre);
    out.Pad('0', zeros);
    out.Put(body, len);
    if (conv.left)
        out.Pad(' ', pad);
}

void PutNumber(Output& out, const SConversion& conv, char type, int64_t value)
{
    // A 32-bit value needs at most 10 decimal or 8 hex digits; the sign and "0x" travel separately
    // in the prefix.
    char digits[16];
    int n = 0;
    const char* prefix = "";
    uint32_t u;
    if (type == 'd' || type == 'i') {
        int32_t v = static_cast<int32_t>(static_cast<uint32_t>(value));
        if (v < 0)
            prefix = "-";
        // Negating as unsigned keeps -2147483648 correct, whose positive value does not fit in
        // int32_t.
        u = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
    } else {
        u = static_cast<uint32_t>(value);
    }
    if (type == 'x' || type == 'X') {
        const char* hex = type == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
        // Runs at least once so that 0 yields a digit. Digits come out lowest first and are
        // reversed into body below.
        do {
            digits[n++] = hex[u & 15];
            u >>= 4;
        } while (u);
        if (conv.alt)
            prefix = type == 'x' ? "0x" : "0X";
    } else {
        do {
            digits[n++] = char('0' + u % 10);
            u /= 10;
        } while (u);
    }
    char body[16];
    for (int i = 0; i < n; ++i)
        body[i] = digits[n - 1 - i];
    // A precision of 0 prints no digits for 0, as the C rules do.
    if (conv.precision == 0 && n == 1 && body[0] == '0')
        n = 0;
    PutField(out, conv, prefix, body, size_t(n), true);
}

} // namespace

int FormatArgs(char* out, size_t size, const char* format, const SFormatArg* args, size_t count)
{
    if (!out || size == 0)
        return 0;
    Output o(out, size);
    size_t next = 0;
    for (const char* p = format ? format : ""; *p && !o.Full();) {
        if (*p != '%') {
            o.Put(*p++);
            continue;
        }
        ++p;
        SConversion conv;
        for (;; ++p) {
            if (*p == '-')
                conv.left = true;
            else if (*p == '0')
                conv.zero = true;
            else if (*p == '#')
                conv.alt = true;
            else
                break;
        }
        conv.width = ReadNumber(p);
        if (*p == '.') {
            ++p;
            conv.precision = ReadNumber(p);
        }
        // Size letters have no effect, because PutNumber keeps the low 32 bits in any case.
        while (*p == 'l' || *p == 'h')
            ++p;
        char type = *p;
        // A format that ends inside a conversion prints nothing for it.
        if (!type)
            break;
        ++p;
        switch (type) {
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
        case 'c':
        case 's': {
            if (next >= count)
                break; // no argument was given for it
            // The argument is used up before its kind is checked, so a mismatch drops one
            // conversion and the later ones still meet their own arguments.
            const SFormatArg& arg = args[next++];
            if (type == 's') {
                if (arg.kind != SFormatArg::kText)
                    break;
                const char* s = arg.text ? arg.text : "(null)";
                size_t len = 0;
                while (s[len] && (conv.precision < 0 || len < size_t(conv.precision)))
                    ++len;
                PutField(o, conv, "", s, len, false);
            } else if (arg.kind != SFormatArg::kNumber) {
                break;
            } else if (type == 'c') {
                char c = static_cast<char>(arg.number);
                // A NUL character writes nothing, not even its padding, which keeps the output
                // free of NULs as Finish relies on.
                if (c)
                    PutField(o, conv, "", &c, 1, false);
            } else {
                PutNumber(o, conv, type, arg.number);
            }
            break;
        }
        default:
            o.Put(type); // "%%" and anything unknown
            break;
        }
    }
    return o.Finish();
}
