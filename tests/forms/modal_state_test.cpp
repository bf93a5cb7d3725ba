// The modal state: a box is open while any box is, a box opened above
// another included.
#include "forms/modal_state.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(ModalState, OpenWhileABoxIs) {
    EXPECT_FALSE(modalBoxOpen());
    {
        const ModalBoxOpen notice;
        EXPECT_TRUE(modalBoxOpen());
    }
    EXPECT_FALSE(modalBoxOpen());
}

// A box opened above another closes first; the one below still keeps the
// form from input. (No handler of the register runs while a box is open,
// but the state does not count on it.)
TEST(ModalState, ABoxAboveAnotherLeavesItOpen) {
    std::optional<ModalBoxOpen> notice(std::in_place);
    {
        const ModalBoxOpen errorBox;
        EXPECT_TRUE(modalBoxOpen());
    }
    EXPECT_TRUE(modalBoxOpen());
    notice.reset();
    EXPECT_FALSE(modalBoxOpen());
}

} // namespace
