/*
 * Builds the field-name maps that are sent to peers, with each derived message adding its fields
 * to the record of the base envelope.
 */
#include "network/userList/Message.h"

namespace network {

using platform::Value;

Value Message::toRecord() const { return Value::map({{"mType", mType}, {"seq", seq}}); }

Value KeepAliveMessage::toRecord() const {
    const Value record = Message::toRecord();
    record.set("peerID", peerID);
    return record;
}

Value UpdateUserMessage::toRecord() const {
    const Value record = Message::toRecord();
    record.set("peerID", peerID);
    record.set("name", name);
    // Null details leave the key out.
    if (!details.isNull()) record.set("details", details);
    return record;
}

} // namespace network
