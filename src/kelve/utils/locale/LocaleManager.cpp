/*
 * Loads bundles of texts through a queue and looks texts up along the locale chain. serveNext()
 * moves the first waiting job into service, loadBundle() fetches its text, and unqueueFirst() ends
 * it, sets the timer for the next one and reports. parseBundle() fills the map that both the
 * lookups and serveNext() read. At most one job is in service, and the queue stands still until
 * unqueueFirst() is called for it.
 */
#include "kelve/utils/locale/LocaleManager.hpp"

#include "platform/core/Strings.hpp"

#include <fmt/core.h>

namespace trx {

namespace {

constexpr double pauseBetweenFiles = 1;  // ms
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Gives "3 of 5" for "{0} of {1}" with the parameters "3" and "5". A placeholder without a
// parameter stays as it is.
std::string substituted(std::string text, const LocaleManager::Parameters& parameters) {
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        text = replaceAll(text, fmt::format("{{{}}}", index), parameters[index]);
    }
    return text;
}

}  // namespace

void LocaleManager::addRequiredBundles(const std::vector<BundleRequest>& bundles, Callback<bool> onRequiredComplete) {
    struct Group {
        std::size_t remaining;
        bool succeeded = true;
    };
    // Shared, because every job of the group holds its own copy of the callback but must count
    // down the same number.
    const auto group = std::make_shared<Group>(Group{bundles.size()});
    const auto report = [this, group, onRequiredComplete] {
        if (!onRequiredComplete) return;
        if (group->succeeded) _requiredBundlesReady = true;
        onRequiredComplete(group->succeeded);
    };
    const auto count = [group, report](const std::string&, const std::string&, bool success) {
        // A failure does not end the group early: the report waits for the last bundle.
        group->succeeded &= success;
        if (--group->remaining == 0) report();
    };

    _requiredBundlesReady = false;
    if (bundles.empty()) return report();
    // Must be read before the jobs are inserted. If the queue is not idle, the job in service or
    // the timer leads on to the new ones.
    const bool idle = !_inService && _waiting.empty();
    auto place = _waiting.begin();
    // Inserting invalidates the iterator, so it is renewed each time. It also keeps the order: A
    // and B added before a waiting C give A, B, C.
    for (const BundleRequest& request : bundles) place = _waiting.insert(place, Job{request, {this, count}}) + 1;
    if (idle) serveNext();
}

void LocaleManager::addBundle(const std::string& locale, const std::string& bundleName, bool useLinebreak,
                              BundleCallback onComplete) {
    _waiting.push_back({{locale, bundleName, useLinebreak}, std::move(onComplete)});
    // With more than one waiting, the queue is already moving. If a job is in service, serveNext()
    // returns at once.
    if (_waiting.size() == 1) serveNext();
}

void LocaleManager::serveNext() {
    if (_inService) return;
    // A direct call can come while the timer still runs; left alone, that timer could cut a later
    // pause short.
    Timers::getInstance().cancel(_nextTimer);
    if (_waiting.empty()) return;

    _inService = std::move(_waiting.front());
    _waiting.erase(_waiting.begin());
    // A copy, as unqueueFirst() empties _inService while loadBundle() may still be using its
    // reference.
    const BundleRequest request = _inService->request;
    if (findBundle(request.locale, request.bundleName)) {
        unqueueFirst(true);
    } else {
        loadBundle(request);
    }
}

void LocaleManager::loadBundle(const BundleRequest& request) {
    const auto text = _embedded.find(request.bundleName);
    if (text != _embedded.end()) parseBundle(request.locale, "locale", text->second, request.useLinebreak);
    // An unregistered name is reported as a failure, so that the queue goes on.
    unqueueFirst(text != _embedded.end());
}

void LocaleManager::unqueueFirst(bool success) {
    // Leaves service before the callback runs, so that the callback can add bundles and have them
    // served. Throws if no job is in service.
    const Job job = std::exchange(_inService, std::nullopt).value();
    // Started first, so that a callback that throws does not stall the queue.
    _nextTimer = Timers::getInstance().after(pauseBetweenFiles, {this, &LocaleManager::serveNext});
    job.onComplete(job.request.locale, job.request.bundleName, success);
}

void LocaleManager::parseBundle(const std::string& locale, const std::string& bundleName, std::string_view content,
                                bool useLinebreak) {
    if (content.starts_with(byteOrderMark)) content.remove_prefix(byteOrderMark.size());
    // Must come before the next line, which creates the locale's entry; afterwards the locale
    // would never be listed.
    if (!_bundles.contains(locale)) _loadedLocales.push_back(locale);
    Bundle& bundle = _bundles[locale][bundleName];
    // Parsing a bundle again replaces it, so keys that are gone from the new text do not linger.
    // Within one text, the last line for a key wins.
    bundle.clear();

    for (const std::string& line : split(content, '\n')) {
        const std::vector<std::string> pieces = split(line, '=');
        if (pieces.size() < 2) continue;
        const std::string value = useLinebreak ? replaceAll(pieces[1], "\\n", "\n") : pieces[1];
        bundle[std::string(trimmed(pieces[0]))] = trimmed(value);
    }
}

// Taken by value, as the caller may pass an element of the chain itself, which the erasure would
// change. The other locales stay behind it as fallbacks.
bool LocaleManager::setLocale(std::string locale) {
    if (!_bundles.contains(locale)) return false;
    std::erase(_localeChain, locale);
    _localeChain.insert(_localeChain.begin(), std::move(locale));
    return true;
}

std::string LocaleManager::getString(std::string_view bundleName, std::string_view resourceName,
                                     const Parameters& parameters) const {
    for (const std::string& locale : _localeChain) {
        if (const std::string* text = findText(locale, bundleName, resourceName)) return substituted(*text, parameters);
    }
    return {};
}

std::string LocaleManager::getLocaleString(std::string_view locale, std::string_view bundleName,
                                           std::string_view resourceName, const Parameters& parameters) const {
    const std::string* text = findText(locale, bundleName, resourceName);
    return text ? substituted(*text, parameters) : std::string();
}

const LocaleManager::Bundle* LocaleManager::findBundle(std::string_view locale, std::string_view bundleName) const {
    const auto bundles = _bundles.find(locale);
    if (bundles == _bundles.end()) return nullptr;
    const auto bundle = bundles->second.find(bundleName);
    return bundle == bundles->second.end() ? nullptr : &bundle->second;
}

// Null means that the key is missing, while an empty text counts as found and ends the search in
// getString(). The pointer holds until the bundle is parsed again or the manager disposed.
const std::string* LocaleManager::findText(std::string_view locale, std::string_view bundleName,
                                           std::string_view key) const {
    const Bundle* bundle = findBundle(locale, bundleName);
    if (!bundle) return nullptr;
    const auto text = bundle->find(key);
    return text == bundle->end() ? nullptr : &text->second;
}

void LocaleManager::onDispose() {
    _bundles.clear();
    _loadedLocales.clear();
    _localeChain.clear();
    // Jobs in service or waiting are dropped without a call to their callbacks.
    _inService.reset();
    _waiting.clear();
    _requiredBundlesReady = true;
    onBundleLoaded_Sig.removeAll();
    Object::onDispose();
}

}  // namespace trx
