#pragma once

namespace trx {

/// Discards what any thread writes to stdout or stderr while it lives. For libraries that talk of their own accord.
class QuietOutput {
public:
    QuietOutput(const QuietOutput&) = delete;
    QuietOutput& operator=(const QuietOutput&) = delete;
    ~QuietOutput();

protected:
    explicit QuietOutput(int stream);

private:
    int _stream;
    int _real;  // a copy of the stream's file descriptor; negative if it could not be kept
};

class QuietStdout : public QuietOutput {
public:
    QuietStdout();
};

class QuietStderr : public QuietOutput {
public:
    QuietStderr();
};

}  // namespace trx
