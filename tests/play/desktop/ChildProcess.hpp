#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace trx {

/// A program that runs beside the test, and never outlives it.
class ChildProcess {
public:
    /// The shell is replaced by the command, so signals reach the program itself.
    explicit ChildProcess(const std::string& command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void signal(int number);
    /// None while it runs; minus the signal's number if one ended it.
    std::optional<int> exitCode();

private:
    pid_t _id;
    std::optional<int> _exitCode;
};

}  // namespace trx
