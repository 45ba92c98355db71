#pragma once

#include "platform/core/Value.h"

#include <string>

namespace network {

/// One slot of a game's table. The host holds the table, and every joined device a mirror of it. Rows of the set-up
/// panel hold a slot by identity, so a slot is overwritten in place and never replaced.
class SlotInfo final : public platform::Object {
public:
    explicit SlotInfo(int index = 0) : index(index) {}

    /// Position in the table; 0 is the host's.
    int index;
    std::string peerID;
    std::string name;
    /// The occupant's address in the game group.
    std::string groupAddress;
    /// The occupant's Wi-Fi address as dotted IPv4.
    std::string IP;
    /// The host's millisecond clock at the slot's last sign of life; never sent.
    double stamp = 0;
    /// Granted to a joining device that has not claimed it yet.
    bool reserved = false;
    bool claimed = false;
    bool ready = false;
    bool away = false;
    /// Free data of the occupant; null in everything this game sends.
    platform::Value userData;

    /// Empties the slot; it keeps its index.
    void clear(double now);
    /// The slot as it travels, with `address` for the group address and no stamp.
    [[nodiscard]] platform::Value pack() const;
    /// Copies a packed slot in, key by key; false, changing nothing, when a key is missing or of another kind.
    bool unpack(const platform::Value& packed);
    /// True when every key of a packed slot is there with its kind.
    [[nodiscard]] static bool isPacked(const platform::Value& packed);
};

} // namespace network
