#pragma once

#include "platform/core/Callback.hpp"
#include "platform/core/Object.hpp"
#include "platform/display/Easing.hpp"

#include <functional>
#include <vector>

namespace trx {

class DisplayObject;

/// What a tween can change of a display object. Z, RotationX and RotationY need a Sprite3D.
enum class Prop { X, Y, Z, Alpha, Scale, ScaleX, ScaleY, Rotation, RotationX, RotationY, SkewX, Width, Height };

/// Changes numbers over time, on the tween clock:
///
///     tween(button, 0.4).delay(0.6).ease(easeOut).to(Prop::Alpha, 1).to(Prop::X, 20).onComplete({this, &T::done});
///
/// It reads its start values when its delay ends, after its start callback. It ends, and is disposed, on completion or
/// with its target; disposing it stops it. Keep a Weak<Tween> to stop one later.
class Tween : public Object {
public:
    /// Does not start it: see tween() and Animator::add().
    Tween(DisplayObject* target, double seconds, Easing easing = linear);
    Tween(Owner* target, double seconds, Easing easing = linear);

    Tween& to(Prop property, double end);
    /// Jumps to `start` when the tween starts, and returns to the value that it found.
    Tween& from(Prop property, double start);
    /// Any number that lives as long as the target.
    Tween& to(double& field, double end);
    Tween& to(std::function<double()> get, std::function<void(double)> set, double end);

    Tween& ease(Easing easing);
    Tween& delay(double seconds);
    /// Plays `count` times in all, or for ever with 0; with `reverse`, every second round runs backwards.
    Tween& repeat(int count, bool reverse = false);
    /// Also ends the tween with `owner`.
    Tween& ownedBy(const Owner* owner);
    Tween& onStart(Callback<> callback);
    Tween& onUpdate(Callback<> callback);
    Tween& onComplete(Callback<> callback);

    /// Starts over on another target, with no properties, delay or callbacks.
    virtual Tween& reset(DisplayObject* target, double seconds, Easing easing = linear);
    virtual void advanceTime(double seconds);

    bool isFor(const Owner* target) const;
    /// Seconds into the present round; negative during the delay.
    double currentTime() const { return _run.time; }
    double totalTime() const { return _run.seconds; }

private:
    struct Track {
        std::function<double()> get;
        std::function<void(double)> set;
        double start = 0;
        double end = 0;
        bool endsWhereFound = false;
    };
    /// Everything that reset() replaces.
    struct Run {
        DisplayObject* object = nullptr;
        Lifetime target;
        Lifetime owner;
        double seconds = 0;
        Easing easing = linear;
        double time = 0;
        bool started = false;
        int round = 0;
        int rounds = 1;
        bool reverse = false;
        std::vector<Track> tracks;
        Callback<> onStart;
        Callback<> onUpdate;
        Callback<> onComplete;
    };

    void arm(Owner* target, double seconds, Easing easing);
    bool goesOn();
    void begin();
    void finishRound();

    Run _run;
};

/// Makes a tween and starts it.
Tween& tween(DisplayObject* target, double seconds);
Tween& tween(Owner* target, double seconds);

/// Calls back after that time on the tween clock, unless the result is disposed first.
Tween& delayCall(double seconds, Callback<> callback);

/// Stops every tween of that target, where it stands.
void removeTweens(const Owner* target);

}  // namespace trx
