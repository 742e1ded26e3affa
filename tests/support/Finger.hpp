#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/runtime/Input.hpp"

#include <functional>

namespace trx {

class DisplayObject;

/// A scripted touch, in stage points. Every change is followed by one frame, which `nextFrame` runs.
class Finger {
public:
    explicit Finger(std::function<void()> nextFrame, int id = 0) : _nextFrame(std::move(nextFrame)), _id(id) {}

    Finger& down(Point position);
    /// At an even speed.
    Finger& moveBy(Point distance, int frames);
    Finger& rest(int frames) { return moveBy({}, frames); }
    void up();

    void tap(Point position) { down(position).up(); }
    void tap(const DisplayObject& object) { tap(centreOf(object)); }

    static Point centreOf(const DisplayObject& object);

private:
    void send(TouchPhase phase);

    std::function<void()> _nextFrame;
    int _id;
    Point _position;
};

}  // namespace trx
