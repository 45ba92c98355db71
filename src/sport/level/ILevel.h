#pragma once

#include "sport/Prelude.h"

namespace platform {
class GameObject;
class Target;
} // namespace platform

namespace sport {

class IBall;
class QelPlayer;

/// What a match level shows to its figures, its ball and its computer players, whatever the sport.
class ILevel {
public:
    virtual ~ILevel() = default;

    /// Adds an object to the level and answers it. An implementation forwards to its state's `add`, and keeps that
    /// one in view with a using-declaration.
    virtual platform::GameObject* add(const Ref<platform::GameObject>& object) = 0;

    [[nodiscard]] virtual IBall* ball() const = 0;
    /// The left and the right figure.
    [[nodiscard]] virtual QelPlayer* player_1() const = 0;
    [[nodiscard]] virtual QelPlayer* player_2() const = 0;
    /// 0 while nothing is being counted.
    [[nodiscard]] virtual int player_1Score() const = 0;
    [[nodiscard]] virtual int player_2Score() const = 0;
    /// What the level's match settings say; a level that has none is no cup match.
    [[nodiscard]] virtual bool isCupMatch() const { return false; }

    /// The y of the court's floor.
    [[nodiscard]] virtual int groundY() const = 0;
    /// The court's width.
    [[nodiscard]] virtual int courtSize() const = 0;
    [[nodiscard]] virtual int levelWidth() const = 0;
    [[nodiscard]] virtual int levelHeight() const = 0;

    /// Makes the level's flatulence particles rise from a point that the figure carries along, or ends that.
    virtual void setFartState(const platform::Target& emitter, bool on) = 0;
};

} // namespace sport
