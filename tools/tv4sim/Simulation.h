#pragma once
// A game run headless, without screens, for people and checks: a world set
// up for a protagonist, whole days of calendar steps, saves to and loads from
// the slots, and a digest of the body a save would write.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace sim {

// The data files a run reads that cannot be read from the program's folder:
// the message catalogue and the seven event files.
std::vector<std::string> FindMissingDataFiles();

// A new game of protagonist 0-6, playing, the climate run as at sea; false
// when the world data do not open. They come from the opener
// set (SetFixedDataOpener), by default the libraries beside the program.
bool SetUpWorld(int hero);

// Runs the next whole day: 48 steps (the first day of a new world begins
// with its first calendar step) while the game is playing; whether it still
// is. The generator is seeded at the start of the day from `seed` and the
// day's number, so that a run cut by a save and a load goes on as it would
// have.
bool RunDay(uint64_t seed);

// The simulated player's voyage around RunDay: the fleet leaves port at the
// start of a day once its crew has rested, and at the end of one when its
// water or food has run out or its crew is worn out it calls at the port it
// left (the nearest town when it has none): the incident is over, the ships
// are refitted (paid from the force's gold) and provisioned. Whether the
// fleet called at port.
void SailFromPort();
bool CallAtPortWhenShort();

// The world's invariants: no ship record of its own (0-99) in two fleet
// places, no gold, crew
// or provisions below 0 (nor crew above a ship's most), no town whose
// shares add up to more than 100. "" when they hold, else what broke.
std::string CheckInvariants();
// The days completed so far.
uint32_t GetDaysDone();

// The end of a month: "YYYY-MM-DD gold G weather W drift D gust U wind A/S
// current A/S villages V" of the date reached.
std::string FormatMonthLine();
// A 64-bit FNV-1a hash of the body a save of the running game would write.
uint64_t DigestBody();

struct SOptions {
    int hero = 0;
    uint64_t seed = 1;
    int days = 0;
    int saveAt = -1; // save after this many days of the run
    int slot = -1;
    int load = -1;   // start from this slot instead of a new game
};

// Parses the command line; false with a message on anything it does not
// take.
bool ParseOptions(int argc, char** argv, SOptions* out, std::string* error);
// The whole run; the month lines and the digest go to `out`. Returns the
// program's exit code: 1, with what is missing named, when a data file
// cannot be read.
int Run(const SOptions& options, FILE* out);

} // namespace sim
