#pragma once

// A host session with the built TextEdit.so loaded through dlopen, as texthost
// loads it, and a fresh folder for each test's files. Dialogs the host is
// asked to show are written to `report`.

#include "host/BatchDialogs.h"
#include "host/HostSession.h"
#include "support/TestPaths.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

class LoadedServerTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The host finds its installation beside its executable.
        testpaths::installBesideExecutable();
    }

    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(session.loadServer((testpaths::binDir() / "TextEdit.ins").string(), error)) << error;
        folder = testpaths::freshDir(testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    // The focus goes to another window and back into `form`, as when the
    // user returns to the editor, and what the return sets off has run.
    static void focusAwayAndBack(QWidget* form)
    {
        QLineEdit elsewhere;
        for (QWidget* widget : {static_cast<QWidget*>(&elsewhere), form}) {
            widget->show();
            widget->activateWindow();
            widget->setFocus();
            QApplication::processEvents();
        }
        QApplication::processEvents();
    }

    std::ostringstream report;
    TBatchDialogs dialogs{report};
    THostSession session{dialogs};
    std::filesystem::path folder;
};
