/*
 * Wraps asio's TCP and multicast sockets so that their events come from a timer and need no thread
 * of their own. Opening a public socket creates an inner endpoint and registers it with the Pump,
 * whose timer polls the shared io_context and so runs the completion handlers. A handler holds its
 * endpoint by shared_ptr, so the endpoint can outlive the public object until its last operation
 * ends, while events reach the owner through a weak reference. Closing the public object cuts that
 * reference, then finishes or cancels the operations.
 */
#include "platform/net/Sockets.h"

#include "platform/core/ClassState.h"
#include "platform/core/Timer.h"
#include "platform/core/Turn.h"
#include "platform/net/NetworkInterfaces.h"

#include <asio/io_context.hpp>
#include <asio/ip/multicast.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/steady_timer.hpp>

#include <array>
#include <vector>

namespace platform {
namespace {

using asio::ip::tcp;
using asio::ip::udp;

// A poll every 8 ms is 125 a second; with at most 256 events each, that allows 32000 events a
// second.
constexpr double POLL_PERIOD_MS = 8;
/// A flood of traffic must not starve the frame.
constexpr int MOST_EVENTS_PER_POLL = 256;
constexpr std::chrono::seconds CLOSING_TIME{3};
constexpr std::chrono::milliseconds ACCEPT_RETRY_TIME{200};

/// Runs the sockets' events from a timer, which rests while there are none to wait for.
class Pump {
public:
    Pump() {
        timer_.onTimer_Sig.add([this] { poll(); });
    }
    Pump(const Pump&) = delete;
    Pump& operator=(const Pump&) = delete;
    ~Pump() {
        // Pending operations hold the context through their sockets: let them end.
        for (const auto& abort : aborts_) abort.second();
        // Aborting only queues the cancelled handlers; running them here releases the endpoints
        // that they hold.
        context_->restart();
        context_->poll();
    }

    /// `abort` must end the socket's operations if it is still there.
    void watch(std::weak_ptr<void> socket, std::function<void()> abort) {
        // Entries of endpoints that are gone are dropped here, so the list does not grow with
        // every connection.
        std::erase_if(aborts_, [](const auto& entry) { return entry.first.expired(); });
        aborts_.emplace_back(std::move(socket), std::move(abort));
        timer_.start();
    }
    [[nodiscard]] const std::shared_ptr<asio::io_context>& context() const { return context_; }

private:
    void poll() {
        // A context that ran out of work stays stopped and would run nothing more without
        // restart().
        context_->restart();
        for (int i = 0; i < MOST_EVENTS_PER_POLL && context_->poll_one() > 0;) ++i;
        // Pending operations count as work, so even an idle listener keeps the timer running. It
        // stops when nothing is pending, and the next watch() starts it again.
        if (context_->stopped()) timer_.stop();
    }

    std::shared_ptr<asio::io_context> context_ = std::make_shared<asio::io_context>(1);
    std::vector<std::pair<std::weak_ptr<void>, std::function<void()>>> aborts_;
    Timer timer_{POLL_PERIOD_MS};
};

/// The part of a socket that its pending operations keep alive, after the game has let go of its `Owner`.
template <class Self, class Owner>
class Endpoint : public std::enable_shared_from_this<Self> {
public:
    static std::shared_ptr<Self> open(Owner* owner) {
        auto self = std::make_shared<Self>();
        self->owner_ = owner;
        // The weak pointer keeps the Pump's list from holding the endpoint alive.
        classState<Pump>().watch(self, [weak = std::weak_ptr(self)] {
            if (const auto alive = weak.lock()) alive->abort();
        });
        return self;
    }

protected:
    template <class Report>
    void tellOwner(Report report) {
        if (owner_) Turn::guarded("network event", [&] { report(*owner_); });
    }

    // As a member of the base class this outlives the asio objects in the derived class, which
    // need their context until they are destroyed.
    std::shared_ptr<asio::io_context> context_ = classState<Pump>().context();
    Weak<Owner> owner_;
};

/// Runs socket set-up that may be refused.
template <class SetUp>
bool succeeds(SetUp setUp) {
    // Malformed addresses and ports throw the same type as a refusal by the system, so both come
    // out as false.
    try {
        setUp();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

asio::ip::address_v4 toAddress(const std::string& text) {
    if (!isDottedIPv4(text)) throw std::system_error(asio::error::invalid_argument);
    return asio::ip::make_address_v4(text);
}

std::uint16_t toPort(int port) {
    // A cast alone would turn 65536 into port 0.
    if (!std::in_range<std::uint16_t>(port)) throw std::system_error(asio::error::invalid_argument);
    return static_cast<std::uint16_t>(port);
}

} // namespace

class TcpSocket::Link : public Endpoint<Link, TcpSocket> {
public:
    void connect(const tcp::endpoint& target, const std::string& sourceAddress) {
        socket_.open(tcp::v4());
        if (!sourceAddress.empty()) socket_.bind({toAddress(sourceAddress), 0});
        socket_.async_connect(target, [this, self = shared_from_this()](asio::error_code error) {
            if (error) return fail();
            begin();
            tellOwner([](TcpSocket& owner) { owner.onConnect_Sig.dispatch(); });
        });
    }

    void adopt(tcp::socket accepted) {
        socket_ = std::move(accepted);
        begin();
    }

    bool write(ByteSpan bytes) {
        if (!connected_) return false;
        // Bytes still in sending_ count too, so the limit covers everything not yet handed to the
        // system.
        if (queued_.size() + sending_.size() + bytes.size() > MAX_QUEUED_BYTES) {
            // The pending read fails with the socket, and reports the loss on a later turn.
            closeSocket();
            return false;
        }
        queued_.insert(queued_.end(), bytes.begin(), bytes.end());
        return true;
    }

    // sending_ must not change while asio reads from it, so new bytes wait in queued_ meanwhile.
    // If 600 of 1000 bytes are sent, the other 400 stay in front and the queued ones go behind
    // them in the next round. The handler calls this again until both are empty.
    void flush() {
        if (!connected_ || writing_) return;
        sending_.insert(sending_.end(), queued_.begin(), queued_.end());
        queued_.clear();
        if (sending_.empty()) return finishIfClosing();
        writing_ = true;
        socket_.async_write_some(asio::buffer(sending_), [this, self = shared_from_this()](auto error, auto sent) {
            writing_ = false;
            if (error) return fail();
            sending_.erase(sending_.begin(), sending_.begin() + static_cast<std::ptrdiff_t>(sent));
            flush();
        });
    }

    /// Sends the rest and reads on to the peer's end: closing over unread bytes would reset the connection instead.
    void closeGently() {
        if (!connected_) return abort();
        owner_.reset();
        closing_ = true;
        deadline_.expires_after(CLOSING_TIME);
        // The handler keeps the link alive after its TcpSocket is gone. Cancelling the timer in
        // abort() also runs it, which merely repeats abort().
        deadline_.async_wait([self = shared_from_this()](auto) { self->abort(); });
        flush();
    }

    void abort() {
        owner_.reset();
        deadline_.cancel();
        closeSocket();
    }

    [[nodiscard]] bool connected() const { return connected_; }
    [[nodiscard]] const std::string& remoteAddress() const { return remoteAddress_; }

private:
    void begin() {
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        remoteAddress_ = socket_.remote_endpoint(ignored).address().to_string();
        // The socket may be closed between the connect's completion and its handler; is_open()
        // then keeps connected_ false, and the read that follows fails.
        connected_ = socket_.is_open();
        read();
    }

    void read() {
        // received_ is reused by the next read, so a listener must copy what it wants to keep.
        // Once the owner is gone, the bytes are read and discarded.
        socket_.async_read_some(asio::buffer(received_), [this, self = shared_from_this()](auto error, auto size) {
            if (error) return fail();
            tellOwner([&](TcpSocket& owner) { owner.onData_Sig.dispatch(ByteSpan(received_).first(size)); });
            read();
        });
    }

    // Only the sending side is shut down, so the read goes on until the peer closes too and then
    // ends the link through fail().
    void finishIfClosing() {
        asio::error_code ignored;
        if (closing_) socket_.shutdown(tcp::socket::shutdown_send, ignored);
    }

    void closeSocket() {
        asio::error_code ignored;
        socket_.close(ignored);
        connected_ = false;
    }

    // A read and a write may both fail; abort() clears owner_, so onClose_Sig is sent only once.
    // The socket is closed first, so that connected() is already false during the event.
    void fail() {
        closeSocket();
        tellOwner([](TcpSocket& owner) { owner.onClose_Sig.dispatch(); });
        abort();
    }

    tcp::socket socket_{*context_};
    asio::steady_timer deadline_{*context_};
    std::array<std::uint8_t, 4096> received_{};
    std::vector<std::uint8_t> queued_;
    std::vector<std::uint8_t> sending_;
    std::string remoteAddress_;
    bool connected_ = false;
    bool writing_ = false;
    bool closing_ = false;
};

TcpSocket::~TcpSocket() { close(); }

// True only means that the attempt has begun: onConnect_Sig or onClose_Sig tells the outcome from
// a later poll. A refused set-up leaves no link behind.
bool TcpSocket::connect(const std::string& address, int port, const std::string& sourceAddress) {
    close();
    link_ = Link::open(this);
    if (succeeds([&] { link_->connect({toAddress(address), toPort(port)}, sourceAddress); })) return true;
    close();
    return false;
}

bool TcpSocket::write(ByteSpan bytes) { return link_ && link_->write(bytes); }

void TcpSocket::flush() {
    if (link_) link_->flush();
}

void TcpSocket::close() {
    // Clearing link_ first frees the TcpSocket for another connection at once, while the old link
    // finishes sending on its own.
    if (const auto link = std::exchange(link_, nullptr)) link->closeGently();
}

bool TcpSocket::connected() const { return link_ && link_->connected(); }

std::string TcpSocket::remoteAddress() const { return link_ ? link_->remoteAddress() : std::string(); }

class TcpListener::Acceptor : public Endpoint<Acceptor, TcpListener> {
public:
    void listen(const tcp::endpoint& local) {
        // This constructor opens, binds and listens in one step, with address reuse on. Given port
        // 0 the system picks one, so the real number is read back.
        acceptor_ = tcp::acceptor(*context_, local, true);
        port_ = acceptor_.local_endpoint().port();
        accept();
    }

    void abort() {
        asio::error_code ignored;
        owner_.reset();
        retry_.cancel();
        acceptor_.close(ignored);
    }

    [[nodiscard]] int port() const { return port_; }

private:
    void accept() {
        if (!acceptor_.is_open()) return;
        acceptor_.async_accept([this, self = shared_from_this()](asio::error_code error, tcp::socket accepted) {
            // Closing the acceptor also arrives here as an error, and acceptLater() then ends the
            // chain.
            if (error) return acceptLater();
            tellOwner([&](TcpListener& owner) {
                const auto socket = make<TcpSocket>();
                socket->link_ = TcpSocket::Link::open(socket);
                // Reading starts before the owner hears of the socket, but data is delivered only
                // by a later handler, so listeners added during onAccept_Sig miss none.
                socket->link_->adopt(std::move(accepted));
                owner.onAccept_Sig.dispatch(*socket);
            });
            accept();
        });
    }

    /// Out of descriptors, say: trying again at once would spin.
    void acceptLater() {
        if (!acceptor_.is_open()) return;
        retry_.expires_after(ACCEPT_RETRY_TIME);
        retry_.async_wait([self = shared_from_this()](auto) { self->accept(); });
    }

    tcp::acceptor acceptor_{*context_};
    asio::steady_timer retry_{*context_};
    int port_ = 0;
};

TcpListener::~TcpListener() { close(); }

bool TcpListener::listen(const std::string& address, int port) {
    close();
    acceptor_ = Acceptor::open(this);
    if (succeeds([&] { acceptor_->listen({toAddress(address), toPort(port)}); })) return true;
    close();
    return false;
}

void TcpListener::close() {
    if (const auto acceptor = std::exchange(acceptor_, nullptr)) acceptor->abort();
}

int TcpListener::port() const { return acceptor_ ? acceptor_->port() : 0; }

class MulticastSocket::Member : public Endpoint<Member, MulticastSocket> {
public:
    void join(const udp::endpoint& group, const asio::ip::address_v4& interface) {
        namespace multicast = asio::ip::multicast;
        group_ = group;
        socket_.open(udp::v4());
        // send() is synchronous; in non-blocking mode a full buffer gives an error instead of a
        // wait.
        socket_.non_blocking(true);
        // This has to precede bind(), so that several programs on one machine can share the port.
        socket_.set_option(udp::socket::reuse_address(true));
        socket_.bind(group);
        socket_.set_option(multicast::join_group(group.address().to_v4(), interface));
        socket_.set_option(multicast::outbound_interface(interface));
        // One hop keeps the datagrams on the local network.
        socket_.set_option(multicast::hops(1));
        receive();
    }

    void send(ByteSpan bytes) {
        asio::error_code lost;
        socket_.send_to(asio::buffer(bytes.data(), bytes.size()), group_, 0, lost);
    }

    void abort() {
        asio::error_code ignored;
        owner_.reset();
        socket_.close(ignored);
    }

private:
    void receive() {
        if (!socket_.is_open()) return;
        socket_.async_receive_from(
            asio::buffer(received_), sender_, [this, self = shared_from_this()](auto error, auto size) {
                // An error costs one datagram and reception goes on; a closed socket ends it at
                // the check in receive().
                if (!error)
                    tellOwner([&](MulticastSocket& owner) {
                        owner.onDatagram_Sig.dispatch(ByteSpan(received_).first(size), sender_.address().to_string());
                    });
                receive();
            });
    }

    udp::socket socket_{*context_};
    udp::endpoint group_;
    udp::endpoint sender_;
    std::array<std::uint8_t, MAX_DATAGRAM_BYTES> received_{};
};

MulticastSocket::~MulticastSocket() { close(); }

bool MulticastSocket::join(const std::string& groupAddress, int port, const std::string& interfaceAddress) {
    close();
    member_ = Member::open(this);
    if (succeeds([&] { member_->join({toAddress(groupAddress), toPort(port)}, toAddress(interfaceAddress)); }))
        return true;
    close();
    return false;
}

void MulticastSocket::send(ByteSpan bytes) {
    if (member_) member_->send(bytes);
}

void MulticastSocket::close() {
    // Nothing is queued for sending here, so unlike a TCP link the socket can close at once.
    if (const auto member = std::exchange(member_, nullptr)) member->abort();
}

} // namespace platform
