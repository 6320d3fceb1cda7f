#pragma once

#include <cstdint>

// The Windows private-profile functions over plain INI files.
//
// Files are read afresh by every call and every changing write is in the
// file when the call returns, so a file changed or removed by someone else
// is seen at the next call and there is nothing to flush. A write replaces
// the file through a temporary file beside it: on failure the old file stays.
// Writes touch only the lines they change; the lines they write end with
// CR LF (see TIniDocument for the parsing and matching rules).
//
// `fileName` is used as given when it contains "/" or "\"; a bare file name
// refers to the application-data folder (the stand-in for the Windows
// folder). Failures set GetLastError (platform/win/LastError.h).
//
// Buffers: `size` is the capacity in bytes, terminating NULs included, and no
// call ever writes past it; size 0 leaves the buffer untouched.
// A single value is cut to size-1 characters; the return is the number of
// characters copied. A list is a run of NUL-terminated names followed by one
// more NUL; the return counts everything but that last NUL. A list that does
// not fit in size-1 bytes is cut to size-2 characters followed by two NULs
// and the return is size-2, so a caller that wants the whole list grows its
// buffer until the return is below size-2 (or uses TProfileFile).

// Reads one value. With `key` null: the key names of the section. With
// `section` null: the section names. A value of at least two characters
// that starts and ends with the same quote, " or ', loses that one pair.
// An empty key finds a "=value" line. When the key is missing, has no "=" or
// the file does not exist, the result is `defaultValue` (null means "")
// without its trailing spaces.
uint32_t GetPrivateProfileStringA(const char* section, const char* key, const char* defaultValue, char* buffer,
                                  uint32_t size, const char* fileName);

// Reads a value as a number: an optional "-" or "+", then decimal digits, or
// hexadecimal ones after "0x"; reading stops at the first other character.
// A missing key gives `defaultValue`; a present one without digits gives 0,
// and digits beyond 32 bits wrap (4294967297 gives 1).
int32_t GetPrivateProfileIntA(const char* section, const char* key, int32_t defaultValue, const char* fileName);

// The entries of a section as a list of "name=value" texts (value-less
// entries as they stand, "=value" for an empty name, comments left out). A
// missing section gives an empty list; a null one leaves the buffer untouched
// and fails with ERROR_INVALID_PARAMETER.
uint32_t GetPrivateProfileSectionA(const char* section, char* buffer, uint32_t size, const char* fileName);

// Every section name as a list, duplicates included.
uint32_t GetPrivateProfileSectionNamesA(char* buffer, uint32_t size, const char* fileName);

// Writes one value, creating the file (its folder must exist) and the
// section as needed; a new key goes after the section's last line, a new
// section at the end of the file. A value loses its leading blanks; quote it
// to keep them. Null `value` deletes the key, null `key` deletes the section
// with its header, keys and comments; both succeed when there is nothing to
// delete, and never create a file. All arguments null flushes: nothing to do
// here, and the result is false. Fails (false) with ERROR_FILE_NOT_FOUND for
// a null section with a key, ERROR_ACCESS_DENIED for an empty file name or an
// unwritable file, ERROR_PATH_NOT_FOUND for a missing folder, and
// ERROR_INVALID_PARAMETER for an empty section or key name, one holding a
// line break, or a key the file could not carry back (starting with "[" or
// ";"). A value is cut at its first line break.
bool WritePrivateProfileStringA(const char* section, const char* key, const char* value, const char* fileName);

// Replaces the keys of a section by `lines` (a list in the format above, each
// "name=value"), or appends the section with them. Null `lines` deletes the
// section as WritePrivateProfileStringA(section, nullptr, ...) does. A line
// that would read back as a header or a comment fails the call with
// ERROR_INVALID_PARAMETER, and the file stays as it was.
bool WritePrivateProfileSectionA(const char* section, const char* lines, const char* fileName);
