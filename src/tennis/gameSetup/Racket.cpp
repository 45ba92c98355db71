/*
 * Keeps a racket's lock in step with the user's save. The price sets the first state, a saved
 * value overrides it, and setLocked() changes both the object and the record.
 */
#include "tennis/gameSetup/Racket.h"

#include "tennis/gameData/TennisUserData.h"
#include "tennis/gameSetup/RacketStats.h"

namespace tennis {
namespace {

constexpr const char* LOCKED = "locked";

} // namespace

// `locked_` is worked out from `params_`, which must therefore stay declared before it. A price of
// 2000 starts locked, and a saved false then opens the racket.
Racket::Racket(Params params) : params_(std::move(params)), locked_(coinPrice() != 0 || diamondPrice() != 0) {
    loadSavedData();
}

void Racket::setSounds(std::string smashSoundName, std::string lobSoundName, std::string swingSoundName) {
    smashSoundName_ = std::move(smashSoundName);
    lobSoundName_ = std::move(lobSoundName);
    swingSoundName_ = std::move(swingSoundName);
}

void Racket::setLocked(bool locked) {
    locked_ = locked;
    savePropertyToRacketData(ID(), LOCKED, locked);
}

void Racket::loadSavedData() { locked_ = getSavedRacketData(ID())[LOCKED].boolOr(locked_); }

Ref<RacketStats> Racket::getRacketStats(std::string_view racketID) {
    return RacketStats::getCachedRacketStats(racketID);
}

Value Racket::getSavedRacketData(std::string_view racketID) {
    return TennisUserData::current().getRacketDataObject(racketID);
}

void Racket::saveRacketData() { TennisUserData::current().saveRacketData(); }

void Racket::savePropertyToRacketData(std::string_view racketID, std::string_view propertyName, Value value) {
    // Fetches the record afresh and gives it a property before saving, so it is not among the
    // empty records that saving drops.
    getSavedRacketData(racketID).set(propertyName, std::move(value));
    saveRacketData();
}

} // namespace tennis
