#pragma once

#include <span>
#include <string>
#include <vector>

namespace trx {

/// One thing that the game presents: whose it is, what it is, and its value as text.
struct Figure {
    std::string subject;
    std::string item;
    std::string value;
};

/// The shortest text that reads back as the same double.
std::string number(double value);

/// Fails once for each figure whose value differs from the recording's, naming its subject, item and both values;
/// once for each subject or item that only one of them has; and, if any failed, once more with `howToRecord`.
void expectAsRecorded(const std::vector<Figure>& presented, std::span<const Figure> recording,
                      const std::string& howToRecord);

/// Writes the figures as the lines of an .inc file that initialises an array of Figure, under `headline`.
void writeRecording(const char* file, const std::string& headline, const std::vector<Figure>& figures);

}  // namespace trx
