#pragma once

#include "network/Prelude.h"
#include "platform/net/GroupSpec.h"
#include "platform/net/PeerConnection.h"
#include "platform/net/PeerGroup.h"

#include <string>
#include <vector>

namespace network {

/// Another device, played by hand: it speaks the set-up protocol in a game group and the lobby, and keeps what it
/// heard in either.
struct HandPeer {
    /// The lobby's group, as every device names it.
    static inline const std::string LOBBY =
        platform::GroupSpec{"lobby", true, true, true, "225.225.0.1:32014"}.toString();

    /// Inside the test's own network.
    void start(const std::string& gameGroup, const std::string& lobbyGroup) {
        connection = make<platform::PeerConnection>();
        connection->connect();
        game = make<platform::PeerGroup>(connection, gameGroup);
        lobby = make<platform::PeerGroup>(connection, lobbyGroup);
        for (platform::PeerGroup* group : {game.get(), lobby.get()})
            group->onRouted_Sig.add([this](const Value& record, const std::string&) {
                if (record["mType"].isText()) heard.push_back(record);
            });
    }
    void stop() {
        if (game) game->dispose();
        if (lobby) lobby->dispose();
    }

    [[nodiscard]] const std::string& peerID() const { return connection->peerID(); }
    /// A message in its own name, or in that of `sender`.
    [[nodiscard]] Value record(const char* type, const Value& fields = Value::map(),
                               const std::string& sender = "") const {
        const Value made = fields.deepCopy();
        made.set("mType", type);
        made.set("seq", 0);
        made.set("peerID", sender.empty() ? peerID() : sender);
        return made;
    }
    /// The types of all it heard, in order.
    [[nodiscard]] std::vector<std::string> heardTypes() const {
        std::vector<std::string> types;
        for (const Value& record : heard) types.push_back(record["mType"].asText());
        return types;
    }

    Ref<platform::PeerConnection> connection;
    Ref<platform::PeerGroup> game;
    Ref<platform::PeerGroup> lobby;
    std::vector<Value> heard;
};

} // namespace network
