/*
 * Starts the team game in steps: sounds and skin, saved state, outside services, screens, and at
 * last the menu with its music. The saved state comes before the screens because they may read the
 * user data and the cup. The factories set along the way give the purchase window, the results
 * screen and the split screen this game's own store, match settings and level.
 */
#include "team/TeamSport.h"

#include "platform/runtime/Settings.h"
#include "ruze/Game.h"
#include "ruze/screen/ScreenManager.h"
#include "sport/gameData/UserData.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "sport/level/LevelSettings.h"
#include "sport/screen/ScreenID.h"
#include "sport/screen/SplitScreenMultiplayerScreen.h"
#include "sport/utils/OutsideServices.h"
#include "sport/window/BuyConfirmationWindow.h"
#include "team/gameData/SportGameAchievements.h"
#include "team/gameSetup/Cup.h"
#include "team/gameSetup/CupProgress.h"
#include "team/level/SplitScreenLevel.h"
#include "team/screen/LevelScreen.h"
#include "team/screen/MenuScreen.h"
#include "team/screen/MultiplayerSetupScreen.h"
#include "team/screen/PlayerPickScreen.h"
#include "team/screen/ResultsScreen.h"
#include "team/window/InAppWindow.h"

namespace team {
namespace {

using sport::LevelSettings;
using sport::ScreenID;
using sport::TransitionID;

constexpr const char* GAME_ID = "TMS";
constexpr const char* USER_ID = "default";

constexpr const char* RESULTS = ResultsScreen::RESULTS_SCREEN;

// Each row works one way: from, to, and the movement between them. The way back has its own row
// with the opposite movement, so PLAYER_PICK comes in with a left turn and leaves for the menu
// with a right one. Keep both rows of a pair in step when one changes.
constexpr TeamSport::ScreenTransition TRANSITIONS[]{
    {ScreenID::SCREEN_MAIN_MENU, ScreenID::PLAYER_PICK, TransitionID::CUBE_LEFT},
    {ScreenID::PLAYER_PICK, ScreenID::SCREEN_MAIN_MENU, TransitionID::CUBE_RIGHT},
    {ScreenID::PLAYER_PICK, RESULTS, TransitionID::CUBE_LEFT},
    {RESULTS, ScreenID::PLAYER_PICK, TransitionID::CUBE_RIGHT},
    {RESULTS, ScreenID::SCREEN_LEVEL, TransitionID::FLIP_UP},
    {ScreenID::SCREEN_LEVEL, RESULTS, TransitionID::FLIP_DOWN},
    {ScreenID::SCREEN_MAIN_MENU, ScreenID::MULTIPLAYER_SETUP, TransitionID::CUBE_RIGHT},
    {ScreenID::MULTIPLAYER_SETUP, ScreenID::SCREEN_MAIN_MENU, TransitionID::CUBE_LEFT},
    {ScreenID::MULTIPLAYER_SETUP, ScreenID::SPLIT_SCREEN, TransitionID::CUBE_RIGHT},
    {ScreenID::SPLIT_SCREEN, ScreenID::MULTIPLAYER_SETUP, TransitionID::CUBE_LEFT},
};

/// The sport layer's user data, where the two sides of a split screen start with the default player.
class TeamUserData final : public sport::UserData {
public:
    using UserData::UserData;

private:
    // The base method goes first, because the defaults are added to a storage that it creates.
    void createDataStorages() override {
        UserData::createDataStorages();
        commonData().addDefaultValues(
            {sport::UserDataPID::mpSelectedPlayer1ID, sport::UserDataPID::mpSelectedPlayer2ID},
            sport::PlayerPresets::DEFAULT);
    }
};

/// The computer on the left, the user on the right, in the stage that the cup has reached.
Ref<LevelSettings> cupMatchSettings() {
    // The cup's state is read at each call, so a match gets the stage reached by then. Any state
    // but the knock-out one gives the settings of a group match.
    return LevelSettings::getLevelSettings(Cup::cupState() == Cup::KO_STATE ? LevelSettings::MATCH_CUP_KO
                                                                            : LevelSettings::MATCH_CUP_GROUP,
                                           0, LevelSettings::CONTROLS_AI, LevelSettings::CONTROLS_ARROWS);
}

} // namespace

// The progress values must keep rising. buildScreens reports 0.7 itself, so it has to stay between
// the 0.6 and the 0.8 around it.
void TeamSport::initializeGame() {
    loadDisplayUpdateOnInit(0.1);
    prepareSoundsAndSkin();
    loadDisplayUpdateOnInit(0.2);
    loadSavedState();
    trackStart();
    loadDisplayUpdateOnInit(0.4);
    sport::setUpAdNetworks();
    setUpOutsideServices(platform::Settings::text("teamShare.storeLink"));
    loadDisplayUpdateOnInit(0.6);
    buildScreens();
    loadDisplayUpdateOnInit(0.8);
    loadDisplayDispose();

    registerTransitions(TRANSITIONS);
    // The menu can be shown only now, since buildScreens has to register it first.
    screenManager()->changeScreenTo(ScreenID::SCREEN_MAIN_MENU);
    startMusic();
}

void TeamSport::loadSavedState() {
    // Everything after this line reads the user data.
    ruze::Game::setUserData(make<TeamUserData>(GAME_ID, USER_ID));
    // The roster, the teams, the groups and the bracket, then the cup where it was left.
    Cup::initCup();
    CupProgress::resume();
    startAchievements(SportGameAchievements::initAchievements);
}

void TeamSport::buildScreens() {
    // The factories are set before any screen is made, so a screen finds them in place even if its
    // constructor needs one.
    sport::BuyConfirmationWindow::setStoreWindowFactory([](const Value& params) { return make<InAppWindow>(params); });
    ResultsScreen::setMatchSettingsFactory(cupMatchSettings);
    sport::SplitScreenMultiplayerScreen::setLevelFactory(
        [](ruze::ALevelScreen* screen, const Ref<LevelSettings>& settings, const std::string& player1,
           const std::string& player2) -> Ref<ruze::ALevel> {
            // The lambda names its return type because make gives a reference to the derived
            // level, while the factory answers one to the base.
            return make<SplitScreenLevel>(screen, settings, player1, player2);
        });

    // Every screen is made here, once, while the loading display is still up. Work in a screen's
    // constructor therefore lengthens the start, not the first visit.
    ruze::ScreenManager& screens = *screenManager();
    screens.registerPersistentScreen(ScreenID::SCREEN_MAIN_MENU, make<MenuScreen>());
    loadDisplayUpdateOnInit(0.7);
    screens.registerPersistentScreen(ScreenID::SCREEN_LEVEL, make<LevelScreen>());
    screens.registerPersistentScreen(ScreenID::PLAYER_PICK, make<PlayerPickScreen>());
    screens.registerPersistentScreen(RESULTS, make<ResultsScreen>());
    screens.registerPersistentScreen(ScreenID::MULTIPLAYER_SETUP, make<MultiplayerSetupScreen>());
    screens.registerPersistentScreen(ScreenID::SPLIT_SCREEN, make<sport::SplitScreenMultiplayerScreen>());
}

} // namespace team
