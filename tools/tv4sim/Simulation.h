#pragma once
// A game run headless, without screens, for people and checks: a world set
// up for a protagonist, whole days of calendar steps, saves to and loads from
// the slots, and a digest of the body a save would write.
#include "world/WorldTables.h"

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

// Without a commissioned fleet of his own, the simulated player commissions
// one at the start: a free person joins his force and trades from the home
// port in the cheapest ship of its yard, paid from the force's gold as far
// as it goes. Whether one sails.
bool CommissionTradingFleet();

// The world's invariants: no ship record of its own (0-99) in two fleet
// places nor a free one in any, no gold, crew or provisions below 0 (nor
// crew above a ship's most), no town whose shares add up to more than 100,
// every fleet in use on the map with its towns and voyage within the
// tables. "" when they hold, else what broke.
std::string CheckInvariants();

// What the world did by itself, counted day by day from outside: the
// computer fleets' days at sea, their trades (a load sold or bought in
// port), the investments made in towns, the battles fought (a fleet's ship
// lost or a battle on the forces' records) and the towns raided (a fort's
// armament down), and the months a commissioned fleet's accounts closed.
struct SWorldWatch {
    void Before();
    void After();
    // "world: S fleet-days at sea, T trades, I investments, B battles, R
    // raids, P proxy months"
    std::string Format() const;

    int daysAtSea = 0, trades = 0, investments = 0, battles = 0, raids = 0, proxyMonths = 0;

private:
    struct SFleetState {
        uint8_t goods, loads, ships, inPort;
    };
    SFleetState m_fleets[kFleetCount] = {};
    uint32_t m_pending[kTownCount] = {};
    int m_armament[kTownCount] = {};
    uint8_t m_results[kBattleResultCount][5] = {};
};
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
