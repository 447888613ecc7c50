#include "platform/text/GlyphFont.h"

#include "platform/MappedView.h"
#include "platform/NativeFile.h"
#include "platform/text/Cp949.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <zlib.h>

#include <cstdio>
#include <map>
#include <memory>
#include <tuple>
#include <vector>
#include <unistd.h>

namespace plat {
namespace {

// The faces, by fixed system paths so that every machine with the same
// packages draws the same pixels.
//
// Double-byte characters at the default cell (12 × 12) and at 16 and 20
// pixels: the Baekmuk Gulim bitmap strikes (xfonts-baekmuk). They are drawn
// pixel by pixel for these sizes, cover all of KS X 1001 (Hangul, Hanja,
// symbols) and are the crispest of the candidates tried; Dotum's 12-pixel
// strike is a pixel short and Gulim is the closest to the game's Gulim face.
// Single bytes beside them: the misc-fixed bitmap of the same cell (6 × 12,
// 8 × 16, 10 × 20 from xfonts-base), whose letters and digits share the
// strikes' baseline. Any other cell (8 × 32, 24 × 48, 32 × 64, ...): D2Coding
// (fonts-naver-d2coding) rendered monochrome, a monospaced Hangul outline face
// whose Latin is exactly half the width of its Hangul and which has the Hanja
// too; Baekmuk Gulim's outline (fonts-baekmuk) is the last resort, its Latin
// being proportional. Each character is taken from the first face that has it.
constexpr const char* kBitmapWide = "/usr/share/fonts/X11/75dpi/gulim%d.pcf.gz";
constexpr const char* kBitmapNarrow = "/usr/share/fonts/X11/misc/%dx%d.pcf.gz";
constexpr const char* kOutlines[] = {
    "/usr/share/fonts/truetype/naver-d2coding/D2Coding-Ver1.3.2-20180524-all.ttc",
    "/usr/share/fonts/truetype/baekmuk/gulim.ttf",
};
constexpr const char* kPackages = "xfonts-baekmuk xfonts-base fonts-naver-d2coding fonts-baekmuk";

std::string g_error;
std::string g_root;

FT_Library Library()
{
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0)
            l = nullptr;
        return l;
    }();
    return lib;
}

enum class FaceKind {
    KscBitmap,     // a bitmap strike indexed by KS X 1001 row and column
    UnicodeBitmap, // a bitmap strike indexed by Unicode
    Outline,       // an outline face sized to the cell
};

// A font file's bytes, read once for every face and cell size made from it.
// The bitmap strikes come gzip-compressed: read through FreeType's own
// inflating stream, every character would inflate the file again from its
// start. The outline files are mapped.
class FontFile {
public:
    const uint8_t* Data() const { return m_mapped ? static_cast<const uint8_t*>(m_view.Data()) : m_bytes.data(); }
    size_t Size() const { return m_mapped ? m_view.Size() : m_bytes.size(); }

    bool Read(const std::string& path)
    {
        if (path.size() > 3 && path.compare(path.size() - 3, 3, ".gz") == 0)
            return Inflate(path);
        int64_t size = 0;
        m_mapped = m_file.Open(path.c_str(), FileMode::Read) && (size = m_file.GetSize()) > 0 &&
                   uint64_t(size) <= SIZE_MAX && m_view.Map(m_file, size_t(size), false);
        return m_mapped;
    }

private:
    bool Inflate(const std::string& path)
    {
        gzFile in = gzopen(path.c_str(), "rb");
        if (!in)
            return false;
        uint8_t chunk[65536];
        int got = 0;
        while ((got = gzread(in, chunk, sizeof chunk)) > 0)
            m_bytes.insert(m_bytes.end(), chunk, chunk + got);
        bool whole = got == 0;
        gzclose(in);
        return whole && !m_bytes.empty();
    }

    std::vector<uint8_t> m_bytes;
    NativeFile m_file;
    MappedView m_view;
    bool m_mapped = false;
};

// The file's bytes, shared by every face that uses them and kept until exit
// like the fonts; null when it cannot be read (and tried again next time).
std::shared_ptr<const FontFile> ReadFontFile(const std::string& path)
{
    static std::map<std::string, std::shared_ptr<const FontFile>> files;
    auto it = files.find(path);
    if (it != files.end())
        return it->second;
    auto file = std::make_shared<FontFile>();
    if (!file->Read(path))
        return nullptr;
    return files.emplace(path, std::move(file)).first->second;
}

struct Face {
    FT_Face face = nullptr;
    FaceKind kind = FaceKind::Outline;
    std::string path;
    std::shared_ptr<const FontFile> file; // outlives the face made from it
    int baseline = 0; // from the cell's top
    ~Face()
    {
        if (face)
            FT_Done_Face(face);
    }
};

bool Exists(const std::string& path) { return access(path.c_str(), R_OK) == 0; }

std::string Rooted(const char* path) { return g_root + path; }

// The first face of a font file, null when it is missing or unreadable.
std::unique_ptr<Face> OpenFace(const std::string& path)
{
    FT_Library lib = Library();
    if (!lib || !Exists(path))
        return nullptr;
    auto f = std::make_unique<Face>();
    f->path = path;
    f->file = ReadFontFile(path);
    if (!f->file ||
        FT_New_Memory_Face(lib, f->file->Data(), FT_Long(f->file->Size()), 0, &f->face) != 0) {
        f->face = nullptr;
        return nullptr;
    }
    return f;
}

// A bitmap font whose only strike is exactly `w` × `h`.
std::unique_ptr<Face> OpenBitmap(const std::string& path, int w, int h)
{
    auto f = OpenFace(path);
    if (!f)
        return nullptr;
    FT_Face face = f->face;
    if (FT_IS_SCALABLE(face) || face->num_fixed_sizes < 1 || face->available_sizes[0].height != h ||
        face->available_sizes[0].width != w || FT_Select_Size(face, 0) != 0 || face->num_charmaps < 1)
        return nullptr;
    f->kind = FaceKind::UnicodeBitmap;
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
        // The Korean strikes carry a charmap of their own: KS X 1001 codes
        // with the high bits of both bytes cleared.
        FT_Set_Charmap(face, face->charmaps[0]);
        f->kind = FaceKind::KscBitmap;
    }
    f->baseline = int(face->size->metrics.ascender >> 6);
    return f;
}

// An outline face scaled so that its em fills a double-byte cell.
std::unique_ptr<Face> OpenOutline(const std::string& path, SIZE cell)
{
    auto f = OpenFace(path);
    if (!f)
        return nullptr;
    FT_Face face = f->face;
    if (!FT_IS_SCALABLE(face) || FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0 ||
        FT_Set_Pixel_Sizes(face, FT_UInt(2 * cell.cx), FT_UInt(cell.cy)) != 0)
        return nullptr;
    f->kind = FaceKind::Outline;
    // The em box (typographic ascender to descender) is the cell's height.
    int asc = face->ascender, desc = face->descender;
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        os2 && os2->version != 0xFFFF && os2->sTypoAscender > os2->sTypoDescender) {
        asc = os2->sTypoAscender;
        desc = os2->sTypoDescender;
    }
    if (asc <= desc)
        return nullptr;
    f->baseline = (cell.cy * asc + (asc - desc) / 2) / (asc - desc);
    return f;
}

class FreeTypeFont final : public GlyphFont {
public:
    explicit FreeTypeFont(SIZE cell) { m_cell = cell; }

    bool Load()
    {
        char path[128];
        if (2 * m_cell.cx == m_cell.cy) {
            std::snprintf(path, sizeof path, kBitmapWide, m_cell.cy);
            if (auto f = OpenBitmap(Rooted(path), m_cell.cy, m_cell.cy))
                m_wide.push_back(std::move(f));
        }
        std::snprintf(path, sizeof path, kBitmapNarrow, m_cell.cx, m_cell.cy);
        if (auto f = OpenBitmap(Rooted(path), m_cell.cx, m_cell.cy))
            m_narrow.push_back(std::move(f));
        for (const char* p : kOutlines) {
            if (auto f = OpenOutline(Rooted(p), m_cell))
                m_outlines.push_back(std::move(f));
        }
        for (auto& f : m_outlines) {
            m_wideChain.push_back(f.get());
            m_narrowChain.push_back(f.get());
        }
        // Bitmap strikes go first where they exist.
        if (!m_wide.empty())
            m_wideChain.insert(m_wideChain.begin(), m_wide[0].get());
        if (!m_narrow.empty())
            m_narrowChain.insert(m_narrowChain.begin(), m_narrow[0].get());
        return !m_wideChain.empty() && !m_narrowChain.empty();
    }

    std::string Describe() const override
    {
        std::string s;
        for (auto* chain : {&m_wideChain, &m_narrowChain}) {
            for (const Face* f : *chain)
                s += (s.empty() ? "" : ", ") + f->path;
        }
        return s;
    }

private:
    void Render(uint16_t code, GlyphMask& out, uint64_t* spare, size_t spareWords) override
    {
        bool wide = code >= 256;
        char32_t u = 0;
        if (wide)
            u = Cp949ToUnicode(code);
        else if (code >= 0x20 && code < 0x7F)
            u = code;
        for (Face* f : wide ? m_wideChain : m_narrowChain) {
            FT_UInt index = 0;
            if (f->kind == FaceKind::KscBitmap) {
                unsigned lead = code >> 8, trail = code & 0xFF;
                if (wide && lead >= 0xA1 && lead <= 0xFE && trail >= 0xA1 && trail <= 0xFE)
                    index = FT_Get_Char_Index(f->face, (lead - 0x80) << 8 | (trail - 0x80));
            } else if (u) {
                index = FT_Get_Char_Index(f->face, u);
            }
            if (index && Rasterise(*f, index, wide ? 2 * m_cell.cx : m_cell.cx, out, spare, spareWords))
                return;
        }
    }

    bool Rasterise(const Face& f, FT_UInt index, int box, GlyphMask& out, uint64_t* spare, size_t spareWords)
    {
        if (FT_Load_Glyph(f.face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0)
            return false;
        const FT_GlyphSlot g = f.face->glyph;
        const FT_Bitmap& bm = g->bitmap;
        int left = g->bitmap_left;
        // A face narrower than the cell is centred in it.
        if (f.kind == FaceKind::Outline)
            left += (box - int(g->advance.x >> 6)) / 2;
        out.left = int16_t(left);
        out.top = int16_t(f.baseline - g->bitmap_top);
        if (bm.width == 0 || bm.rows == 0 || bm.pixel_mode != FT_PIXEL_MODE_MONO)
            return true; // a blank such as the space
        // The mask is cut to the set pixels, so that drawing skips blank rows and columns.
        auto set = [&](unsigned x, unsigned y) { return bm.buffer[ptrdiff_t(y) * bm.pitch + (x >> 3)] & (0x80 >> (x & 7)); };
        unsigned x0 = bm.width, x1 = 0, y0 = bm.rows, y1 = 0;
        for (unsigned y = 0; y < bm.rows; ++y)
            for (unsigned x = 0; x < bm.width; ++x)
                if (set(x, y)) {
                    x0 = x < x0 ? x : x0;
                    x1 = x + 1 > x1 ? x + 1 : x1;
                    y0 = y < y0 ? y : y0;
                    y1 = y + 1;
                }
        if (x1 == 0)
            return true; // nothing set
        const unsigned width = x1 - x0, height = y1 - y0, words = (width + 63) / 64;
        uint64_t* bits = size_t(words) * height <= spareWords ? spare : Allocate(size_t(words) * height);
        for (unsigned y = 0; y < height; ++y)
            for (unsigned x = 0; x < width; ++x)
                if (set(x0 + x, y0 + y))
                    bits[y * words + x / 64] |= uint64_t(1) << (63 - x % 64);
        out.left = int16_t(out.left + int(x0));
        out.top = int16_t(out.top + int(y0));
        out.width = uint16_t(width);
        out.height = uint16_t(height);
        out.words = uint16_t(words);
        out.bits = bits;
        return true;
    }

    // Masks live in large blocks that never move.
    uint64_t* Allocate(size_t n)
    {
        if (m_blocks.empty() || m_used + n > m_blockSize) {
            size_t size = n > kBlock ? n : kBlock;
            m_blocks.push_back(std::make_unique<uint64_t[]>(size));
            m_blockSize = size;
            m_used = 0;
        }
        uint64_t* p = m_blocks.back().get() + m_used;
        m_used += n;
        return p;
    }

    static constexpr size_t kBlock = 8192;
    std::vector<std::unique_ptr<Face>> m_wide, m_narrow, m_outlines;
    std::vector<Face*> m_wideChain, m_narrowChain;
    std::vector<std::unique_ptr<uint64_t[]>> m_blocks;
    size_t m_used = 0, m_blockSize = 0;
};

} // namespace

GlyphFont* OpenGlyphFont(SIZE cell)
{
    static std::map<std::tuple<std::string, int, int>, std::unique_ptr<FreeTypeFont>> fonts;
    if (cell.cx < 1 || cell.cy < 1 || cell.cx > 256 || cell.cy > 256) {
        g_error = "no font for a text cell of " + std::to_string(cell.cx) + "x" + std::to_string(cell.cy);
        return nullptr;
    }
    auto key = std::make_tuple(g_root, int(cell.cx), int(cell.cy));
    auto it = fonts.find(key);
    if (it != fonts.end())
        return it->second.get();
    auto font = std::make_unique<FreeTypeFont>(cell);
    if (!Library()) {
        g_error = "the font library (FreeType) cannot start";
        return nullptr;
    }
    if (!font->Load()) {
        g_error = "no Korean font is installed for " + std::to_string(cell.cx) + "x" + std::to_string(cell.cy) +
                  " text: install the packages " + kPackages + " (tools/install-packages.sh)";
        return nullptr;
    }
    return fonts.emplace(key, std::move(font)).first->second.get();
}

const std::string& GetGlyphFontError() { return g_error; }

void SetGlyphFontRoot(const std::string& root) { g_root = root; }

} // namespace plat
