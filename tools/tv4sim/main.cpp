// tv4sim: runs the game headless for a number of days and prints a line a
// month and the digest of the body a save would write.
#include "tools/tv4sim/Simulation.h"

#include <cstdio>

int main(int argc, char** argv)
{
    sim::SOptions options;
    std::string error;
    if (!sim::ParseOptions(argc, argv, &options, &error)) {
        std::fprintf(stderr,
                     "tv4sim: %s\n"
                     "usage: tv4sim [--hero H] [--seed S] --days N [--save-at D --slot K] [--load K]\n",
                     error.c_str());
        return 2;
    }
    return sim::Run(options, stdout);
}
