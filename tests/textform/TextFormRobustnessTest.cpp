/*
 * Feeds damaged, very deep and valid documents to the reader, the writer and TPersHolder. Valid
 * documents are altered at random by mutate; each result must either be refused with
 * ETextFormError or survive writing and reading again. The random tests use fixed seeds and share
 * the same starting documents. Separate tests cover extreme nesting and exact reproduction of the
 * written form.
 */
#include "platform/vcl/PersHolder.h"
#include "platform/vcl/TextFormReader.h"
#include "platform/vcl/TextFormWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

using namespace std::literals;

namespace {

// The first two must match the writer's output to the byte, including CRLF line ends and the break
// in the Keywords string after 64 characters. Their order matters, as the last test picks them by
// index.
const std::array<std::string, 3> validDocuments{
    "object TPersHolder\r\n"
    "  P.Name = 'Example'\r\n"
    "  P.SyntaxBlocks = <\r\n"
    "    item\r\n"
    "      Name = 'Default'\r\n"
    "      ID = 0\r\n"
    "      FIText = 1\r\n"
    "      UseComments = True\r\n"
    "      BlockDelimiters = <>\r\n"
    "      SingleLineCommentDelimiters = <\r\n"
    "        item\r\n"
    "          FontID = 1\r\n"
    "          LeftDelimiter = '--'\r\n"
    "        end>\r\n"
    "      KeywordSets = <\r\n"
    "        item\r\n"
    "          Keywords = \r\n"
    "            'abs,access,after,alias,all,and,architecture,array,assert,attribu' +\r\n"
    "            'te'\r\n"
    "        end>\r\n"
    "      FirstIdentChars = 'A-Z_a-z'\r\n"
    "    end>\r\n"
    "  P.FontTable = <\r\n"
    "    item\r\n"
    "      FontID = 1\r\n"
    "      Font.Charset = DEFAULT_CHARSET\r\n"
    "      Font.Color = clGreen\r\n"
    "      Font.Height = -13\r\n"
    "      Font.Name = 'Courier New'\r\n"
    "      Font.Style = [fsItalic]\r\n"
    "      BackColor = 197121\r\n"
    "    end>\r\n"
    "  P.SyntaxVersion = 3\r\n"
    "end\r\n",
    "object TPersHolder\r\n"
    "  P = <\r\n"
    "    item\r\n"
    "      Name = 'if'\r\n"
    "      Description = 'if statement'#39's body'\r\n"
    "      Code.Strings = (\r\n"
    "        'if | then'\r\n"
    "        ''\r\n"
    "        'end if;'#9)\r\n"
    "    end>\r\n"
    "end\r\n",
    "object Form1: TForm\r\n"
    "  Left = -$10\r\n"
    "  Scale = 1.25E2\r\n"
    "  Items = <\r\n"
    "    item[0]\r\n"
    "      Sub = (1 two 'three' [a, b] <item X = 1 end>)\r\n"
    "    end>\r\n"
    "end\r\n",
};

// Pieces of syntax that reach deeper into the reader than random bytes do. The sv suffix keeps the
// NUL entry one character long; as a plain literal it would be empty. The array size has to follow
// the list, since missing entries would become empty views.
const std::array<std::string_view, 28> fragments{
    "<", ">", "item", "end", "'", "''", "#", "#39", "+", "(", ")", "[", "]", "$", "-", "=",
    ",", ":", "object", "\r\n", " ", "1.5e", "$FFFFFFFF", "#$", "\x80", "\0"sv, "<item", "end>"};

// Applies one to four random edits to its own copy of the text. The position may equal the size:
// inserting there appends, while erasing or copying from there does nothing. The size is taken
// anew for each edit, because an earlier one may have shortened the text, even to nothing.
std::string mutate(std::string text, std::mt19937& random)
{
    const int mutations = std::uniform_int_distribution<int>(1, 4)(random);
    for (int m = 0; m < mutations; ++m) {
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size())(random);
        const std::size_t length = std::uniform_int_distribution<std::size_t>(0, 12)(random);
        switch (std::uniform_int_distribution<int>(0, 5)(random)) {
        case 0: text.insert(at, fragments[random() % fragments.size()]); break;
        case 1: text.erase(at, length); break;
        case 2: text.insert(at, 1, static_cast<char>(random() % 256)); break;
        // substr makes a copy first, so the text can be inserted into itself. Up to 48 characters
        // are doubled, enough to repeat whole lines.
        case 3: text.insert(at, text.substr(at, length * 4)); break;
        case 4: text.resize(at); break;
        case 5:
            // Overwriting is the one edit that needs an existing character, so it is skipped at
            // the end of the text.
            if (at < text.size()) text[at] = static_cast<char>(random() % 256);
            break;
        }
    }
    return text;
}

// Every reading either fails with a text form error or gives a tree that
// is written and read back unchanged.
TEST(TextFormRobustness, MutatedDocumentsFailCleanlyOrRoundTrip)
{
    // With a fixed seed a failure can be repeated, though standard libraries may draw different
    // numbers from the same distributions.
    std::mt19937 random(4711);
    int accepted = 0;
    int refused = 0;
    for (int i = 0; i < 6000; ++i) {
        const std::string text = mutate(validDocuments[i % validDocuments.size()], random);
        // Declared outside the try block so that the handler covers just the first reading. An
        // error while reading the written text back escapes and fails the test.
        TTextFormObject object;
        try {
            object = TTextFormReader::Read(text);
        } catch (const ETextFormError&) {
            ++refused;
            continue;
        }
        ++accepted;
        const std::string written = TTextFormWriter::Write(object);
        ASSERT_EQ(TTextFormReader::Read(written), object) << "input:\n" << text << "\nwritten:\n" << written;
    }
    // Both paths must have been exercised for the test to mean anything.
    EXPECT_GT(accepted, 200);
    EXPECT_GT(refused, 200);
}

TEST(TextFormRobustness, HolderOfMutatedDocumentsFailsOnlyWithTextFormErrors)
{
    std::mt19937 random(815);
    for (int i = 0; i < 3000; ++i) {
        const std::string text = mutate(validDocuments[i % validDocuments.size()], random);
        try {
            const TPersHolder holder = TPersHolder::FromText(text);
            // Properties outside P are lost on the first reading, so the output is compared with a
            // second pass and not with the input. Exceptions of another type are not caught and
            // fail the test.
            ASSERT_EQ(TPersHolder::FromText(holder.ToText()).ToText(), holder.ToText());
        } catch (const ETextFormError&) {
        }
    }
}

// None of the levels is closed, so an error is due in any case. What counts is that it comes as an
// exception: recursion without a limit could exhaust the stack first. The third opener nests a
// list in each item, giving two levels per repetition.
TEST(TextFormRobustness, DeeplyNestedHostileInputIsRefused)
{
    for (const char* open : {"(", "<item A=", "<item A=("}) {
        std::string text = "object X\r\n  A = ";
        for (int i = 0; i < 100000; ++i) text += open;
        EXPECT_THROW(TTextFormReader::Read(text), ETextFormError) << open;
    }
}

// Comparing the text also catches changes in indentation, quoting or line breaks, which a
// comparison of trees cannot see.
TEST(TextFormRobustness, ValidDocumentsRoundTripByteForByte)
{
    // The third document is not in the written form (hex, index, one-line list).
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(TTextFormWriter::Write(TTextFormReader::Read(validDocuments[i])), validDocuments[i]);
}

}  // namespace
