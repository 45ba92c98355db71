#pragma once

#include "ruze/window/ExternalWindow.h"
#include "sport/display/Skin.h"

#include <array>
#include <vector>

namespace platform {
class SettingsRecord;
} // namespace platform

namespace sport {

class ItemInfo;

/// The store of free rewards: coins for watching a video, and a reward, once, for installing each of the maker's other
/// games. A game's subclass says which those are and what they pay. There is one tab, whatever the parameters ask for.
class StoreWindow : public ruze::ExternalWindow {
public:
    /// The game action that opens a store.
    static constexpr const char* SHOW_PURCHASE_WINDOW = SHOW_STORE_WINDOW;
    static constexpr const char* FREE_TAB = "FREE_TAB";
    static constexpr const char* WATCH_AD_FOR_COINS = "adForCoin";
    static constexpr std::size_t NUM_ROWS = 6;

    /// Rebuilds the rows, for any id.
    void setTab(const std::string& tabID);
    [[nodiscard]] const std::string& currentTab() const { return currentTab_; }
    /// Pays the outcome of a video.
    void applyReward(bool success, const std::string& currency, int amount);

    /// The rows and their pictures, from the top; there once the window has opened.
    [[nodiscard]] const std::array<Ref<Button>, NUM_ROWS>& buttons() const { return buttons_; }
    [[nodiscard]] const std::array<Ref<ItemInfo>, NUM_ROWS>& itemSprites() const { return itemSprites_; }

    bool doGameAction(const std::string& action, const Value& params = {}) override;
    void animateIn() override;
    /// Centres the panel: the rows that are not in use hang out of it, unseen.
    void centerGraphics(bool useBounds = false) override;

protected:
    struct InstallOffer {
        std::string actionID;
        std::string applicationID;
        std::string title;
        /// Of the count of rewards left, in the utility store. 0 there means claimed.
        std::string counterKey;
        /// The action of a claim's analytics event.
        std::string analyticsAction;
    };
    struct Config {
        std::string tabIcon;
        /// In the rows below the video's; any that do not fit are left out.
        std::vector<InstallOffer> offers;
        /// `Currency::COINS` or `Currency::DIAMONDS`.
        std::string installCurrency;
        /// Between the reward and the game's title in an offer's row.
        std::string titleSeparator;
    };

    StoreWindow(Value params, Config config);
    /// From a record of the package's settings.
    [[nodiscard]] static InstallOffer readOffer(const platform::SettingsRecord& record, std::string analyticsAction);

    /// What an installation pays at the moment.
    [[nodiscard]] virtual int installReward() const = 0;
    void watchVideo(const std::string& currency, int reward);

    void initialize() override;

private:
    void buildRows(double x);
    void buildPanel();
    void showVideoRow();
    void showOfferRow(std::size_t offerIndex);
    void pressOffer(std::size_t offerIndex);

    Config config_;
    std::array<Ref<Button>, NUM_ROWS> buttons_;
    std::array<Ref<ItemInfo>, NUM_ROWS> itemSprites_;
    std::string currentTab_ = FREE_TAB;
};

} // namespace sport
