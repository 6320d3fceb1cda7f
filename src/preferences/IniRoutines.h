#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Key-by-key access to the one INI file of the editor preferences, through
// the private-profile functions (platform/win/PrivateProfile.h).
//
// Encodings: booleans are written "True"/"False" and read true when the
// value contains "TRUE" in any case; integers are signed decimal, read also
// as hexadecimal after "$", "x", "X", "0x" or "0X"; bytes are written as
// unsigned decimals and read as integers cut to their low byte; reals are
// written with two decimals and "." (0.00, 1.50). A missing or empty value,
// or one that is not a well-formed number, gives the default; text gives
// "" for a present but empty value. Every value is read into a 257-byte
// buffer and keeps at most 255 characters.

// Makes `path` the file of every routine below.
void SetProfileFile(std::string path);
const std::string& ProfileFile();

std::string ReadIniString(std::string_view section, std::string_view key, std::string_view defaultValue);
int32_t ReadIniInteger(std::string_view section, std::string_view key, int32_t defaultValue);
bool ReadIniBoolean(std::string_view section, std::string_view key, bool defaultValue);
uint8_t ReadIniByte(std::string_view section, std::string_view key, uint8_t defaultValue);
double ReadIniReal(std::string_view section, std::string_view key, double defaultValue);

// Failures of the writes are ignored: the file then stays as it was.
void WriteIniString(std::string_view section, std::string_view key, std::string_view value);
void WriteIniInteger(std::string_view section, std::string_view key, int32_t value);
void WriteIniBoolean(std::string_view section, std::string_view key, bool value);
void WriteIniByte(std::string_view section, std::string_view key, uint8_t value);
void WriteIniReal(std::string_view section, std::string_view key, double value);
void DeleteIniKey(std::string_view section, std::string_view key);

// True when the section holds at least one key.
bool IniSectionExists(std::string_view section);
