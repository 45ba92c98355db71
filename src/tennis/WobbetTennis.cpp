/*
 * Starts the tennis game in a fixed order: sounds and skin, saved state, ad networks and outside
 * services, screens, then the transitions, the first screen and the music. The loading display is
 * moved on between these steps and removed before a screen opens. The start option chooses between
 * a one-screen match, the main menu, and the lobby on top of the menu. That last way needs a
 * listener on every frame, which waits for the menu to arrive and then removes itself.
 */
#include "tennis/WobbetTennis.h"

#include "network/level/P2PLevelScreen.h"
#include "network/screen/P2PLobbyScreen.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "ruze/Game.h"
#include "ruze/screen/ScreenManager.h"
#include "ruze/utils/locale/LocaleManager.h"
#include "sport/screen/ScreenID.h"
#include "sport/utils/OutsideServices.h"
#include "sport/window/BuyConfirmationWindow.h"
#include "tennis/gameData/TennisAchievements.h"
#include "tennis/gameData/TennisUserData.h"
#include "tennis/gameSetup/TCup.h"
#include "tennis/level/TennisLevelSettings.h"
#include "tennis/screen/TennisCreditsScreen.h"
#include "tennis/screen/TennisLevelScreen.h"
#include "tennis/screen/TennisMainScreen.h"
#include "tennis/screen/TennisMultiplayerSetupScreen.h"
#include "tennis/screen/TennisPlayerPickScreen.h"
#include "tennis/screen/TennisResultsScreen.h"
#include "tennis/screen/TennisSplitScreenMultiplayerScreen.h"
#include "tennis/window/TennisInAppWindow.h"

namespace tennis {
namespace {

using sport::PlayerPresets;
using sport::ScreenID;
using sport::TransitionID;

constexpr const char* GAME_ID = "KRV";
constexpr const char* USER_ID = "default";

constexpr const char* RESULTS = TennisResultsScreen::TENNIS_RESULTS_SCREEN;

// Each row holds for one direction only, so a way back needs its own row, here with the opposite
// motion: CUBE_UP to the credits and CUBE_DOWN back. The way from the level to the player pick has
// no such partner.
constexpr WobbetTennis::ScreenTransition TRANSITIONS[]{
    {ScreenID::SCREEN_MAIN_MENU, ScreenID::SCREEN_CREDITS, TransitionID::CUBE_UP},
    {ScreenID::SCREEN_CREDITS, ScreenID::SCREEN_MAIN_MENU, TransitionID::CUBE_DOWN},
    {ScreenID::SCREEN_MAIN_MENU, ScreenID::MULTIPLAYER_SETUP, TransitionID::CUBE_RIGHT},
    {ScreenID::MULTIPLAYER_SETUP, ScreenID::SCREEN_MAIN_MENU, TransitionID::CUBE_LEFT},
    {ScreenID::MULTIPLAYER_SETUP, ScreenID::SPLIT_SCREEN, TransitionID::CUBE_RIGHT},
    {ScreenID::SPLIT_SCREEN, ScreenID::MULTIPLAYER_SETUP, TransitionID::CUBE_LEFT},
    {ScreenID::SCREEN_MAIN_MENU, ScreenID::PLAYER_PICK, TransitionID::CUBE_LEFT},
    {ScreenID::PLAYER_PICK, ScreenID::SCREEN_MAIN_MENU, TransitionID::CUBE_RIGHT},
    {ScreenID::PLAYER_PICK, RESULTS, TransitionID::CUBE_LEFT},
    {RESULTS, ScreenID::PLAYER_PICK, TransitionID::CUBE_RIGHT},
    {RESULTS, ScreenID::SCREEN_LEVEL, TransitionID::FLIP_UP},
    {ScreenID::SCREEN_LEVEL, RESULTS, TransitionID::FLIP_DOWN},
    {ScreenID::SCREEN_LEVEL, ScreenID::PLAYER_PICK, TransitionID::FLIP_DOWN},
};

/// No screen picks the players for this match, so it takes the two that everyone has.
Ref<TennisLevelSettings> oneScreenSettings() {
    return TennisLevelSettings::getLevelSettings(
        TennisLevelSettings::MATCH_ONE_SCREEN_MP, 0, TennisLevelSettings::CONTROLS_WASD,
        TennisLevelSettings::CONTROLS_ARROWS, PlayerPresets::DEFAULT_FEMALE, PlayerPresets::DEFAULT_MALE);
}

} // namespace

// The progress values must keep rising across methods: the 0.7 between 0.6 and 0.8 is reported
// from inside buildScreens().
void WobbetTennis::initializeGame() {
    loadDisplayUpdateOnInit(0.1);
    prepareSoundsAndSkin();
    loadDisplayUpdateOnInit(0.2);
    loadSavedState();
    trackStart();
    loadDisplayUpdateOnInit(0.4);
    sport::setUpAdNetworks();
    loadDisplayUpdateOnInit(0.5);
    setUpOutsideServices(platform::Settings::text("share.storeLink"));
    loadDisplayUpdateOnInit(0.6);
    buildScreens();
    loadDisplayUpdateOnInit(0.8);
    loadDisplayDispose();

    // Registered before openFirstScreen() asks for the first change of screen.
    registerTransitions(TRANSITIONS);
    openFirstScreen();
    startMusic();
}

void WobbetTennis::loadSavedState() {
    // Everything after this line reads the user data.
    ruze::Game::setUserData(make<TennisUserData>(GAME_ID, USER_ID));
    RacketPresets::initRackets();
    PlayerPresets::initPlayers();
    TCup::loadSavedCup();
    // The function itself is handed over, not its result, so the base decides when the
    // achievements are set up.
    startAchievements(TennisAchievements::initAchievements);
}

void WobbetTennis::buildScreens() {
    // The confirmation window lives in the sport layer, so it is given a function that makes the
    // tennis store instead of naming that class itself.
    sport::BuyConfirmationWindow::setStoreWindowFactory(
        [](const Value& params) { return make<TennisInAppWindow>(params); });

    ruze::ScreenManager& screens = *screenManager();
    screens.registerPersistentScreen(ScreenID::SCREEN_MAIN_MENU, make<TennisMainScreen>());
    loadDisplayUpdateOnInit(0.7);
    screens.registerPersistentScreen(ScreenID::SCREEN_LEVEL, make<TennisLevelScreen>());
    screens.registerPersistentScreen(ScreenID::PLAYER_PICK, make<TennisPlayerPickScreen>());
    screens.registerPersistentScreen(RESULTS, make<TennisResultsScreen>());
    screens.registerPersistentScreen(ScreenID::MULTIPLAYER_SETUP, make<TennisMultiplayerSetupScreen>());
    screens.registerPersistentScreen(ScreenID::SPLIT_SCREEN, make<TennisSplitScreenMultiplayerScreen>());
    screens.registerPersistentScreen(network::P2PLobbyScreen::P2P_LOBBY_SCREEN2, make<network::P2PLobbyScreen>());
    // The screens above are built here and handed over as objects. These last two are registered
    // by type alone, so this method makes no object of them.
    screens.registerOnFlyScreen<network::P2PLevelScreen>(network::P2PLevelScreen::P2P_LEVEL_SCREEN);
    screens.registerOnFlyScreen<TennisCreditsScreen>(ScreenID::SCREEN_CREDITS);
}

void WobbetTennis::openFirstScreen() {
    const platform::Options::Start start = platform::Runtime::current().options().start;
    if (start == platform::Options::Start::ONE_SCREEN) {
        // This start skips the screens where players are picked, so the match settings have to
        // travel with the change, under SETTINGS_KEY.
        screenManager()->changeScreenTo(ScreenID::SCREEN_LEVEL,
                                        Value::map({{ScreenID::SETTINGS_KEY, oneScreenSettings()}}));
        return;
    }
    screenManager()->changeScreenTo(ScreenID::SCREEN_MAIN_MENU);
    // The change to the menu has only just been requested, so the lobby cannot follow in the same
    // call; the listener tries again on each frame.
    if (start == platform::Options::Start::LOBBY) onEarlyEnterFrame_Sig.add(this, &WobbetTennis::openLobbyOverMenu);
}

void WobbetTennis::openLobbyOverMenu() {
    ruze::ScreenManager& screens = *screenManager();
    // Returning early leaves the listener in place, so the test is repeated until the menu is
    // active and no change is running.
    if (screens.isChanging() || screens.activeScreenName() != ScreenID::SCREEN_MAIN_MENU) return;
    // Without this removal, each later return to the main menu would send the player to the lobby
    // again.
    onEarlyEnterFrame_Sig.remove(this, &WobbetTennis::openLobbyOverMenu);
    screens.changeScreenTo(network::P2PLobbyScreen::P2P_LOBBY_SCREEN2, Value::map());
}

void WobbetTennis::setLang(const std::vector<std::string>& arguments) const {
    if (arguments.size() == 1) ruze::Game::localeManager()->setLocale(arguments.front());
}

} // namespace tennis
