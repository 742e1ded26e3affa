#pragma once

#include "platform/core/Signal.hpp"

#include <string>
#include <vector>

namespace trx {

/// The user's desktop: languages, browser and clipboard. Until connect() nothing reaches the real one, so tests and
/// tools behave alike on every machine.
class Device {
public:
    static Device& getInstance();

    void connect();

    /// The operating system, such as "Linux" or "iOS".
    const std::string& system() const { return _system; }

    /// The preferred languages, best first, as tags such as "de-AT".
    const std::vector<std::string>& languages() const { return _languages; }
    void setLanguages(std::vector<std::string> languages) { _languages = std::move(languages); }

    /// Opens the link in the browser. An empty link does nothing.
    void openLink(const std::string& link);

    std::string clipboard() const;
    void setClipboard(const std::string& text);

    Signal<const std::string&> linkOpened;

private:
    bool _connected = false;
    std::string _system;
    std::vector<std::string> _languages{"en-US"};
    std::string _clipboard;
};

}  // namespace trx
