/*
 * Writes each event as a JSON line to a log of limited size, then announces it on the sent signal
 * whether or not the write worked. The first failed write empties the file name, which turns
 * writing off for the rest of the object's life.
 */
#include "platform/services/Analytics.hpp"

#include "platform/core/ErrorEdge.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/storage/ValueJson.hpp"

#include <ctime>
#include <filesystem>
#include <fstream>

namespace trx {

std::string Analytics::usualFile() {
    return Runtime::current() ? Runtime::current()->dataFolder() + "/analytics.jsonl" : std::string();
}

void Analytics::send(const AnalyticsEvent& event) {
    Value record = Value::map(
        {{"time", std::time(nullptr)}, {"id", _propertyId}, {"category", event.category}, {"action", event.action}});
    if (event.label) record.set("label", *event.label);
    if (event.value) record.set("value", *event.value);

    if (!_file.empty() && !append(toJson(record) + '\n')) {
        printProblem("cannot write " + std::exchange(_file, {}) + "; analytics are off");
    }
    sent.dispatch(event);
}

bool Analytics::append(const std::string& line) const {
    std::error_code error;
    // A pipe or a device under the name would block the game until something reads it, or swallow the events.
    if (const auto status = std::filesystem::status(_file, error);
        std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return false;
    // For a missing file file_size() sets the error, so the renaming is skipped and the stream
    // below creates the file. With 262100 bytes there, a line of 100 would make 262200, above the
    // limit of 262144, so the file is renamed first.
    if (const auto size = std::filesystem::file_size(_file, error); !error && size + line.size() > sizeLimit) {
        std::filesystem::rename(_file, _file + ".old", error);
        if (error) return false;
    }
    // The flush comes before fail() is read; otherwise a write error could stay hidden in the
    // stream's buffer.
    return !(std::ofstream(_file, std::ios::app) << line << std::flush).fail();
}

}  // namespace trx
