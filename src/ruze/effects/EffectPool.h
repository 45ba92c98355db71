#pragma once

#include "ruze/effects/Effect.h"

namespace ruze {

/// Recycles effect records. What was released last is handed out first.
class EffectPool {
public:
    EffectPool() = delete;

    /// A recycled record still has its old values.
    [[nodiscard]] static platform::Ref<Effect> get();
    [[nodiscard]] static platform::Ref<Effect> getInit(const Effect::Params& params = {});
    /// The caller gives the record up, and must not release it twice.
    static void release(Effect* effect);
    static void fillPool(int amount);
    static void clearPools();

    /// The same for the receivers' running records.
    [[nodiscard]] static platform::Ref<AppliedEffect> getAppEff();
    [[nodiscard]] static platform::Ref<AppliedEffect>
    getAppEffInit(Effect* effect = nullptr, int affectedObjectIndex = -1, double nextApplyTime = -1);
    /// Releases the record's effect too.
    static void releaseAppEff(AppliedEffect& applied);
    static void fillAppEffPool(int amount);
};

} // namespace ruze
