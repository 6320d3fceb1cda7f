/*
 * Checks that scrolling moves the view only as far as needed and that centring stops at the first
 * line.
 */
#include "platform/memo/MemoViewport.h"

#include <gtest/gtest.h>

namespace {

TEST(MemoViewport, ScrollsTheLeastDistance)
{
    TMemoViewport view;
    view.SetSize(10, 20);
    view.ScrollTo(15, 3);
    EXPECT_EQ(view.TopLine(), 6);
    EXPECT_EQ(view.BottomLine(), 15);
    view.ScrollTo(2, 25);
    EXPECT_EQ(view.TopLine(), 2);
    EXPECT_EQ(view.LeftColumn(), 6);
    view.ScrollTo(5, 10);
    EXPECT_EQ(view.TopLine(), 2);
    EXPECT_EQ(view.LeftColumn(), 6);
}

TEST(MemoViewport, CentresALineButNotAboveTheText)
{
    TMemoViewport view;
    view.SetSize(10, 20);
    view.CenterLine(30);
    EXPECT_EQ(view.TopLine(), 25);
    view.CenterLine(2);
    EXPECT_EQ(view.TopLine(), 0);
}

}  // namespace
