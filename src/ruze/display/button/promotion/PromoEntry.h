#pragma once

#include "ruze/Prelude.h"

#include <optional>
#include <string>

namespace ruze {

/// One thing that a `PromoButton` may advertise.
class PromoEntry final : public Object {
public:
    /// The values of `currencyType`.
    static constexpr const char* COINS = "COINS";
    static constexpr const char* DIAMOND = "DIAMOND";

    struct Reward {
        std::string currencyType;
        /// The key under which the utility store counts the rewards that are left.
        std::string uniqueSaveName;
        std::string rewardCurrencyIcoTexName;
        int rewardAmount = 0;
    };

    PromoEntry(std::string link, Ref<Texture> texture, int probabilityModifier = 1);

    /// A reward for following the link, paid that many times in all.
    void setReward(Reward reward, int timesInAll);
    /// A reward that is paid once, when the application is found installed.
    void setInstallAppReward(Reward reward, std::string appID);

    std::string link;
    Ref<Texture> texture;
    /// The entry's weight in the draw.
    int probabilityModifier;
    /// None for an entry without reward.
    std::optional<std::string> currencyType;
    int rewardAmount = 0;
    std::string rewardCurrencyIcoTexName;
    int numOfRewards = 0;
    std::string uniqueSaveName;
    /// Set once this entry has paid, so that one button pays once.
    bool rewardsDisabled = false;
    std::string requiredInstalledApp;
};

} // namespace ruze
