#pragma once

#include "sport/objects/QelPlayerSelect.h"
#include "tennis/Prelude.h"

namespace tennis {

class PickerArrows;
class TennisPlayerStatDisplay;

/// A menu figure with its stats overhead and two arrows that step through the roster, locked players included.
class APlayerPicker : public sport::QelPlayerSelect {
public:
    Signal<APlayerPicker&> onPlayerChange_Sig;

    using QelPlayerSelect::QelPlayerSelect;

    bool changePlayer(const std::string& playerID) override;
    /// These two save the pick at once.
    void nextPlayer();
    void previousPlayer();

    /// Whether the arrows show.
    [[nodiscard]] bool selectEnabled() const;
    void setSelectEnabled(bool enabled);

    [[nodiscard]] TennisPlayerStatDisplay& statDisplay() const { return *statDisplay_; }
    virtual void updateStatsDisplay();

protected:
    void construct() override;
    void onDispose() override;

    /// The group that the arrows stay within; empty for the whole roster.
    [[nodiscard]] virtual std::string_view browsedGroup() const = 0;
    virtual void savePick() const = 0;

private:
    Ref<Sprite> wrapper_;
    Ref<TennisPlayerStatDisplay> statDisplay_;
    Ref<PickerArrows> arrows_;
};

/// The single player's picker, which remembers a pick for each gender. Its panel is filled by the first change.
class TennisPlayerPicker final : public APlayerPicker {
public:
    using APlayerPicker::APlayerPicker;

    /// Shows the group's saved player; without a valid one it steps to the next of the group.
    void setPlayerGroup(const std::string& playerGroupID);
    /// Takes the player's group too, and saves nothing.
    void setPlayer(const std::string& playerID);

private:
    [[nodiscard]] std::string_view browsedGroup() const override { return groupID_; }
    void savePick() const override;

    std::string groupID_;
};

/// The picker of one of two players. It starts on that player's saved pick.
class TennisPlayerPickerMP final : public APlayerPicker {
public:
    /// `playerNumber` is 1 or 2.
    explicit TennisPlayerPickerMP(int playerNumber, const platform::ObjectParams& params = {});

    void setPlayer(const std::string& playerID) { changePlayer(playerID); }
    /// The lock too, which the other picker may have opened.
    void updateStatsDisplay() override;
    void savePick() const override;

private:
    void construct() override;
    [[nodiscard]] std::string_view browsedGroup() const override { return {}; }

    int playerNumber_;
};

} // namespace tennis
