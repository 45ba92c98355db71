/*
 * Holds a match back until both devices are ready, then swaps ball and figure states once per
 * update. Before the start, an engine frame handler polls the codec's flags for the ready message
 * on the host and the start message on the other device. Starting removes that handler, opens the
 * gate in `update` and runs the base class's own start. From then on `update` takes in received
 * state, steps the match and sends the result. Received positions count from half the stage width
 * and the full stage height.
 */
#include "network/level/P2PLevel.h"

#include "network/pvp/FullMeshNetwork.h"
#include "network/pvp/PvPComHandler.h"
#include "network/pvp/PvPPlayerController.h"
#include "network/window/ReadyDialog.h"
#include "platform/framework/Engine.h"
#include "platform/physics/Body.h"
#include "ruze/QelEngine.h"
#include "sport/level/LevelSettings.h"
#include "sport/objects/QelPlayer.h"

namespace network {
namespace {

using sport::LevelSettings;

/// The share of the way to the host's ball that the other device's ball moves in one update.
constexpr double BALL_PULL = 0.5;

int sideOf(const FullMeshNetwork& mesh) { return mesh.myIndex() == 0 ? P2PLevel::LEFT : P2PLevel::RIGHT; }

/// The host plays the left figure, the other device the right one; the other figure is the peer's.
Ref<LevelSettings> withSides(Ref<LevelSettings> settings, int side) {
    // The object is changed in place, so any other holder of the same settings sees these controls
    // too.
    if (!settings) settings = LevelSettings::getLevelSettings();
    settings->player1Controls =
        side == P2PLevel::LEFT ? LevelSettings::CONTROLS_ARROWS : LevelSettings::CONTROLS_PVP_MP;
    settings->player2Controls =
        side == P2PLevel::LEFT ? LevelSettings::CONTROLS_PVP_MP : LevelSettings::CONTROLS_ARROWS;
    return settings;
}

} // namespace

// `mesh` must not be null, as it is dereferenced for the base class before it moves into `mesh_`.
// From then on the parameter is spent, so `side_` and `codec_` read `mesh_`, which has to stay
// declared before them.
P2PLevel::P2PLevel(Ref<FullMeshNetwork> mesh, ruze::ALevelScreen* parentScreen, Ref<LevelSettings> levelSettings,
                   std::string player1preset, std::string player2preset)
    : Level(parentScreen, withSides(std::move(levelSettings), sideOf(*mesh)), std::move(player1preset),
            std::move(player2preset)),
      mesh_(std::move(mesh)), side_(sideOf(*mesh_)), codec_(make<PvPComHandler>(*mesh_)) {
    const Stage& stage = platform::Engine::instance().stage();
    stageWidth_ = stage.stageWidth();
    stageHeight_ = stage.stageHeight();
}

void P2PLevel::onDispose() {
    // Still attached if the level ends before the match starts. It reads `codec_`, so it goes
    // first.
    engine().onEarlyEnterFrame_Sig.remove(this, &P2PLevel::onEarlyFrame);
    // The link stays open for the set-up, but nothing reads it for this level any more.
    disposeAndReset(codec_);
    mesh_.reset();
    Level::onDispose();
}

void P2PLevel::extendedInitialisation() {
    Level::extendedInitialisation();
    // One slot for the host and one per connection: a single connection gives two, both false.
    if (isServer())
        peersReady_.assign(mesh_->connections().size() + 1, false);
    else
        removeMatchTimer();
}

Ref<platform::InputController> P2PLevel::createRemoteController(int channel) {
    const auto controller = make<PvPPlayerController>(channel);
    remoteController_ = controller;
    return controller;
}

sport::QelPlayer& P2PLevel::localPlayer() const { return isServer() ? *player_1() : *player_2(); }

sport::QelPlayer& P2PLevel::remotePlayer() const { return isServer() ? *player_2() : *player_1(); }

// The start

void P2PLevel::startLevel() {
    // Polling hangs on the engine's frame signal because `update` returns early until the match
    // starts.
    engine().onEarlyEnterFrame_Sig.add(this, &P2PLevel::onEarlyFrame);
    const auto dialog = make<ReadyDialog>();
    dialog->onReadySet_Sig.add(this, &P2PLevel::onReadyPressed);
    readyDialog_ = dialog;
    openExternalWindow(dialog);
}

void P2PLevel::onReadyPressed() {
    if (isServer()) {
        peersReady_[0] = true;
        testStart();
    } else {
        // Nothing starts here yet; this device waits for the host's start message in
        // `onEarlyFrame`.
        codec_->sendReadyMsg();
    }
}

void P2PLevel::onEarlyFrame() {
    if (isServer()) {
        if (!codec_->readyMsgReceived()) return;
        codec_->setReadyMsgReceived(false);
        peersReady_.at(1) = true;
        testStart();
    } else if (codec_->startMsgReceived()) {
        // The start flag needs no clearing, since starting removes this handler.
        startNetworkedMatch();
    }
}

void P2PLevel::testStart() {
    // Runs after either ready report, so the order of the two doesn't matter: {true, false}
    // returns, {true, true} starts.
    if (!std::ranges::all_of(peersReady_, [](bool ready) { return ready; })) return;
    codec_->sendStartMsg();
    startNetworkedMatch();
}

void P2PLevel::startNetworkedMatch() {
    engine().onEarlyEnterFrame_Sig.remove(this, &P2PLevel::onEarlyFrame);
    // Another window may have taken the dialog's place, and that one must stay open.
    if (readyDialog_ && openedExtWindow() == readyDialog_.get()) closeExternalWindow();
    gameInProgress_ = true;
    Level::startLevel();
}

// The exchange

void P2PLevel::update(double timeDelta) {
    // Received state goes in before the step, so the physics continues from it, and what is sent
    // is the state after the step. Both devices send their ball, but the host never applies the
    // one it receives.
    if (!gameInProgress_) return;
    if (!isServer()) pullBallTowardsHost();
    moveRemotePlayer();
    Level::update(timeDelta);
    codec_->sendBallUpdate(*ball(), stageWidth_, stageHeight_);
    codec_->sendPlayerUpdate(localPlayer(), stageWidth_, stageHeight_);
}

void P2PLevel::pullBallTowardsHost() {
    if (!codec_->ballUpdateMsgReceived()) return;
    codec_->setBallUpdateMsgReceived(false);
    const BallUpdate& update = codec_->ballUpdate();
    // In doubles, so that no received value can overflow.
    const Point target{static_cast<double>(update.x) + (stageWidth_ >> 1),
                       static_cast<double>(update.y) + stageHeight_};
    team::Ball& own = *ball();
    // Half the gap closes per received update: from 300 towards 400 the ball goes to 350, then 375
    // if nothing else moves it. Velocity and rotation are taken over whole.
    own.setX(own.x() + (target.x - own.x()) * BALL_PULL);
    own.setY(own.y() + (target.y - own.y()) * BALL_PULL);
    own.setVelocity({static_cast<double>(update.vx), static_cast<double>(update.vy)});
    own.setRotation(update.rotation);
}

void P2PLevel::moveRemotePlayer() {
    if (!codec_->playerUpdateMsgReceived()) return;
    codec_->setPlayerUpdateMsgReceived(false);
    const PlayerUpdate& update = codec_->playerUpdate();
    if (remoteController_)
        remoteController_->performActions(update.leftAction, update.rightAction, update.jumpAction, update.kickAction);
    // Without a body the actions above still count; only position and velocity are skipped. Unlike
    // the ball, the figure jumps straight to the reported place.
    const Ref<platform::Body>& body = remotePlayer().body();
    if (!body) return;
    body->setPosition(
        {static_cast<double>(update.x) + (stageWidth_ >> 1), static_cast<double>(update.y) + stageHeight_});
    body->setVelocity({static_cast<double>(update.vx), static_cast<double>(update.vy)});
}

} // namespace network
