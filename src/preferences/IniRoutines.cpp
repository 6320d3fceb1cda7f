/*
 * Reads and writes typed values in a single INI file whose path is shared by all the routines, so
 * SetProfileFile has to come first. Numbers and booleans are layered on text: reads fetch a string
 * through ReadIniString and parse it, falling back to the caller's default, and writes format the
 * value and pass it to WriteIniString. Nothing is cached here, so each read asks the profile
 * functions again.
 */
#include "preferences/IniRoutines.h"

#include "framework/TextUtilities.h"
#include "platform/win/AnsiText.h"
#include "platform/win/PrivateProfile.h"
#include "platform/win/ProfileFile.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Room for a UTF-8 character that straddles the short text's end, so the
// cut sees it whole.
constexpr uint32_t ValueBufferSize = ShortTextLength + 4;

// The one piece of shared state, empty until SetProfileFile; no lock guards it.
std::string& ProfilePath()
{
    static std::string path;
    return path;
}

std::optional<double> ParseReal(std::string_view text)
{
    // from_chars accepts a leading minus but no plus, so "+1.5" is parsed as "1.5".
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The whole text must be used up, so "1.5x" is refused; from_chars also accepts "inf" and
    // "nan", which the last test turns away.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Reals are held at single precision on the way in, as the stored files were.
std::optional<double> ParseSingle(std::string_view text)
{
    const std::optional<double> value = ParseReal(text);
    // Checked before the cast, because converting a double beyond float's range is undefined.
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<double>(static_cast<float>(*value));
}

// Asking for the text with an empty default makes a missing key and an empty value look alike;
// both skip the parser and give defaultValue, as does a failed parse.
template <typename T>
T ReadNumber(std::string_view section, std::string_view key, T defaultValue,
             std::optional<T> (*parse)(std::string_view))
{
    const std::string text = ReadIniString(section, key, "");
    const std::optional<T> value = text.empty() ? std::nullopt : parse(text);
    return value.value_or(defaultValue);
}

}  // namespace

void SetProfileFile(std::string path) { ProfilePath() = std::move(path); }

const std::string& ProfileFile() { return ProfilePath(); }

std::string ReadIniString(std::string_view section, std::string_view key, std::string_view defaultValue)
{
    char buffer[ValueBufferSize];
    // The views need not end in a null character, hence the std::string copies, which live until
    // the call returns. The default passes through the same buffer and cut as a stored value.
    const uint32_t length = GetPrivateProfileStringA(std::string(section).c_str(), std::string(key).c_str(),
                                                     std::string(defaultValue).c_str(), buffer, sizeof buffer,
                                                     ProfilePath().c_str());
    return std::string(ShortText(std::string_view(buffer, length)));
}

int32_t ReadIniInteger(std::string_view section, std::string_view key, int32_t defaultValue)
{
    return ReadNumber(section, key, defaultValue, ParseIntegerText);
}

bool ReadIniBoolean(std::string_view section, std::string_view key, bool defaultValue)
{
    const std::string text = ReadIniString(section, key, "");
    // Only a missing or empty value gives the default; other text without "TRUE" in it, such as
    // "1", reads as false.
    return text.empty() ? defaultValue : AnsiContainsText(text, "TRUE");
}

uint8_t ReadIniByte(std::string_view section, std::string_view key, uint8_t defaultValue)
{
    // Out-of-range numbers wrap instead of giving the default: 300 reads as 44 and -1 as 255.
    return static_cast<uint8_t>(ReadIniInteger(section, key, defaultValue) & 0xFF);
}

double ReadIniReal(std::string_view section, std::string_view key, double defaultValue)
{
    return ReadNumber(section, key, defaultValue, ParseSingle);
}

void WriteIniString(std::string_view section, std::string_view key, std::string_view value)
{
    TProfileFile(ProfilePath()).WriteString(section, key, value);
}

void WriteIniInteger(std::string_view section, std::string_view key, int32_t value)
{
    WriteIniString(section, key, IntegerToText(value));
}

void WriteIniBoolean(std::string_view section, std::string_view key, bool value)
{
    WriteIniString(section, key, value ? "True" : "False");
}

void WriteIniByte(std::string_view section, std::string_view key, uint8_t value)
{
    WriteIniString(section, key, IntegerToText(value));
}

void WriteIniReal(std::string_view section, std::string_view key, double value)
{
    WriteIniString(section, key, RealToText(value));
}

void DeleteIniKey(std::string_view section, std::string_view key) { TProfileFile(ProfilePath()).DeleteKey(section, key); }

bool IniSectionExists(std::string_view section) { return TProfileFile(ProfilePath()).SectionExists(section); }
