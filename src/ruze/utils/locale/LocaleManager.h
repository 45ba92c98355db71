#pragma once

#include "ruze/Prelude.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace ruze {

/// Holds the game's texts, in bundles of "key=text" lines for each locale, and looks them up along a chain of locales.
///
/// Bundles are loaded from a queue, one at a time. This base reads those that are embedded in the program.
class LocaleManager : public Object {
public:
    /// The last resort when the chain is ordered by preference.
    static constexpr const char* defaultLocale = "en-US";
    /// The one bundle that the game has in each locale.
    static constexpr const char* DEFAULT_BUNDLE = "locale";

    struct BundleRequest {
        std::string locale;
        std::string bundleName;
        /// Turns a backslash followed by "n" into a line break.
        bool useLinebreak = false;
    };
    /// Takes the locale id, the bundle name and whether the bundle was loaded.
    using BundleCallback = Callback<const std::string&, const std::string&, bool>;

    LocaleManager();

    /// Fired with the locale id after a bundle's file was read.
    Signal<const std::string&> onBundleLoaded_Sig;

    void addBundle(const std::string& locale, const std::string& bundleName, bool useLinebreak = false,
                   BundleCallback onComplete = {});
    /// Queues a group ahead of what is waiting. `onRequiredComplete` is told once whether all of it was loaded.
    void addRequiredBundles(const std::vector<BundleRequest>& bundles, Callback<bool> onRequiredComplete = {});
    /// False from the start of a required group until it is reported complete without a failure.
    [[nodiscard]] bool requiredBundlesReady() const { return requiredBundlesReady_; }
    [[nodiscard]] std::vector<std::string> loadedLocales() const;

    /// The order in which `getString` searches, most preferred first.
    [[nodiscard]] const std::vector<std::string>& localeChain() const { return localeChain_; }
    void setLocaleChain(std::vector<std::string> chain) { localeChain_ = std::move(chain); }
    /// Moves a loaded locale to the front of the chain; false for one that is not loaded.
    bool setLocale(std::string locale);

    /// The text of the first locale in the chain that has the key, or "". The parameters fill "{0}", "{1}" and so on.
    [[nodiscard]] std::string getString(std::string_view bundleName, std::string_view key,
                                        const std::vector<Value>& parameters = {}) const;
    /// The same in one locale alone.
    [[nodiscard]] std::string getLocaleString(std::string_view locale, std::string_view bundleName,
                                              std::string_view key, const std::vector<Value>& parameters = {}) const;

    /// Whether loading and missed lookups are logged.
    [[nodiscard]] bool verbose() const { return verbose_; }
    void setVerbose(bool verbose) { verbose_ = verbose; }

protected:
    void onDispose() override;

    /// Starts loading the head of the queue; `unqueueFirst` must follow, at once or later.
    virtual void loadBundle(const BundleRequest& request);
    /// Replaces the bundle by the entries of `content`.
    virtual void parseBundle(const std::string& locale, const std::string& bundleName, std::string_view content,
                             bool useLinebreak);
    /// Finishes the head of the queue. The next entry starts on a later turn.
    virtual void unqueueFirst(bool success);
    virtual void log(const std::string& message) const;

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;
    using Bundle = ByName<std::string>;
    struct QueueEntry {
        BundleRequest request;
        BundleCallback onComplete;
    };

    void loadNext();
    [[nodiscard]] const Bundle* findBundle(std::string_view locale, std::string_view bundleName) const;
    [[nodiscard]] const std::string* findText(std::string_view locale, std::string_view bundleName,
                                              std::string_view key) const;

    std::vector<std::string> localeChain_;
    ByName<ByName<Bundle>> bundles_;
    std::deque<QueueEntry> queue_;
    Timer deferral_;
    bool loading_ = false;
    bool requiredBundlesReady_ = true;
    bool verbose_ = false;
};

} // namespace ruze
