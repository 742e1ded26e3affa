#pragma once

#include "pilot/Arguments.hpp"

namespace trx {

// The sub-commands, each in a file of its own and listed in main.cpp. Each gives the exit code.

int runCommand(Arguments& arguments);
int groundCommand(Arguments& arguments);
int driveCommand(Arguments& arguments);
int monkeyCommand(Arguments& arguments);
int benchCommand(Arguments& arguments);
int tourCommand(Arguments& arguments);

}  // namespace trx
