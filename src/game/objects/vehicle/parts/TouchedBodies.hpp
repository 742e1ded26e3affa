#pragma once

#include "platform/physics/Contact.hpp"

#include <algorithm>
#include <vector>

namespace trx {

/// What a wheel touches: one entry for each contact that has begun and not ended.
class TouchedBodies {
public:
    TouchedBodies() { _bodies.reserve(usualMost); }

    bool any() const { return !_bodies.empty(); }
    void begin(const physics::Body* other) { _bodies.push_back(other); }
    /// An end without a begin changes nothing.
    void end(const physics::Body* other) {
        if (const auto found = std::ranges::find(_bodies, other); found != _bodies.end()) _bodies.erase(found);
    }
    void clear() { _bodies.clear(); }

private:
    static constexpr std::size_t usualMost = 8;

    std::vector<const physics::Body*> _bodies;  // only ever compared
};

}  // namespace trx
