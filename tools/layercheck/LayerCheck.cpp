/*
 * Checks the include lines of a source tree against a table of layers. CheckTree reads the table,
 * gathers the source files and passes each one's text to CheckFile, which works out the file's
 * layer from its path and judges its includes one by one. CLayerTable holds, for each layer, the
 * full set of layers it may use, so judging an include is a single set lookup. Paths are relative
 * to the root with '/' separators, since the rules are prefix tests on them.
 */
#include "tools/layercheck/LayerCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace layercheck {
namespace {

namespace fs = std::filesystem;

// A path without a slash gives an empty string, which is no layer, so a header named without a
// folder passes the layer rules.
std::string FirstFolder(const std::string& path)
{
    size_t slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The included path of a line `#include "..."` or `#include <...>`, with
// its closing character; empty when the line includes nothing.
bool ParseInclude(const std::string& line, std::string* path, char* quote)
{
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#')
        return false;
    // Spaces may stand between the '#' and the word, as in "#  include".
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0)
        return false;
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || (line[i] != '"' && line[i] != '<'))
        return false;
    char close = line[i] == '"' ? '"' : '>';
    // The search is for the matching closer, and a line without one counts as no include. The
    // outputs are written only on success.
    size_t end = line.find(close, i + 1);
    if (end == std::string::npos)
        return false;
    *path = line.substr(i + 1, end - i - 1);
    *quote = line[i];
    return true;
}

bool IsSource(const fs::path& p)
{
    std::string ext = p.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".hpp" || ext == ".inc";
}

} // namespace

// Builds each layer's full reach in one pass. This works because a layer may name only earlier
// lines, whose own sets are already complete; the same rule makes cycles impossible.
bool CLayerTable::Parse(const std::string& text, std::string* error)
{
    m_order.clear();
    m_reach.clear();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string layer;
        if (!(words >> layer))
            continue;
        if (IsLayer(layer)) {
            *error = "line " + std::to_string(number) + ": " + layer + " named twice";
            return false;
        }
        // A layer reaches itself. With the lines "a", "b a" and "c b", c starts as {c} and takes
        // in b's set {b, a}, so it reaches a without naming it.
        std::set<std::string> reach{layer};
        for (std::string below; words >> below;) {
            if (!IsLayer(below)) {
                *error = "line " + std::to_string(number) + ": " + layer + " is built on " + below +
                         ", which no earlier line names";
                return false;
            }
            reach.insert(m_reach[below].begin(), m_reach[below].end());
        }
        // Entered only after its words are read, so a layer that names itself is refused as not
        // yet known.
        m_order.push_back(layer);
        m_reach[layer] = std::move(reach);
    }
    if (m_order.empty()) {
        *error = "no layers";
        return false;
    }
    return true;
}

std::vector<SFault> CheckFile(const std::string& path, const std::string& text, const CLayerTable& table)
{
    // The layer whose rules the file keeps, and whether it is a test of it.
    std::string top = FirstFolder(path);
    std::string layer;
    bool test = false;
    if (table.IsLayer(top)) {
        layer = top;
    } else if (top == "tests" && table.IsLayer(FirstFolder(path.substr(6)))) {
        // The 6 skips "tests/", so tests/world/x.cpp is held to the rules of world. A first folder
        // of "tests" ensures the path is long enough.
        layer = FirstFolder(path.substr(6));
        test = true;
    }
    // rfind with position 0 matches only at the start, making it a prefix test.
    const bool mayUseSdl = path.rfind("platform/sdl/", 0) == 0 || path.rfind("tests/platform/", 0) == 0;
    // The SDL backend is a library of its own, which only the programs that
    // open a window link: nothing else may need it.
    const bool mayUseSdlBackend = mayUseSdl || path.rfind("tools/", 0) == 0;
    const bool mayUseLibav = path.rfind("platform/movie/", 0) == 0;

    std::vector<SFault> faults;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::string included;
        char quote = 0;
        if (!ParseInclude(line, &included, &quote))
            continue;
        if (quote == '<') {
            // Angle-bracket includes are judged by these library rules alone and skip the layer
            // rules.
            if (!mayUseSdl && (included.rfind("SDL", 0) == 0 || included.rfind("SDL2/", 0) == 0))
                faults.push_back({path, number, "includes <" + included + ">: only platform/sdl/ speaks to SDL"});
            if (!mayUseLibav && (included.rfind("libav", 0) == 0 || included.rfind("libsw", 0) == 0))
                faults.push_back(
                    {path, number, "includes <" + included + ">: only platform/movie/ speaks to the movie libraries"});
            continue;
        }
        // Tested before the layer rules so that it also covers files with no layer, such as those
        // in bench/. The continue keeps one include from being reported twice.
        if (!mayUseSdlBackend && included.rfind("platform/sdl/", 0) == 0) {
            faults.push_back({path, number, "includes " + included + ": only the programs that open a window use the "
                                                                    "SDL backend"});
            continue;
        }
        // Files of tools/, bench/ and tests of no layer may include any layer.
        if (layer.empty())
            continue;
        std::string folder = FirstFolder(included);
        if (table.IsLayer(folder)) {
            // Reach throws for an unknown layer, but a non-empty layer has passed IsLayer above.
            if (!table.Reach(layer).count(folder))
                faults.push_back({path, number,
                                  "includes " + included + ", a header of " + folder + ", which is not beneath " +
                                      layer});
        } else if (!test && (folder == "tools" || folder == "tests" || folder == "bench")) {
            // Tests are exempt, so a layer's test may use helpers from these folders.
            faults.push_back({path, number, "includes " + included + ": a layer includes nothing of " + folder});
        }
    }
    return faults;
}

bool CheckTree(const std::string& root, std::vector<SFault>* faults, std::string* error)
{
    std::ifstream in(fs::path(root) / "cmake" / "Layers.txt");
    if (!in) {
        *error = "cannot read " + (fs::path(root) / "cmake" / "Layers.txt").string();
        return false;
    }
    std::stringstream tableText;
    tableText << in.rdbuf();
    CLayerTable table;
    if (!table.Parse(tableText.str(), error)) {
        *error = "cmake/Layers.txt: " + *error;
        return false;
    }

    // A copy, since the folders that are not layers are added to it.
    std::vector<std::string> folders = table.Layers();
    for (const char* other : {"tests", "tools", "bench"})
        folders.push_back(other);
    std::vector<std::string> files;
    for (const std::string& folder : folders) {
        fs::path dir = fs::path(root) / folder;
        std::error_code ec;
        // A folder the tree lacks is skipped without an error.
        if (!fs::is_directory(dir, ec))
            continue;
        for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (ec)
                break;
            // generic_string gives '/' on every platform, which FirstFolder and the prefix tests
            // rely on.
            if (it->is_regular_file(ec) && IsSource(it->path()))
                files.push_back(fs::relative(it->path(), root, ec).generic_string());
        }
    }
    // Directory iteration has no set order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        std::ifstream source(fs::path(root) / file);
        std::stringstream text;
        text << source.rdbuf();
        std::vector<SFault> found = CheckFile(file, text.str(), table);
        faults->insert(faults->end(), found.begin(), found.end());
    }
    return true;
}

} // namespace layercheck
