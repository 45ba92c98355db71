#pragma once

#include "network/Prelude.h"
#include "team/level/Level.h"

namespace network {

class FullMeshNetwork;
class PvPComHandler;
class PvPPlayerController;
class ReadyDialog;

/// A match between two devices on one network. Each plays one figure itself and moves the other as its peer reports;
/// the host, index 0 of the mesh, plays the left side and leads the ball, which the other device pulls towards the
/// host's. The rest of the match, scoring included, runs on each device by its own physics.
///
/// Nothing happens until both have pressed "Ready": the host starts when both have, and tells the other to start.
/// The mesh belongs to the game set-up: the level leaves it open.
class P2PLevel final : public team::Level {
public:
    static constexpr int LEFT = 0;
    static constexpr int RIGHT = 1;

    P2PLevel(Ref<FullMeshNetwork> mesh, ruze::ALevelScreen* parentScreen, Ref<sport::LevelSettings> levelSettings,
             std::string player1preset = DEFAULT_PRESET, std::string player2preset = DEFAULT_PRESET);

    /// Opens the ready dialog and waits for both players; the match itself starts later.
    void startLevel() override;
    /// Once the match has started: takes in what the peer sent, runs the match, and sends the own ball and figure.
    void update(double timeDelta) override;

    [[nodiscard]] int side() const { return side_; }
    [[nodiscard]] bool isServer() const { return side_ == LEFT; }
    [[nodiscard]] bool gameInProgress() const { return gameInProgress_; }
    [[nodiscard]] PvPComHandler& codec() const { return *codec_; }
    /// Null once the match has started or the dialog was closed.
    [[nodiscard]] ReadyDialog* readyDialog() const { return readyDialog_; }
    [[nodiscard]] sport::QelPlayer& localPlayer() const;
    [[nodiscard]] sport::QelPlayer& remotePlayer() const;

protected:
    void onDispose() override;
    void extendedInitialisation() override;
    [[nodiscard]] Ref<platform::InputController> createRemoteController(int channel) override;

private:
    void onEarlyFrame();
    void onReadyPressed();
    void testStart();
    void startNetworkedMatch();
    void pullBallTowardsHost();
    void moveRemotePlayer();

    Ref<FullMeshNetwork> mesh_;
    int side_;
    int stageWidth_ = 0;
    int stageHeight_ = 0;
    Ref<PvPComHandler> codec_;
    Weak<PvPPlayerController> remoteController_;
    Weak<ReadyDialog> readyDialog_;
    bool gameInProgress_ = false;
    /// On the host: whether each player has pressed "Ready", the host first.
    std::vector<bool> peersReady_;
};

} // namespace network
