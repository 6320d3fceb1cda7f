/*
 * Checks the keyboard, cursor and clock helpers where no key is pressed, so it relies on running
 * unattended.
 */
#include "framework/forms/SystemUtilities.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SystemState, NoKeyIsDownAndCursorsComeBack)
{
    EXPECT_FALSE(CtrlDown());
    EXPECT_FALSE(ShiftDown());
    EXPECT_FALSE(AltDown());
    ShowWaitCursor();
    // Qt stacks override cursors. The second call must not need a second ShowArrowCursor, as one
    // has to bring the normal cursor back.
    ShowWaitCursor();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ShowArrowCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(SystemState, ClockTextsAreNotEmpty)
{
    EXPECT_FALSE(TodayText().empty());
    const std::string now = NowTimeText();
    EXPECT_FALSE(now.empty());
    EXPECT_NE(now.find(':'), std::string::npos);
}

}  // namespace
