// layercheck ROOT: lists every include that reaches above its layer
// (cmake/Layers.txt), one "file:line: what" a line; exits 1 when there is
// one, 2 when the table cannot be read.
#include "tools/layercheck/LayerCheck.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: layercheck ROOT\n");
        return 2;
    }
    std::vector<layercheck::SFault> faults;
    std::string error;
    if (!layercheck::CheckTree(argv[1], &faults, &error)) {
        std::fprintf(stderr, "layercheck: %s\n", error.c_str());
        return 2;
    }
    for (const layercheck::SFault& f : faults)
        std::printf("%s:%d: %s\n", f.file.c_str(), f.line, f.message.c_str());
    return faults.empty() ? 0 : 1;
}
