#pragma once

#include "framework/HostEntryPoints.h"
#include "framework/InterfacePtr.h"
#include "framework/ServerGlobals.h"
#include "support/TestPaths.h"
#include "view/TextView.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

// A host folder of its own with the installed gutter pictures, found the
// way the server finds the host's folder.
class TextViewFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = HostEntryPoints();
        folder() = testpaths::freshDir(::testing::UnitTest::GetInstance()->current_test_info()->name()).string();
        std::filesystem::create_directories(buttons().parent_path());
        std::filesystem::copy(testpaths::binDir() / "System" / "Buttons", buttons(),
                              std::filesystem::copy_options::recursive);
        HostEntryPoints().ExtractFileDirFromPath = [](const char*, char* buffer) {
            std::snprintf(buffer, 4096, "%s", folder().c_str());
        };
    }
    void TearDown() override { HostEntryPoints() = saved_; }

    static std::string& folder()
    {
        static std::string path;
        return path;
    }
    static std::filesystem::path buttons() { return std::filesystem::path(folder()) / "System" / "Buttons"; }

    std::unique_ptr<TTextView> makeView()
    {
        auto view = std::make_unique<TTextView>();
        view->resize(480, 320);
        return view;
    }

private:
    THostEntryPoints saved_;
};

// The same folder, with a fake host of the test's own kind as the server's
// current client.
template <class Host>
class TextViewHostFixture : public TextViewFixture {
protected:
    void SetUp() override
    {
        TextViewFixture::SetUp();
        host_ = TInterfacePtr<Host>::share(new Host);
        CurrentClient = host_.get();
    }
    void TearDown() override
    {
        CurrentClient = nullptr;
        TextViewFixture::TearDown();
    }

    TInterfacePtr<Host> host_;
};
