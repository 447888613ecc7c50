// tv4data: makes and inspects the game's data files.
#include "engine/CBitmap.h"
#include "engine/CLnkFile.h"
#include "engine/CSurface.h"
#include "engine/LW2.h"
#include "engine/PictureEntry.h"
#include "platform/ProgramFolder.h"
#include "platform/audio/AudioSource.h"
#include "platform/image/PngWriter.h"
#include "tools/datakit/AnimationCompiler.h"
#include "tools/datakit/EventFileCompiler.h"
#include "tools/datakit/Lw2Writer.h"
#include "tools/geo/ClimateGridBuilder.h"
#include "tools/geo/GeoTablesWriter.h"
#include "tools/geo/Geography.h"
#include "tools/geo/WorldMapPicture.h"
#include "tools/records/BuiltInTablesWriter.h"
#include "tools/records/WorldDataWriter.h"
#include "tools/sample/SampleSet.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Returns 2 for a command line that does not fit, so that callers can write "return Usage()"; a
// command that was understood but failed returns 1.
int Usage()
{
    std::fprintf(stderr,
                 "usage:\n"
                 "  tv4data list ARCHIVE\n"
                 "  tv4data extract ARCHIVE INDEX OUT\n"
                 "  tv4data pack [--table FILE] OUT FILE...\n"
                 "  tv4data lnk OUT FILE...\n"
                 "  tv4data png [--palette ENTRY] ARCHIVE INDEX OUT.png\n"
                 "  tv4data sample DIR\n"
                 "  tv4data events SOURCE OUT [ARCHIVE]\n"
                 "  tv4data animation SOURCE OUT\n"
                 "  tv4data worldmap OUT.png\n"
                 "  tv4data geotables OUT.cpp\n"
                 "  tv4data climategrids OUT.cpp\n"
                 "  tv4data recordtables OUT.cpp\n"
                 "  tv4data worlddata DIR\n");
    return 2;
}

// The archive readers take names inside the program folder: point it at the
// archive's own folder and pass the bare name.
std::string PrepareArchivePath(const std::string& path)
{
    // "data/SE.tv4" sets the folder "data/" and returns "SE.tv4"; a bare "SE.tv4" sets "./" and
    // returns unchanged. The setting holds for the whole program, and callers keep the full path
    // for their messages.
    size_t slash = path.rfind('/');
    plat::SetProgramFolder(slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1));
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Any rate will do for a sound that is only checked.
constexpr int kAnyRate = 44100;

// Accepts only text that is a decimal number to its end: "12" gives 12, while "12a", "-1" and ""
// fail. The upper bound is the largest int, so the cast below keeps the value. *out is written
// only on success.
bool ParseIndex(const char* text, int* out)
{
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < 0 || v > 0x7FFFFFFF)
        return false;
    *out = int(v);
    return true;
}

// Prints one line per entry: its number, then the three numbers of its directory record. LW2
// checks the archive and counts the entries; the numbers themselves are read from the raw bytes of
// the file.
int List(const std::string& path)
{
    LW2 archive;
    if (!archive.Open(PrepareArchivePath(path).c_str())) {
        std::fprintf(stderr, "tv4data: %s: not a readable archive\n", path.c_str());
        return 1;
    }
    datakit::Bytes raw;
    datakit::ReadWholeFile(path, raw);
    for (int i = 0; i < archive.GetEntryCount(); ++i) {
        // The records follow the header without gaps, so entry i starts i record sizes after it.
        size_t at = LW2::kHeaderSize + LW2::kRecordSize * size_t(i);
        // Joins four bytes, highest first: 00 00 01 2C gives 300. Each byte is widened to unsigned
        // before its shift, so that a top byte of 80 or more does not run into a sign bit.
        auto be = [&](size_t p) {
            return uint32_t(raw[p]) << 24 | uint32_t(raw[p + 1]) << 16 | uint32_t(raw[p + 2]) << 8 | raw[p + 3];
        };
        // Three fields of four bytes are read below; a record that would reach past the bytes at
        // hand ends the listing, still with status 0.
        if (at + 12 > raw.size())
            break;
        std::printf("%d %u %u %u\n", i, be(at), be(at + 4), be(at + 8));
    }
    return 0;
}

// Writes one entry's unpacked bytes to outPath. Every check comes before the write, so a bad
// number, a missing entry or a damaged one leaves the output file untouched.
int Extract(const std::string& path, const char* indexText, const std::string& outPath)
{
    int index = 0;
    if (!ParseIndex(indexText, &index)) {
        std::fprintf(stderr, "tv4data: %s: bad entry number '%s'\n", path.c_str(), indexText);
        return 1;
    }
    LW2 archive;
    if (!archive.Open(PrepareArchivePath(path).c_str())) {
        std::fprintf(stderr, "tv4data: %s: not a readable archive\n", path.c_str());
        return 1;
    }
    // The number was only checked for its form so far; it must name an entry before its size is
    // asked for.
    if (!archive.HasEntry(index)) {
        std::fprintf(stderr, "tv4data: %s: entry %d: no such entry (%d entries)\n", path.c_str(), index,
                     archive.GetEntryCount());
        return 1;
    }
    uint32_t size = archive.GetEntrySize(index);
    // The buffer is as large as the record says, and ReadEntry must report exactly that many
    // bytes; fewer count as damage.
    datakit::Bytes data(size);
    // An empty entry reads as size 0, which is also the failure result: ask the record.
    bool ok = archive.IsEntrySound(index) && archive.ReadEntry(index, data.data()) == size;
    if (!ok) {
        std::fprintf(stderr, "tv4data: %s: entry %d: damaged\n", path.c_str(), index);
        return 1;
    }
    if (!datakit::WriteWholeFile(outPath, data)) {
        std::fprintf(stderr, "tv4data: cannot write %s\n", outPath.c_str());
        return 1;
    }
    return 0;
}

// A sound the game will not play is packed all the same (the archive is
// what was asked for), with a warning that says why.
void WarnAboutSound(const char* path, const datakit::Bytes& bytes)
{
    // Files not recognised as audio, such as pictures or scripts, are packed without a word.
    if (plat::DetectAudioFormat(bytes.data(), bytes.size()) == plat::AudioFormat::Unknown)
        return;
    std::string why;
    // The stream is opened only to see whether it can be, and is dropped at once; `why` receives
    // the reason when it cannot.
    if (!plat::OpenAudioStream(plat::AudioBlob::Copy(bytes.data(), bytes.size()), kAnyRate, &why))
        std::fprintf(stderr, "tv4data: warning: %s: the game will not play this sound: %s\n", path, why.c_str());
}

// The arguments start after the command word: an optional table, the output, then the files. All
// inputs are read before anything is written, so an unreadable one leaves OUT as it was.
int Pack(int argc, char** argv)
{
    // Stays empty without --table, and BuildLw2 is then given the empty table.
    datakit::Bytes table;
    int i = 0;
    if (i < argc && std::strcmp(argv[i], "--table") == 0) {
        if (i + 1 >= argc)
            return Usage();
        if (!datakit::ReadWholeFile(argv[i + 1], table) || table.size() != 256) {
            std::fprintf(stderr, "tv4data: %s: a literal table holds exactly 256 bytes\n", argv[i + 1]);
            return 1;
        }
        // Steps over the option and its file name, so that the output name is next in both forms
        // of the command.
        i += 2;
    }
    if (i >= argc)
        return Usage();
    std::string out = argv[i++];
    std::vector<datakit::Bytes> entries;
    for (; i < argc; ++i) {
        // The entry is added first and filled in place, which spares a copy of the file. Entries
        // keep the order of the command line.
        entries.emplace_back();
        if (!datakit::ReadWholeFile(argv[i], entries.back())) {
            std::fprintf(stderr, "tv4data: cannot read %s\n", argv[i]);
            return 1;
        }
        // Only warns: the result of the packing does not depend on it.
        WarnAboutSound(argv[i], entries.back());
    }
    datakit::Bytes archive;
    std::string error;
    if (!datakit::BuildLw2(entries, table, archive, &error)) {
        std::fprintf(stderr, "tv4data: %s: %s\n", out.c_str(), error.c_str());
        return 1;
    }
    if (!datakit::WriteWholeFile(out, archive)) {
        std::fprintf(stderr, "tv4data: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

// An event file compiled from its text description.
// A text source compiled by `compile` into one file.
int CompileSource(const char* source, const char* out,
                  bool (*compile)(const std::string&, datakit::Bytes&, std::string*))
{
    // `compile` turns the whole text into the bytes of one file and tells its reason in `error`
    // when it fails. main picks the compiler, for events or for animations; reading, writing and
    // messages are the same for both.
    datakit::Bytes text, file;
    if (!datakit::ReadWholeFile(source, text)) {
        std::fprintf(stderr, "tv4data: cannot read %s\n", source);
        return 1;
    }
    std::string error;
    if (!compile(std::string(text.begin(), text.end()), file, &error)) {
        std::fprintf(stderr, "tv4data: %s: %s\n", source, error.c_str());
        return 1;
    }
    if (!datakit::WriteWholeFile(out, file)) {
        std::fprintf(stderr, "tv4data: cannot write %s\n", out);
        return 1;
    }
    return 0;
}

// An event file with the hero's script archive of its "archive" scripts.
int CompileEvents(const char* source, const char* out, const char* archiveOut)
{
    // Unlike CompileSource, this also collects the scripts the compiler sets aside in `entries`
    // and packs them into a second file.
    datakit::Bytes text, file, archive;
    if (!datakit::ReadWholeFile(source, text)) {
        std::fprintf(stderr, "tv4data: cannot read %s\n", source);
        return 1;
    }
    std::vector<datakit::Bytes> entries;
    std::string error;
    // The archive is built only if the compiling succeeded, so `error` holds the reason of
    // whichever step failed first. The empty braces stand for no literal table.
    if (!datakit::CompileEventFile(std::string(text.begin(), text.end()), file, &entries, &error) ||
        !datakit::BuildLw2(entries, {}, archive, &error)) {
        std::fprintf(stderr, "tv4data: %s: %s\n", source, error.c_str());
        return 1;
    }
    // Both results exist in memory before either is written. The pairs hold pointers so that the
    // bytes are not copied; the event file goes first and is already on disk if the archive then
    // cannot be written.
    for (const auto& [name, bytes] : {std::pair{out, &file}, std::pair{archiveOut, &archive}})
        if (!datakit::WriteWholeFile(name, *bytes)) {
            std::fprintf(stderr, "tv4data: cannot write %s\n", name);
            return 1;
        }
    return 0;
}

// argv[0] is the output and the inputs start at 1, in the order in which they become the
// container's entries. There is no table option here and no check of sounds, unlike Pack.
int Lnk(int argc, char** argv)
{
    if (argc < 1)
        return Usage();
    std::vector<datakit::Bytes> entries;
    for (int i = 1; i < argc; ++i) {
        entries.emplace_back();
        if (!datakit::ReadWholeFile(argv[i], entries.back())) {
            std::fprintf(stderr, "tv4data: cannot read %s\n", argv[i]);
            return 1;
        }
    }
    if (!datakit::WriteWholeFile(argv[0], datakit::BuildLnk(entries))) {
        std::fprintf(stderr, "tv4data: cannot write %s\n", argv[0]);
        return 1;
    }
    return 0;
}

// One picture entry decoded as the game decodes it, into a surface of the
// display's format, written as PNG. An entry that begins with "BM" is read as
// a bitmap file, any other as an indexed image drawn with its own colours or
// with those of the palette entry given. An offset-table container holds
// bitmap files only.
int Png(int argc, char** argv)
{
    // -1 means no palette was given: an indexed image then uses its own entry number as the
    // palette's. ParseIndex refuses negative numbers, so no argument can be mistaken for it.
    int palette = -1;
    int i = 0;
    if (argc >= 2 && std::strcmp(argv[0], "--palette") == 0) {
        if (!ParseIndex(argv[1], &palette)) {
            std::fprintf(stderr, "tv4data: bad palette entry number '%s'\n", argv[1]);
            return 1;
        }
        i = 2;
    }
    // Exactly archive, index and output must remain. "--palette 4 A.tv4 7 out.png" is five
    // arguments with i at 2, which leaves three.
    if (argc - i != 3)
        return Usage();
    std::string path = argv[i];
    int index = 0;
    if (!ParseIndex(argv[i + 1], &index)) {
        std::fprintf(stderr, "tv4data: %s: bad entry number '%s'\n", path.c_str(), argv[i + 1]);
        return 1;
    }
    std::string name = PrepareArchivePath(path);
    SetUnreadablePicturesQuiet(true); // said below, with the entry's number
    std::vector<uint8_t> entry;
    // The file is tried as an LW2 archive first and as an offset-table container second. `lw2`
    // remembers which one answered and decides the loader and the wording of errors below.
    bool lw2 = ReadArchiveEntryWhole(name.c_str(), index, entry);
    if (!lw2 && !ReadLinkEntryWhole(name.c_str(), index, entry)) {
        std::fprintf(stderr, "tv4data: %s: entry %d: no such entry, or the archive is not readable\n", path.c_str(),
                     index);
        return 1;
    }
    // The size is tested first, as an entry may be shorter than the two letters looked at.
    bool bitmapFile = entry.size() >= 2 && entry[0] == 'B' && entry[1] == 'M';
    CSurface surface;
    int ok = 0;
    // The entry's bytes served only to tell its kind; the surface loads it again by name and
    // number, through the same kind of call for each case.
    if (!lw2)
        ok = surface.LoadLinkEntry(name.c_str(), index, 0);
    else if (bitmapFile)
        ok = surface.LoadBitmapEntry(name.c_str(), index, 0);
    else
        ok = surface.LoadIndexedEntry(name.c_str(), index, palette >= 0 ? palette : index, 0);
    if (!ok) {
        // The same load once more, for its reason.
        CBitmap probe;
        // These branches must match those of the surface above, or the reason printed would belong
        // to a different load. Their results are not needed, only the error they leave in `probe`.
        if (!lw2)
            probe.LoadLinkEntry(name.c_str(), index);
        else if (bitmapFile)
            probe.LoadBitmapEntry(name.c_str(), index);
        else
            probe.LoadIndexedEntry(name.c_str(), index, palette >= 0 ? palette : index);
        std::fprintf(stderr, "tv4data: %s: entry %d: not a valid %s: %s\n", path.c_str(), index,
                     !lw2 || bitmapFile ? "bitmap file" : palette >= 0 ? "indexed image with that palette" : "indexed image",
                     probe.GetError().c_str());
        return 1;
    }
    // GetSurface is dereferenced only here, after a load that succeeded.
    if (!plat::WritePng(*surface.GetSurface(), argv[i + 2])) {
        std::fprintf(stderr, "tv4data: cannot write %s\n", argv[i + 2]);
        return 1;
    }
    return 0;
}

// Turns the writer's result into an exit status; the files and their names are WriteSampleSet's
// affair.
int Sample(const std::string& dir)
{
    std::string error;
    if (!sample::WriteSampleSet(dir, &error)) {
        std::fprintf(stderr, "tv4data: sample: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

// Gives the sample world that the map, route table and world data commands share, or null. The
// reason for a null is printed here, so callers just return 1 without a message of their own.
const geo::SGeography* Geography()
{
    std::string error;
    const geo::SGeography* g = geo::GetSampleGeography(&error);
    if (!g)
        std::fprintf(stderr, "tv4data: the sample world: %s\n", error.c_str());
    return g;
}

// The picture's writer creates the output itself, so a failure to write is told through `error`
// along with the others.
int WorldMap(const std::string& out)
{
    const geo::SGeography* g = Geography();
    if (!g)
        return 1;
    std::string error;
    if (!geo::WriteWorldMapPicture(*g, out, &error)) {
        std::fprintf(stderr, "tv4data: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

// Writes the sea route tables as C++ source. The text is complete before the file is opened, so a
// missing geography leaves the old source in place.
int GeoTables(const std::string& out)
{
    const geo::SGeography* g = Geography();
    if (!g)
        return 1;
    std::string text = geo::WriteSeaRouteTablesSource(*g);
    if (!datakit::WriteWholeFile(out, datakit::Bytes(text.begin(), text.end()))) {
        std::fprintf(stderr, "tv4data: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

int ClimateGrids(const std::string& out)
{
    std::string error;
    // Static, so that the grids do not take room on the stack. One run carries out one command, so
    // nothing is left over from an earlier call.
    static geo::SClimateGrids grids;
    if (!geo::BuildClimateGrids(grids, &error)) {
        std::fprintf(stderr, "tv4data: %s\n", error.c_str());
        return 1;
    }
    std::string text = geo::WriteClimateGridsSource(grids);
    if (!datakit::WriteWholeFile(out, datakit::Bytes(text.begin(), text.end()))) {
        std::fprintf(stderr, "tv4data: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

// A generated source into `out`; an empty text is the generator's failure,
// told by `error`.
int WriteSource(const std::string& out, const std::string& text, const std::string& error)
{
    // The test is on the text, not on `error`: a generator that fails must return an empty string,
    // or its partial source would be written.
    if (text.empty()) {
        std::fprintf(stderr, "tv4data: %s\n", error.c_str());
        return 1;
    }
    if (!datakit::WriteWholeFile(out, datakit::Bytes(text.begin(), text.end()))) {
        std::fprintf(stderr, "tv4data: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

// The generator's empty text on failure passes straight to WriteSource, which prints the error and
// gives the status.
int RecordTables(const std::string& out)
{
    std::string error;
    std::string text = records::WriteBuiltInTablesSource(&error);
    return WriteSource(out, text, error);
}

// The two world data libraries' tables: DIR/World0Data.cpp, World1Data.cpp.
int WorldData(const std::string& dir)
{
    // Fetched once, so that both libraries are generated from the same geography.
    const geo::SGeography* g = Geography();
    if (!g)
        return 1;
    // The number selects the library and names its file. The first failure ends the loop, so a
    // fault in library 0 means that library 1 is not generated.
    for (int library = 0; library < 2; ++library) {
        std::string error;
        std::string text = records::WriteWorldDataSource(library, *g, &error);
        if (int failed = WriteSource(dir + "/World" + std::to_string(library) + "Data.cpp", text, error))
            return failed;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Without a command word argv[1] is no string to compare.
    if (argc < 2)
        return Usage();
    std::string cmd = argv[1];
    // Each command is matched together with its argument count, so a known word with too few or
    // too many arguments reaches the usage text at the end.
    if (cmd == "list" && argc == 3)
        return List(argv[2]);
    if (cmd == "extract" && argc == 5)
        return Extract(argv[2], argv[3], argv[4]);
    // Pack, Lnk and Png take a variable number of arguments and do their own parsing; they get the
    // list without the program's name and the command, so their argv[0] is the first real
    // argument.
    if (cmd == "pack" && argc >= 3)
        return Pack(argc - 2, argv + 2);
    if (cmd == "lnk" && argc >= 3)
        return Lnk(argc - 2, argv + 2);
    if (cmd == "png" && argc >= 5)
        return Png(argc - 2, argv + 2);
    if (cmd == "sample" && argc == 3)
        return Sample(argv[2]);
    // The count tells the two forms of "events" apart: without ARCHIVE only the event file is
    // written. CompileEventFile is overloaded, and the parameter type of CompileSource selects the
    // version without the entry list.
    if (cmd == "events" && argc == 4)
        return CompileSource(argv[2], argv[3], &datakit::CompileEventFile);
    if (cmd == "events" && argc == 5)
        return CompileEvents(argv[2], argv[3], argv[4]);
    if (cmd == "animation" && argc == 4)
        return CompileSource(argv[2], argv[3], &datakit::CompileAnimation);
    if (cmd == "worldmap" && argc == 3)
        return WorldMap(argv[2]);
    if (cmd == "geotables" && argc == 3)
        return GeoTables(argv[2]);
    if (cmd == "climategrids" && argc == 3)
        return ClimateGrids(argv[2]);
    if (cmd == "recordtables" && argc == 3)
        return RecordTables(argv[2]);
    if (cmd == "worlddata" && argc == 3)
        return WorldData(argv[2]);
    return Usage();
}
