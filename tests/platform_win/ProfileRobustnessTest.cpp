// Seeded random files: reading never crashes or writes past a buffer, and a
// write changes only what it must.

#include "platform/win/AnsiText.h"
#include "platform/win/PrivateProfile.h"
#include "platform/win/ProfileFile.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int Rounds = 600;
// Fills the buffers before a read. No name or fragment below contains this byte, so text made of
// those that runs past the given size shows up.
constexpr char Guard = '\x5A';
const std::string Missing = "\x01missing";

// A fixed seed gives the same files again in the same build. How uniform_int_distribution maps its
// range is left to the standard library, so another one may draw other numbers. Adding or moving a
// draw changes the files of later rounds.
class TRandom {
public:
    explicit TRandom(unsigned seed) : engine_(seed) {}
    // Gives 0 to limit - 1. The limit must be at least 1, since a distribution from 0 to -1 is
    // undefined.
    int Below(int limit) { return std::uniform_int_distribution<int>(0, limit - 1)(engine_); }
    bool Chance(int percent) { return Below(100) < percent; }
    template <typename T>
    const T& Pick(const std::vector<T>& items) { return items[static_cast<size_t>(Below(static_cast<int>(items.size())))]; }

private:
    std::mt19937 engine_;
};

// After trimming and case folding, "key", "Key" and " key " are one name, so the random files can
// hold duplicates. The list also supplies values and comment text.
const std::vector<std::string> Names = {"a", "B", "key", "Key", " key ", "s", "S", "sect", "x y", "\xC4pfel", "\xE4PFEL"};
const std::vector<std::string> Fragments = {"[", "]", "=", ";", "\"", "'", " ", "\t", "\r", "\n", "\r\n", "\x1a",
                                            "\0", "\xFF\xFE", "\xEF\xBB\xBF", "a", "B", "key", "s", "1", "==", "[s]"};
const std::vector<std::string> Breaks = {"\r\n", "\n", "\r"};

std::string RandomBytes(TRandom& random)
{
    std::string bytes;
    for (int i = random.Below(60); i > 0; --i)
        bytes += random.Chance(30) ? std::string(1, static_cast<char>(random.Below(256))) : random.Pick(Fragments);
    return bytes;
}

// A plausible INI file: sections, keys, comments, blank lines, spacing and
// line ends of every kind, then a few bytes changed at random.
std::string RandomIni(TRandom& random)
{
    std::string text = random.Chance(5) ? "top=1" + random.Pick(Breaks) : "";
    for (int section = random.Below(5); section > 0; --section) {
        text += (random.Chance(20) ? " [ " : "[") + random.Pick(Names) + "]" + random.Pick(Breaks);
        for (int line = random.Below(6); line > 0; --line) {
            // Of the ten kinds, 0 is a comment, 1 a name without an equals sign, 2 leaves the line
            // blank and 3 to 9 write a key with a value.
            const int kind = random.Below(10);
            if (kind == 0)
                text += "; comment=" + random.Pick(Names);
            else if (kind == 1)
                text += random.Pick(Names);
            else if (kind > 2)
                text += random.Pick(Names) + (random.Chance(30) ? " = " : "=") + random.Pick(Names);
            text += random.Pick(Breaks);
        }
    }
    // An empty text would ask for Below(0), hence the second condition.
    for (int mutation = random.Below(4); mutation > 0 && !text.empty(); --mutation) {
        const size_t at = static_cast<size_t>(random.Below(static_cast<int>(text.size())));
        const std::string fragment = random.Pick(Fragments);
        if (fragment.find('\0') == std::string::npos)
            random.Chance(50) ? text.insert(at, fragment) : text.replace(at, 1, fragment);
    }
    return text;
}

// Every value reachable through the key lists, by folded section and key.
std::map<std::pair<std::string, std::string>, std::string> Snapshot(const TProfileFile& file)
{
    std::map<std::pair<std::string, std::string>, std::string> values;
    // Names that differ in case alone share one entry. Blanks are not trimmed here, so the
    // comparison counts on the lists returning names without them.
    for (const std::string& section : file.ReadSectionNames())
        for (const std::string& key : file.ReadKeyNames(section))
            values[{AnsiUpperCase(section), AnsiUpperCase(key)}] = file.ReadString(section, key, Missing);
    return values;
}

// At most one line of the old file differs: strip the common start and end
// and count the line breaks in what is left of the old bytes.
void ExpectOneLineTouched(const std::string& before, const std::string& after)
{
    // Take "a=1\r\nb=2\r\n" as the old text. Setting b to "written" leaves "2" as the removed
    // part, with no line break; deleting b leaves "b=2\r\n", with one \n and one \r.
    size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    size_t suffix = 0;
    // The bounds keep a byte from being counted from both ends. From "aa" to "aaa" the prefix is 2
    // and the suffix must stay 0, or the length of the removed part would wrap around.
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const std::string removed = before.substr(prefix, before.size() - prefix - suffix);
    EXPECT_LE(std::count(removed.begin(), removed.end(), '\n'), 1);
    EXPECT_LE(std::count(removed.begin(), removed.end(), '\r'), 1);
}

void ExpectReadsStayInBuffers(TRandom& random, const fs::path& file)
{
    for (int call = 0; call < 8; ++call) {
        const uint32_t size = static_cast<uint32_t>(random.Below(40));
        // The call is told of size bytes, which can be 0, while the string has eight more that
        // must still hold Guard afterwards.
        std::string buffer(size + 8, Guard);
        const std::string section = random.Pick(Names), key = random.Pick(Names);
        uint32_t result = 0;
        switch (random.Below(4)) {
        case 0:
            result = GetPrivateProfileStringA(section.c_str(), random.Chance(30) ? nullptr : key.c_str(), "dflt",
                                              buffer.data(), size, file.c_str());
            break;
        case 1:
            result = GetPrivateProfileSectionNamesA(buffer.data(), size, file.c_str());
            break;
        case 2:
            result = GetPrivateProfileSectionA(section.c_str(), buffer.data(), size, file.c_str());
            break;
        default:
            GetPrivateProfileIntA(section.c_str(), key.c_str(), 7, file.c_str());
        }
        EXPECT_EQ(buffer.find_first_not_of(Guard, size), std::string::npos) << "size " << size;
        EXPECT_LE(result, size);
    }
}

TEST(ProfileRobustness, RandomBytesReadSafelyAndNewSectionsOnlyAppend)
{
    const fs::path file = testpaths::freshDir("win_random_bytes") / "random.ini";
    TRandom random(20240611);
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string before = RandomBytes(random);
        testpaths::writeFile(file, before);
        ExpectReadsStayInBuffers(random, file);

        // The fragments cannot spell this name, so the write has to add a section behind the old
        // bytes instead of changing one.
        ASSERT_TRUE(WritePrivateProfileStringA("fresh section", "k", "v", file.c_str()));
        const std::string after = testpaths::readFile(file);
        // A UTF-16 file's stray last byte belongs to no character: it stays last.
        const bool strayByte = before.starts_with("\xFF\xFE") && before.size() % 2 != 0;
        // For the bytes FF FE 41 the size is 3 and kept is 2: FF FE must still stand in front, and
        // 41 must be the last byte.
        const size_t kept = before.size() - (strayByte ? 1 : 0);
        EXPECT_EQ(after.substr(0, kept), before.substr(0, kept));
        if (strayByte) {
            EXPECT_EQ(after.back(), before.back());
        }
        // Also fails if the new header was glued to an unfinished last line such as "[s", because
        // the section would not be found then.
        EXPECT_EQ(TProfileFile(file.string()).ReadString("fresh section", "k", Missing), "v") << testing::PrintToString(after);
    }
}

TEST(ProfileRobustness, WritesLeaveEveryOtherValueAlone)
{
    const fs::path file = testpaths::freshDir("win_random_ini") / "random.ini";
    // One object serves all rounds while writeFile replaces the file under it, so its reads must
    // follow the file's present contents.
    const TProfileFile profile(file.string());
    TRandom random(977);
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string before = RandomIni(random);
        testpaths::writeFile(file, before);
        ExpectReadsStayInBuffers(random, file);
        auto expected = Snapshot(profile);

        const std::string section = random.Pick(Names), key = random.Pick(Names);
        // Snapshot only folds case, so the drawn name is trimmed first: " key " becomes "KEY".
        const std::string folded = AnsiUpperCase(TrimProfileBlanks(section));
        const int operation = random.Below(3);
        if (operation == 0) {
            ASSERT_TRUE(profile.WriteString(section, key, "written"));
            EXPECT_EQ(profile.ReadString(section, key, Missing), "written");
            expected[{folded, AnsiUpperCase(TrimProfileBlanks(key))}] = "written";
        } else if (operation == 1) {
            // The key is drawn at random and may be absent; the deletion must still succeed and
            // change no other value.
            ASSERT_TRUE(profile.DeleteKey(section, key));
            expected.erase({folded, AnsiUpperCase(TrimProfileBlanks(key))});
        } else {
            ASSERT_TRUE(profile.EraseSection(section));
            std::erase_if(expected, [&](const auto& entry) { return entry.first.first == folded; });
        }

        const std::string after = testpaths::readFile(file);
        // Erasing a section can remove many lines, so the one-line rule is tested for a write and
        // a key deletion alone.
        if (operation != 2)
            ExpectOneLineTouched(before, after);
        auto actual = Snapshot(profile);
        // A deleted key or section may uncover a later duplicate.
        std::erase_if(actual, [&](const auto& entry) {
            return entry.first.first == folded && (operation == 2 || entry.first.second == AnsiUpperCase(TrimProfileBlanks(key)));
        });
        // The filter took the written entry out as well. A direct read puts it back, so a value
        // that cannot be read shows as Missing against "written".
        if (operation == 0)
            actual[{folded, AnsiUpperCase(TrimProfileBlanks(key))}] = profile.ReadString(section, key, Missing);
        EXPECT_EQ(actual, expected) << before;
    }
}

}  // namespace
