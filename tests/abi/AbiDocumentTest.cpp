// Text documents as a host drives them: TextEdit.so loaded with dlopen, files
// opened, edited, searched, marked and saved through the published
// interfaces and processes only.

#include "AbiDocumentFixture.h"
#include "support/MemoryIStream.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// --- files ---

struct TFileCase {
    // Names the test instance through the lambda below the table, so gtest needs it unique and
    // made of letters and digits.
    const char* Name;
    // A std::string and not a C string, since the NulByte case has a zero byte in the middle.
    std::string Bytes;
    std::vector<std::string> Lines;
    std::string Unedited;  // the file after saving without an edit
    std::string Edited;    // after "SetTextAt" puts X on line 0
};

class AbiDocumentFiles : public AbiDocument, public testing::WithParamInterface<TFileCase> {};

TEST_P(AbiDocumentFiles, SavingGivesBackTheBytesReadAndKeepsTheFilesBreaks)
{
    const TFileCase& file = GetParam();
    IServerDocument* document = open("file.txt", file.Bytes);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(linesOf(document), file.Lines);
    EXPECT_FALSE(FromHostBool(document->GetModified()));

    // An empty name saves to the file the document was opened from, as the comparison with
    // file.txt shows.
    EXPECT_TRUE(FromHostBool(document->SaveToFile("")));
    EXPECT_EQ(bytesOf("file.txt"), file.Unedited);

    run(document, "SetTextAt", "LineNumber=0|Text=X");
    EXPECT_TRUE(FromHostBool(document->GetModified()));
    EXPECT_TRUE(FromHostBool(document->SaveToFile("")));
    EXPECT_FALSE(FromHostBool(document->GetModified()));
    EXPECT_EQ(bytesOf("file.txt"), file.Edited);
}

// A CR without LF is a break of its own, so "a\r\rb\nc" has four lines, the second one empty. In
// NulByte the line read through GetLine's C buffer ends at the zero byte, hence "a", though the
// unedited save writes all six bytes. The length 6 is given because a string made from the bare
// literal would stop at the zero.
INSTANTIATE_TEST_SUITE_P(Breaks, AbiDocumentFiles,
    testing::Values(
        TFileCase{"CrLf", "a\r\nb\r\nc\r\n", {"a", "b", "c"}, "a\r\nb\r\nc\r\n", "X\r\nb\r\nc\r\n"},
        TFileCase{"Lf", "a\nb\n", {"a", "b"}, "a\nb\n", "X\nb\n"},
        TFileCase{"LoneCr", "a\rb", {"a", "b"}, "a\rb", "X\rb"},
        TFileCase{"Mixed", "a\nb\r\nc\r\n", {"a", "b", "c"}, "a\nb\r\nc\r\n", "X\nb\r\nc\r\n"},
        TFileCase{"MixedLoneCr", "a\r\rb\nc", {"a", "", "b", "c"}, "a\r\rb\nc", "X\r\rb\nc"},
        TFileCase{"NoFinalBreak", "a\r\nb", {"a", "b"}, "a\r\nb", "X\r\nb"},
        TFileCase{"NulByte", std::string("a\0b\nc\n", 6), {"a", "c"}, std::string("a\0b\nc\n", 6), "X\nc\n"}),
    [](const auto& info) { return info.param.Name; });

// The commands are a part of the document: one identity, one count.
TEST_F(AbiDocument, ItsTextCommandsAreTheDocumentsOwn)
{
    IServerDocument* document = open("identity.vhd", "a\n");
    ASSERT_NE(document, nullptr);
    void* commands = nullptr;
    ASSERT_EQ(document->QueryInterface(ITextCommands::IID, &commands), S_OK);
    auto* text = static_cast<ITextCommands*>(commands);
    void* fromCommands = nullptr;
    void* fromDocument = nullptr;
    void* again = nullptr;
    void* lines = nullptr;
    // COM identity: asked for IUnknown, each interface of one object has to give the same pointer,
    // so the two addresses are compared.
    ASSERT_EQ(text->QueryInterface(IUnknown::IID, &fromCommands), S_OK);
    ASSERT_EQ(document->QueryInterface(IUnknown::IID, &fromDocument), S_OK);
    EXPECT_EQ(fromCommands, fromDocument);
    ASSERT_EQ(text->QueryInterface(ITextCommands::IID, &again), S_OK);
    EXPECT_EQ(again, commands);
    ASSERT_EQ(text->QueryInterface(ITextDocument::IID, &lines), S_OK);
    // Both interfaces move one counter: this AddRef gives `held`, the one through the document
    // `held` + 1, and the Release through the commands brings it back to `held`.
    const int32_t held = text->AddRef();
    EXPECT_EQ(document->AddRef(), held + 1);
    EXPECT_EQ(text->Release(), held);
    // Gives back six references: five from the QueryInterface calls and the one left over from two
    // AddRef calls and one Release.
    for (void* reference : {commands, fromCommands, fromDocument, again, lines, static_cast<void*>(document)})
        static_cast<IUnknown*>(reference)->Release();
}

TEST_F(AbiDocument, ANewFileIsEmptyAndIsWrittenWithLf)
{
    // No bytes are passed, so `open` writes no file and the document starts on the bare name.
    IServerDocument* document = open("new.vhd");
    ASSERT_NE(document, nullptr);
    // An empty text still has one line, an empty one.
    EXPECT_EQ(linesOf(document), (std::vector<std::string>{""}));
    run(document, "InsertText", "entity e is\r\nend;");
    EXPECT_TRUE(FromHostBool(document->SaveToFile("")));
    // The CR LF inserted is written as LF, and a final break is added though the text has none.
    EXPECT_EQ(bytesOf("new.vhd"), "entity e is\nend;\n");
}

TEST_F(AbiDocument, ASavedFileKeepsItsPermissions)
{
    IServerDocument* document = open("script.sh", "echo\n");
    // Changed after opening, so the save cannot pass with permissions remembered from the open.
    fs::permissions(folder / "script.sh", fs::perms::owner_all | fs::perms::group_read);
    run(document, "InsertText", "#");
    ASSERT_TRUE(FromHostBool(document->SaveToFile("")));
    EXPECT_EQ(fs::status(folder / "script.sh").permissions(), fs::perms::owner_all | fs::perms::group_read);
    EXPECT_EQ(bytesOf("script.sh"), "#echo\n");
    // The folder has to hold script.sh alone; a second file written beside it during the save and
    // left there would make the count 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no temporary file left";
}

// A failed save: the user is told which file and why, the old bytes stay,
// the document stays modified.
void ExpectFailedSave(IServerDocument* document, const std::string& path, const std::string& oldBytes,
                      const std::string& reason)
{
    // Has to live during the save: the message is modal, and nobody else would press its button.
    TDialogAnswerer answerer;
    EXPECT_FALSE(FromHostBool(document->SaveToFile("")));
    // ASSERT, because the next lines read shown[0]. It leaves this helper only; the calling test
    // goes on with its next line.
    ASSERT_EQ(answerer.shown.size(), 1u);
    EXPECT_NE(answerer.shown[0].find(path), std::string::npos) << answerer.shown[0];
    EXPECT_NE(answerer.shown[0].find(reason), std::string::npos) << answerer.shown[0];
    EXPECT_TRUE(FromHostBool(document->GetModified()));
    std::error_code error;
    // The path can be a folder, as in the test that saves over one. There are no old bytes to
    // compare then, and the error code keeps the query from throwing.
    if (fs::is_regular_file(path, error)) {
        EXPECT_EQ(testpaths::readFile(path), oldBytes);
    }
}

TEST_F(AbiDocument, ASaveThatCannotWriteLeavesTheOldFile)
{
    IServerDocument* document = open("kept.txt", "old\n");
    run(document, "InsertText", "new ");
    // Past the size limit a write fails as on a full disk.
    signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit returns an error, the "File too large" expected
    // below, instead of ending the process.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // 3000 characters are well over the 1024 bytes allowed below, so the save has to hit the
    // limit.
    run(document, "InsertText", std::string(3000, 'x'));
    rlimit small = saved;
    // Lowers the soft limit alone. An ordinary process cannot raise a lowered hard limit again,
    // and the old value could not be restored.
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    ExpectFailedSave(document, (folder / "kept.txt").string(), "old\n", "File too large");
    // The limit holds for the whole process and would cut later writes too, so it is lifted as
    // soon as the save has been checked.
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no temporary file left";
}

TEST_F(AbiDocument, ASaveOverAFolderFailsAndAFolderClosedToWritingTakesOnlyWritableFiles)
{
    IServerDocument* document = open("sub", "text\n");
    run(document, "InsertText", "more ");
    // Puts a folder in the place of the file while the document is open, so the save finds a
    // target it cannot write as a file.
    fs::remove(folder / "sub");
    fs::create_directory(folder / "sub");
    ExpectFailedSave(document, (folder / "sub").string(), "", "Is a directory");

    // The half above has run by now; the skip drops the part that depends on permissions.
    if (geteuid() == 0)
        GTEST_SKIP() << "a read-only folder does not stop the superuser";
    IServerDocument* writable = open("writable.txt", "old\n");
    IServerDocument* locked = open("locked.txt", "old\n");
    run(writable, "InsertText", "new ");
    run(locked, "InsertText", "new ");
    fs::permissions(folder / "locked.txt", fs::perms::owner_read);
    // The folder can be read and entered, but no entry can be created, renamed or removed in it. A
    // save can then succeed by writing into the existing file alone, which locked.txt refuses as
    // well.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_TRUE(FromHostBool(writable->SaveToFile("")));
    ExpectFailedSave(locked, (folder / "locked.txt").string(), "old\n", "Permission denied");
    // Gives the write permission back, without which an ordinary user could delete nothing in the
    // folder.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(bytesOf("writable.txt"), "new old\n");
}

TEST_F(AbiDocument, AFileThatCannotBeReadIsReportedAndNotEmptied)
{
    const fs::path path = folder / "secret.txt";
    // Written by hand and not through `open`, because the permissions have to be taken away before
    // the document is opened.
    testpaths::writeFile(path, "secret\n");
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    fs::permissions(path, fs::perms::none);
    TDialogAnswerer answerer;
    IServerDocument* document = session.client().OpenDocument("TextEdit", path.c_str());
    // A file that cannot be read still gives a document; the failure shows in the one dialog
    // counted below.
    ASSERT_NE(document, nullptr);
    document->Release();
    ASSERT_EQ(answerer.shown.size(), 1u);
    EXPECT_NE(answerer.shown[0].find("Permission denied"), std::string::npos) << answerer.shown[0];
}

TEST_F(AbiDocument, ReloadAsksAndAFileChangedOnDiskIsOfferedAgain)
{
    IServerDocument* document = open("reload.txt", "one\n");
    run(document, "InsertText", "edit ");
    {
        // The block ends this answerer before the next one starts, so two of them never answer the
        // same dialog.
        TDialogAnswerer no("No");
        run(document, "ReloadTextFile");
        ASSERT_EQ(no.shown.size(), 1u);
        EXPECT_NE(no.shown[0].find("Reloading will lose all changes. Continue?"), std::string::npos);
    }
    EXPECT_EQ(linesOf(document), (std::vector<std::string>{"edit one"}));
    {
        TDialogAnswerer yes("Yes");
        run(document, "ReloadTextFile");
    }
    EXPECT_EQ(linesOf(document), (std::vector<std::string>{"one"}));

    // Unmodified: a change on disk is taken when the focus comes back.
    const auto focusElsewhereAndBack = [&] { refocus(document); };
    focusElsewhereAndBack();
    // Puts the caret behind "one", at 1: 4, so that the check after the reload can tell a kept
    // caret from one set back to 1: 1.
    run(document, "MoveCursorToEndOfLine");
    testpaths::writeFile(folder / "reload.txt", "two\nlines\n");
    focusElsewhereAndBack();
    EXPECT_EQ(linesOf(document), (std::vector<std::string>{"two", "lines"}));
    EXPECT_EQ(status(1), "1: 4");  // the caret keeps its place

    // Modified: the user is asked first, once for each change.
    run(document, "MoveCursorToBeginningOfLine");
    run(document, "InsertText", "mine ");
    testpaths::writeFile(folder / "reload.txt", "three\n");
    // Lives across both focus changes, so `shown` counts the questions of the two together: the
    // second one must not ask about the same change again.
    TDialogAnswerer no("No");
    focusElsewhereAndBack();
    focusElsewhereAndBack();
    ASSERT_EQ(no.shown.size(), 1u);
    EXPECT_NE(no.shown[0].find("\"" + (folder / "reload.txt").string() + "\" has changed on disk."), std::string::npos)
        << no.shown[0];
    // After No the edited text stays, "mine " in front of "two", and nothing of "three" is taken
    // in.
    EXPECT_EQ(linesOf(document), (std::vector<std::string>{"mine two", "lines"}));
}

TEST_F(AbiDocument, ASaveOverAChangeOnDiskNotYetToldAsksFirst)
{
    IServerDocument* document = open("theirs.txt", "one\n");
    run(document, "InsertText", "mine ");
    // Written without moving the focus, so the save is the first occasion to notice the change.
    testpaths::writeFile(folder / "theirs.txt", "theirs\n");
    {
        TDialogAnswerer no("No");
        EXPECT_FALSE(FromHostBool(document->SaveToFile("")));
        ASSERT_EQ(no.shown.size(), 1u);
        EXPECT_NE(no.shown[0].find("\"" + (folder / "theirs.txt").string() + "\" has changed on disk"), std::string::npos)
            << no.shown[0];
    }
    EXPECT_EQ(bytesOf("theirs.txt"), "theirs\n");
    EXPECT_TRUE(FromHostBool(document->GetModified()));

    // Another change after the refused save: the next save has to ask again, and this time the
    // answer is Yes.
    testpaths::writeFile(folder / "theirs.txt", "theirs again\n");
    {
        TDialogAnswerer yes("Yes");
        EXPECT_TRUE(FromHostBool(document->SaveToFile("")));
        EXPECT_EQ(yes.shown.size(), 1u);
    }
    // The text saved is the document's own, "mine " and "one"; nothing of the file on disk was
    // mixed in.
    EXPECT_EQ(bytesOf("theirs.txt"), "mine one\n");
}

TEST_F(AbiDocument, ANewTimeStampAloneOrTheEditorsOwnWriteIsNoChangeOnDisk)
{
    const fs::path path = folder / "stamped.txt";
    IServerDocument* document = open("stamped.txt", "one\n");
    refocus(document);
    run(document, "InsertText", "my ");
    ASSERT_TRUE(FromHostBool(document->SaveToFile("")));
    // The bytes stay and the time moves five seconds on, so a comparison of time stamps alone
    // would take this for a change.
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5));  // touch
    refocus(document);
    run(document, "Undo");
    EXPECT_EQ(linesOf(document), (std::vector<std::string>{"one"})) << "the undo history is still there";

    // Written by the editor under its own name, modified or not.
    TDialogAnswerer answerer("No");
    // The undo left "one" in the document while the disk holds "my one", so this write does alter
    // the file. It goes through the other way of saving, and the next focus change must still not
    // ask.
    textOf(document)->SaveToNamedFile(path.c_str());
    refocus(document);
    EXPECT_EQ(answerer.shown, std::vector<std::string>{});
    EXPECT_EQ(bytesOf("stamped.txt"), "one\n");
}

TEST_F(AbiDocument, AReloadKeepsTheMarksAndBreakPointsOfLinesThatStayAndIsOneUndoStep)
{
    IServerDocument* document = open("design.vhd", "a\nb\nc\nd\n");
    refocus(document);
    // Lines count from 0 in these commands: the break point goes on "c", mark 3 on "d" and mark 4
    // on "b".
    run(document, "ExecuteSystemCommand", "Command=BreakPoint|Action=Add|LineNumber=2");
    run(document, "GotoLineNumber", "NewLineNumber=3");
    run(document, "SetLocationMark3");
    run(document, "GotoLineNumber", "NewLineNumber=1");
    run(document, "SetLocationMark4");
    testpaths::writeFile(folder / "design.vhd", "new\nnew\na\nc\nd\n");
    refocus(document);
    EXPECT_EQ(linesOf(document), (std::vector<std::string>{"new", "new", "a", "c", "d"}));
    EXPECT_FALSE(FromHostBool(document->GetModified()));
    const std::string listed = run(document, "ExecuteSystemCommand", "Command=BreakPoint|Action=GetAllBreakPoints");
    EXPECT_NE(listed.find("LineNumber1=3"), std::string::npos) << listed;
    EXPECT_NE(listed.find("TotalBreakPoints=1"), std::string::npos) << listed;
    run(document, "JumpLocationMark3");
    EXPECT_EQ(status(1), "5: 1") << "the mark moved with its line";
    // Puts the caret on the first line, where a jump to a mark that no longer exists has to leave
    // it.
    run(document, "GotoLineNumber", "NewLineNumber=0");
    run(document, "JumpLocationMark4");
    EXPECT_EQ(status(1), "1: 1") << "the mark of the line that went is gone";

    // A single Undo has to bring back the whole old text, the two added lines and the dropped one
    // together.
    run(document, "Undo");
    EXPECT_EQ(linesOf(document), (std::vector<std::string>{"a", "b", "c", "d"}));
    // The old text differs from the file on disk again, so the document counts as modified.
    EXPECT_TRUE(FromHostBool(document->GetModified()));
}

TEST_F(AbiDocument, AStreamReplacesTheTextButNotTheFilesBreaks)
{
    IServerDocument* document = open("unix.txt", "one\ntwo\n");
    const auto stream = TInterfacePtr<TMemoryIStream>::share(new TMemoryIStream);
    // CR LF breaks and no final break, both unlike the file opened, so the save shows which side
    // decides.
    stream->bytes = "three\r\nfour\r\nfive";
    textOf(document)->LoadFromIStream(stream.get());
    EXPECT_EQ(linesOf(document), (std::vector<std::string>{"three", "four", "five"}));
    ASSERT_TRUE(FromHostBool(document->SaveToFile("")));
    // Each break is LF and the last line has one too, as in the file that was opened.
    EXPECT_EQ(bytesOf("unix.txt"), "three\nfour\nfive\n");
}

TEST_F(AbiDocument, AStreamThatFailsMidwayLeavesTheText)
{
    IServerDocument* document = open("kept.txt", "one\ntwo\n");
    const auto stream = TInterfacePtr<TMemoryIStream>::share(new TMemoryIStream);
    stream->bytes = "three\nfour\nfive\n";
    // Offset 8 lies inside "four", behind the six bytes of "three" and its break. A load that put
    // lines into the text as they arrived would show up below.
    stream->failAt = 8;
    textOf(document)->LoadFromIStream(stream.get());
    EXPECT_EQ(linesOf(document), (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(FromHostBool(document->GetModified()));
}

TEST_F(AbiDocument, ABinaryFileIsSavedByteForByteAndSaidOnceToHoldNulBytes)
{
    // A fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(19);
    // 1 << 20 is 1048576 bytes. About one random byte in 256 is zero, some 4096 in all, and lone
    // CRs and invalid UTF-8 turn up as well.
    std::string bytes(1 << 20, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xff);
    IServerDocument* document = open("random.bin", bytes);
    EXPECT_EQ(status(0), "random.bin holds NUL bytes; every byte is kept as it was read.");
    ASSERT_TRUE(FromHostBool(document->SaveToFile("")));
    EXPECT_EQ(bytesOf("random.bin"), bytes);
}

// --- text access ---

TEST_F(AbiDocument, GetTextAtAnswersSizeWholeTextAndLines)
{
    IServerDocument* document = open("three.txt", "first\nsecond\nthird");
    // The size counts two bytes for a break after each line, the last included: (5 + 2) + (6 + 2)
    // + (5 + 2) = 22. That is the length of the file GetAll writes below.
    EXPECT_EQ(run(document, "GetTextAt", "GetSize=|GetAll="), "GetSize=|GetAll=|Size=22");
    EXPECT_EQ(run(document, "GetTextAt", "LineNumber=2"), "third");
    // Lines count from 0, so 3 is one past the end. The request comes back with EOF=TRUE added,
    // and a negative number is treated alike.
    EXPECT_EQ(run(document, "GetTextAt", "LineNumber=3"), "LineNumber=3|EOF=TRUE");
    EXPECT_EQ(run(document, "GetTextAt", "LineNumber=-1"), "LineNumber=-1|EOF=TRUE");
    EXPECT_EQ(run(document, "GetTextAt", "LineNumber=x"), "LineNumber=x");
    EXPECT_EQ(run(document, "GetTextAt", "LineNumber="), "first");

    const std::string reply = run(document, "GetTextAt", "GetAll=1");
    // rfind from position 0 tests the start of the reply alone; its nine characters "FileName="
    // are then cut off to leave the path.
    ASSERT_EQ(reply.rfind("FileName=", 0), 0u) << reply;
    const fs::path temporary = reply.substr(9);
    EXPECT_EQ(temporary.parent_path(), fs::path(std::getenv("TMPDIR")));
    EXPECT_EQ(temporary.filename().string().rfind("Pro", 0), 0u);
    EXPECT_EQ(testpaths::readFile(temporary), "first\r\nsecond\r\nthird\r\n");
}

TEST_F(AbiDocument, SetTextAtReplacesOneExistingLine)
{
    IServerDocument* document = open("lines.txt", "a\nb\n");
    // The blanks around the value are dropped, so the line becomes "abc".
    run(document, "SetTextAt", "LineNumber=1|Text=  abc  ");
    run(document, "SetTextAt", "LineNumber=2|Text=new");
    run(document, "SetTextAt", "LineNumber=x|Text=new");
    run(document, "SetTextAt", "LineNumber=0");
    EXPECT_EQ(linesOf(document), (std::vector<std::string>{"a", "abc"}));
    run(document, "InsertText", "");
    // CR LF and LF both break the line. The caret stands before "a", so the last piece joins it as
    // "3a".
    run(document, "InsertText", "1\r\n2\n3");
    EXPECT_EQ(linesOf(document), (std::vector<std::string>{"1", "2", "3a", "abc"}));
}

TEST_F(AbiDocument, RepliesStayInsideTheCallersBuffer)
{
    IServerDocument* document = open("long.txt", std::string(100, 'L') + "\nshort\n");
    const auto view = viewOf(document, 1);
    for (const char* request : {"LineNumber=0", "LineNumber=9", "GetSize=", "GetAll="}) {
        // The process is told of 16 bytes out of 24, so a write past the capacity shows in the
        // last eight.
        char buffer[24];
        std::memset(buffer, '#', sizeof buffer);
        const int32_t capacity = 16;
        std::strcpy(buffer, request);
        session.client().RunProcess("TextEdit:GetTextAt", buffer, capacity, view.get());
        // Less than the capacity, so the closing zero lies inside it too.
        EXPECT_LT(std::strlen(buffer), static_cast<size_t>(capacity)) << request;
        for (std::size_t at = capacity; at < sizeof buffer; ++at)
            EXPECT_EQ(buffer[at], '#') << request;
    }
    char line[8];
    std::memset(line, '#', sizeof line);
    // A capacity of 4 leaves room for three characters and the zero.
    textOf(document)->GetLine(0, line, 4);
    EXPECT_EQ(std::string(line, 4), std::string("LLL\0", 4));
    EXPECT_EQ(line[4], '#');
    textOf(document)->GetLine(2, line, 4);
    EXPECT_EQ(std::string(line, 4), std::string("LLL\0", 4)) << "an index past the end leaves the buffer";
}

TEST_F(AbiDocument, GotoLineNumberTakesOnlyExistingLines)
{
    IServerDocument* document = open("go.txt", "0\n1\n2 two\n");
    // Moves the caret to column 2 to show that a jump changes the line and keeps the column.
    run(document, "MoveCursorRight");
    run(document, "GotoLineNumber", "NewLineNumber=2");
    EXPECT_EQ(status(1), "3: 2");
    // The lines are 0 to 2, so 3 is past the end, and "a" is no number: both leave the caret at 3:
    // 2.
    run(document, "GotoLineNumber", "NewLineNumber=3");
    run(document, "GotoLineNumber", "NewLineNumber=a");
    EXPECT_EQ(status(1), "3: 2");
    run(document, "GotoLineNumber", "NewLineNumber=0");
    EXPECT_EQ(status(1), "1: 2");
}

// --- the search panel and marks ---

TEST_F(AbiDocument, ThePanelListsEachMatchingLineAndJumpsToIt)
{
    std::string text;
    for (int line = 1; line <= 45; ++line)
        text += line == 3 ? "end if; end loop;\n" : line == 40 ? "end\n" : "begin\n";
    IServerDocument* document = open("search.vhd", text);
    QApplication::processEvents();  // the panel learns its view once the document is open
    panelControl<QLineEdit>(document, "ebSearchText")->setText("end");
    panelControl<QPushButton>(document, "butSearch")->click();

    auto* found = panelControl<QListWidget>(document, "lbFoundInstanceList");
    ASSERT_EQ(found->count(), 2);
    EXPECT_EQ(found->item(0)->text(), "0003:search.vhd");
    EXPECT_EQ(found->item(1)->text(), "0040:search.vhd");
    EXPECT_TRUE(found->isEnabled());
    // Saves a picture of the panel and of the editor to look at; nothing is checked on them.
    for (int view : {0, 1})
        formOf(document, view)->grab().save(
            QString::fromStdString((testpaths::sandbox() / ("search-view" + std::to_string(view) + ".png")).string()));

    found->setCurrentRow(1);
    panelControl<QPushButton>(document, "butGoto")->click();
    EXPECT_EQ(status(1), "40: 1");
    // GetTextAt counts lines from 0 and the list and status bar from 1, so 39 is the line listed
    // as 0040.
    EXPECT_EQ(run(document, "GetTextAt", "LineNumber=39"), "end");
    run(document, "Cut");
    EXPECT_EQ(run(document, "GetTextAt", "LineNumber=39"), "begin") << "the jump selected the whole line";
    // The cut took the line with its break: 45 - 1 = 44.
    EXPECT_EQ(textOf(document)->GetLineCount(), 44);
    run(document, "Undo");

    // Refilling keeps the chosen line while it still matches.
    run(document, "MoveCursorToBottomOfDocument");
    run(document, "InsertText", "\r\nend");
    run(document, "UpdateFoundInstanceList");
    EXPECT_EQ(found->count(), 3);
    ASSERT_EQ(found->selectedItems().size(), 1);
    EXPECT_EQ(found->selectedItems().front()->text(), "0040:search.vhd");

    panelControl<QLineEdit>(document, "ebSearchText")->setText("no such text");
    panelControl<QPushButton>(document, "butSearch")->click();
    EXPECT_EQ(found->count(), 0);
    // The history holds both texts searched for, the one without a match included.
    EXPECT_EQ(panelControl<QListWidget>(document, "lbSearchHistoryList")->count(), 2);
}

TEST_F(AbiDocument, LocationMarksFollowTheTextButRememberTheLineTheyWereSetOn)
{
    std::string text;
    for (int line = 0; line < 20; ++line)
        text += "line " + std::to_string(line) + "\n";
    IServerDocument* document = open("marks.txt", text);
    // Counted from 0, so the status bar shows this line as 11.
    run(document, "GotoLineNumber", "NewLineNumber=10");
    run(document, "SetLocationMark3");
    run(document, "MoveCursorToTopOfDocument");
    run(document, "JumpLocationMark3");
    EXPECT_EQ(status(1), "11: 1");

    // Two lines above the mark: it moves with its text.
    run(document, "MoveCursorToTopOfDocument");
    run(document, "InsertText", "new\r\nnew\r\n");
    run(document, "JumpLocationMark3");
    EXPECT_EQ(status(1), "13: 1");
    // On its new line the window does not know it and sets it again.
    run(document, "SetLocationMark3");
    run(document, "MoveCursorToTopOfDocument");
    run(document, "JumpLocationMark3");
    EXPECT_EQ(status(1), "13: 1");
    // Set again on the same line: removed, so the jump only selects the caret's line.
    run(document, "SetLocationMark3");
    run(document, "MoveCursorToTopOfDocument");
    run(document, "JumpLocationMark3");
    EXPECT_EQ(status(1), "1: 1");

    run(document, "GotoLineNumber", "NewLineNumber=5");
    // Here the mark is removed by its own clearing process and not by setting it twice; the jump
    // has to stay at the top again.
    run(document, "SetLocationMark10");
    run(document, "ClearLocationMark10");
    run(document, "MoveCursorToTopOfDocument");
    run(document, "JumpLocationMark10");
    EXPECT_EQ(status(1), "1: 1");
}

TEST_F(AbiDocument, TheStatusBarShowsCaretModeAndModifiedState)
{
    IServerDocument* document = open("status.txt", "abc\ndef\n");
    run(document, "MoveCursorDown");
    run(document, "MoveCursorRight");
    // Panel 1 holds the caret's line and column, both from 1, panel 2 the insert mode and panel 3
    // the modified state.
    EXPECT_EQ(status(1), "2: 2");
    EXPECT_EQ(status(3), "");
    run(document, "DeleteCharacter");
    EXPECT_EQ(status(3), "Modified");
    run(document, "ToggleInsertMode");
    // The first toggle leads to Overwrite, so the editor starts in insert mode.
    EXPECT_EQ(status(2), "Overwrite");
    run(document, "ToggleInsertMode");
    EXPECT_EQ(status(2), "Insert");
    document->SaveToFile("");
    run(document, "MoveCursorLeft");
    EXPECT_EQ(status(3), "");
}

TEST_F(AbiDocument, TheStatusBarShowsTheEncodingTheLineBreaksAndTheColumnInCharacters)
{
    IServerDocument* utf8 = open("units.vhd", "-- \xC3\xA9\xE6\xB8\xA9x\r\n");  // -- é温x
    EXPECT_EQ(status(5), "UTF-8 CR LF");
    run(utf8, "MoveCursorToEndOfLine");
    // Three characters of "-- " and three more put the caret in column 7. Counted in UTF-8 bytes
    // it would be column 10, as é takes two and 温 three.
    EXPECT_EQ(status(1), "1: 7");
    open("latin1.vhd", "-- caf\xE9\r-- x\r");
    // The byte E9 followed by CR is not valid UTF-8, so the file is read as Latin-1. Plain ASCII,
    // as in the next file, counts as UTF-8.
    EXPECT_EQ(status(5), "Latin-1 CR");
    open("plain.vhd", "entity\n");
    EXPECT_EQ(status(5), "UTF-8 LF");
}

TEST_F(AbiDocument, AFileReopensInTheEncodingChosenAndKeepsItsBytes)
{
    const std::string bytes = "-- caf\xC3\xA9\n";
    IServerDocument* document = open("reopen.vhd", bytes);
    // The Reopen As entries checked, as the host's menu asks for them.
    const auto checkedEntries = [this, document] {
        ICommandLauncher* launcher = session.client().findModule("TextEdit")->GetCommandLauncher();
        // The checked entries are joined into one text, so the comparisons below fail when both
        // are checked and when none is.
        std::string entries;
        for (const char* parameters : {"Encoding=UTF-8", "Encoding=Latin-1"}) {
            int32_t enabled = HostFalse, checked = HostFalse, visible = HostFalse;
            char text1[CommandStateTextCapacity] = {}, text2[CommandStateTextCapacity] = {};
            launcher->GetCommandState("ReloadTextFile", parameters, viewOf(document, 1).get(), enabled, checked,
                                      visible, text1, text2);
            if (FromHostBool(checked))
                entries += parameters;
        }
        return entries;
    };
    EXPECT_EQ(checkedEntries(), "Encoding=UTF-8");
    run(document, "MoveCursorToEndOfLine");
    // "-- café" is seven characters in UTF-8, so the end of the line is column 8.
    EXPECT_EQ(status(1), "1: 8");
    {
        TDialogAnswerer yes("Yes");
        run(document, "ReloadTextFile", "Encoding=Latin-1");
    }
    EXPECT_EQ(status(5), "Latin-1 LF");
    EXPECT_EQ(checkedEntries(), "Encoding=Latin-1");
    run(document, "MoveCursorToEndOfLine");
    EXPECT_EQ(status(1), "1: 9");  // é is two Latin-1 characters now
    {
        TDialogAnswerer yes("Yes");
        run(document, "ReloadTextFile", "Encoding=UTF-8");
    }
    EXPECT_EQ(status(5), "UTF-8 LF");
    EXPECT_EQ(checkedEntries(), "Encoding=UTF-8");
    document->SaveToFile("");
    // Reopening changes how the bytes are read and not the bytes, so the save writes the same
    // file.
    EXPECT_EQ(testpaths::readFile(folder / "reopen.vhd"), bytes);
}

// A change on disk and a plain reload read the encoding of the new bytes;
// once the user reopened the file in one, every later read keeps it.
TEST_F(AbiDocument, AReloadFindsTheEncodingAgainUnlessOneWasChosen)
{
    const std::string utf8 = "-- caf\xC3\xA9\n";
    // In the added line E9 stands before "t", which UTF-8 does not allow. The whole file then
    // reads as Latin-1, its valid first line included.
    const std::string latin1 = utf8 + "-- \xE9t\xE9\n";
    IServerDocument* document = open("again.vhd", utf8);
    refocus(document);
    EXPECT_EQ(status(5), "UTF-8 LF");

    testpaths::writeFile(folder / "again.vhd", latin1);
    refocus(document);
    EXPECT_EQ(status(5), "Latin-1 LF");
    run(document, "MoveCursorToEndOfLine");
    EXPECT_EQ(status(1), "1: 9");  // the line that stayed counts é as two Latin-1 characters
    testpaths::writeFile(folder / "again.vhd", utf8);
    {
        TDialogAnswerer yes("Yes");
        run(document, "ReloadTextFile");
    }
    EXPECT_EQ(status(5), "UTF-8 LF");

    {
        TDialogAnswerer yes("Yes");
        run(document, "ReloadTextFile", "Encoding=Latin-1");
    }
    // These bytes are valid UTF-8, so looking for the encoding afresh would find UTF-8. The
    // Latin-1 expected below can come from the user's choice alone.
    testpaths::writeFile(folder / "again.vhd", utf8 + "-- \xE2\x86\x92\n");
    refocus(document);
    // Two lines prove that the change on disk was read, so the encoding check after it speaks of
    // the new text.
    EXPECT_EQ(linesOf(document).size(), 2u);
    EXPECT_EQ(status(5), "Latin-1 LF");
    {
        TDialogAnswerer yes("Yes");
        run(document, "ReloadTextFile");
    }
    EXPECT_EQ(status(5), "Latin-1 LF");
    document->SaveToFile("");
    EXPECT_EQ(bytesOf("again.vhd"), utf8 + "-- \xE2\x86\x92\n");
}

TEST_F(AbiDocument, ASettingsToggleInOneDocumentReachesEveryDocument)
{
    IServerDocument* first = open("first.txt", "    indented\n");
    IServerDocument* second = open("second.txt", "    indented\n");
    // Breaks the first line at its end, types "x" on the new line and returns that line. Blanks
    // before the "x" show that the indentation was carried over.
    const auto enterAtEnd = [this](IServerDocument* document) {
        run(document, "MoveCursorToEndOfLine");
        run(document, "InsertReturn");
        run(document, "InsertText", "x");
        return run(document, "GetTextAt", "LineNumber=1");
    };
    EXPECT_EQ(enterAtEnd(first), "    x");
    run(first, "ToggleAutoIndent");
    // Toggled through the first document and tried in the second: the new line gets no
    // indentation.
    EXPECT_EQ(enterAtEnd(second), "x");

    run(first, "WordWrap", "Limit=Window");
    const auto checked = [this, second](const char* limit) {
        int32_t enabled = 0, isChecked = 0, visible = 0;
        char text1[256] = "", text2[256] = "";
        TInterfacePtr<IServerDocument>::share(second).query<ITextCommands>()->WordWrapState(
            limit, &enabled, &isChecked, &visible, text1, text2);
        return FromHostBool(isChecked);
    };
    EXPECT_TRUE(checked("Limit=Window"));
    EXPECT_FALSE(checked("Limit=Margin"));
    // The settings are shared by the documents, so auto indent is switched back on and wrapping
    // set to none for whatever is opened next.
    run(first, "ToggleAutoIndent");
    run(first, "WordWrap", "Limit=None");
}

TEST_F(AbiDocument, OpenDocumentUnderCursorOpensTheNamedFileOrSaysWhyNot)
{
    testpaths::writeFile(folder / "pkg.vhd", "package pkg is end;\n");
    IServerDocument* document = open("top.vhd", "use work.all; -- pkg.vhd\n-- missing.vhd\n");
    // Puts the caret right behind the last letter of the name, which still counts as being on it.
    run(document, "MoveCursorToEndOfLine");
    run(document, "OpenDocumentUnderCursor");
    EXPECT_EQ(session.client().openDocuments().size(), 2u);
    const auto current = TInterfacePtr<IServerDocumentView>::adopt(session.client().GetCurrentView());
    const auto opened = TInterfacePtr<IServerDocument>::adopt(current->GetOwnerDocument());
    EXPECT_EQ(fs::path(opened->GetFileName()), folder / "pkg.vhd");

    TDialogAnswerer answerer;
    // These processes go to the view of `document`, though the file just opened is now the current
    // one.
    run(document, "MoveCursorDown");
    run(document, "MoveCursorToEndOfLine");
    run(document, "OpenDocumentUnderCursor");
    ASSERT_EQ(answerer.shown.size(), 1u);
    // The name in the text has no folder; the message shows it in the folder of the document that
    // names it.
    EXPECT_NE(answerer.shown[0].find("Cannot find file named " + (folder / "missing.vhd").string() + "."),
              std::string::npos)
        << answerer.shown[0];
}

TEST_F(AbiDocument, EditingTheSchemeOfAFileWithoutLanguageSaysSo)
{
    IServerDocument* document = open("notes.xyz", "text\n");
    TDialogAnswerer answerer;
    run(document, "EditSyntax");
    ASSERT_EQ(answerer.shown.size(), 1u);
    // The language goes by the extension, which the message shows without its dot.
    EXPECT_NE(answerer.shown[0].find("No language is associated with xyz files."), std::string::npos)
        << answerer.shown[0];
}

TEST_F(AbiDocument, SearchesSayWhatTheyDidNotFindAndAskBeforeEachReplacement)
{
    IServerDocument* document = open("ask.txt", "a1 a2 a3\n");
    {
        // The first dialog is the find form, where "zz" is typed and OK pressed; the second is the
        // message that nothing was found.
        TDialogAnswerer answerer({"OK"}, {"zz"});
        run(document, "Find");
        ASSERT_EQ(answerer.shown.size(), 2u);
        EXPECT_NE(answerer.shown[1].find("Search string 'zz' not found"), std::string::npos) << answerer.shown[1];
    }
    {
        // "a" and "b" go into the form's two edits in the order they were created. No then passes
        // over a1, and Yes replaces a2.
        TDialogAnswerer answerer({"OK", "No", "Yes"}, {"a", "b"});
        run(document, "FindAndReplace");
        // One form and two questions. Confirmed with OK and not with "Replace All", the run ends
        // after one replacement, so a3 is not asked about.
        ASSERT_EQ(answerer.shown.size(), 3u);
        EXPECT_NE(answerer.shown[1].find("Replace this occurrence of 'a'?"), std::string::npos) << answerer.shown[1];
    }
    EXPECT_EQ(linesOf(document), (std::vector<std::string>{"a1 b2 a3"}));
}

TEST_F(AbiDocument, SavingUnderANewNameTakesTheLanguageOfItsExtension)
{
    IServerDocument* document = open("notes.xyz", "entity e is\nend e;\n");
    // Tells whether EditSyntax complains. A dialog with a Cancel button is cancelled and one
    // without it is rejected, so either outcome ends without a change.
    const auto complaintsOnEditSyntax = [&] {
        TDialogAnswerer answerer("Cancel");
        run(document, "EditSyntax");
        std::string shown;
        for (const std::string& texts : answerer.shown)
            shown += texts;
        return shown.find("No language is associated") != std::string::npos;
    };
    ASSERT_TRUE(complaintsOnEditSyntax());

    // Changes the name first; the save with an empty name then writes to it, and the language
    // follows the new extension.
    document->SetFileName((folder / "notes.vhd").c_str());
    ASSERT_TRUE(FromHostBool(document->SaveToFile("")));
    EXPECT_FALSE(complaintsOnEditSyntax());

    // The way back: an extension without a language takes the language away again.
    document->SetFileName((folder / "notes.abc").c_str());
    ASSERT_TRUE(FromHostBool(document->SaveToFile("")));
    EXPECT_TRUE(complaintsOnEditSyntax());
}

TEST_F(AbiDocument, EveryProcessRunsOnADocument)
{
    IServerDocument* document = open("all.vhd", "entity e is\n  port (a : in bit);\nend e;\n");
    run(document, "SelectAll");
    // Closes whatever dialog a process opens; a modal one would otherwise hold the loop for good.
    TDialogAnswerer cancelEverything("Cancel");
    // The names come from the module's loaded description, so a process added there is run here
    // without a change to the test.
    for (const std::string& process : session.descriptions().front().processes()) {
        if (process == "OpenDocumentUnderCursor" || process == "ReloadTextFile")
            continue;  // they open documents and ask questions, each tested above
        // 16 bytes, of which the process is told of 8; the other half has to keep its '#'. The
        // zero in front makes the parameters empty.
        std::vector<char> guarded(16, '#');
        guarded[0] = '\0';
        session.client().RunProcess(("TextEdit:" + process).c_str(), guarded.data(), 8, viewOf(document, 1).get());
        for (std::size_t at = 8; at < guarded.size(); ++at)
            ASSERT_EQ(guarded[at], '#') << process;
    }
    // Whatever the processes did to the text, at least one line has to remain.
    EXPECT_GE(textOf(document)->GetLineCount(), 1);
}

TEST_F(AbiDocument, TheHelpProcessAsksForTheWordAtTheCaret)
{
    IServerDocument* document = open("help.vhd", "entity\n\n");
    run(document, "JumpToHelpTopicUnderCursor");
    EXPECT_NE(report.str().find("entity"), std::string::npos) << report.str();
    const std::string before = report.str();
    // The second line is empty, so there is no word to ask for and the report has to stay as it
    // was.
    run(document, "MoveCursorDown");
    run(document, "JumpToHelpTopicUnderCursor");
    EXPECT_EQ(report.str(), before);
}

TEST_F(AbiDocument, TheModuleKeepsItsRecentExpressionsAcrossARestart)
{
    const fs::path userFile = fs::path(std::getenv("XDG_CONFIG_HOME")) / "Quorel" / "TextEditRecentFilters.Txt";
    const fs::path store = fs::path(std::getenv("XDG_CONFIG_HOME")) / "Software" / "Quorel" / "Halvorn.ini";
    // Unloaded before the file is written by hand, so the next load starts from these bytes.
    session.unloadServers();
    // The older layout, without a heading: an empty line ends each expression, and an expression
    // may take several lines.
    testpaths::writeFile(userFile, "Net*\r\n\r\nU1\r\nU2\r\n\r\n");
    // A load and an unload, after which both files are looked at for what the module wrote.
    const auto restart = [this] {
        std::string error;
        ASSERT_TRUE(session.loadServer((testpaths::binDir() / "TextEdit.ins").string(), error)) << error;
        session.unloadServers();
    };
    restart();
    const std::string written = testpaths::readFile(userFile);
    // The adjacent lines U1 and U2 come back as the one expression "U1|U2", while "Net*" stays on
    // its own.
    for (const std::string line : {"[Recent TextEdit Filter Expressions]", "NewFileFormat=True",
                                    "RecentExpressionCount=3", "RecentExpression2=Net*", "RecentExpression3=U1|U2"}) {
        // Searched together with its break, so that a count of 3 does not also match 30.
        EXPECT_NE(written.find(line + "\r\n"), std::string::npos) << line << " in " << written;
        EXPECT_NE(testpaths::readFile(store).find(line + "\r\n"), std::string::npos) << line;
    }
    // This start reads the new layout. The same bytes have to come out, so the conversion adds and
    // reorders nothing when it meets its own result.
    restart();
    EXPECT_EQ(testpaths::readFile(userFile), written);
}

}  // namespace
