#pragma once

#include "platform/core/Callback.hpp"
#include "platform/core/Object.hpp"
#include "platform/physics/Contact.hpp"

#include <chipmunk/chipmunk.h>

#include <deque>
#include <vector>

namespace trx::physics {

class Space;

/// Decides which shapes meet and how, collects their contacts over a step's sub-steps, and reports them afterwards.
///
/// A contact ends by not being seen again. Removing a body or a shape therefore needs no bookkeeping, and the end is
/// reported with the next step.
class ContactTracker {
public:
    struct Listener {
        ContactPhase phase;
        ContactTag tag1;
        ContactTag tag2;
        Callback<const Contact&> callback;
    };

    void attachTo(cpSpace& space);
    void listen(Listener listener) { _listeners.push_back(std::move(listener)); }
    int numListeners() const;

    void beginStep();
    void beginSubStep();
    void report(const Space& space);
    /// Forgets all contacts without a report; also from inside one.
    void clear() { _touches.clear(); }

private:
    struct Touch {
        // The library numbers each shape anew whenever it enters a space.
        cpHashValue shape1;
        cpHashValue shape2;
        Ref<Body> body1;
        Ref<Body> body2;
        Contact contact;
        bool current = false;  // seen in the latest sub-step
        bool begun = false;    // its begin has been reported, and its end has not
    };

    bool beforeSolving(cpArbiter& arbiter);
    void afterSolving(cpArbiter& arbiter);
    Touch& touchOf(const cpArbiter& arbiter);
    void notePlace(const cpArbiter& arbiter, bool sensor);
    void send(ContactPhase phase, Contact contact) const;

    std::vector<Touch> _touches;
    std::deque<Listener> _listeners;  // a deque, since one may be added while another runs
};

}  // namespace trx::physics
