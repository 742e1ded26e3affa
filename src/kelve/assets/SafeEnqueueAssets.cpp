/*
 * Checks files strictly in turn: each read reports its result and then starts the next, and after
 * the last name onComplete_Sig goes out. An empty list completes inside start().
 */
#include "kelve/assets/SafeEnqueueAssets.hpp"

#include "platform/runtime/AppFolder.hpp"

namespace trx {

SafeEnqueueAssets::SafeEnqueueAssets(std::string path, std::vector<std::string> names, std::string fileExtension)
    : _path(std::move(path)), _names(std::move(names)), _fileExtension(std::move(fileExtension)) {}

void SafeEnqueueAssets::start() {
    check(0);
}

void SafeEnqueueAssets::check(std::size_t index) {
    if (index == _names.size()) {
        onComplete_Sig.dispatch(*this);
        return;
    }
    const std::string location = _path + _names[index] + _fileExtension;
    const auto report = [this, location, index](const std::optional<std::string>& bytes, const std::string& /*why*/) {
        onFileChecked_Sig.dispatch(location, bytes.has_value());
        // A listener may dispose of the probe while it hears the report; the chain then ends
        // without completing.
        if (!disposed()) check(index + 1);
    };
    AppFolder::getInstance().readLater(location, {this, report});
}

}  // namespace trx
