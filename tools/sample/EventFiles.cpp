/*
 * Builds the event file and script archive of each hero from two texts linked into the program.
 * The heroes' text is parsed into one word map per hero, picture numbers are added to the map, and
 * every {KEY} in the shared story is replaced from it before the result is compiled. Work stops at
 * the first failure, by which time the files of earlier heroes have already been handed to the
 * context.
 */
#include "tools/sample/EventFiles.h"

#include "tools/datakit/EventFileCompiler.h"

#include <cstdlib>
#include <map>
#include <sstream>

namespace sample {

// The sizes are declared separately because sizeof cannot be applied to an array of unknown bound.
extern const char kStorySource[];
extern const size_t kStorySourceSize;
extern const char kHeroesSource[];
extern const size_t kHeroesSourceSize;

namespace {

constexpr int kHeroes = 7;
constexpr int kPicturesPerArchive = 50;
constexpr int kMotifs = 6;

using SWords = std::map<std::string, std::string>;

std::string Trim(const std::string& s)
{
    const size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// heroes.txt: "[hero N]", then "KEY = value" lines; '#' lines are comments.
bool ReadHeroes(SWords (&heroes)[kHeroes], std::string* error)
{
    std::istringstream in(std::string(kHeroesSource, kHeroesSourceSize));
    std::string line;
    int hero = -1, number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string t = Trim(line);
        if (t.empty() || t[0] == '#')
            continue;
        const std::string where = "heroes.txt line " + std::to_string(number) + ": ";
        if (t.rfind("[hero ", 0) == 0 && t.back() == ']') {
            hero = std::atoi(t.c_str() + 6);
            // A hero counts as given once its map holds a word.
            if (hero < 0 || hero >= kHeroes || !heroes[hero].empty()) {
                *error = where + "a hero 0-6 that was not given before";
                return false;
            }
            continue;
        }
        const size_t eq = t.find('=');
        if (hero < 0 || eq == std::string::npos) {
            *error = where + "\"KEY = value\" after a [hero N]";
            return false;
        }
        // The first '=' splits the line, so a value may itself contain one. A repeated key keeps
        // its last value.
        heroes[hero][Trim(t.substr(0, eq))] = Trim(t.substr(eq + 1));
    }
    return true;
}

// The hero's pictures: the first of each motif in the hero's own archive.
void AddPictures(int hero, SWords& words)
{
    const char* const names[kMotifs] = {"PIC_SEA", "PIC_HARBOUR", "PIC_PALACE", "PIC_STORM", "PIC_NIGHT", nullptr};
    const int first = kPicturesPerArchive * (hero + 1);
    // Finds the first picture from first on whose number modulo 6 is the motif. For hero 0, first
    // is 50 and 50 % 6 is 2, so motif 0 gives 50 + (0 - 2 + 6) % 6 = 54. Adding kMotifs keeps the
    // remainder from going negative.
    for (int motif = 0; motif < kMotifs; ++motif)
        if (names[motif])
            words[names[motif]] = std::to_string(first + (motif - first % kMotifs + kMotifs) % kMotifs);
    words["HERO"] = std::to_string(hero);
}

} // namespace

bool StorySource(int hero, std::string* source, std::string* error)
{
    SWords heroes[kHeroes];
    if (!ReadHeroes(heroes, error))
        return false;
    SWords& words = heroes[hero];
    // Runs after the parse, so these words replace any of the same name in heroes.txt. The hero
    // must be 0-6, since it indexes the array directly.
    AddPictures(hero, words);
    std::istringstream story(std::string(kStorySource, kStorySourceSize));
    std::string line, out;
    for (int number = 1; std::getline(story, line); ++number) {
        const std::string t = Trim(line);
        for (size_t at = 0; !t.empty() && t[0] != '#';) { // comments keep their braces
            const size_t open = line.find('{', at);
            if (open == std::string::npos)
                break;
            const size_t close = line.find('}', open);
            // The key is matched exactly, spaces included. An unclosed brace takes the same error
            // path as an unknown word.
            auto it = close == std::string::npos ? words.end() : words.find(line.substr(open + 1, close - open - 1));
            if (it == words.end()) {
                *error = "story.txt line " + std::to_string(number) + ": hero " + std::to_string(hero) +
                         " has no word for " + line.substr(open, close == std::string::npos ? close : close - open + 1);
                return false;
            }
            line.replace(open, close - open + 1, it->second);
            // Resuming behind the inserted word means braces inside it are not expanded again.
            at = open + it->second.size();
        }
        out += line;
        out += '\n';
    }
    *source = out;
    return true;
}

bool WriteEventFiles(SampleContext& ctx)
{
    for (int hero = 0; hero < kHeroes; ++hero) {
        const std::string name = "ev" + std::to_string(hero) + ".tv4";
        std::string source, error;
        datakit::Bytes file;
        std::vector<datakit::Bytes> archive;
        if (!StorySource(hero, &source, &error) || !datakit::CompileEventFile(source, file, &archive, &error)) {
            ctx.Fail(name + ": " + error);
            return false;
        }
        if (!ctx.Write(name, file) || !ctx.WriteLw2("sc" + std::to_string(hero) + ".tv4", archive))
            return false;
    }
    return true;
}

} // namespace sample
