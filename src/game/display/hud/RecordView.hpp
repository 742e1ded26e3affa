#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

class MTextField;

/// The distance line: how far this run has come, the next milestone, and the track's best. Centred on y 0.
class RecordView : public Sprite {
public:
    void _bestWaypoints(int currentMeters, int nextMeters);
    void _newRecord(int bestMeters);

protected:
    void construct() override;

private:
    void layOut();

    Ref<DisplayObject> _distanceIcon;
    Ref<DisplayObject> _cup;
    Ref<MTextField> _runText;
    Ref<MTextField> _bestText;
    // In metres; a text is drawn anew only when its numbers change.
    std::pair<int, int> _shownRun{-1, -1};
    int _shownBest = -1;
};

}  // namespace trx
