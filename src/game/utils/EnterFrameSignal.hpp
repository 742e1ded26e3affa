#pragma once

#include "platform/core/Signal.hpp"

namespace trx {

/// A signal without arguments that a frame phase can dispatch.
class EnterFrameSignal : public Signal<> {
public:
    /// Dispatches, dropping the frame time.
    void _dispatchEvent(double /*frameTime*/) const { dispatch(); }
};

}  // namespace trx
