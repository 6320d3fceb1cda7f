// The host's exported entry points, called as a server calls them.

#include "FakeServerModule.h"
#include "host/BatchDialogs.h"
#include "host/HostApi.h"
#include "host/HostClient.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

// Installs a client for the free entry points before each test. The members are built before the
// constructor body runs, so the client is complete when it is installed.
class HostApi : public testing::Test {
protected:
    HostApi() { InstallHostApiClient(&client); }
    // This body runs before the members are destroyed, so the entry points never keep a pointer to
    // a dead client.
    ~HostApi() override { InstallHostApiClient(nullptr); }

    // A buffer of the size the contract promises, and a guard zone after it.
    std::vector<char> buffer = std::vector<char>(HostApiBufferSize + 64, '#');
    // The order matters: the dialogs refer to the report and the client to the dialogs, so each
    // must outlive the one after it.
    std::ostringstream report;
    TBatchDialogs dialogs{report};
    THostClient client{dialogs};
};

TEST_F(HostApi, HandsOutTheInstalledClientWithoutAReference)
{
    IClient* found = nullptr;
    ClientAPI_GetClientInterface(&found);
    EXPECT_EQ(found, static_cast<IClient*>(&client));
    InstallHostApiClient(nullptr);
    // The pointer still holds the client from the first call, so null shows that the entry point
    // wrote its answer.
    ClientAPI_GetClientInterface(&found);
    EXPECT_EQ(found, nullptr);
}

TEST_F(HostApi, AnswersFileNameParts)
{
    // The folder keeps its closing slash, while the file name loses its extension.
    ClientAPI_ExtractFileDirFromPath("/opt/host/texthost", buffer.data());
    EXPECT_STREQ(buffer.data(), "/opt/host/");
    ClientAPI_ExtractFileNameFromPath("/d/System/Languages/VHDL.syn", buffer.data());
    EXPECT_STREQ(buffer.data(), "VHDL");
    ClientAPI_ForceFileNameExtension("/d/System/Languages/VHDL", "syn", buffer.data());
    EXPECT_STREQ(buffer.data(), "/d/System/Languages/VHDL.syn");
    // Unlike the "syn" passed in above, the extension comes back with its dot, and its case is
    // kept.
    VFSAPI_VFS_ExtractFileExt("/d/top.Vhd", buffer.data());
    EXPECT_STREQ(buffer.data(), ".Vhd");
    VFSAPI_VFS_ChangeFileName("/d/top.vhd", "lib.vhd", buffer.data());
    EXPECT_STREQ(buffer.data(), "/d/lib.vhd");
}

TEST_F(HostApi, LongAnswersAreCutToTheBuffer)
{
    // The closing slash makes the whole path the folder part, 22 characters longer than the buffer
    // size. One byte goes to the terminator, and the first guard byte must stay '#'.
    const std::string longPath = "/" + std::string(HostApiBufferSize + 20, 'a') + "/";
    ClientAPI_ExtractFileDirFromPath(longPath.c_str(), buffer.data());
    EXPECT_EQ(std::string(buffer.data()).size(), static_cast<size_t>(HostApiBufferSize - 1));
    EXPECT_EQ(buffer[HostApiBufferSize], '#');
}

TEST_F(HostApi, NullTextsAnswerEmpty)
{
    // The buffer starts full of '#', so an empty text proves that a terminator was written.
    ClientAPI_ExtractFileNameFromPath(nullptr, buffer.data());
    EXPECT_STREQ(buffer.data(), "");
    EXPECT_EQ(VFSAPI_VFS_FileExists(nullptr), HostFalse);
    EXPECT_EQ(VFSAPI_VFS_StreamCreate(nullptr, 0), 0);
}

TEST_F(HostApi, EditorOfAFileIsTheServingModule)
{
    VFSAPI_VFS_GetFileEditorName("/d/top.vhd", buffer.data());
    EXPECT_STREQ(buffer.data(), "");
    TFakeServerModule module("TextEdit");
    client.addModule(&module, "/bin/TextEdit.so");
    VFSAPI_VFS_GetFileEditorName("/d/top.vhd", buffer.data());
    EXPECT_STREQ(buffer.data(), "TextEdit");
    // The module is a local and dies before the fixture's client, so it has to be taken out first.
    client.removeModule(&module);
}

TEST_F(HostApi, FilesExistOnlyAsRegularFiles)
{
    const auto folder = testpaths::freshDir("api");
    testpaths::writeFile(folder / "a.txt", "x");
    EXPECT_EQ(VFSAPI_VFS_FileExists((folder / "a.txt").c_str()), HostTrue);
    EXPECT_EQ(VFSAPI_VFS_FileExists((folder / "b.txt").c_str()), HostFalse);
    EXPECT_EQ(VFSAPI_VFS_FileExists(folder.c_str()), HostFalse);
}

TEST_F(HostApi, StreamsWriteAndReadBack)
{
    const auto path = testpaths::freshDir("api-stream") / "t.txt";
    const intptr_t out = VFSAPI_VFS_StreamCreate(path.c_str(), 65535);
    ASSERT_NE(out, 0);
    EXPECT_EQ(VFSAPI_VFS_StreamWrite(out, "line 1\r\nline 2", 14), 14);
    // Cuts the 14 bytes written down to 6, dropping the line break and the second line.
    VFSAPI_VFS_StreamSetSize(out, 6);
    VFSAPI_VFS_StreamDestroy(out);

    const intptr_t in = VFSAPI_VFS_StreamCreate(path.c_str(), 0);
    ASSERT_NE(in, 0);
    // Origin 2 counts from the end, so this answers the size; origin 0 then goes back so that the
    // read starts at the first byte.
    EXPECT_EQ(VFSAPI_VFS_StreamSeek(in, 0, 2), 6);
    EXPECT_EQ(VFSAPI_VFS_StreamSeek(in, 0, 0), 0);
    char text[16] = {};
    // Asks for 16 bytes and gets the 6 there are; the zeros already in the array end the text.
    EXPECT_EQ(VFSAPI_VFS_StreamRead(in, text, sizeof text), 6);
    EXPECT_STREQ(text, "line 1");
    VFSAPI_VFS_StreamDestroy(in);
    // A destroyed handle must be refused with 0 bytes.
    EXPECT_EQ(VFSAPI_VFS_StreamRead(in, text, sizeof text), 0);
}

}  // namespace
