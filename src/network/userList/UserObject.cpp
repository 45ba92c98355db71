/*
 * Builds the map that stands for a user in a list response, leaving out an empty address and null
 * details.
 */
#include "network/userList/UserObject.h"

namespace network {

using platform::Value;

Value UserObject::toRecord() const {
    const Value record = Value::map({{"peerID", peerID}, {"name", name}, {"stamp", stamp}});
    if (!address.empty()) record.set("address", address);
    if (!details.isNull()) record.set("details", details);
    return record;
}

} // namespace network
