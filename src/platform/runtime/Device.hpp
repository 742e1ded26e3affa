#pragma once

#include "platform/core/Signal.hpp"

#include <string>
#include <string_view>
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

    /// Opens an http or https link in the browser. Any other is refused with one line that names `source`, such as
    /// "links.web", but not the link. An empty link does nothing.
    void openLink(const std::string& link, std::string_view source = "a link");
    /// Shows an app's page in the software centre. `appId` is the name of its desktop entry, without ".desktop".
    void openAppPage(const std::string& appId);
    /// Whether `appId` can be the name of a desktop entry: letters, digits, ".", "_" and "-", and a letter or a digit
    /// first, so that the opener cannot take it for an option.
    static bool isAppId(std::string_view appId);

    std::string clipboard() const;
    void setClipboard(const std::string& text);

    Signal<const std::string&> linkOpened;

private:
    void open(const std::string& link, std::string_view source);

    bool _connected = false;
    std::string _system;
    std::vector<std::string> _languages{"en-US"};
    std::string _clipboard;
};

}  // namespace trx
