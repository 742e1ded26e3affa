#pragma once

#include "platform/core/Value.hpp"

namespace trx {

/// Small helpers for dynamic values, digits and store keys.
class Utils {
public:
    /// Copies every member of `source` into `destination`, shallowly. Does nothing unless both are maps.
    static void mergeObjectProperties(const Value& destination, const Value& source);
    /// The members of a map or the items of a list; 0 for anything else.
    static int objectPropertyCount(const Value& object);

    /// "{a=1, b=two}".
    static std::string printObjectPropsInLine(const Value& object);
    /// A line for each member; `deepScan` unfolds the lists among them.
    static std::string printObjectProperties(const Value& object, const std::string& offset = "", bool deepScan = true);

    /// 1 for zero and for every negative number.
    static int numOfDigitsInInteger(int number);
    /// The whole part as decimal text.
    static std::string numberToString(double number);

    /// Replaces each letter and digit by a fixed other one and drops the rest. Saved keys depend on the result.
    static std::string scrambleString(std::string_view text);
    /// Unrepeatable letters and digits; a fractional length rounds up.
    static std::string generateRandomString(double length);
    static Value stringVectorToArray(const std::vector<std::string>& texts);

    /// A shared generator with FastRandom's step and a random start. Its values lie in [0, 1], the 1 included.
    static std::uint32_t& fastrandomseed();
    static double fastRandom();
    static double fastRandomSeed(std::uint32_t seed);
    static std::uint32_t getNextFRSeed(std::uint32_t seed);
};

}  // namespace trx
