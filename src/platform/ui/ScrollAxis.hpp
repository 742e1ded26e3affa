#pragma once

namespace trx::ui {

/// The motion of a scroller along one axis. Positions are in points from the content's start, speeds in points a
/// second. Every motion ends exactly on its target.
class ScrollAxis {
public:
    double position() const { return _position; }
    double maximum() const { return _maximum; }
    /// An axis at rest is brought inside the new range.
    void setMaximum(double maximum);
    /// Whether it moves by itself.
    bool moving() const { return _motion != Motion::Rest && _motion != Motion::Held; }
    /// How far a released axis still has to go; 0 for any other.
    double throwRemaining() const;

    /// Goes to a position within the range, at once if `seconds` is 0.
    void moveTo(double position, double seconds);
    /// Stops under a finger.
    void hold();
    /// `distance` is counted from where the hold began. Beyond the ends the axis resists.
    void drag(double distance);
    /// Lets go. `coastSeconds` is the time in which friction takes the speed down to 1/e. With a `pageSize` above 0
    /// the axis comes to rest on a page.
    void release(double speed, double coastSeconds, double pageSize);
    void advance(double seconds);
    /// Skips to the end of the motion.
    void finish();

private:
    enum class Motion { Rest, Held, Coast, Spring, Timed };

    double clamped(double position) const;
    double pageFor(double pageSize) const;
    void springTo(double target);
    void coast(double seconds);
    void spring(double seconds);

    Motion _motion = Motion::Rest;
    double _position = 0;
    double _maximum = 0;
    double _speed = 0;
    double _origin = 0;  // where a hold or a timed move began
    double _target = 0;
    double _seconds = 0;  // a timed move's length, or a coast's time constant
    double _elapsed = 0;
};

}  // namespace trx::ui
