#pragma once
// The sliding coins played by search and by the game's own buttons: the
// fewest moves to a row a goal accepts, and those moves as a player's.
#include "minigames/CCoinGameView.h"
#include "minigames/CCoinRow.h"
#include "tests/minigames/MiniGameFixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace coinplay {

using minitest::On;
using minitest::SMove;

// A move: the pair's row position and the way it jumps (-1 left, +1 right).
using Move = std::pair<int, int>;

inline std::vector<int> Slots(const CCoinRow& row)
{
    std::vector<int> out;
    for (int i = 0; i < CCoinRow::kCoins; ++i)
        out.push_back(row.GetSlot(i));
    return out;
}

inline std::vector<int> Key(const CCoinRow& row)
{
    std::vector<int> k = Slots(row);
    for (int i = 0; i < CCoinRow::kCoins; ++i)
        k.push_back(row.GetCoin(i));
    return k;
}

// The fewest moves from the start to a row that `goal` accepts, never
// through a row off the table unless the goal is that.
inline std::vector<Move> Search(bool (*goal)(const CCoinRow&))
{
    std::deque<std::pair<CCoinRow, std::vector<Move>>> open{{CCoinRow(), {}}};
    std::map<std::vector<int>, bool> seen{{Key(CCoinRow()), true}};
    while (!open.empty()) {
        auto [row, path] = open.front();
        open.pop_front();
        if (goal(row))
            return path;
        if (row.IsOffTable())
            continue;
        for (int pair = 0; pair < CCoinRow::kPairs; ++pair)
            for (int way : {-1, 1}) {
                if (!row.CanMove(pair))
                    continue;
                CCoinRow next = row;
                if (next.Move(pair, way) < 0 || seen.count(Key(next)))
                    continue;
                seen[Key(next)] = true;
                auto longer = path;
                longer.emplace_back(pair, way);
                open.emplace_back(next, longer);
            }
    }
    return {};
}

// The moves of a path by the game's own buttons, each once the last has
// finished gliding.
inline std::vector<SMove> Play(const std::vector<Move>& path)
{
    std::vector<SMove> moves;
    for (auto [pair, way] : path) {
        moves.push_back(On<CCoinGameView>([](CCoinGameView& g) { return g.IsPlaying() && g.GetTimer() == -1; },
                                          [pair = pair](CCoinGameView& g) {
                                              EXPECT_TRUE(g.IsPairShown(pair)) << pair;
                                              minitest::Press(g, pair);
                                              EXPECT_TRUE(g.IsKeyShown(CCoinGameView::kCancelKey));
                                          }));
        moves.push_back(On<CCoinGameView>([](CCoinGameView&) { return true; }, [way = way](CCoinGameView& g) {
            const int key = way < 0 ? CCoinGameView::kLeftKey : CCoinGameView::kRightKey;
            EXPECT_TRUE(g.IsKeyShown(key));
            minitest::Press(g, key);
        }));
    }
    return moves;
}

} // namespace coinplay
