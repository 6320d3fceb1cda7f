/*
 * Plays the host for the entry point wrappers, with a fake client and a file system held in
 * memory. The fixture publishes the client, empties the file map and then runs the two load
 * functions, which bind the wrappers to the extern "C" functions below. A call from a test then
 * goes through a wrapper or TVFS_Stream into those functions and ends in the shared map. The
 * teardown clears the bindings and the global client pointers, since both outlive a single test.
 */
#include "FakeHost.h"

#include "framework/HostEntryPoints.h"
#include "framework/ServerGlobals.h"
#include "framework/VFSStream.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

// The host side of the entry points, exported from this executable so that
// the lookups by name find them as they find the host's.
namespace {

// Not owned here: the fixture's client member holds the reference and this pointer is valid only
// between SetUp and TearDown.
TFakeClient* exportedClient = nullptr;

// One open stream, with its own position over bytes that belong to the map. Map nodes don't move
// when other files are added, so the pointer holds until its own entry is removed.
struct MemoryFile {
    std::string* bytes;
    int64_t position = 0;
};

std::map<std::string, std::string> files;
int destroyedStreams = 0;

// The buffer comes without a capacity, so the caller must provide room for the whole text and its
// terminator.
void answer(const std::string& text, char* buffer)
{
    std::strcpy(buffer, text.c_str());
}

}  // namespace

extern "C" {

void ClientAPI_GetClientInterface(IClient** client)
{
    *client = exportedClient;
}

void ClientAPI_ExtractFileDirFromPath(const char* path, char* buffer)
{
    const std::string text = path;
    // For "/a/b/c.vhd" the last slash is at 4 and five characters remain, "/a/b/". Without a
    // slash, npos + 1 wraps to 0 and the answer is empty.
    answer(text.substr(0, text.rfind('/') + 1), buffer);
}

void ClientAPI_ExtractFileNameFromPath(const char* path, char* buffer)
{
    const std::string text = path;
    // Without a slash the same wrap to 0 keeps the whole path as the name.
    answer(text.substr(text.rfind('/') + 1), buffer);
}

void ClientAPI_ForceFileNameExtension(const char* name, const char* ext, char* buffer)
{
    const std::string text = name;
    // The extension brings its own dot. A name without a dot is kept whole, because npos as a
    // length means everything.
    answer(text.substr(0, text.rfind('.')) + ext, buffer);
}

int32_t VFSAPI_VFS_FileExists(const char* name)
{
    return files.count(name) ? HostTrue : HostFalse;
}

void VFSAPI_VFS_ExtractFileExt(const char* name, char* buffer)
{
    const std::string text = name;
    answer(text.substr(text.rfind('.')), buffer);
}

void VFSAPI_VFS_GetFileEditorName(const char* name, char* buffer)
{
    answer("TextEdit", buffer);
}

void VFSAPI_VFS_ChangeFileName(const char* path, const char* name, char* buffer)
{
    const std::string text = path;
    answer(text.substr(0, text.rfind('/') + 1) + name, buffer);
}

intptr_t VFSAPI_VFS_StreamCreate(const char* name, int32_t mode)
{
    // Only reading requires the file to exist; 0 is the handle that stands for no stream.
    if (mode == VFSModeRead && !files.count(name))
        return 0;
    // In the other modes the lookup itself creates a missing file as an empty entry.
    std::string& bytes = files[name];
    if (mode == VFSModeCreate)
        bytes.clear();
    // The handle is the object's address, and the object lives until VFSAPI_VFS_StreamDestroy
    // deletes it.
    return reinterpret_cast<intptr_t>(new MemoryFile{&bytes});
}

int32_t VFSAPI_VFS_StreamRead(intptr_t stream, void* buffer, int32_t count)
{
    auto* file = reinterpret_cast<MemoryFile*>(stream);
    // A position past the end, possible after a seek or a shrink, makes the remainder negative, so
    // it is raised to 0. With 5 bytes, position 1 and a request for 8, the answer is 4.
    const auto done = static_cast<int32_t>(
        std::max<int64_t>(0, std::min<int64_t>(count, static_cast<int64_t>(file->bytes->size()) - file->position)));
    std::memcpy(buffer, file->bytes->data() + file->position, static_cast<size_t>(done));
    file->position += done;
    return done;
}

int32_t VFSAPI_VFS_StreamWrite(intptr_t stream, const void* buffer, int32_t count)
{
    auto* file = reinterpret_cast<MemoryFile*>(stream);
    const auto end = static_cast<size_t>(file->position + count);
    // The string must grow before the copy. Writing inside the file leaves its size alone.
    if (file->bytes->size() < end)
        file->bytes->resize(end);
    std::memcpy(file->bytes->data() + file->position, buffer, static_cast<size_t>(count));
    file->position += count;
    return count;
}

int64_t VFSAPI_VFS_StreamSeek(intptr_t stream, int64_t offset, uint16_t origin)
{
    auto* file = reinterpret_cast<MemoryFile*>(stream);
    // Origin 0 counts from the start, 1 from the current position and any other value from the
    // end.
    const int64_t base = origin == 0 ? 0 : origin == 1 ? file->position : static_cast<int64_t>(file->bytes->size());
    file->position = base + offset;
    return file->position;
}

void VFSAPI_VFS_StreamSetSize(intptr_t stream, int64_t size)
{
    // Open positions are not moved, so one may lie past the new end afterwards.
    reinterpret_cast<MemoryFile*>(stream)->bytes->resize(static_cast<size_t>(size));
}

void VFSAPI_VFS_StreamDestroy(intptr_t stream)
{
    delete reinterpret_cast<MemoryFile*>(stream);
    // Lets a test prove that a stream object gives its handle back exactly once.
    ++destroyedStreams;
}

}  // extern "C"

namespace {

class HostEntryPointsTest : public testing::Test {
protected:
    void SetUp() override
    {
        client = TInterfacePtr<TFakeClient>::share(new TFakeClient);
        // Must come before the loading, after which CurrentClient is expected to be this client.
        exportedClient = client.get();
        files.clear();
        destroyedStreams = 0;
        LoadClientEntryPoints();
        LoadVFSEntryPoints();
    }
    void TearDown() override
    {
        // One test has already cleared the entries when it gets here, so clearing twice has to
        // work.
        ClearVFSEntryPoints();
        ClearClientEntryPoints();
        CurrentClient = nullptr;
        exportedClient = nullptr;
    }

    TInterfacePtr<TFakeClient> client;
};

TEST_F(HostEntryPointsTest, LoadingFindsTheHostAndItsClient)
{
    EXPECT_EQ(CurrentClient, static_cast<IClient*>(client.get()));
    EXPECT_EQ(ExtractFileDirFromPath("/a/b/c.vhd"), "/a/b/");
    EXPECT_EQ(ExtractFileNameFromPath("/a/b/c.vhd"), "c.vhd");
    EXPECT_EQ(ForceFileNameExtension("/a/b/c.vhd", ".syn"), "/a/b/c.syn");
    EXPECT_EQ(VFS_ExtractFileExt("x.tpl"), ".tpl");
    EXPECT_EQ(VFS_GetFileEditorName("x.tpl"), "TextEdit");
    EXPECT_EQ(VFS_ChangeFileName("/d/e.txt", "f.txt"), "/d/f.txt");
}

TEST_F(HostEntryPointsTest, ClearedEntriesAnswerSafely)
{
    ClearVFSEntryPoints();
    ClearClientEntryPoints();
    // The file does exist in the map, so the false and zero answers below can only come from the
    // cleared wrappers.
    files["/x"] = "data";
    EXPECT_EQ(HostClientInterface(), nullptr);
    EXPECT_EQ(ExtractFileDirFromPath("/a/b"), "");
    EXPECT_EQ(ForceFileNameExtension("a", ".b"), "");
    EXPECT_FALSE(VFS_FileExists("/x"));
    EXPECT_EQ(VFS_StreamCreate("/x", VFSModeRead), 0);
    // 1 is no real handle; the fake host would use it as an address, so the -1 shows that the call
    // stays in the wrapper.
    EXPECT_EQ(VFS_StreamSeek(1, 0, soBeginning), -1);
    TVFS_Stream stream("/x", VFSModeRead);
    EXPECT_FALSE(stream.IsOpen());
    char buffer[4];
    EXPECT_EQ(stream.Read(buffer, 4), 0);
    EXPECT_EQ(stream.Write("ab", 2), 0);
}

TEST_F(HostEntryPointsTest, StreamWritesReadsAndClosesThroughTheHost)
{
    {
        // The inner block ends the stream's life, so that the destructor has closed it before the
        // count is checked.
        TVFS_Stream out("/doc.txt", VFSModeCreate);
        ASSERT_TRUE(out.IsOpen());
        EXPECT_EQ(out.Write("hello world", 11), 11);
        out.SetSize(5);
        EXPECT_EQ(out.Size(), 5);
    }
    EXPECT_EQ(destroyedStreams, 1);
    EXPECT_TRUE(VFS_FileExists("/doc.txt"));
    EXPECT_EQ(files["/doc.txt"], "hello");

    TVFS_Stream in("/doc.txt", VFSModeRead);
    ASSERT_TRUE(in.IsOpen());
    EXPECT_EQ(in.Seek(1, soBeginning), 1);
    char buffer[8] = {};
    // Eight bytes are asked for, but only four follow position 1 in "hello". The zeroed buffer
    // terminates the text for the comparison.
    EXPECT_EQ(in.Read(buffer, sizeof buffer), 4);
    EXPECT_STREQ(buffer, "ello");
    EXPECT_EQ(in.Position(), 5);
}

TEST_F(HostEntryPointsTest, AMissingFileGivesAClosedStream)
{
    TVFS_Stream in("/missing.txt", VFSModeRead);
    EXPECT_FALSE(in.IsOpen());
    EXPECT_EQ(in.Seek(0, soEnd), -1);
}

TEST(HostModuleHandle, TheExecutableHandleFindsItsSymbols)
{
    void* executable = HostModuleHandle();
    ASSERT_NE(executable, nullptr);
    // The lookup succeeds only if the executable exports its functions to the dynamic linker,
    // which the other tests here depend on too.
    EXPECT_NE(dlsym(executable, "VFSAPI_VFS_FileExists"), nullptr);
}

}  // namespace
