/*
 * Drives a table that opens files and hands out integer handles for them, with 0 for a failed
 * open. The fixture gives every test a table of its own and a folder for its files; a test works
 * through the handle, and where file contents matter it closes the stream first and reads the file
 * back without the table. The last two tests follow failures instead: the table gathers them, with
 * name and errno, until takeFailures hands them over.
 */
#include "host/LocalStreams.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace {

class LocalStreams : public testing::Test {
protected:
    // Returns a temporary, so a c_str() taken from it is good only until the end of that
    // statement; keep it inside the call that uses it.
    std::string path(const char* name) { return (folder / name).string(); }

    std::filesystem::path folder = testpaths::freshDir("streams");
    TLocalStreamTable table;
};

TEST_F(LocalStreams, CreateWriteSeekReadRoundTrip)
{
    const intptr_t stream = table.open(path("a.txt").c_str(), TLocalStreamTable::Create);
    ASSERT_NE(stream, 0);
    EXPECT_EQ(table.write(stream, "hello world", 11), 11);
    // Origin 2 counts from the end and origin 0 from the start, so offset 0 from the end tells the
    // size.
    EXPECT_EQ(table.seek(stream, 0, 2), 11);
    EXPECT_EQ(table.seek(stream, 6, 0), 6);
    // Zero-filled because read adds no terminator, and the string comparison below needs one after
    // the five bytes.
    char buffer[16] = {};
    // From position 6 of 11 only 5 bytes are left, so asking for 16 yields a short count, not an
    // error.
    EXPECT_EQ(table.read(stream, buffer, sizeof buffer), 5);
    EXPECT_STREQ(buffer, "world");
    EXPECT_TRUE(table.setSize(stream, 5));
    EXPECT_EQ(table.seek(stream, 0, 2), 5);
    table.close(stream);
    EXPECT_EQ(testpaths::readFile(path("a.txt")), "hello");
}

TEST_F(LocalStreams, CreateReplacesAnExistingFile)
{
    testpaths::writeFile(path("b.txt"), "old content");
    const intptr_t stream = table.open(path("b.txt").c_str(), TLocalStreamTable::Create);
    // Shorter than the old text on purpose: without truncation the file would read "new content".
    table.write(stream, "new", 3);
    table.close(stream);
    EXPECT_EQ(testpaths::readFile(path("b.txt")), "new");
}

TEST_F(LocalStreams, ReadingAMissingFileFails)
{
    EXPECT_EQ(table.open(path("missing.txt").c_str(), TLocalStreamTable::OpenRead), 0);
    EXPECT_EQ(table.open(nullptr, TLocalStreamTable::OpenRead), 0);
    // A failed open must leave no entry behind in the table.
    EXPECT_EQ(table.openCount(), 0);
}

TEST_F(LocalStreams, ReadOnlyStreamRefusesWrites)
{
    testpaths::writeFile(path("c.txt"), "abc");
    const intptr_t stream = table.open(path("c.txt").c_str(), TLocalStreamTable::OpenRead);
    ASSERT_NE(stream, 0);
    EXPECT_EQ(table.write(stream, "x", 1), 0);
    table.close(stream);
    EXPECT_EQ(testpaths::readFile(path("c.txt")), "abc");
}

TEST_F(LocalStreams, UnknownAndClosedHandlesAreRefused)
{
    const intptr_t stream = table.open(path("d.txt").c_str(), TLocalStreamTable::Create);
    table.close(stream);
    char buffer[4];
    // A handle that was closed, one that was never given out, and the value of a failed open.
    for (const intptr_t handle : {stream, intptr_t{12345}, intptr_t{0}}) {
        EXPECT_EQ(table.read(handle, buffer, 4), 0);
        EXPECT_EQ(table.write(handle, "x", 1), 0);
        // Position 0 is a valid answer, so seek refuses with -1 where write refuses with 0.
        EXPECT_EQ(table.seek(handle, 0, 0), -1);
        EXPECT_FALSE(table.setSize(handle, 0));
    }
    EXPECT_EQ(table.openCount(), 0);
}

TEST_F(LocalStreams, BadOriginAndNegativeCountsAreRefused)
{
    const intptr_t stream = table.open(path("e.txt").c_str(), TLocalStreamTable::Create);
    EXPECT_EQ(table.seek(stream, 0, 3), -1);
    // Converted to size_t, -1 would become an enormous length, so the sign has to be checked
    // before the count is used.
    EXPECT_EQ(table.write(stream, "abc", -1), 0);
    char buffer[4];
    EXPECT_EQ(table.read(stream, buffer, -5), 0);
    table.close(stream);
}

}  // namespace

namespace {

// The host tells the user why a server's file could not be read or written.
TEST_F(LocalStreams, KeepsEachFailureUntilTaken)
{
    EXPECT_EQ(table.open(path("missing/a.txt").c_str(), TLocalStreamTable::OpenRead), 0);
    const intptr_t readOnly = table.open("/dev/null", TLocalStreamTable::OpenRead);
    EXPECT_EQ(table.write(readOnly, "x", 1), 0);
    table.close(readOnly);
    // Writes to this device fail with ENOSPC. Where it cannot be opened the handle is 0, and the
    // checks that depend on it are skipped.
    const intptr_t full = table.open("/dev/full", TLocalStreamTable::OpenWrite);
    if (full) {
        EXPECT_EQ(table.write(full, "x", 1), 0);
    }
    table.close(full);

    const auto failures = table.takeFailures();
    // Stops here when there are too few entries, since the lines below index the list. The count
    // is only a lower bound because the third failure depends on the system.
    ASSERT_GE(failures.size(), 2u);
    EXPECT_EQ(failures[0].Name, path("missing/a.txt"));
    EXPECT_EQ(failures[0].Error, ENOENT);
    EXPECT_EQ(failures[1].Name, "/dev/null");
    EXPECT_EQ(failures[1].Error, EBADF);
    if (full) {
        EXPECT_EQ(failures.back().Error, ENOSPC);
    }
    // Taking the failures also empties the list.
    EXPECT_TRUE(table.takeFailures().empty());
}

}  // namespace

namespace {

// Delivers "abc", is interrupted, delivers "abc" again, then fails with EIO
// where the file would go on.
ssize_t readThatFailsMidway(int, void* buffer, size_t count)
{
    // Lives as long as the process. The test's three reads use up four calls, which brings the
    // cycle back to its start for a repeated run.
    static int calls = 0;
    switch (calls++ % 4) {
    case 1: errno = EINTR; return -1;
    case 3: errno = EIO; return -1;
    default: {
        const size_t done = std::min<size_t>(count, 3);
        std::memcpy(buffer, "abc", done);
        return static_cast<ssize_t>(done);
    }
    }
}

// A read that fails is no end of file: the reader would take a short text
// for the whole.
TEST_F(LocalStreams, AFailedReadIsReportedAndNeverPassesForTheEnd)
{
    // Only reading is replaced; open still needs a real file, though its contents never reach the
    // buffer.
    TLocalStreamTable failing(readThatFailsMidway);
    testpaths::writeFile(path("f.txt"), "abcdefghi");
    const intptr_t stream = failing.open(path("f.txt").c_str(), TLocalStreamTable::OpenRead);
    ASSERT_NE(stream, 0);
    char buffer[4] = {};
    EXPECT_EQ(failing.read(stream, buffer, 3), 3) << "an interruption is retried";
    // Takes two calls: the first is interrupted, the second delivers.
    EXPECT_EQ(failing.read(stream, buffer, 3), 3);
    // Cleared so that the EIO checked below can only come from the next read.
    errno = 0;
    EXPECT_EQ(failing.read(stream, buffer, 3), -1);
    EXPECT_EQ(errno, EIO);
    failing.close(stream);
    const auto failures = failing.takeFailures();
    // One entry only: the interruption that was retried does not count as a failure.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Name, path("f.txt"));
    EXPECT_EQ(failures[0].Error, EIO);

    // A folder opens for reading on this system, yet reading it fails.
    const intptr_t folderStream = table.open(folder.c_str(), TLocalStreamTable::OpenRead);
    ASSERT_NE(folderStream, 0);
    EXPECT_EQ(table.read(folderStream, buffer, 3), -1);
    table.close(folderStream);
    const auto folderFailures = table.takeFailures();
    ASSERT_EQ(folderFailures.size(), 1u);
    EXPECT_EQ(folderFailures[0].Error, EISDIR);
}

}  // namespace
