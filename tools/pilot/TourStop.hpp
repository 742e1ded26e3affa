#pragma once

#include "harness/Harness.hpp"
#include "platform/runtime/Snapshot.hpp"

#include <functional>

namespace trx {

/// One picture of the tour. Every stop starts the game afresh, so none depends on another.
struct TourStop {
    /// Where the stop sets off. At the first, no frame has run yet.
    enum Place { Launch, Title, Tracks, Vehicles, Garage, Run };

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
    /// Otherwise the player has some games and money behind them.
    bool newPlayer = false;
    /// For a save that the game does not make itself: lays it out, before the game starts, in a folder of its choice
    /// within `scratch`, and names that folder.
    std::function<std::string(const std::string& scratch)> laySave;

    /// Plays up to the picture and takes it, and has `arrived` look at the game just before. Throws on any error, on
    /// missing content and on an unclean exit.
    Snapshot visit(HarnessOptions options, const std::optional<std::string>& language = {},
                   const std::function<void(Harness&)>& arrived = {}) const;
};

}  // namespace trx
