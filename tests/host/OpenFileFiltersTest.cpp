/*
 * Checks the file dialog filters built from the languages and their extensions, first with a
 * hand-made manager, then with the installed set.
 */
#include "host/OpenFileFilters.h"
#include "languages/LanguageManager.h"
#include "support/TestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

TEST(OpenFileFilters, OneFilterPerLanguageWithExtensionsThenAllFiles)
{
    TLanguageManager languages;
    for (const char* name : {"VHDL", "Plain", "C"})
        languages.SetSyntaxFile(name, std::string("/x/") + name + ".syn");
    // Spaces, parentheses, "*" and ";" would garble a pattern list such as "(*.c *.h)", so those
    // extensions are dropped. Plain has no extension and gets no filter.
    for (const auto& [extension, language] : {std::pair{"vhd", "VHDL"}, {"c", "C"}, {"vhdl", "VHDL"}, {"h", "C"},
                                              {"my file", "C"}, {"a(b", "C"}, {"*", "C"}, {"x;y", "VHDL"}})
        languages.SetAssociation(extension, language);

    EXPECT_THAT(OpenFileFilters(languages), ElementsAre("VHDL (*.vhd *.vhdl)", "C (*.c *.h)", "All files (*)"));
}

TEST(OpenFileFilters, WithoutLanguagesOnlyAllFilesIsOffered)
{
    EXPECT_THAT(OpenFileFilters(TLanguageManager()), ElementsAre("All files (*)"));
}

TEST(OpenFileFilters, TheInstalledLanguagesGiveTheirFilters)
{
    testpaths::installBesideExecutable();
    const std::vector<std::string> filters = InstalledOpenFileFilters();
    // Contains, since other languages may be installed too.
    EXPECT_THAT(filters, ::testing::Contains("VHDL (*.vhd *.vhdl *.vho)"));
    EXPECT_THAT(filters, ::testing::Contains("C (*.c *.h)"));
    EXPECT_EQ(filters.back(), "All files (*)");
}

}  // namespace
