#pragma once

#include "ruze/effects/IEffectCollector.h"
#include "ruze/objects/GamePhysicsObject.h"
#include "sport/objects/IBall.h"
#include "tennis/Prelude.h"

namespace ruze {
class Collectible;
}

namespace sport {
class ILevel;
}

namespace tennis {

/// The light, bouncy ball. It floats until it is tossed, passes through the figures, and hands the power-ups that it
/// flies through to whoever hit it last, or to that player's opponent.
class TennisBall final : public ruze::GamePhysicsObject, public sport::IBall, public ruze::IEffectCollector {
public:
    /// The callback type of its body.
    static constexpr const char* BALL_CB_TYPE = "TennisBall";
    /// The upward speed that the ball keeps, at most, after it has touched something.
    static constexpr int maxYVelocity = 300;
    /// The share of gravity that acts on the ball in play.
    static constexpr double defaultGravMassScale = 0.45;

    /// It must be built while its level, an `ILevel`, is the engine's state. The radius comes from the picture.
    explicit TennisBall(std::string name, const platform::ObjectParams& params = {});

    [[nodiscard]] double x() const override { return GamePhysicsObject::x(); }
    void setX(double x) override { GamePhysicsObject::setX(x); }
    [[nodiscard]] double y() const override { return GamePhysicsObject::y(); }
    void setY(double y) override { GamePhysicsObject::setY(y); }
    [[nodiscard]] double rotation() const override { return GamePhysicsObject::rotation(); }
    void setRotation(double degrees) override { GamePhysicsObject::setRotation(degrees); }
    [[nodiscard]] Point getVelocity() const override { return velocity(); }
    void setVelocity(Point velocity) override { GamePhysicsObject::setVelocity(velocity); }
    [[nodiscard]] double angularVel() const override { return body()->angularVel(); }
    void setAngularVel(double velocity) override { body()->setAngularVel(velocity); }

    [[nodiscard]] sport::QelPlayer* lastPlayerTouched() const override { return lastPlayerTouched_; }
    void setLastPlayerTouched(sport::QelPlayer* player) override;
    [[nodiscard]] ruze::EffectReceiver* effectReceiver() const override { return effectReceiver_; }
    [[nodiscard]] ruze::EffectHolder* effectHolder() const override { return effectHolder_; }

    void setPhysicsEnabled(bool enabled) override;
    void prepareForGame(Point position) override;
    void startGame() override;
    /// Lets the floating ball fall.
    void enablePhysics() { body()->setGravMassScale(defaultGravMassScale); }

    /// The seconds are real ones, and a change outlives the point in which it began.
    void scaleBall(double newScale, int duration) override;
    void resetSize() override;
    [[nodiscard]] double sizeScale() const { return sizeScale_; }
    /// Pays twice the amount, and only for a hit of player 2, who is the human of a cup match.
    void addCashBonus(int amount) override;
    /// Shows the ball at that alpha for so many seconds.
    void makeInvisible(double alpha, double duration);

    void update(double timeDelta) override;

private:
    void construct() override;
    void addPhysics() override;
    void createMaterial() override;
    void handleBeginContact(const platform::Contact& contact) override;
    void onDispose() override;

    void showBounce(Point position);
    void playContactSound(const char* name);
    void collect(ruze::Collectible& powerUp);
    void handOverEffects(sport::QelPlayer& hitter);
    void setSizeScale(double scale);
    void makeVisible();

    Weak<sport::ILevel> level_;
    Weak<sport::QelPlayer> lastPlayerTouched_;
    Ref<ruze::EffectHolder> effectHolder_;
    Ref<ruze::EffectReceiver> effectReceiver_;
    Ref<Sprite> picture_;
    Ref<Image> ballImage_;
    Ref<Image> highlight_;
    double sizeScale_ = 1;
    Timer sizeTimer_{0, 1};
    Timer invisibleTimer_{0, 1};
};

} // namespace tennis
