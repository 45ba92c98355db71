#include "platform/core/ClassState.h"

#include <gmock/gmock.h>

namespace {

/// Gives every test the class state of a fresh process.
class FreshStart final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { platform::resetClassState(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return RUN_ALL_TESTS();
}
