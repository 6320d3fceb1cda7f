/*
 * Runs CenteredOnMonitor and FileDialogPositionOnMonitor over one table of monitor and window
 * sizes, including negative origins and a window that does not fit.
 */
#include "framework/forms/DialogPlacement.h"

#include <gtest/gtest.h>

namespace {

struct TPlacementCase {
    const char* monitor;
    QRect geometry;
    QSize window;
    QPoint centred;
    QPoint fileDialog;
};

TEST(PlacementTest, CentredAndFileDialogPositionsOnEachMonitor)
{
    // On the primary, (1920 - 400) / 2 = 760, (1080 - 300) / 2 = 390 and (1080 - 300) / 3 = 260.
    // The odd sizes pin the rounding: (-1280 + 0 - 401) / 2 = -840.5 must give -840, while -1280 +
    // 879 / 2 would give -841.
    const TPlacementCase cases[] = {
        {"primary", {0, 0, 1920, 1080}, {400, 300}, {760, 390}, {760, 260}},
        {"above the primary", {0, -1024, 1280, 1024}, {400, 300}, {440, -662}, {440, -783}},
        {"right and lower", {1920, 200, 1600, 900}, {600, 450}, {2420, 425}, {2420, 350}},
        {"left, odd sizes", {-1280, 0, 1280, 1024}, {401, 301}, {-840, 361}, {-840, 241}},
        {"window larger than the monitor", {0, 0, 800, 600}, {1000, 900}, {-100, -150}, {-100, -100}},
    };
    for (const TPlacementCase& c : cases) {
        EXPECT_EQ(CenteredOnMonitor(c.geometry, c.window), c.centred) << c.monitor;
        EXPECT_EQ(FileDialogPositionOnMonitor(c.geometry, c.window), c.fileDialog) << c.monitor;
    }
}

}  // namespace
