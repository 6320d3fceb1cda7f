// The library's load and unload steps, run in a host that exports its entry
// points as texthost does.

#include "framework/HostEntryPoints.h"
#include "framework/ParameterList.h"
#include "framework/ServerGlobals.h"
#include "host/BatchDialogs.h"
#include "host/HostSession.h"
#include "preferences/EditorPreferences.h"
#include "server/LibraryLifetime.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <stdexcept>

namespace {

class LibraryLifetime : public testing::Test {
protected:
    std::ostringstream report;
    TBatchDialogs dialogs{report};
    THostSession session{dialogs};
};

TEST_F(LibraryLifetime, LoadFindsTheHostAndCreatesTheSharedObjects)
{
    CurrentClient = nullptr;
    TLibraryLifetime lifetime;
    EXPECT_EQ(CurrentClient, static_cast<IClient*>(&session.client()));
    EXPECT_NE(HostEntryPoints().ExtractFileDirFromPath, nullptr);
    EXPECT_NE(HostEntryPoints().StreamCreate, nullptr);
    EXPECT_EQ(VFS_ExtractFileExt("/d/top.vhd"), ".vhd");
    EXPECT_NO_THROW(GlobalPreferences());
    std::string value;
    EXPECT_TRUE(GetParameter("A=1", "A", value));
}

TEST_F(LibraryLifetime, UnloadClearsWhatLoadSetUp)
{
    std::optional<TLibraryLifetime> lifetime(std::in_place);
    lifetime.reset();
    EXPECT_EQ(HostEntryPoints().GetClientInterface, nullptr);
    EXPECT_EQ(HostEntryPoints().StreamCreate, nullptr);
    EXPECT_EQ(VFS_ExtractFileExt("/d/top.vhd"), "");
    EXPECT_THROW(GlobalPreferences(), std::logic_error);
}

TEST_F(LibraryLifetime, LoadsAgainAfterAnUnload)
{
    std::optional<TLibraryLifetime> lifetime(std::in_place);
    GlobalPreferences().BlockIndent = 9;
    lifetime.emplace();
    EXPECT_NE(GlobalPreferences().BlockIndent, 9);
    EXPECT_NE(HostEntryPoints().StreamRead, nullptr);
}

}  // namespace
