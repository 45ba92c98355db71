/*
 * Empties a slot and turns it into a record for sending and back. pack() and isPacked() must agree
 * on keys and kinds, since unpack() reads a record only after isPacked() has accepted it.
 */
#include "network/managed/setup/messages/SlotInfo.h"

#include "network/userList/Records.h"

namespace network {

using platform::Value;

void SlotInfo::clear(double now) {
    peerID.clear();
    name.clear();
    groupAddress.clear();
    IP.clear();
    // A fresh stamp makes the slot's age count from the moment it was emptied.
    stamp = now;
    reserved = claimed = ready = away = false;
    userData = Value();
}

Value SlotInfo::pack() const {
    return Value::map({{"index", index},
                       {"peerID", peerID},
                       {"name", name},
                       {"address", groupAddress},
                       {"IP", IP},
                       {"reserved", reserved},
                       {"claimed", claimed},
                       {"ready", ready},
                       {"away", away},
                       {"userData", userData}});
}

bool SlotInfo::isPacked(const Value& packed) {
    return records::hasInts(packed, {"index"}) && records::hasTexts(packed, {"peerID", "name", "address", "IP"}) &&
           records::hasBools(packed, {"reserved", "claimed", "ready", "away"}) &&
           records::isOptionalMap(packed, "userData");
}

bool SlotInfo::unpack(const Value& packed) {
    // All keys are checked before the first is copied, so a bad record cannot leave the slot half
    // overwritten.
    if (!isPacked(packed)) return false;
    index = packed["index"].asInt();
    peerID = packed["peerID"].asText();
    name = packed["name"].asText();
    groupAddress = packed["address"].asText();
    IP = packed["IP"].asText();
    reserved = packed["reserved"].asBool();
    claimed = packed["claimed"].asBool();
    ready = packed["ready"].asBool();
    away = packed["away"].asBool();
    // The deep copy keeps the slot from sharing nested data with the received record. The stamp is
    // left alone, as it does not travel.
    userData = packed["userData"].deepCopy();
    return true;
}

} // namespace network
