#pragma once

#include "ruze/window/ExternalWindow.h"
#include "sport/Prelude.h"

#include <array>
#include <vector>

namespace ruze {
class Button;
} // namespace ruze

namespace sport {

class ItemInfo;

/// The store of free rewards: coins for watching a video, and a reward, once, for installing each of the maker's other
/// games. A game's subclass says which those are and what they pay. There is one tab, whatever the parameters ask for.
class StoreWindow : public ruze::ExternalWindow {
public:
    /// The game action that opens a store.
    static constexpr const char* SHOW_PURCHASE_WINDOW = "PURCHASE_WND";
    static constexpr const char* FREE_TAB = "FREE_TAB";
    static constexpr const char* WATCH_AD_FOR_COINS = "adForCoin";
    static constexpr std::size_t NUM_ROWS = 6;

    /// Rebuilds the rows, for any id.
    void setTab(const std::string& tabID);
    [[nodiscard]] const std::string& currentTab() const { return currentTab_; }
    /// Pays the outcome of a video.
    void applyReward(bool success, const std::string& currency, int amount);

    /// The rows and their pictures, from the top; there once the window has opened.
    [[nodiscard]] const std::array<Ref<ruze::Button>, NUM_ROWS>& buttons() const { return buttons_; }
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
        std::string analyticsAction;
    };
    struct Config {
        std::string tabIcon;
        /// The key of the package's setting that lists the offers.
        std::string offersSetting;
        /// `Currency::COINS` or `Currency::DIAMONDS`.
        std::string installCurrency;
        /// Between the reward and the game's title in an offer's row.
        std::string titleSeparator;
    };

    StoreWindow(Value params, Config config);

    /// What an installation pays at the moment.
    [[nodiscard]] virtual int installReward() const = 0;
    /// The action of the analytics event of a claim.
    [[nodiscard]] virtual std::string claimAction(const InstallOffer& offer) const = 0;
    void watchVideo(const std::string& currency, int reward);

    void initialize() override;

private:
    void buildRows(double x);
    void buildPanel();
    void showRow(std::size_t index, const std::string& action, const std::string& icon, const std::string& title,
                 const std::string& price);
    void pressOffer(std::size_t offerIndex);

    Config config_;
    std::vector<InstallOffer> offers_;
    std::array<Ref<ruze::Button>, NUM_ROWS> buttons_;
    std::array<Ref<ItemInfo>, NUM_ROWS> itemSprites_;
    std::string currentTab_ = FREE_TAB;
};

} // namespace sport
