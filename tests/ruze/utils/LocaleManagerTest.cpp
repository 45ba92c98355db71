/*
 * Writes small locale files into a temporary package folder, loads them through a
 * LocaleManagerForMobile and checks the texts, reports and lookup order that come out. The fixture
 * supplies its own clock and package folder, and `filesRead` collects the locale named by each
 * bundle signal. Loading waits for turns, so a test writes its files, requests bundles, runs turns
 * and then looks at the results.
 */
#include "platform/core/Time.h"
#include "platform/core/Turn.h"
#include "platform/runtime/Package.h"
#include "ruze/utils/locale/LocaleManagerForMobile.h"

#include <gmock/gmock.h>

namespace ruze {
namespace {

using testing::ElementsAre;

class LocaleManagerTest : public testing::Test {
public:
    // The time source captures this fixture, so it has to be removed here; a later clock reading
    // would otherwise call into a destroyed object.
    ~LocaleManagerTest() override { platform::Time::setSource(nullptr); }

protected:
    LocaleManagerTest() {
        platform::Time::setSource([this] { return now_; });
        platform::setPackageFolder(package_.path());
        locales = make<LocaleManagerForMobile>();
        locales->onBundleLoaded_Sig.add([this](const std::string& locale) { filesRead.push_back(locale); });
    }

    void write(const std::string& file, std::string_view content) {
        platform::writeFile(package_.path() / "locale" / file, content);
    }
    // The clock moves only here: 20 steps of 0.01 make 0.2 seconds per call.
    void runTurns() {
        for (int turn = 0; turn < 20; ++turn) {
            now_ += 0.01;
            platform::Turn::begin();
            platform::Turn::end();
        }
    }
    /// Loads every locale of the package as one group, and answers what was reported about it.
    std::vector<bool> loadPackage() {
        std::vector<LocaleManager::BundleRequest> group;
        for (const std::string& locale : LocaleManagerForMobile::getLocalesAvailableInPackage())
            group.push_back({.locale = locale, .bundleName = "locale", .useLinebreak = true});
        std::vector<bool> reports;
        // The callback holds `reports` by reference, so the turns must run before this method
        // returns.
        locales->addRequiredBundles(group, [&](bool allLoaded) { reports.push_back(allLoaded); });
        EXPECT_FALSE(locales->requiredBundlesReady());
        runTurns();
        return reports;
    }

    Ref<LocaleManager> locales;
    std::vector<std::string> filesRead;

private:
    platform::TemporaryFolder package_;
    double now_ = 0;
};

TEST_F(LocaleManagerTest, ParsesEveryLineThatHasAnEqualsSign) {
    write("en-US/locale.txt", "\xEF\xBB\xBF"
                              "FIRST=after the mark\r\n"
                              "# a comment\n"
                              "#HASH=an entry\n"
                              "  SPACED \t=  trimmed  \r\n"
                              "CUT=kept=lost\n"
                              "BREAK=Restart\\nmatch\\n\n"
                              "TWICE=first\n"
                              "TWICE=second");
    EXPECT_THAT(loadPackage(), ElementsAre(true));
    EXPECT_TRUE(locales->requiredBundlesReady());

    // A second equals sign ends the text, so CUT=kept=lost gives `kept`, and a repeated key takes
    // its last text. A line without an equals sign makes no entry, and looking it up gives an
    // empty string.
    const std::map<std::string, std::string> expected{
        {"FIRST", "after the mark"}, {"# a comment", ""}, {"#HASH", "an entry"}, {"SPACED", "trimmed"}, {"CUT", "kept"},
        {"BREAK", "Restart\nmatch"}, {"TWICE", "second"}, {"first", ""}};
    for (const auto& [key, text] : expected) EXPECT_EQ(locales->getLocaleString("en-US", "locale", key), text) << key;
}

TEST_F(LocaleManagerTest, LooksAlongTheChain) {
    write("cs-CZ/locale.txt", "PLAY=Hrát\nBLANK=");
    write("en-US/locale.txt", "PLAY=Play\nBLANK=filled\nWON={0} of {1}, {0} {2}");
    loadPackage();
    locales->setLocaleChain({"cs-CZ", "en-US"});

    EXPECT_EQ(locales->getString("locale", "PLAY"), "Hrát");
    // A blank entry still ends the search: cs-CZ answers with its empty text, and `filled` from
    // en-US is not used.
    EXPECT_EQ(locales->getString("locale", "BLANK"), "");
    EXPECT_EQ(locales->getString("locale", "WON", {5, "ten"}), "5 of ten, 5 {2}");
    EXPECT_EQ(locales->getLocaleString("cs-CZ", "locale", "WON"), "");

    EXPECT_FALSE(locales->setLocale("de-DE"));
    EXPECT_TRUE(locales->setLocale("en-US"));
    EXPECT_THAT(locales->localeChain(), ElementsAre("en-US", "cs-CZ"));
}

TEST_F(LocaleManagerTest, BrokenLocalesLeaveTheOthersWorking) {
    write("aa-missing/other.txt", "A=1");
    write("bb-unreadable/locale.txt/is a folder", "");
    // The length is spelled out because the text holds a zero byte, at which the view would
    // otherwise end.
    write("cc-garbage/locale.txt", std::string_view("\xFF\0=\xC3\n==\n", 8));
    write("en-US/locale.txt", "PLAY=Play");
    write("plain file", "");

    EXPECT_THAT(loadPackage(), ElementsAre(false));
    EXPECT_FALSE(locales->requiredBundlesReady());
    // The signal also names bb-unreadable, which is absent from the loaded locales below, so it
    // marks an attempt and not a success.
    EXPECT_THAT(filesRead, ElementsAre("bb-unreadable", "cc-garbage", "en-US"));
    EXPECT_THAT(locales->loadedLocales(), ElementsAre("cc-garbage", "en-US"));
    EXPECT_EQ(locales->getLocaleString("en-US", "locale", "PLAY"), "Play");
}

TEST_F(LocaleManagerTest, ABundleIsReadOnceAndNeverAfterDisposal) {
    write("en-US/locale.txt", "BREAK=a\\nb");
    write("sk-SK/locale.txt", "");
    int successes = 0;
    const auto count = [&](const std::string&, const std::string&, bool success) { successes += success ? 1 : 0; };
    locales->addBundle("en-US", "locale", false, count);
    // This request arrives before the first has loaded. The file is read once, both callbacks
    // succeed, and the first request's `false` decides that the backslash and n stay two
    // characters.
    locales->addBundle("en-US", "locale", true, count);
    EXPECT_EQ(successes, 0);
    runTurns();
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(locales->getLocaleString("en-US", "locale", "BREAK"), "a\\nb");

    locales->addBundle("sk-SK", "locale", false, count);
    locales->dispose();
    runTurns();
    EXPECT_EQ(successes, 2);
    EXPECT_THAT(filesRead, ElementsAre("en-US"));
}

} // namespace
} // namespace ruze
