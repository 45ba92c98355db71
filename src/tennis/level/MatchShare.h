#pragma once

#include "sport/utils/SocialShare.h"
#include "tennis/Prelude.h"

namespace tennis {

class TMatch;

/// Posts the picture of a cup match, and pays for that of a won match once in a cup.
///
/// The network may answer after the match was left, so this belongs to no level, and judges the answer by the cup's
/// match of that moment.
class MatchShare final : public Object {
public:
    static constexpr int REWARD = 50;

    [[nodiscard]] static MatchShare& getInstance();

    [[nodiscard]] static bool alreadyPaid();
    [[nodiscard]] static bool wouldPay(const TMatch& match);

    MatchShare();

    void shareScreen(const sport::SharePicture& picture) { share_.shareScreen(picture); }

private:
    void onPosted();

    sport::SocialShare share_;
};

} // namespace tennis
