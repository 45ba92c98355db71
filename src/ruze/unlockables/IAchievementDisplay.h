#pragma once

#include "ruze/Prelude.h"

namespace ruze {

class IAchievement;

/// Anything that can be handed one achievement to show.
class IAchievementDisplay {
public:
    virtual ~IAchievementDisplay() = default;

    virtual void setAchievement(const Ref<IAchievement>& achievement) = 0;
};

/// Makes the objects of a class that a game may swap for its own: `displayClass<MyTile>`.
using DisplayClass = Ref<Object> (*)();

template <class T>
Ref<Object> displayClass() {
    return make<T>();
}

} // namespace ruze
