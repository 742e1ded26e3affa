#pragma once

#include "platform/runtime/LaunchOptions.hpp"

#include <functional>

namespace trx {

class Harness;

/// One picture of the tour. Every stop starts the game afresh, so none depends on another.
struct TourStop {
    /// Where the stop sets off. All but the first are seen by a player with some games and money behind them.
    enum Place { FirstLaunch, Title, Tracks, Vehicles, Garage, Run };

    /// The picture's file name, without ".png".
    std::string name;
    Place from = Title;
    /// Commands of `pilot run`, separated by semicolons.
    std::string script;
    /// For a picture that needs these, whatever the command line says.
    std::optional<ServiceMode> services;
    /// For what a script cannot do: the first runs on the title screen, the second just before the script.
    std::function<void()> prepare;
    std::function<void(Harness&)> act;
};

std::vector<TourStop> tourStops();

}  // namespace trx
