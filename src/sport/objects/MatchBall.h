#pragma once

#include "ruze/effects/IEffectCollector.h"
#include "ruze/objects/GamePhysicsObject.h"
#include "sport/Prelude.h"
#include "sport/objects/IBall.h"

namespace ruze {
class Collectible;
}

namespace sport {

class ILevel;

/// The ball of a match, whatever the sport: light and bouncy, it floats until it is served, and hands the power-ups
/// that it flies through to its last hitter or to that player's opponent.
///
/// It must be built while its level, an `ILevel`, is the engine's current state. It reports the radius of its picture
/// plus 3, but collides with two thirds of that.
class MatchBall : public ruze::GamePhysicsObject, public IBall, public ruze::IEffectCollector {
public:
    /// The callback type of the ball's body.
    static constexpr const char* BALL_CB_TYPE = "Ball";
    /// The fastest that the ball rises after a contact.
    static constexpr int maxYVelocity = 300;
    static constexpr double defaultGravMassScale = 0.45;
    static constexpr double normalScale = 1;
    static constexpr double bigScale = 1.5;
    static constexpr double smallScale = 0.6;

    explicit MatchBall(std::string name, const platform::ObjectParams& params = {});

    [[nodiscard]] double x() const override { return GamePhysicsObject::x(); }
    void setX(double x) override { GamePhysicsObject::setX(x); }
    [[nodiscard]] double y() const override { return GamePhysicsObject::y(); }
    void setY(double y) override { GamePhysicsObject::setY(y); }
    [[nodiscard]] double rotation() const override { return GamePhysicsObject::rotation(); }
    void setRotation(double degrees) override { GamePhysicsObject::setRotation(degrees); }
    [[nodiscard]] Point getVelocity() const override { return velocity(); }
    void setVelocity(Point velocity) override { GamePhysicsObject::setVelocity(velocity); }
    [[nodiscard]] double angularVel() const override;
    void setAngularVel(double velocity) override;

    [[nodiscard]] QelPlayer* lastPlayerTouched() const override { return lastPlayerTouched_; }
    void setLastPlayerTouched(QelPlayer* player) override;

    void setPhysicsEnabled(bool enabled) override;
    /// Also makes the ball visible again. A change of size runs on.
    void prepareForGame(Point position) override;
    void startGame() override;
    /// Lets gravity act.
    void enablePhysics();

    /// The factor on the shape and the picture.
    [[nodiscard]] double activeScale() const { return activeScale_; }
    void scaleBall(double newScale, int duration) override;
    void resetSize() override;
    /// Shows the picture at that alpha for `duration` seconds, counted from the latest call.
    void makeInvisible(double alpha, double duration);

    /// Pays twice the amount, and only when player 2 has hit last.
    void addCashBonus(int amount) override;

    [[nodiscard]] ruze::EffectHolder* effectHolder() const override { return effectHolder_; }
    /// Null until the level has added the ball.
    [[nodiscard]] ruze::EffectReceiver* effectReceiver() const override { return effectReceiver_; }

    void update(double timeDelta) override;

protected:
    void construct() override;
    void onDispose() override;
    void addPhysics() override;
    void createBody() override;
    void createMaterial() override;
    void createFilter() override;
    void handleBeginContact(const platform::Contact& contact) override;

    /// Runs right after the body is built.
    [[nodiscard]] virtual Ref<ruze::EffectReceiver> createEffectReceiver() = 0;
    /// The name of the sound for a contact that is neither with terrain nor with a power-up; empty for silence.
    /// The base answers that of a bounce.
    [[nodiscard]] virtual std::string_view contactSound(const platform::Contact& contact) const;
    /// A cash bonus has put that many coins into the wallet.
    virtual void onCoinsPaid(int /*coins*/) {}
    /// Plays a sound at the ball's place, if the game has one of that name.
    void playNamedSound(std::string_view name, double volume = 1);
    /// The picture that spins, under the highlight.
    [[nodiscard]] Image& ballGraphic() const { return *ballGraphic_; }

private:
    void showBounce(Point place);
    void collect(ruze::Collectible& powerUp);
    void handOnEffects();
    void applyScale(double scale);
    void endInvisibility();

    Weak<ILevel> levelRef_;
    Weak<QelPlayer> lastPlayerTouched_;
    Ref<ruze::EffectHolder> effectHolder_;
    Ref<ruze::EffectReceiver> effectReceiver_;
    Ref<Sprite> graphics_;
    Ref<Image> ballGraphic_;
    Ref<Image> ballShading_;
    double activeScale_ = normalScale;
    Timer sizeChangeTimer_{0, 1};
    Timer makeInvisibleTimer_{0, 1};
};

} // namespace sport
