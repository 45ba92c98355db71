#pragma once

namespace network {

/// What a host sends, and the names of the slot events it reports locally.
struct ServerMessageType {
    static constexpr const char* SERVER_KEEP_ALIVE = "_Srv_KA";
    static constexpr const char* SERVER_UPDATE_INFO = "_SrvUpd";
    static constexpr const char* SERVER_DISCONNECT = "_SrvDisCnct";
    static constexpr const char* SERVER_CLOSED = "_SrvClosed";
    static constexpr const char* SLOT_UPDATED = "_slotUpd";
    /// A local event only: a slot taken over from a claim acceptance.
    static constexpr const char* SLOT_ADDED = "_slotAdd";
    static constexpr const char* SLOT_FREED = "_slotFree";
    static constexpr const char* SLOT_IDLE = "_slotIdle";
    static constexpr const char* SLOT_READY_STATE = "_slotReady";
    static constexpr const char* SLOT_AWAY_STATE = "_slotAway";
    static constexpr const char* REQUEST_ACCEPTED = "_ReqAcc";
    static constexpr const char* REQUEST_REJECTED = "_ReqRej";
    static constexpr const char* SLOT_CLAIM_ACCEPTED = "_slotClmAcc";
    static constexpr const char* SLOT_CLAIM_REJECTED = "_slotClmRej";
    static constexpr const char* CREATE_SOCKETS = "_createSockets";
    static constexpr const char* SOCKETS_INITIALIZED = "_socketsReady";
};

/// What a joining device sends. Its "_socketsReady" shares the host's text; the direction tells them apart.
struct ClientMessageType {
    static constexpr const char* CLIENT_ACKNOWLEDGE = "_CAck";
    static constexpr const char* SLOT_UPDATE_REQUEST = "_slotUpdReq";
    static constexpr const char* REQUEST_SLOT = "_slotReq";
    static constexpr const char* CLAIM_SLOT = "_slotClm";
    static constexpr const char* SET_READY_STATE = "_setReady";
    static constexpr const char* SET_AWAY_STATE = "_setAway";
    static constexpr const char* SOCKETS_READY = "_socketsReady";
};

/// The kinds of host. Every host is public; the kind travels in the announcement and nothing acts on it.
struct ServerType {
    static constexpr const char* PRIVATE = "_private";
    static constexpr const char* PUBLIC = "_public";
    static constexpr const char* HIDDEN = "_hidden";
};

} // namespace network
