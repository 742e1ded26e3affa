#pragma once

#include "harness/Harness.hpp"

#include <optional>
#include <string>
#include <vector>

namespace trx {

/// The words of a command line or of a script's line. A command takes out what it knows; whatever is missing,
/// malformed or left over is an ArgumentError.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

    bool empty() const { return _words.empty(); }

    /// The next word that is neither an option nor an option's value. `what` names it in the complaint.
    std::string word(std::string_view what);
    double number(std::string_view what);
    /// A whole number, not negative.
    int count(std::string_view what);

    /// The value of `--name VALUE`, wherever it stands.
    std::optional<std::string> option(std::string_view name);
    int countOption(std::string_view name, int fallback);
    bool flag(std::string_view name);

    /// `--seed`, `--draw` and the game's own flags. Call it last: it takes all that is left.
    /// None after answering --help or --version.
    std::optional<HarnessOptions> harnessOptions();
    void requireEnd() const;

private:
    std::vector<std::string> _words;
};

}  // namespace trx
