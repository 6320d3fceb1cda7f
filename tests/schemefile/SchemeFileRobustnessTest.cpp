/*
 * Makes 2000 damaged copies of a valid scheme file, each with one to three random edits, and loads
 * them. The seed is fixed and std::mt19937 gives the same sequence everywhere, so a failure can be
 * repeated.
 */
#include "platform/vcl/TextFormReader.h"
#include "syntax/SyntaxScheme.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Mutations of a valid scheme file: loading either fails with a text form
// error, leaving the scheme as it was, or gives a scheme that saves and loads
// again.
TEST(SchemeFileRobustness, MutatedFilesFailCleanlyOrLoad)
{
    const std::string valid = testpaths::readFile(testpaths::sourceDir() / "tests/schemefile/OneCommentBlock.syn");
    // The reference is the saved form, not the file's own text, because it is compared with
    // SaveToText output later.
    const std::string original = [&] {
        TSyntaxScheme scheme;
        scheme.LoadFromText(valid);
        return scheme.SaveToText();
    }();
    const std::string fragments[] = {"<", ">", "item", "end", "'", "#", "+", "=", "$", "(", "[", "]", "\r\n",
                                     "-", "ID = 5", "ParentID = 0", "FontID = 300", "MetaSymbol = ''", "<>"};
    std::mt19937 random(20240601);
    int loaded = 0;
    for (int i = 0; i < 2000; ++i) {
        std::string text = valid;
        for (int m = 1 + static_cast<int>(random() % 3); m > 0; --m) {
            // The position may equal the length, which makes an insertion append and an erasure
            // remove nothing.
            const std::size_t at = random() % (text.size() + 1);
            switch (random() % 3) {
            case 0: text.insert(at, fragments[random() % std::size(fragments)]); break;
            case 1: text.erase(at, random() % 8); break;
            case 2: text.insert(at, 1, static_cast<char>(random() % 256)); break;
            }
        }
        TSyntaxScheme scheme;
        // Gives the scheme known content first, so that a failed load has something to preserve.
        scheme.LoadFromText(valid);
        try {
            scheme.LoadFromText(text);
        } catch (const ETextFormError&) {
            ASSERT_EQ(scheme.SaveToText(), original) << text;
            continue;
        }
        ++loaded;
        TSyntaxScheme again;
        ASSERT_NO_THROW(again.LoadFromText(scheme.SaveToText())) << text;
    }
    // Keeps the test from passing when nearly every mutation is refused and the save and reload
    // path is hardly tried.
    EXPECT_GT(loaded, 100);
}

}  // namespace
