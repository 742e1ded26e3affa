#pragma once

namespace trx {

/// Discards what any thread writes to stderr while it lives. For system libraries that complain of their own accord.
class QuietStderr {
public:
    QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;
    ~QuietStderr();

private:
    int _realStderr;  // a file descriptor; negative if it could not be kept
};

}  // namespace trx
