/*
 * Builds the private-profile functions on TIniDocument, with no document kept between calls. A
 * read goes through LoadDocument, which parses the file or sets the error and leaves the caller to
 * answer with a default or an empty list; CopyValue and CopyList then fit the answer into the
 * caller's buffer. A write checks its arguments first and hands the edit to ChangeFile as a
 * function, which loads, edits and saves the file in one go. Both ways find the file through
 * ResolveFileName, so they agree on where a bare name lies.
 */
#include "platform/win/PrivateProfile.h"

#include "platform/win/AnsiText.h"
#include "platform/win/AtomicFile.h"
#include "platform/win/Folders.h"
#include "platform/win/IniDocument.h"
#include "platform/win/LastError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Null counts as an empty name. An empty result means there is no file to use, and both callers
// test for it before they touch the disk.
std::string ResolveFileName(const char* fileName)
{
    const std::string_view name = fileName ? fileName : "";
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos)
        return std::string(name);
    const std::string folder = GetSpecialFolderPath(CSIDL_APPDATA);
    return folder.empty() ? "" : folder + "/" + std::string(name);
}

// The parsed file, or nullopt when it is missing or unreadable.
std::optional<TIniDocument> LoadDocument(const char* fileName)
{
    const std::string path = ResolveFileName(fileName);
    std::string bytes;
    if (path.empty() || ReadWholeFile(path, bytes) != TFileReadResult::Read) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return std::nullopt;
    }
    return TIniDocument::Parse(bytes);
}

uint32_t CopyValue(std::string_view value, char* buffer, uint32_t size)
{
    if (size == 0 || !buffer)
        return 0;
    // One byte is kept for the NUL: "abcdef" with size 4 copies "abc" and returns 3.
    const size_t length = std::min<size_t>(value.size(), size - 1);
    std::memcpy(buffer, value.data(), length);
    buffer[length] = '\0';
    return static_cast<uint32_t>(length);
}

uint32_t CopyList(const std::vector<std::string>& items, char* buffer, uint32_t size)
{
    if (size == 0 || !buffer)
        return 0;
    std::string list;
    for (const std::string& item : items) {
        list += item;
        list += '\0';
    }
    // Without the size test, size 1 would make size - 2 wrap round to a huge unsigned length
    // below.
    if (list.empty() || size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    // The items "ab" and "cd" make 6 characters with their NULs and need size 8 to pass here. Size
    // 7 copies 5 and returns 5; size 8 returns 6, which is also size - 2, so the return alone does
    // not tell an exact fit from a cut list.
    if (size >= list.size() + 2) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        return static_cast<uint32_t>(list.size());
    }
    std::memcpy(buffer, list.data(), size - 2);
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return size - 2;
}

std::string_view WithoutQuotes(std::string_view value)
{
    // The length test keeps a lone quote from counting as both ends: it stays as it is, while a
    // pair of quotes gives an empty value.
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::string_view WithoutTrailingSpaces(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

bool IsValidName(const char* name)
{
    // The name must not be null here, so callers test for that first.
    const std::string_view text = name;
    return !TrimProfileBlanks(text).empty() && text.find_first_of("\r\n") == std::string_view::npos;
}

// A line starting with "[" or ";" would read back as a header or a comment.
bool ReadsBackAsEntry(std::string_view line)
{
    const std::string_view text = TrimProfileBlanks(line);
    return !text.starts_with('[') && !text.starts_with(';');
}

// A key the file can carry back.
bool IsValidKey(const char* key)
{
    return IsValidName(key) && ReadsBackAsEntry(key);
}

// The digit's value in base 10 or 16, or -1.
int DigitValue(char c, int base)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // Setting this bit turns 'A' to 'F' into 'a' to 'f', so 'B' gives 11 in base 16.
    const char lower = static_cast<char>(c | 0x20);
    return base == 16 && lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

uint32_t ErrorFromErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    default:
        return ERROR_ACCESS_DENIED;
    }
}

// Applies `change` to the file and saves it when the text changed. A file
// that is missing is created only when `mayCreate`; one that exists but
// cannot be read is never overwritten.
bool ChangeFile(const char* fileName, bool mayCreate, const std::function<bool(TIniDocument&)>& change)
{
    const std::string path = ResolveFileName(fileName);
    if (path.empty()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    std::string bytes;
    const TFileReadResult read = ReadWholeFile(path, bytes);
    if (read == TFileReadResult::Failed) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    if (read == TFileReadResult::Missing && !mayCreate)
        return true;
    TIniDocument document = TIniDocument::Parse(bytes);
    // `change` stands first so that it runs in either case. A missing file starts as an empty
    // document and is saved even if the change reports nothing new.
    if (!change(document) && read == TFileReadResult::Read)
        return true;
    if (const int error = ReplaceFileContents(path, document.Serialize())) {
        SetLastError(ErrorFromErrno(error));
        return false;
    }
    return true;
}

std::vector<std::string> SplitList(const char* list)
{
    std::vector<std::string> items;
    // The empty item made by the closing second NUL ends the loop: "a=1\0b=2\0\0" gives two items.
    // The caller's list must have that NUL, or the loop reads past its end.
    for (const char* item = list; *item; item += std::strlen(item) + 1)
        items.emplace_back(item);
    return items;
}

}  // namespace

uint32_t GetPrivateProfileStringA(const char* section, const char* key, const char* defaultValue, char* buffer,
                                  uint32_t size, const char* fileName)
{
    if (!section)
        return GetPrivateProfileSectionNamesA(buffer, size, fileName);
    const auto document = LoadDocument(fileName);
    // Without a document an empty list is still copied, so a buffer with room holds an empty
    // string.
    if (!key)
        return CopyList(document ? document->KeyNames(section) : std::vector<std::string>{}, buffer, size);
    if (const auto value = document ? document->Value(section, key) : std::nullopt)
        return CopyValue(WithoutQuotes(*value), buffer, size);
    return CopyValue(WithoutTrailingSpaces(defaultValue ? defaultValue : ""), buffer, size);
}

int32_t GetPrivateProfileIntA(const char* section, const char* key, int32_t defaultValue, const char* fileName)
{
    const auto document = section && key ? LoadDocument(fileName) : std::nullopt;
    const auto value = document ? document->Value(section, key) : std::nullopt;
    if (!value)
        return defaultValue;
    std::string_view text = WithoutQuotes(*value);
    // The sign has to come off before the "0x" test: "-0x10" then gives magnitude 16 and the
    // result -16.
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    }
    // Digits beyond 32 bits wrap, as a 32-bit multiply-and-add does.
    uint32_t magnitude = 0;
    for (const char c : text) {
        const int digit = DigitValue(c, base);
        if (digit < 0)
            break;
        magnitude = magnitude * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);
    }
    // Negating as unsigned avoids signed overflow: for "-2147483648" the magnitude 2^31 negates to
    // itself and converts to the lowest int32_t.
    return static_cast<int32_t>(negative ? 0u - magnitude : magnitude);
}

uint32_t GetPrivateProfileSectionA(const char* section, char* buffer, uint32_t size, const char* fileName)
{
    if (!section) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const auto document = LoadDocument(fileName);
    return CopyList(document ? document->SectionLines(section) : std::vector<std::string>{}, buffer, size);
}

uint32_t GetPrivateProfileSectionNamesA(char* buffer, uint32_t size, const char* fileName)
{
    const auto document = LoadDocument(fileName);
    return CopyList(document ? document->SectionNames() : std::vector<std::string>{}, buffer, size);
}

bool WritePrivateProfileStringA(const char* section, const char* key, const char* value, const char* fileName)
{
    if (!section && !key)
        return false;
    if (!section) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return false;
    }
    if (!IsValidName(section) || (key && !IsValidName(key))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    // With a null key `value` is not looked at, so the section goes whatever it holds.
    if (!key)
        return ChangeFile(fileName, false, [&](TIniDocument& document) { return document.DeleteSection(section); });
    // A key the file cannot carry is in no file: deleting it has nothing to do.
    if (!value)
        return !IsValidKey(key) ||
               ChangeFile(fileName, false, [&](TIniDocument& document) { return document.DeleteKey(section, key); });
    if (!IsValidKey(key)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return ChangeFile(fileName, true, [&](TIniDocument& document) { return document.SetValue(section, key, value); });
}

bool WritePrivateProfileSectionA(const char* section, const char* lines, const char* fileName)
{
    if (!lines)
        return WritePrivateProfileStringA(section, nullptr, nullptr, fileName);
    if (!section || !IsValidName(section)) {
        SetLastError(section ? ERROR_INVALID_PARAMETER : ERROR_FILE_NOT_FOUND);
        return false;
    }
    const std::vector<std::string> entries = SplitList(lines);
    // Every line is checked before the file is opened, so one bad line leaves all of them
    // unwritten.
    if (!std::all_of(entries.begin(), entries.end(), ReadsBackAsEntry)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return ChangeFile(fileName, true,
                      [&](TIniDocument& document) { return document.ReplaceSection(section, entries); });
}
