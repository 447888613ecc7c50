/*
 * Turns a relative name into a path below a base folder, part by part, so that each part is looked
 * up in the folder the earlier parts resolved to. The program's own base is one function-local
 * string, filled from the executable's link on first use and replaced in place by
 * SetProgramFolder. A part that matches nothing keeps its spelling, so success does not mean that
 * the file exists.
 */
#include "platform/ProgramFolder.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace plat {
namespace {

std::string ExecutableFolder()
{
    std::vector<char> buf(4096);
    // readlink adds no NUL, so the string below is built from the returned length.
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0)
        return "./";
    std::string path(buf.data(), size_t(n));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

std::string& Folder()
{
    static std::string folder = ExecutableFolder();
    return folder;
}

bool Exists(const std::string& path)
{
    struct stat st;
    // lstat looks at the entry itself, so a link whose target is missing still counts as an exact
    // match.
    return lstat(path.c_str(), &st) == 0;
}

// The directory entry of `dir` that matches `part` ignoring case, or `part` itself.
std::string MatchPart(const std::string& dir, const std::string& part)
{
    if (Exists(dir + part))
        return part;
    std::string found = part;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            if (strcasecmp(e->d_name, part.c_str()) == 0) {
                found = e->d_name;
                break;
            }
        }
        closedir(d);
    }
    return found;
}

} // namespace

const std::string& GetProgramFolder() { return Folder(); }

void SetProgramFolder(const std::string& folder)
{
    Folder() = folder.empty() || folder.back() == '/' ? folder : folder + '/';
}

bool ResolveProgramPath(const char* name, char* out, size_t outSize)
{
    return ResolvePathIn(Folder(), name, out, outSize);
}

bool ResolvePathIn(const std::string& folder, const char* name, char* out, size_t outSize)
{
    if (!name || !*name || name[0] == '/' || name[0] == '\\' || outSize == 0)
        return false;
    std::string path = folder.empty() || folder.back() == '/' ? folder : folder + '/';
    const char* p = name;
    while (*p) {
        const char* end = p;
        while (*end && *end != '/' && *end != '\\')
            ++end;
        std::string part(p, size_t(end - p));
        if (part == "..")
            return false;
        if (!part.empty() && part != ".") {
            path += MatchPart(path, part);
            if (*end)
                path += '/';
        }
        // Steps over one separator; a doubled one gives an empty part, which is skipped: "a//b"
        // resolves like "a/b".
        p = *end ? end + 1 : end;
    }
    if (path.size() + 1 > outSize)
        return false;
    std::memcpy(out, path.c_str(), path.size() + 1);
    return true;
}

} // namespace plat
