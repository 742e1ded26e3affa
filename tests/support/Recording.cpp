/*
 * Compares figures with a recording in both directions, and writes new recordings. The comparison
 * looks each figure up by subject and item, strikes off what it finds, and then reports what is
 * left over. A subject that one side lacks altogether is reported once rather than for each of its
 * items.
 */
#include "support/Recording.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

namespace trx {

std::string number(double value) {
    return fmt::format("{}", value);
}

void expectAsRecorded(const std::vector<Figure>& presented, std::span<const Figure> recording,
                      const std::string& howToRecord) {
    std::map<std::pair<std::string, std::string>, std::string> recorded;
    std::set<std::string> recordedSubjects;
    for (const Figure& figure : recording) {
        recorded[{figure.subject, figure.item}] = figure.value;
        recordedSubjects.insert(figure.subject);
    }

    bool differs = false;
    // Called within each failure's message: it notes that something differs and adds no text of
    // its own.
    const auto differ = [&] {
        differs = true;
        return testing::Message();
    };
    std::set<std::string> presentedSubjects;
    for (const Figure& figure : presented) {
        const bool firstOfItsSubject = presentedSubjects.insert(figure.subject).second;
        if (!recordedSubjects.contains(figure.subject)) {
            if (firstOfItsSubject) ADD_FAILURE() << differ() << "no recording of " << figure.subject;
            continue;
        }
        const auto found = recorded.find({figure.subject, figure.item});
        if (found == recorded.end()) {
            ADD_FAILURE() << differ() << figure.subject << ", " << figure.item << ": " << figure.value
                          << ", which is not recorded";
        } else {
            if (found->second != figure.value) {
                ADD_FAILURE() << differ() << figure.subject << ", " << figure.item << ":\n    now      " << figure.value
                              << "\n    recorded " << found->second;
            }
            // What stays in the map is what was not presented. A second figure with the same
            // subject and item therefore counts as not recorded.
            recorded.erase(found);
        }
    }
    for (const std::string& subject : recordedSubjects) {
        if (!presentedSubjects.contains(subject)) {
            ADD_FAILURE() << differ() << "a recording of what the game does not present: " << subject;
        }
    }
    for (const auto& [which, value] : recorded) {
        // Items of a subject that is wholly absent are passed over, as the loop above has reported
        // it.
        if (presentedSubjects.contains(which.first)) {
            ADD_FAILURE() << differ() << which.first << ", " << which.second << ": recorded as " << value
                          << ", which the game no longer presents";
        }
    }
    if (differs) ADD_FAILURE() << howToRecord;
}

namespace {

std::string quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // A bare quote would end the literal and a bare backslash start an escape, so a"b is
        // written as "a\"b".
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

void writeRecording(const char* file, const std::string& headline, const std::vector<Figure>& figures) {
    std::ofstream out(file);
    out << "// " << headline << "\n// clang-format off\n";
    std::string subject;
    for (const Figure& figure : figures) {
        if (!subject.empty() && subject != figure.subject) out << '\n';
        subject = figure.subject;
        // Doubled braces print as single ones, giving a line such as {"stop photo", "button
        // share", "no text"}, with its comma.
        out << fmt::format("{{{}, {}, {}}},\n", quoted(figure.subject), quoted(figure.item), quoted(figure.value));
    }
    out << "// clang-format on\n";
    // A failed open leaves the stream in a failed state through the writes that follow, so this
    // check reports that too.
    if (!out) ADD_FAILURE() << "could not write " << file;
}

}  // namespace trx
