#pragma once

#include "tennis/Prelude.h"

#include <string>

namespace tennis {

class RacketStats;

/// One of the things that a figure can swing: its picture, its sounds, its price, and whether the user has bought it.
class Racket final : public Object {
public:
    struct Params {
        std::string ID;
        std::string name;
        std::string textureName;
        int coinPrice = 0;
        int diamondPrice = 0;
    };

    /// A racket that has a price starts locked, unless the user's save says otherwise.
    explicit Racket(Params params);

    [[nodiscard]] const std::string& ID() const { return params_.ID; }
    /// The built-in name; `RacketPresets::getRacketName` gives the one to show.
    [[nodiscard]] const std::string& name() const { return params_.name; }
    [[nodiscard]] const std::string& textureName() const { return params_.textureName; }
    [[nodiscard]] int coinPrice() const { return params_.coinPrice; }
    [[nodiscard]] int diamondPrice() const { return params_.diamondPrice; }

    [[nodiscard]] const std::string& smashSoundName() const { return smashSoundName_; }
    [[nodiscard]] const std::string& lobSoundName() const { return lobSoundName_; }
    /// For a swing that misses.
    [[nodiscard]] const std::string& swingSoundName() const { return swingSoundName_; }
    void setSounds(std::string smashSoundName, std::string lobSoundName, std::string swingSoundName);

    [[nodiscard]] bool locked() const { return locked_; }
    /// Saves at once.
    void setLocked(bool locked);
    void loadSavedData();

    /// The stats that the whole game shares for the racket.
    [[nodiscard]] Ref<RacketStats> getRacketStats() const { return getRacketStats(ID()); }
    [[nodiscard]] static Ref<RacketStats> getRacketStats(std::string_view racketID);
    /// The racket's record in the user data. Do not keep it: saving drops the records that are empty.
    [[nodiscard]] static Value getSavedRacketData(std::string_view racketID);
    static void saveRacketData();
    static void savePropertyToRacketData(std::string_view racketID, std::string_view propertyName, Value value);

private:
    Params params_;
    std::string smashSoundName_;
    std::string lobSoundName_;
    std::string swingSoundName_;
    bool locked_;
};

} // namespace tennis
