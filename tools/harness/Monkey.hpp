#pragma once

#include "harness/Harness.hpp"

#include <map>
#include <random>

namespace trx {

/// A player who has no idea: taps, double taps, drags, keys, focus losses and restarts, all at random but repeatably.
/// It prefers controls that it has seldom tried, and heads for a run whenever the menus have had more than half of
/// its time. Besides what the harness fails on, it throws a HarnessFailure for missing content, a negative balance or
/// being stuck.
class Monkey {
public:
    Monkey(Harness& game, std::uint64_t seed) : _game(game), _random(seed) {}

    /// Gives the save a fortune and enough games played to open every gate. Call it before the first frame.
    void startRich();
    /// Plays on for that many frames, and to the end of the gesture.
    void play(long frames);

    long frames() const { return _frames; }
    /// Those in a run with no window open.
    long framesDriven() const { return _framesDriven; }

    /// How often each screen and window was entered and each kind of analytics event sent, and the restarts.
    const std::map<std::string, int>& reached() const { return _reached; }

private:
    int below(int limit) { return static_cast<int>(_random() % static_cast<unsigned>(limit)); }
    bool driving() const { return _game.run() && !_game.window(); }
    Point anywhere();
    Point onAControl();

    void launch();
    void act();
    void actAtRandom();
    void headForARun();
    /// Takes a step towards a purchase, if there is one to take.
    bool goShopping();
    void tapTwice();
    void tapWithTwoFingers();
    void drive();
    void leap();
    void lookAway();
    void restart();
    void check();

    Harness& _game;
    std::mt19937_64 _random;
    Owner _listeners;
    std::map<std::string, int> _reached;
    /// How often each control was chosen, by its screen, window and rough place.
    std::map<std::string, int> _tried;
    long _frames = 0;
    long _framesDriven = 0;
    std::string _screen;
    std::string _window;
    long _lastChangeAt = 0;
    long _lastControlAt = 0;
};

}  // namespace trx
