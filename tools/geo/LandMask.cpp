/*
 * Unpacks the bitmap compiled into the tool and spreads its packed bits out to one byte a cell.
 * The inflated data must match the expected size and header exactly before a pixel is read, so the
 * unpacking loop needs no bounds checks.
 */
#include "tools/geo/LandMask.h"

#include <zlib.h>

#include <cstring>

namespace geo {

// The gzip-compressed PBM of landmask.pbm.gz, built into the tool.
extern const unsigned char g_landMaskGz[];
extern const unsigned long g_landMaskGzSize;

static bool Gunzip(const unsigned char* data, unsigned long size, std::vector<uint8_t>& out)
{
    z_stream z{};
    // Adding 16 makes zlib expect a gzip wrapper instead of its own.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        return false;
    z.next_in = const_cast<unsigned char*>(data);
    z.avail_in = uInt(size);
    out.clear();
    int rc = Z_OK;
    uint8_t buffer[65536];
    // Truncated input ends the loop too: with nothing left to read, inflate returns Z_BUF_ERROR,
    // not Z_OK.
    while (rc == Z_OK) {
        z.next_out = buffer;
        z.avail_out = sizeof buffer;
        rc = inflate(&z, Z_NO_FLUSH);
        out.insert(out.end(), buffer, buffer + (sizeof buffer - z.avail_out));
    }
    inflateEnd(&z);
    return rc == Z_STREAM_END;
}

bool LoadLandMask(std::vector<uint8_t>& land, std::string* error)
{
    std::vector<uint8_t> pbm;
    char header[32];
    std::snprintf(header, sizeof header, "P4\n%d %d\n", kMaskColumns, kMaskRows);
    const size_t headerSize = std::strlen(header);
    // Rows are padded to whole bytes: 2500 columns take 313.
    const size_t rowBytes = (kMaskColumns + 7) / 8;
    if (!Gunzip(g_landMaskGz, g_landMaskGzSize, pbm) || pbm.size() != headerSize + rowBytes * kMaskRows ||
        std::memcmp(pbm.data(), header, headerSize) != 0) {
        if (error)
            *error = "the built-in land mask is damaged";
        return false;
    }
    land.assign(size_t(kMaskColumns) * kMaskRows, 0);
    // The leftmost cell is the highest bit: column 10 is bit 5 of byte 1.
    for (int r = 0; r < kMaskRows; ++r)
        for (int c = 0; c < kMaskColumns; ++c)
            land[size_t(r) * kMaskColumns + c] =
                pbm[headerSize + size_t(r) * rowBytes + c / 8] >> (7 - c % 8) & 1;
    return true;
}

} // namespace geo
