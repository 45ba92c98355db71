#pragma once

#include "ruze/screen/Screen.h"

namespace ruze {

/// A screen whose six link actions open the maker's pages in the browser.
class ACreditsScreen : public Screen {
public:
    static constexpr const char* QEL_WEB = "_WEB";
    static constexpr const char* QEL_PLAY = "_QPLAY";
    static constexpr const char* QEL_FACEBOOK = "_FB";
    static constexpr const char* QEL_YOUTUBE = "_YT";
    static constexpr const char* QEL_TWITTER = "_TW";
    static constexpr const char* QEL_GOOGLE_PLUS = "_GP";

    /// The addresses start as the package's settings have them. Assign to one to replace it.
    [[nodiscard]] static std::string& QEL_WEB_LINK();
    [[nodiscard]] static std::string& QEL_PLAY_LINK();
    [[nodiscard]] static std::string& QEL_FACEBOOK_LINK();
    [[nodiscard]] static std::string& QEL_YOUTUBE_LINK();
    [[nodiscard]] static std::string& QEL_TWITTER_LINK();
    [[nodiscard]] static std::string& QEL_GOOGLE_PLUS_LINK();

    /// Opens the address of one of the six link ids; answers false for any other id.
    static bool openQelLink(const std::string& linkID, const std::string& window = "_top");

    bool doGameAction(const std::string& action, const Value& params = {}) override;

protected:
    /// An action of this screen has opened a link.
    virtual void onLinkOpened(const std::string& /*linkID*/) {}
};

} // namespace ruze
