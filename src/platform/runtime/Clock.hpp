#pragma once

namespace trx {

/// The runtime's time. It is virtual, moving only by advance(), until a Runtime with a real window sets it running.
class Clock {
public:
    static Clock& getInstance();

    /// Milliseconds since the start, not counting those spent deactivated.
    double now() const;

    bool isVirtual() const { return _virtual; }
    void advance(double milliseconds) { _elapsed += milliseconds; }

    /// Follows the system's steady clock from now on, until stop().
    void start();
    void stop();

private:
    bool _virtual = true;
    bool _running = false;
    double _elapsed = 0;
    double _startedAt = 0;
};

}  // namespace trx
