#pragma once

#include <array>
#include <string>
#include <string_view>

namespace platform {

/// A key pair from the system's entropy. The peer id is its public half, so nobody can speak in another's name.
class PeerIdentity {
public:
    PeerIdentity();

    /// 64 hexadecimal digits.
    [[nodiscard]] const std::string& peerID() const { return peerID_; }
    [[nodiscard]] std::string sign(std::string_view statement) const;

    [[nodiscard]] static bool isSignedBy(const std::string& peerID, std::string_view statement,
                                         const std::string& signature);
    /// A text that has never been used before.
    [[nodiscard]] static std::string challenge();
    /// 64 hexadecimal digits that name the text without giving it away.
    [[nodiscard]] static std::string digest(std::string_view text);

private:
    std::array<unsigned char, 64> secretKey_{};
    std::string peerID_;
};

} // namespace platform
