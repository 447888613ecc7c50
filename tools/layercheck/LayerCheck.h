#pragma once
// The check that the code keeps to its layers (cmake/Layers.txt): a file of
// a layer folder, or of that layer's test folder, includes only headers of
// its own layer and of the layers beneath it; a layer includes nothing of
// the tools and tests; only the platform's SDL backend (and its tests)
// includes SDL, only its movie folder the movie libraries, and only the
// programs of tools/ besides them include the backend's headers.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layercheck {

class CLayerTable {
public:
    // The table's text: one layer a line, lowest first, followed by the
    // layers it is built directly on, each named on an earlier line; '#'
    // starts a comment. False, with the reason, for a malformed table.
    bool Parse(const std::string& text, std::string* error);

    bool IsLayer(const std::string& folder) const { return m_reach.count(folder) != 0; }
    // The layer itself and every layer beneath it.
    const std::set<std::string>& Reach(const std::string& layer) const { return m_reach.at(layer); }
    const std::vector<std::string>& Layers() const { return m_order; }

private:
    std::vector<std::string> m_order;
    std::map<std::string, std::set<std::string>> m_reach;
};

struct SFault {
    std::string file; // relative to the tree's root, with '/'
    int line;
    std::string message;
};

// The faults of one file given by its path from the root and its text.
std::vector<SFault> CheckFile(const std::string& path, const std::string& text, const CLayerTable& table);

// Every source file of the layers, the tests, the tools and the benchmarks
// under `root`, with the table read from root/cmake/Layers.txt. False, with
// the reason, when the table cannot be read.
bool CheckTree(const std::string& root, std::vector<SFault>* faults, std::string* error);

} // namespace layercheck
