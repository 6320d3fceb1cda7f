/*
 * Checks that splitting a file into lines and joining them again gives back its exact bytes, and
 * that content is sorted into text and non-text. A format is taken from the original bytes, the
 * text is edited separately, and Join then puts the current lines together with the breaks the
 * format calls for.
 */
#include "model/TextFileFormat.h"
#include "platform/memo/MemoText.h"

#include <gtest/gtest.h>

namespace {

struct TFormatCase {
    const char* Name;
    std::string Bytes;
    int32_t Lines;
    std::string EditedBytes;  // after a line "x" is put in front of the text
};

class TextFileFormat : public testing::TestWithParam<TFormatCase> {};

TEST_P(TextFileFormat, AFileSavedUneditedKeepsItsBytesAndAnEditKeepsItsBreaks)
{
    const TFormatCase& file = GetParam();
    MemoText text;
    text.LoadFromBytes(file.Bytes);
    // Taken from the bytes before the edit below; the same format object must serve the unedited
    // and the edited text.
    const TTextFileFormat format = TTextFileFormat::OfFile(file.Bytes, EncodingOf(file.Bytes));
    EXPECT_EQ(text.LineCount(), file.Lines);
    EXPECT_EQ(format.Join(text), file.Bytes);

    text.InsertLine(0, "x");
    EXPECT_EQ(format.Join(text), file.EditedBytes);
}

// Empty and OnlyABreak both load as one line, so the line count alone can't tell whether a final
// break is due. With no break to copy, the added line gets LF. The NUL case passes its length, as
// the literal would otherwise end at the NUL.
INSTANTIATE_TEST_SUITE_P(Files, TextFileFormat,
    testing::Values(
        TFormatCase{"CrLf", "a\r\nb\r\nc\r\n", 3, "x\r\na\r\nb\r\nc\r\n"},
        TFormatCase{"Lf", "a\nb\nc\n", 3, "x\na\nb\nc\n"},
        TFormatCase{"LoneCr", "a\rb\r", 2, "x\ra\rb\r"},
        TFormatCase{"NoFinalBreak", "a\r\nb", 2, "x\r\na\r\nb"},
        TFormatCase{"OneLineNoBreak", "abc", 1, "x\nabc"},
        TFormatCase{"Empty", "", 1, "x\n"},
        TFormatCase{"OnlyABreak", "\n", 1, "x\n\n"},
        TFormatCase{"NulByte", std::string("a\0b\nc\n", 6), 2, std::string("x\na\0b\nc\n", 8)},
        TFormatCase{"EmptyLines", "\r\n\r\n", 2, "x\r\n\r\n\r\n"}),
    [](const auto& info) { return info.param.Name; });

TEST(TextFileFormatKinds, MixedBreaksAreKeptLineByLine)
{
    const std::string bytes = "a\nb\r\nc\rd";
    MemoText text;
    text.LoadFromBytes(bytes);
    const TTextFileFormat format = TTextFileFormat::OfFile(bytes, TTextEncoding::Latin1);
    EXPECT_EQ(format.Join(text), bytes);
    // The position is the end of "b", so the split leaves an empty line behind it: both now end in
    // CRLF, and "c" keeps its CR.
    text.InsertText({1, 1}, "\n");
    EXPECT_EQ(format.Join(text), "a\nb\r\n\r\nc\rd") << "a line split off takes the break of its line";
    // "d" had no break and now needs one; "e" becomes the last line and ends without one, as the
    // file did.
    text.InsertText(text.EndPosition(), "\ne");
    EXPECT_EQ(format.Join(text), "a\nb\r\n\r\nc\rd\ne") << "after the last line, the file's first kind";
}

struct TContentCase {
    const char* Name;
    std::string Bytes;
    TTextFileFormat::TContent Content;
};

class TextFileContent : public testing::TestWithParam<TContentCase> {};

TEST_P(TextFileContent, NulBytesAndControlBytesSayAFileIsNoText)
{
    EXPECT_EQ(TTextFileFormat::ContentOf(GetParam().Bytes), GetParam().Content);
}

// One NUL is enough, even after 1000 letters. Other control bytes count by their share: 3 of 11
// make the file no text, 1 of 201 does not. The literal is split after \x03 because the following
// "b" would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(Files, TextFileContent,
    testing::Values(
        TContentCase{"Empty", "", TTextFileFormat::TContent::Text},
        TContentCase{"TabsBreaksAndEscapes", "a\tb\r\n\x1b[1mc\f\n", TTextFileFormat::TContent::Text},
        TContentCase{"Latin1", "caf\xe9\n", TTextFileFormat::TContent::Text},
        TContentCase{"OneNul", std::string(1000, 'a') + '\0', TTextFileFormat::TContent::HoldsNul},
        TContentCase{"ManyControlBytes", "a\x01\x02\x03" "bcdefgh", TTextFileFormat::TContent::NotText},
        TContentCase{"AStrayControlByte", std::string(200, 'a') + '\x01', TTextFileFormat::TContent::Text}),
    [](const auto& info) { return info.param.Name; });

TEST(TextFileFormatKinds, ANewDocumentIsWrittenWithLfAndAFinalBreakUnlessEmpty)
{
    const TTextFileFormat format;
    MemoText text;
    EXPECT_EQ(format.Join(text), "");
    // The CRLF put in is only a line boundary to the text; the default format writes it as LF.
    text.InsertText({0, 0}, "a\r\nb");
    EXPECT_EQ(format.Join(text), "a\nb\n");
}

}  // namespace
