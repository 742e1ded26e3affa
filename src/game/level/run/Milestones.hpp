#pragma once

#include "game/objects/terrain/RecordDef.hpp"
#include "platform/core/Signal.hpp"

#include <vector>

namespace trx {

/// Follows how far a run has come. Only milestones beyond the track's stored best pay, so each pays once in the track's
/// life. Distances are in world units from the spawn.
class Milestones {
public:
    /// The list needs two entries or more; beyond it, milestones repeat its last gap and its last reward.
    Milestones(std::vector<RecordDef> list, double storedBest);

    /// Pays one milestone at most.
    void reach(int distance);

    int furthest() const { return _furthest; }
    int next() const { return _next; }
    /// The track's best, this run included.
    double best() const;

    int _getNextRecord(double position) const;
    int _getCurrencyRecord(double position) const;

    Signal<int, int> passed;  ///< the milestone and its coins
    /// Once a run; never on a track's first run, nor before the first milestone.
    Signal<> recordBeaten;

private:
    std::vector<RecordDef> _list;
    double _storedBest;
    int _first;
    int _next;
    int _furthest = 0;
    bool _recordAnnounced = false;
};

}  // namespace trx
