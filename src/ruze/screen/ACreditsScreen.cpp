/*
 * Maps link IDs to addresses and opens them, either directly or as screen actions. The table takes
 * its addresses from the settings when its record is built. The accessors hand out references into
 * it, so an address assigned through them is the one openQelLink opens from then on.
 */
#include "ruze/screen/ACreditsScreen.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"

namespace ruze {
namespace {

struct Links {
    using Settings = platform::Settings;

    std::map<std::string, std::string> addressByID{
        {ACreditsScreen::QEL_WEB, Settings::text("links.web")},
        {ACreditsScreen::QEL_PLAY, Settings::text("links.play")},
        {ACreditsScreen::QEL_FACEBOOK, Settings::text("links.facebook")},
        {ACreditsScreen::QEL_YOUTUBE, Settings::text("links.youtube")},
        {ACreditsScreen::QEL_TWITTER, Settings::text("links.twitter")},
        {ACreditsScreen::QEL_GOOGLE_PLUS, Settings::text("links.googlePlus")},
    };
};

std::map<std::string, std::string>& addresses() { return classState<Links>().addressByID; }

} // namespace

// at() would throw for an absent key, but the table is built with all six and none is erased. A
// map's references also stay valid when other entries are added.
std::string& ACreditsScreen::QEL_WEB_LINK() { return addresses().at(QEL_WEB); }
std::string& ACreditsScreen::QEL_PLAY_LINK() { return addresses().at(QEL_PLAY); }
std::string& ACreditsScreen::QEL_FACEBOOK_LINK() { return addresses().at(QEL_FACEBOOK); }
std::string& ACreditsScreen::QEL_YOUTUBE_LINK() { return addresses().at(QEL_YOUTUBE); }
std::string& ACreditsScreen::QEL_TWITTER_LINK() { return addresses().at(QEL_TWITTER); }
std::string& ACreditsScreen::QEL_GOOGLE_PLUS_LINK() { return addresses().at(QEL_GOOGLE_PLUS); }

// The desktop's browser decides for itself which window a page opens in.
bool ACreditsScreen::openQelLink(const std::string& linkID, const std::string& /*window*/) {
    const auto found = addresses().find(linkID);
    if (found == addresses().end()) return false;
    platform::Runtime::current().openUrl(found->second);
    return true;
}

// Links are tried first, so an action named like a link ID does not reach Screen. onLinkOpened
// runs only after the address has been passed to the runtime.
bool ACreditsScreen::doGameAction(const std::string& action, const Value& params) {
    if (!openQelLink(action)) return Screen::doGameAction(action, params);
    onLinkOpened(action);
    return true;
}

} // namespace ruze
