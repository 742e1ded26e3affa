#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace trx {

/// Damages files the way disks, editors and curious players do. A seed always gives the same damage.
class Mutator {
public:
    /// `tokens` are pieces of the file's own language, which get further into a reader than noise does.
    Mutator(std::uint32_t seed, std::vector<std::string> tokens = {}) : _random(seed), _tokens(std::move(tokens)) {}

    std::size_t below(std::size_t bound) { return _random() % bound; }

    /// Makes that many changes: a byte, a cut, a repeat, an early end, or a token put in or over a word.
    std::string mutated(std::string text, int changes);

private:
    std::mt19937 _random;
    std::vector<std::string> _tokens;
};

/// Values of every kind and size, and loose punctuation.
std::vector<std::string> jsonTokens();

}  // namespace trx
