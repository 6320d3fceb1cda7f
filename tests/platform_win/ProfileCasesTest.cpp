// Each case starts from a file (or none), runs calls against it and compares
// the transcript of their results, the file's bytes included, as one text.

#include "platform/win/Folders.h"
#include "platform/win/LastError.h"
#include "platform/win/PrivateProfile.h"
#include "platform/win/ProfileFile.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

using TStep = std::function<std::string(const fs::path& file)>;

// Large enough that nothing is cut. Cases about cutting pass a size of their own.
constexpr uint32_t DefaultSize = 260;
constexpr uint32_t GuardBytes = 16;
// Appears as \f in the expected texts, where it marks a byte the call left alone. No case uses it
// as content, so it cannot be mistaken for a result.
constexpr char Fill = '\x0C';

// A buffer of `size` bytes followed by guard bytes that no call may touch.
struct TBuffer {
    // The initial text comes first and the fill after it. The guard starts behind the longer of
    // the two: with size 0 and the 8 bytes of kumquat and its NUL it starts at 8, so text that was
    // there before the call is not reported as an overrun.
    explicit TBuffer(uint32_t size, const std::string& initial = "")
        : bytes(initial + std::string(size + GuardBytes, Fill)), size(size), guardStart(std::max<size_t>(size, initial.size()))
    {
    }
    char* data() { return bytes.data(); }
    bool guardIntact() const { return bytes.find_first_not_of(Fill, guardStart) == std::string::npos; }
    std::string bytes;
    uint32_t size;
    size_t guardStart;
};

// Empty when nothing was overrun, so expected texts need not mention it, while a single byte
// written too far spoils the comparison.
std::string Overrun(const TBuffer& buffer) { return buffer.guardIntact() ? "" : " OVERRUN"; }

// "return text": the text up to the first NUL of the buffer.
std::string ValueResult(uint32_t result, const TBuffer& buffer)
{
    // Reading through c_str stops at the first NUL. A call that forgot to write one would show
    // fill bytes after its text, and a call with size 0 leaves the initial text to be seen, as in
    // "0 kumquat".
    return std::to_string(result) + " " + std::string(buffer.bytes.c_str()) + Overrun(buffer);
}

// "return bytes": the first return+2 bytes of the buffer, so a complete list
// shows its final NUL and one untouched byte, a cut one its two NULs.
std::string ListResult(uint32_t result, const TBuffer& buffer)
{
    // Three names of five letters with their NULs make 18, so 20 bytes are shown: the list, its
    // final NUL and one fill byte. Cut to a buffer of 16, the call returns 14 and the two bytes
    // after that are both NUL. The minimum keeps the guard out of the text when the buffer is
    // smaller than return+2, as with size 1.
    const size_t shown = std::min<size_t>(buffer.size, result + 2);
    return std::to_string(result) + " " + buffer.bytes.substr(0, shown) + Overrun(buffer);
}

// The last error is read only after a failure and before any other call can change it.
std::string WriteResult(bool ok) { return ok ? "TRUE" : "FALSE " + std::to_string(GetLastError()); }

// The lambda copies the pointers, not the text, which is enough because the cases pass string
// literals. The initial text is a std::string since it may contain a NUL. When a name occurs twice
// the first one wins: with k=1 and k=2 in one section the value is 1, and a later section of the
// same name is not searched at all.
TStep Get(const char* section, const char* key, const char* defaultValue, uint32_t size = DefaultSize,
          std::string initial = "")
{
    return [=](const fs::path& file) {
        // Made anew for each run, so no step sees what an earlier one left in a buffer.
        TBuffer buffer(size, initial);
        const uint32_t result =
            GetPrivateProfileStringA(section, key, defaultValue, buffer.data(), size, file.c_str());
        // A null section asks for the section names and a null key for the keys of a section. Both
        // come as lists with NULs inside, which the value form would show only up to the first
        // name.
        return section && key ? ValueResult(result, buffer) : ListResult(result, buffer);
    };
}

// The three names of eight letters in F2 take 27 bytes with their NULs. Size 29 returns 27, with
// one byte untouched. Size 28 still holds every name but returns 26, the size less two, as a cut
// list does. Size 27 returns 25 and loses the last letter. Sizes 2 and 1 hold no name and return
// 0.
TStep Names(uint32_t size = DefaultSize)
{
    return [=](const fs::path& file) {
        TBuffer buffer(size);
        return ListResult(GetPrivateProfileSectionNamesA(buffer.data(), size, file.c_str()), buffer);
    };
}

// Gives whole lines, so name3 without an equals sign is listed here although the list of keys
// leaves it out. F3 adds up to 11 + 7 + 6 + 11 = 35. A section that is not there writes one NUL,
// while a null section leaves the buffer untouched and sets error 87.
TStep Section(const char* section, uint32_t size = DefaultSize)
{
    return [=](const fs::path& file) {
        TBuffer buffer(size);
        return ListResult(GetPrivateProfileSectionA(section, buffer.data(), size, file.c_str()), buffer);
    };
}

// The default is used only when the key or section is missing: an empty value or abc gives 0.
// Digits count up to the first other character, so 12ab is 12, and 0x1F is read as 31. Larger
// numbers keep their low 32 bits as a signed value: 4294967297 is 2^32 + 1 and gives 1, and
// 0x1FFFFFFFF gives -1.
TStep Int(const char* section, const char* key, int32_t defaultValue)
{
    return [=](const fs::path& file) {
        return std::to_string(GetPrivateProfileIntA(section, key, defaultValue, file.c_str()));
    };
}

// A null value deletes the key, and a null key deletes the section whatever the value is. Deleting
// what is not there succeeds and leaves the file as it was. Replacing a value keeps the spelling
// of the key and the blanks before the value, so "  key = old  " becomes "  key = new". A new key
// goes behind the last line of its section that is not blank, which can be a comment.
TStep Write(const char* section, const char* key, const char* value)
{
    return [=](const fs::path& file) {
        return WriteResult(WritePrivateProfileStringA(section, key, value, file.c_str()));
    };
}

// A write to another file name: "" stays empty, anything else is taken
// relative to the case's folder.
TStep WriteTo(std::string name, const char* section, const char* key, const char* value)
{
    return [=](const fs::path& file) {
        // An empty name must reach the call as it is, since joined to the folder it would name the
        // folder itself.
        const std::string target = name.empty() ? "" : (file.parent_path() / name).string();
        const bool ok = WritePrivateProfileStringA(section, key, value, target.c_str());
        // Tells whether the target exists afterwards, so a refused write that still left a file
        // behind would show in the transcript.
        return WriteResult(ok) + (!target.empty() && fs::exists(target) ? " created" : "");
    };
}

// Null in place of the lines removes the section with its header and its comments, unlike
// WriteSec, which keeps both.
TStep EraseSec(const char* section)
{
    return [=](const fs::path& file) {
        return WriteResult(WritePrivateProfileSectionA(section, nullptr, file.c_str()));
    };
}

// The lines are a list with a NUL after each and one more at the end, so the cases write them as
// std::string literals that keep the inner NULs. The keys of the section are replaced as a whole.
// One line the file could not carry back refuses all of them: with k=3 and [x]=1 together, k keeps
// its old value 2.
TStep WriteSec(const char* section, std::string lines)
{
    return [=](const fs::path& file) {
        return WriteResult(WritePrivateProfileSectionA(section, lines.c_str(), file.c_str()));
    };
}

// The last error since the previous Error step.
TStep Error()
{
    return [](const fs::path&) {
        const uint32_t code = GetLastError();
        // Reset after reading, so that the next Error step reports only what happened between the
        // two.
        SetLastError(ERROR_SUCCESS);
        return "error " + std::to_string(code);
    };
}

// Three nulls ask for a flush. The plain return value is shown because 0 is the expected answer
// here and not a failure with an error to report.
TStep Flush()
{
    return [](const fs::path& file) {
        return std::to_string(WritePrivateProfileStringA(nullptr, nullptr, nullptr, file.c_str()));
    };
}

// An absent file reads "no file" and an empty one gives empty text, so a case can prove that a
// call created nothing. The bytes come unchanged, which shows that an added line ends in CR LF
// even among lines that end in LF, and that the others keep their own breaks.
TStep File()
{
    return [](const fs::path& file) { return fs::exists(file) ? testpaths::readFile(file) : "no file"; };
}

// Changes the file without going through the profile calls, as another program would. The next
// read has to notice: 123 becomes 124 with the length unchanged, so the size alone would not give
// the change away.
TStep Replace(std::string bytes)
{
    return [=](const fs::path& file) {
        testpaths::writeFile(file, bytes);
        return "replaced";
    };
}

// Puts a folder where the file should be. Reads then fall back to the default, and writes fail
// with error 5, deletions included.
TStep MakeFolder()
{
    return [](const fs::path& file) { return fs::create_directory(file) ? "folder" : "no folder"; };
}

// Takes the file away between two reads, after which the default must come back and not a
// remembered value.
TStep Remove()
{
    return [](const fs::path& file) { return fs::remove(file) ? "removed" : "not removed"; };
}

// Modification times are compared against one set an hour back, never
// against a clock.
TStep Age()
{
    return [](const fs::path& file) {
        // Counted from the file's own time, so a file just written ends up about an hour old.
        fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(1));
        return "aged";
    };
}

TStep Mtime()
{
    return [](const fs::path& file) {
        // Half an hour lies well between the two outcomes: a file aged and left alone is about 60
        // minutes old, one written since only moments. A write that changes nothing must therefore
        // show as old.
        const auto age = fs::file_time_type::clock::now() - fs::last_write_time(file);
        return age > std::chrono::minutes(30) ? "old" : "new";
    };
}

// Goes through TProfileFile, where the caller gives no buffer size. The 300 names and their
// separators take 1990 bytes, far more than DefaultSize, and must all arrive. Every name is
// followed by a comma, the last one too, to match KeysList.
TStep ProfileKeys(const char* section)
{
    return [=](const fs::path& file) {
        std::string joined;
        for (const std::string& name : TProfileFile(file.string()).ReadKeyNames(section))
            joined += name + ",";
        return joined;
    };
}

// The fixed default d would show if the key were not found. The 5000 letters of the long value
// have to come back uncut.
TStep ProfileString(const char* section, const char* key)
{
    return [=](const fs::path& file) { return TProfileFile(file.string()).ReadString(section, key, "d"); };
}

// Ignores the case's own file, because the point is where a name without a folder ends up: in the
// application data folder and not in the current one.
TStep BareNameWrite()
{
    return [](const fs::path&) {
        const fs::path inConfig = fs::path(GetSpecialFolderPath(CSIDL_APPDATA)) / "win-bare.ini";
        // Removes what an earlier run left, so that finding the file afterwards proves this write
        // put it there.
        fs::remove(inConfig);
        const bool ok = WritePrivateProfileStringA("a", "k", "v", "win-bare.ini");
        const bool inCurrent = fs::exists(fs::current_path() / "win-bare.ini");
        return WriteResult(ok) + (fs::exists(inConfig) ? " in config" : "") + (inCurrent ? " in current" : "");
    };
}

// Starts with the little-endian mark and follows each byte with a zero byte, which is right for
// Latin-1 text because its codes equal the first 256 of Unicode. "[s]" becomes FF FE 5B 00 73 00
// 5D 00.
std::string Utf16(const std::string& text)
{
    std::string wide = "\xFF\xFE";
    for (char c : text)
        wide += std::string(1, c) + '\0';
    return wide;
}

// Writes the names key0, key1 and so on that KeysList expects back, in the same order, so the two
// have to be changed together.
std::string KeysFile(int count)
{
    std::string text = "[many]\r\n";
    for (int i = 0; i < count; ++i)
        text += "key" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    return text;
}

std::string KeysList(int count)
{
    std::string names;
    for (int i = 0; i < count; ++i)
        names += "key" + std::to_string(i) + ",";
    return names;
}

// One row of the table. The name also becomes the test's name and part of its folder's name, so it
// must be unique and made of letters, digits and underscores.
struct TProfileCase {
    std::string name;
    // Empty text is not the same as none: it creates a file of no bytes.
    std::optional<std::string> before;  // nullopt: no file
    // Run in order against the same file, so each step sees what the earlier ones did to it.
    std::vector<TStep> steps;
    std::string expected;  // the step results joined by " | "
};

// Has a quoted value, a line without an equals sign, which is no key in the lists, and a section
// with nothing in it. These strings must stay above Cases, which copies them while the program
// starts, in the order of definition.
const std::string F1 = "[section1]\r\nname1=val1\r\nname2=\"val2\"\r\nname3\r\nname4=a\r\n[section2]\r\n";
// The blanks inside the first header are not part of the name. All three names have eight letters,
// which the sizes in SectionNamesAtTheEdge count on.
const std::string F2 = "[ section1 ]\r\n[section2]\r\n[section3]\r\n";
// Sets an empty value beside a line without an equals sign: name2 reads as empty, while name3
// gives the default.
const std::string F3 = "[s]\r\nname1=val1\r\nname2=\r\nname3\r\nname4=val4\r\n";
// The result of the case that appends keys and the starting file of the one that deletes them.
const std::string W2Result =
    "[App1]\r\nkey1=string1\r\nkey2=string2\r\nkey3=string3\r\n[App2]\r\nkey4=string4\r\n[App3]\r\nkey5=string5\r\n";

// Goes on behind the inserted text, so a replacement that contains the searched text is not
// replaced again. The searched text must not be empty, because that matches everywhere and the
// loop would not end.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// In the expected text each step's result stands between bars, in the order of the steps. Texts
// with a NUL inside need the s suffix, or they would end at the first one. The number after FALSE
// is the last error: 2 and 3 for a file or path not found, 5 for access denied, 87 for an invalid
// argument. Cases about refused or needless writes end with File, and some with Mtime, to show
// that the file was left alone.
const std::vector<TProfileCase> Cases = {
    // Reading values.
    {"ValueAndCaseInsensitiveKey", F1, {Get("section1", "name1", "default"), Get("section1", "NaMe1", "default")},
     "4 val1 | 4 val1"},
    {"QuotesRemoved", F1, {Get("section1", "name2", "default")}, "4 val2"},
    {"LoneCarriageReturns", Replaced(F1, "\r\n", "\r"),
     {Get("section1", "name1", "default"), Get("section1", nullptr, "")}, "4 val1 | 18 name1\0name2\0name4\0\0\f"s},
    {"LoneLineFeeds", Replaced(F1, "\r\n", "\n"), {Get("section1", "name4", "default")}, "1 a"},
    {"ValueCutToBuffer", F1,
     {Get("section1", "name1", "default", 4), Get("section1", "name1", "default", 5),
      Get("section1", "name4", "default", 1), Get("section1", "name1", "default", 0, "kumquat\0"s)},
     "3 val | 4 val1 | 0  | 0 kumquat"},
    {"NamesAndArgumentsTrimmed", F2 + "[ Blank Name ]\r\n  k  =  v  \r\n",
     {Get(" blank name ", "\tK ", "d"), Get("section1", nullptr, "")}, "1 v | 0 \0\f"s},
    {"Latin1LettersFold", "[S\xC9KTION]\r\n\xC4pfel=1\r\n",
     {Get("s\xE9ktion", "\xE4PFEL", "d")}, "1 1"},
    {"MissingSectionOrKey", F1,
     {Get("notasection", "name1", "default"), Get("section1", "notakey", "default"),
      Get("section2", "DoesntExist", "")},
     "7 default | 7 default | 0 "},
    {"EmptyNamesAndDefaultTrailingSpaces", F1,
     {Get("section1", "", "default  "), Get("", "name1", "one two  "), Get("section1", "", nullptr),
      Get("section1", "x", " in\tner ")},
     "7 default | 7 one two | 0  | 7  in\tner"},
    {"MissingFile", std::nullopt,
     {Error(), Get("section1", "name1", "default"), Error(), Names(10), Get("section1", nullptr, "default")},
     "error 0 | 7 default | error 2 | 0 \0\f | 0 \0\f"s},
    {"KeyListOfMissingSectionIsEmpty", F1, {Get("notasection", nullptr, "default")}, "0 \0\f"s},
    {"EmptyValueIsNotDefault", F3, {Get("s", "name2", "def"), Get("s", "name3", "def")}, "0  | 3 def"},
    {"CommentsAndHash", "[s]\r\n; note=x\r\n;k2=y\r\nk=v ; tail\r\n#h=1\r\n",
     {Get("s", nullptr, ""), Get("s", "k", ""), Get("s", "#h", ""), Get("s", "; note", "d")},
     "5 k\0#h\0\0\f | 8 v ; tail | 1 1 | 1 d"s},
    {"BlanksAroundNamesAndValues", "[s]\r\n  key  =  value  \r\n\tk2\t=\ta=b\t\r\nz=\x1a y \x1a\r\n",
     {Get("s", "key", ""), Get("s", "K2", ""), Get("s", "z", "")}, "5 value | 3 a=b | 1 y"},
    {"QuotePairs", "[s]\r\na=\"\"x\"\"\r\nb='x\r\nc=\" x \"\r\nd='y\"\r\ne=\"\r\nf='q'\r\n",
     {Get("s", "a", ""), Get("s", "b", ""), Get("s", "c", ""), Get("s", "d", ""), Get("s", "e", ""),
      Get("s", "f", "")},
     "3 \"x\" | 2 'x | 3  x  | 3 'y\" | 1 \" | 1 q"},
    {"DuplicatesFirstWins", "[s]\r\nk=1\r\nk=2\r\n[t]\r\nx=0\r\n[S]\r\nk=3\r\nj=4\r\n",
     {Get("s", "k", "d"), Get("s", "j", "d"), Get("s", nullptr, ""), Names()},
     "1 1 | 1 d | 4 k\0k\0\0\f | 6 s\0t\0S\0\0\f"s},
    {"HeaderForms", "top=1\r\n[a] tail\r\nk=v\r\n[b\r\nm=n\r\n[]\r\nq=1\r\n[c]x]\r\n",
     {Get("a", "k", ""), Get("a", "m", ""), Get("", "q", "d"), Names(), Get("c]x", nullptr, "")},
     "1 v | 1 n | 1 d | 6 a\0c]x\0\0\f | 0 \0\f"s},
    {"Integers", "[n]\r\na=42\r\nb=-7\r\nc=0x1F\r\nd=\r\ne=abc\r\nf=12ab\r\ng=\"9\"\r\n",
     {Int("n", "a", 5), Int("n", "b", 5), Int("n", "c", 5), Int("n", "d", 5), Int("n", "e", 5), Int("n", "f", 5),
      Int("n", "g", 5), Int("n", "missing", 5), Int("none", "a", 5)},
     "42 | -7 | 31 | 0 | 0 | 12 | 9 | 5 | 5"},
    {"IntegersBeyond32BitsWrap", "[n]\r\na=4294967297\r\nb=99999999999\r\nc=-4294967297\r\nd=0x1FFFFFFFF\r\n",
     {Int("n", "a", 5), Int("n", "b", 5), Int("n", "c", 5), Int("n", "d", 5)}, "1 | 1215752191 | -1 | -1"},
    {"EmptyKeyName", "[s]\r\n=v\r\nk=w\r\n",
     {Get("s", "", "d"), Get("s", " ", "d"), Section("s"), Get("s", nullptr, "")}, "1 v | 1 v | 7 =v\0k=w\0\0\f | 2 k\0\0\f"s},

    // Lists and their overflow.
    {"KeyNames", F1, {Get("section1", nullptr, "default")}, "18 name1\0name2\0name4\0\0\f"s},
    {"KeyNamesCut", F1, {Get("section1", nullptr, "default", 16)}, "14 name1\0name2\0na\0\0"s},
    {"SectionNamesThroughNullSection", F1, {Get(nullptr, "name1", "default"), Get(nullptr, "name1", "default", 16)},
     "18 section1\0section2\0\0\f | 14 section1\0secti\0\0"s},
    {"SectionNamesAtTheEdge", F2, {Names(29), Names(28), Names(27), Names(2), Names(1)},
     "27 section1\0section2\0section3\0\0\f | 26 section1\0section2\0section3\0\0 | "
     "25 section1\0section2\0section\0\0 | 0 \0\0 | 0 \0"s},
    {"SectionEntries", F3, {Section("s"), Section("s", 24), Section("none"), Section(nullptr), Error()},
     "35 name1=val1\0name2=\0name3\0name4=val4\0\0\f | 22 name1=val1\0name2=\0name\0\0 | 0 \0\f | 0 \f\f | "
     "error 87"s},
    {"KeyNamesAfterWrite", F3, {Get("s", nullptr, ""), Write("s", "name5", "val5"), Get("s", nullptr, "")},
     "18 name1\0name2\0name4\0\0\f | TRUE | 24 name1\0name2\0name4\0name5\0\0\f"s},
    {"KeyNamesHoweverMany", KeysFile(300), {ProfileKeys("many"), ProfileKeys("MANY ")},
     KeysList(300) + " | " + KeysList(300)},
    {"LongValueRead", "[s]\r\nk=" + std::string(5000, 'x') + "\r\n", {ProfileString("s", "k")},
     std::string(5000, 'x')},

    // Writing.
    {"CreateWithEmptyValue", std::nullopt, {Write("App", "key", ""), File()}, "TRUE | [App]\r\nkey=\r\n"},
    {"NewKeysAndSectionsAppended", "",
     {Write("App1", "key1", "string1"), Write("App1", "key2", "string2"), Write("App1", "key3", "string3"),
      Write("App2", "key4", "string4"), Write("App3", "key5", "string5"), File()},
     "TRUE | TRUE | TRUE | TRUE | TRUE | " + W2Result},
    {"DeletingKeysAndSections", W2Result,
     {Write("App1", "key2", nullptr), File(), Write("App1", "key2", nullptr), Write("App1", nullptr, "string1"),
      File(), Write("App2", nullptr, nullptr), File(), Write("App3", "key5", nullptr), File()},
     "TRUE | [App1]\r\nkey1=string1\r\nkey3=string3\r\n[App2]\r\nkey4=string4\r\n[App3]\r\nkey5=string5\r\n | "
     "TRUE | TRUE | [App2]\r\nkey4=string4\r\n[App3]\r\nkey5=string5\r\n | TRUE | [App3]\r\nkey5=string5\r\n | "
     "TRUE | [App3]\r\n"},
    {"AppendAfterLastLineWithoutBreak", "Data \0 before \0 first \0 section"s,
     {Write("section1", "key1", "string1"), File()},
     "TRUE | Data \0 before \0 first \0 section\r\n[section1]\r\nkey1=string1\r\n"s},
    {"WriteErrors", "",
     {Write(nullptr, "key", "string"), File(), WriteTo("", "App", "key", "string"),
      WriteTo("nodir/x.ini", "App", "key", "string"), Write("", "k", "v"), Write("App", " ", "v"),
      Write("Ap\np", "k", "v"), Write("App", "k\r", "v"), File()},
     "FALSE 2 |  | FALSE 5 | FALSE 3 | FALSE 87 | FALSE 87 | FALSE 87 | FALSE 87 | "},
    {"DeletingFromMissingFileCreatesNothing", std::nullopt,
     {Write("App", nullptr, "string"), Write("App", "key", nullptr), EraseSec("App"), File()},
     "TRUE | TRUE | TRUE | no file"},
    {"ReplaceKeepsPlaceSpellingAndComments", "[App]\r\n;c\r\nKey=1\r\nz=0\r\n[Other]\r\nx=y\r\n",
     {Write("APP", " KEY ", "2"), File()}, "TRUE | [App]\r\n;c\r\nKey=2\r\nz=0\r\n[Other]\r\nx=y\r\n"},
    {"ReplaceKeepsSpacingBeforeValue", "[s]\r\n  key = old  \r\nname3\r\n",
     {Write("s", "key", "new"), Write("s", "name3", "v"), File()}, "TRUE | TRUE | [s]\r\n  key = new\r\nname3=v\r\n"},
    {"NewKeyEndsItsSection", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n", {Write("a", "z", "3"), File()},
     "TRUE | [A]\r\nx=1\r\nz=3\r\n[B]\r\ny=2\r\n"},
    {"NewKeyAfterTrailingComment", "[A]\r\nx=1\r\n; end of A\r\n\r\n[B]\r\n", {Write("A", "z", "3"), File()},
     "TRUE | [A]\r\nx=1\r\n; end of A\r\nz=3\r\n\r\n[B]\r\n"},
    {"DuplicateKeyFirstWritten", "[s]\r\nk=1\r\nk=2\r\n[S]\r\nk=3\r\n", {Write("s", "k", "9"), File()},
     "TRUE | [s]\r\nk=9\r\nk=2\r\n[S]\r\nk=3\r\n"},
    {"SectionsRewrittenAtTheEnd",
     "[SyntaxSchemes]\r\nC=/p/C.syn\r\n[Other]\r\nkeep=1\r\n[FileAssociations]\r\nc=C\r\n",
     {Write("SyntaxSchemes", nullptr, nullptr), Write("SyntaxSchemes", "C", "/p/C.syn"),
      Write("FileAssociations", nullptr, nullptr), Write("FileAssociations", "c", "C"), Flush(), File()},
     "TRUE | TRUE | TRUE | TRUE | 0 | [Other]\r\nkeep=1\r\n[SyntaxSchemes]\r\nC=/p/C.syn\r\n[FileAssociations]\r\nc=C\r\n"},
    {"DeleteSectionWithComments", "[A]\r\n;about A\r\nx=1\r\nbare\r\n[B]\r\ny=2\r\n",
     {Write("A", nullptr, nullptr), File()}, "TRUE | [B]\r\ny=2\r\n"},
    {"EraseSectionWithComments", "[A]\r\n;about A\r\nx=1\r\n[B]\r\ny=2\r\n", {EraseSec(" a "), File()},
     "TRUE | [B]\r\ny=2\r\n"},
    {"WriteWholeSection", "[A]\r\n;keep\r\nx=1\r\n[B]\r\ny=2\r\n",
     {WriteSec("a", "p=1\0q=2\0\0"s), WriteSec("C", "r=3\0\0"s), File()},
     "TRUE | TRUE | [A]\r\n;keep\r\np=1\r\nq=2\r\n[B]\r\ny=2\r\n[C]\r\nr=3\r\n"},
    {"ValueBlanksAndQuotes", "[s]\r\n",
     {Write("s", "k", "  v  "), Get("s", "k", ""), Write("s", "q", "\"  v  \""), Get("s", "q", ""), File()},
     "TRUE | 1 v | TRUE | 5   v   | [s]\r\nk=v  \r\nq=\"  v  \"\r\n"},
    {"ValueCutAtLineBreak", "[s]\r\n[t]\r\nx=1\r\n", {Write("s", "k", "a\r\n[t]\r\nx=2"), Get("t", "x", ""), File()},
     "TRUE | 1 1 | [s]\r\nk=a\r\n[t]\r\nx=1\r\n"},
    {"UnchangedWritesLeaveTheFile", "[s]\r\nk=v\r\n",
     {Age(), Write("s", "k", "v"), Write("s", "gone", nullptr), Write("nosuch", nullptr, nullptr), Mtime(), File()},
     "aged | TRUE | TRUE | TRUE | old | [s]\r\nk=v\r\n"},
    // A key the file would read back as a header or a comment is refused.
    // Such lines written by others: a header and a comment, never keys.
    {"KeyLineReadAsHeader", "[s]\r\n[x]=1\r\n", {Names(), Get("s", nullptr, "")}, "4 s\0x\0\0\f | 0 \0\f"s},
    {"KeyLineReadAsComment", "[s]\r\n;c=2\r\n", {Get("s", nullptr, "")}, "0 \0\f"s},
    {"KeysTheFileCannotCarryBack", "[s]\r\nk=2\r\n",
     {Write("s", "[x]", "1"), Write("s", "[x", "5]"), Write("s", " ;c", "2"), Names(), Get("s", nullptr, ""), File()},
     "FALSE 87 | FALSE 87 | FALSE 87 | 2 s\0\0\f | 2 k\0\0\f | [s]\r\nk=2\r\n"s},
    {"SectionLinesTheFileCannotCarryBack", "[s]\r\nk=2\r\n",
     {WriteSec("s", "k=3\0[x]=1\0\0"s), WriteSec("s", " ;c=2\0\0"s), WriteSec("t", "[b\0\0"s), Names(),
      Get("s", "k", ""), File()},
     "FALSE 87 | FALSE 87 | FALSE 87 | 2 s\0\0\f | 1 2 | [s]\r\nk=2\r\n"s},
    // Deleting one writes nothing, not even where a line looks like it.
    {"DeletingKeysTheFileCannotCarry", "[s]\r\n[x]=1\r\n;c=2\r\n[b\r\nk=2\r\n",
     {Age(), Write("s", "[x]", nullptr), Write("s", " ;c", nullptr), Write("s", "[b", nullptr), Mtime(), File()},
     "aged | TRUE | TRUE | TRUE | old | [s]\r\n[x]=1\r\n;c=2\r\n[b\r\nk=2\r\n"},
    {"DeletingKeysTheFileCannotCarryCreatesNothing", std::nullopt, {Write("s", "[x]", nullptr), File()},
     "TRUE | no file"},
    {"UntouchedLinesKeptByteForByte", "[A]\nx = 1\n\n[B]\ny=2",
     {Write("A", "z", "3"), Get("A", "x", ""), Get("B", "y", ""), File(), Write("B", "w", "4"), File()},
     "TRUE | 1 1 | 1 2 | [A]\nx = 1\nz=3\r\n\n[B]\ny=2 | TRUE | [A]\nx = 1\nz=3\r\n\n[B]\ny=2\r\nw=4\r\n"},

    // Encodings.
    {"Utf16LittleEndian", Utf16("[s]\r\nk=v\r\n"), {Get("s", "k", "d"), Write("s", "k2", "w"), File()},
     "1 v | TRUE | " + Utf16("[s]\r\nk=v\r\nk2=w\r\n")},
    {"Utf16BeyondLatin1", "\xFF\xFE[\0s\0]\0\r\0\n\0k\0=\0\x3A\x26\r\0\n\0"s,
     {Get("s", "k", "d"), Write("s", "k", "x"), File()},
     "1 ? | TRUE | \xFF\xFE[\0s\0]\0\r\0\n\0k\0=\0x\0\r\0\n\0"s},
    {"Utf16KeyBeyondLatin1Kept", "\xFF\xFE[\0s\0]\0\r\0\n\0k\0\x3A\x26=\0v\0\r\0\n\0"s,
     {Get("s", nullptr, ""), Write("s", "k?", "x"), File()},
     "3 k?\0\0\f | TRUE | \xFF\xFE[\0s\0]\0\r\0\n\0k\0\x3A\x26=\0x\0\r\0\n\0"s},
    {"Utf16StrayLastByteStaysLast", Utf16("[s]\r\nk=v") + "x",
     {Write("t", "j", "w"), Get("s", "k", "d"), File()}, "TRUE | 1 v | " + Utf16("[s]\r\nk=v\r\n[t]\r\nj=w\r\n") + "x"},
    {"Utf8MarkTolerated", "\xEF\xBB\xBF[s]\r\nk=v\r\n",
     {Get("s", "k", "d"), Write("s", "j", "w"), File()}, "1 v | TRUE | \xEF\xBB\xBF[s]\r\nk=v\r\nj=w\r\n"},

    // Cache, flush and file names.
    {"EveryWriteOnDisk", std::nullopt,
     {Write("A", "k", "1"), File(), Age(), Write("A", "k", "2"), File(), Mtime()},
     "TRUE | [A]\r\nk=1\r\n | aged | TRUE | [A]\r\nk=2\r\n | new"},
    {"FlushChangesNothing", "[s]\r\nk=v\r\n", {Age(), Flush(), Mtime(), Get("s", "k", ""), File()},
     "aged | 0 | old | 1 v | [s]\r\nk=v\r\n"},
    {"FlushCreatesNothing", std::nullopt, {Flush(), File()}, "0 | no file"},
    {"OutsideChangesSeen", "[Test]\nProfileInt=123\n",
     {Get("Test", "ProfileInt", ""), Replace("[Test]\nProfileInt=124\n"), Get("Test", "ProfileInt", ""), Remove(),
      Get("Test", "ProfileInt", "421")},
     "3 123 | replaced | 3 124 | removed | 3 421"},
    {"FolderInsteadOfFile", std::nullopt,
     {MakeFolder(), Get("s", "k", "d"), Write("s", "k", "v"), Write("s", nullptr, nullptr)},
     "folder | 1 d | FALSE 5 | FALSE 5"},
    {"BareFileNameInApplicationData", std::nullopt, {BareNameWrite()}, "TRUE in config"},
};

// GoogleTest finds this through the namespace of the type, so it has to stay in the same one.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const TProfileCase& c, std::ostream* out) { *out << c.name; }

class ProfileCases : public testing::TestWithParam<TProfileCase> {};

TEST_P(ProfileCases, TranscriptMatches)
{
    const TProfileCase& c = GetParam();
    // Each case gets a folder of its own, and the file in it exists only if the case gives its
    // bytes.
    const fs::path file = testpaths::freshDir("win_" + c.name) / "test.ini";
    if (c.before)
        testpaths::writeFile(file, *c.before);
    std::string transcript;
    // The bar goes in only once there is some text, so the first step of a case should give a
    // result that is not empty.
    for (const TStep& step : c.steps)
        transcript += (transcript.empty() ? "" : " | ") + step(file);
    // Both sides are std::string, so the comparison runs past the NULs inside and covers every
    // byte.
    EXPECT_EQ(transcript, c.expected);
}

INSTANTIATE_TEST_SUITE_P(PrivateProfile, ProfileCases, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TProfileCase>& info) { return info.param.name; });

}  // namespace
