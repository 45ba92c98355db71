/*
 * Loads text bundles one after another from a queue and answers lookups from what was parsed.
 * loadNext() takes the head, loadBundle() fetches its content, parseBundle() fills bundles_, and
 * unqueueFirst() removes the head, starts the timer for the next round and tells the requester.
 * loading_ and the timer together show whether a round is under way, so new requests start one
 * only when both are idle. Lookups go through findText(), either along the locale chain or in one
 * locale.
 */
#include "ruze/utils/locale/LocaleManager.h"

#include "platform/runtime/Embedded.h"
#include "ruze/utils/Logger.h"
#include "ruze/utils/Utils.h"

#include <fmt/format.h>

#include <memory>

namespace ruze {
namespace {

constexpr double DEFERRAL_MILLISECONDS = 1;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

/// Answers what stands before the first `separator`, and leaves in `text` what follows it.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator the whole text is taken and nothing is left; the minimum keeps the cut
    // within the text. "a=b" gives "a" and leaves "b", since the separator goes as well.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

std::string trimmed(std::string_view text) {
    // The carriage return matters for files with Windows line ends, because lines are split at
    // "\n" alone.
    constexpr std::string_view WHITE_SPACE = " \t\r\n\f";
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(WHITE_SPACE) + 1 - first));
}

void replaceAll(std::string& text, std::string_view pattern, std::string_view replacement) {
    // The search goes on behind the inserted text. Otherwise a replacement that contains the
    // pattern would be found again without end. The pattern must not be empty.
    for (auto at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size()))
        text.replace(at, pattern.size(), replacement);
}

std::string withParameters(std::string text, const std::vector<Value>& parameters) {
    // For i = 1 the pattern is "{1}". A placeholder without a matching parameter stays in the
    // text.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        replaceAll(text, fmt::format("{{{}}}", i), Utils::valueToString(parameters[i]));
    return text;
}

} // namespace

LocaleManager::LocaleManager() : deferral_(DEFERRAL_MILLISECONDS) {
    deferral_.onTimer_Sig.add(this, &LocaleManager::loadNext);
}

void LocaleManager::onDispose() {
    deferral_.stop();
    localeChain_.clear();
    bundles_.clear();
    // Waiting requests are dropped without a call to their callbacks.
    queue_.clear();
    requiredBundlesReady_ = true;
    onBundleLoaded_Sig.removeAll();
    Object::onDispose();
}

void LocaleManager::addBundle(const std::string& locale, const std::string& bundleName, bool useLinebreak,
                              BundleCallback onComplete) {
    queue_.push_back({{locale, bundleName, useLinebreak}, std::move(onComplete)});
    // When idle, the first step runs inside this call, and this class's own loadBundle() then
    // reads the bundle and calls onComplete before addBundle() returns. Otherwise the round under
    // way will reach the new entry.
    if (!loading_ && !deferral_.running()) loadNext();
}

void LocaleManager::addRequiredBundles(const std::vector<BundleRequest>& bundles, Callback<bool> onRequiredComplete) {
    struct Progress {
        std::size_t waiting;
        bool allLoaded = true;
    };
    // Copies of this callback share one Progress through the pointer, so the whole group counts
    // down together: with three bundles, waiting goes 2, 1, 0 and only the last call reports. One
    // failure keeps allLoaded false.
    const auto onEntryDone = [this, progress = std::make_shared<Progress>(Progress{bundles.size()}),
                              onRequiredComplete = std::move(onRequiredComplete)](const std::string&,
                                                                                  const std::string&, bool success) {
        progress->allLoaded = progress->allLoaded && success;
        if (--progress->waiting > 0 || !onRequiredComplete) return;
        // Set before the call, so that the callback already sees the new state.
        requiredBundlesReady_ = progress->allLoaded;
        onRequiredComplete(progress->allLoaded);
    };

    requiredBundlesReady_ = false;
    // An entry that is being read stays at the head.
    auto position = queue_.begin() + (loading_ ? 1 : 0);
    // Stepping past each inserted entry keeps the group in its given order: A and B go before a
    // waiting X as A, B, X. The returned iterator must be used, because inserting into a deque
    // invalidates the old ones.
    for (const BundleRequest& bundle : bundles) position = queue_.insert(position, {bundle, {this, onEntryDone}}) + 1;
    if (!loading_ && !deferral_.running()) loadNext();
}

void LocaleManager::loadNext() {
    deferral_.stop();
    if (queue_.empty()) return;
    loading_ = true;
    // A copy, because unqueueFirst() takes the entry out of the queue while the request may still
    // be in use.
    const BundleRequest request = queue_.front().request;
    if (!findBundle(request.locale, request.bundleName)) return loadBundle(request);
    log(fmt::format("loadBundle: Bundle {}/{} is already available.", request.locale, request.bundleName));
    // A bundle that is already held counts as a success and is not read again.
    unqueueFirst(true);
}

void LocaleManager::loadBundle(const BundleRequest& request) {
    const auto bytes = platform::embeddedFile(request.bundleName);
    // No bytes counts as a failure, and the queue still moves on.
    if (bytes.empty()) {
        log("Could not read/parse embedded locale. Error: nothing is embedded as " + request.bundleName);
        return unqueueFirst(false);
    }
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The requested name picks the embedded file, but its texts are filed under DEFAULT_BUNDLE,
    // which is the name to look them up by.
    parseBundle(request.locale, DEFAULT_BUNDLE, content, request.useLinebreak);
    unqueueFirst(true);
}

void LocaleManager::parseBundle(const std::string& locale, const std::string& bundleName, std::string_view content,
                                bool useLinebreak) {
    // Creates the entry if needed, so from here on the locale counts as loaded, even if no line
    // yields a text.
    Bundle& bundle = bundles_[locale][bundleName];
    bundle.clear();
    if (content.starts_with(BYTE_ORDER_MARK)) content.remove_prefix(BYTE_ORDER_MARK.size());
    while (!content.empty()) {
        std::string_view line = takeUntil(content, '\n');
        // Blank lines and headings without "=" are skipped.
        if (line.find('=') == std::string_view::npos) continue;
        const std::string_view key = takeUntil(line, '=');
        // The text ends at a second "=": "a=b=c" stores "b" under "a". When a key comes twice, the
        // later line wins.
        std::string text(takeUntil(line, '='));
        if (useLinebreak) replaceAll(text, "\\n", "\n");
        // Trimming comes after the line breaks are put in, so a break at either end of the text is
        // cut off too.
        bundle[trimmed(key)] = trimmed(text);
    }
}

void LocaleManager::unqueueFirst(bool success) {
    const QueueEntry finished = std::move(queue_.front());
    queue_.pop_front();
    loading_ = false;
    // Started before the callback, so that an addBundle() from within it finds the timer running
    // and only queues, instead of loading inside this call.
    deferral_.start();
    finished.onComplete(finished.request.locale, finished.request.bundleName, success);
}

void LocaleManager::log(const std::string& message) const {
    if (verbose_) Logger::log("[LocaleManager] " + message);
}

std::vector<std::string> LocaleManager::loadedLocales() const {
    std::vector<std::string> locales;
    // The map is ordered by name, so the locales come out sorted.
    for (const auto& [locale, bundles] : bundles_) locales.push_back(locale);
    return locales;
}

bool LocaleManager::setLocale(std::string locale) {
    if (!bundles_.contains(locale)) return false;
    // Taking the locale out first keeps it from standing in the chain twice: en, de becomes de,
    // en.
    std::erase(localeChain_, locale);
    localeChain_.insert(localeChain_.begin(), std::move(locale));
    return true;
}

std::string LocaleManager::getString(std::string_view bundleName, std::string_view key,
                                     const std::vector<Value>& parameters) const {
    for (const std::string& locale : localeChain_) {
        // A key stored with an empty text counts as found and ends the search.
        if (const std::string* text = findText(locale, bundleName, key)) return withParameters(*text, parameters);
    }
    log(fmt::format("getString({}, {}): No matching resource found.", bundleName, key));
    return {};
}

std::string LocaleManager::getLocaleString(std::string_view locale, std::string_view bundleName, std::string_view key,
                                           const std::vector<Value>& parameters) const {
    // The chain plays no part here, so there is no fallback to another locale.
    if (const std::string* text = findText(locale, bundleName, key)) return withParameters(*text, parameters);
    log(fmt::format("getLocaleString({}, {}, {}): No matching resource found.", locale, bundleName, key));
    return {};
}

// The pointer leads into bundles_ and is good only while that bundle stays there.
const LocaleManager::Bundle* LocaleManager::findBundle(std::string_view locale, std::string_view bundleName) const {
    const auto ofLocale = bundles_.find(locale);
    if (ofLocale == bundles_.end()) return nullptr;
    const auto bundle = ofLocale->second.find(bundleName);
    return bundle == ofLocale->second.end() ? nullptr : &bundle->second;
}

const std::string* LocaleManager::findText(std::string_view locale, std::string_view bundleName,
                                           std::string_view key) const {
    const Bundle* bundle = findBundle(locale, bundleName);
    if (!bundle) return nullptr;
    const auto entry = bundle->find(key);
    // Parsing the bundle again clears it and ends the life of this text. The callers copy it at
    // once through withParameters().
    return entry == bundle->end() ? nullptr : &entry->second;
}

} // namespace ruze
