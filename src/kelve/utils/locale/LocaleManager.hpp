#pragma once

#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"
#include "platform/runtime/Timers.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trx {

/// The interface's texts in every loaded language, looked up along a chain of locales. Bundles are loaded one at a
/// time, so that frames go on in between. This base reads texts that are compiled into the program.
class LocaleManager : public Object {
public:
    static constexpr const char* defaultLocale = "en-US";

    struct BundleRequest {
        std::string locale;
        std::string bundleName;
        /// Whether `\n` in a value stands for a line break.
        bool useLinebreak = false;
    };
    /// Locale, bundle name, success.
    using BundleCallback = Callback<const std::string&, const std::string&, bool>;
    using Parameters = std::vector<std::string>;

    /// Loads a group ahead of all waiting requests, and reports once whether every one of them succeeded.
    void addRequiredBundles(const std::vector<BundleRequest>& bundles, Callback<bool> onRequiredComplete = {});
    void addBundle(const std::string& locale, const std::string& bundleName, bool useLinebreak = false,
                   BundleCallback onComplete = {});
    /// Offers a compiled-in text to requests of that bundle name. It is loaded as the bundle "locale".
    void registerEmbeddedBundle(const std::string& name, std::string content) { _embedded[name] = std::move(content); }

    /// Puts a loaded locale first in the chain; false for any other.
    bool setLocale(std::string locale);
    /// In the order of loading.
    std::vector<std::string> loadedLocales() const { return _loadedLocales; }
    const std::vector<std::string>& localeChain() const { return _localeChain; }
    void setLocaleChain(std::vector<std::string> chain) { _localeChain = std::move(chain); }

    /// The text of the first locale in the chain that has the key, with {0}, {1}... filled in; else the empty text.
    std::string getString(std::string_view bundleName, std::string_view resourceName,
                          const Parameters& parameters = {}) const;
    std::string getLocaleString(std::string_view locale, std::string_view bundleName, std::string_view resourceName,
                                const Parameters& parameters = {}) const;

    bool requiredBundlesReady() const { return _requiredBundlesReady; }
    bool verbose() const { return _verbose; }
    void setVerbose(bool verbose) { _verbose = verbose; }

    /// Carries the locale of a file that has been read, after its request has completed.
    Signal<const std::string&> onBundleLoaded_Sig;

protected:
    void onDispose() override;

    /// Reads the bundle of the request in service, and ends with unqueueFirst(), now or later.
    virtual void loadBundle(const BundleRequest& request);
    void unqueueFirst(bool success);
    void parseBundle(const std::string& locale, const std::string& bundleName, std::string_view content,
                     bool useLinebreak = false);
    /// A hook for diagnostics.
    virtual void log(std::string_view /*message*/) {}

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;
    using Bundle = ByName<std::string>;

    struct Job {
        BundleRequest request;
        BundleCallback onComplete;
    };

    void serveNext();
    const Bundle* findBundle(std::string_view locale, std::string_view bundleName) const;
    const std::string* findText(std::string_view locale, std::string_view bundleName, std::string_view key) const;

    ByName<ByName<Bundle>> _bundles;  // by locale, then by bundle name
    ByName<std::string> _embedded;
    std::vector<std::string> _loadedLocales;
    std::vector<std::string> _localeChain;
    std::optional<Job> _inService;
    std::vector<Job> _waiting;
    TimerId _nextTimer = 0;
    bool _requiredBundlesReady = true;
    bool _verbose = false;
};

}  // namespace trx
