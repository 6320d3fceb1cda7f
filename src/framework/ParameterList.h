#pragma once

// Parameter text: entries of a name, "=" and a value separated by "|", as in
// "Dialog=FileOpenSave|Mode=0". There is no quoting: "|" always ends an
// entry, the first "=" ends the name and any later "=" belongs to the value.
// Entries keep their order; the first entry of a name wins.
//
// Load step: CreateParameterCache(); unload step: FreeParameterCache().

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TParameter {
    std::string Name;   // trimmed, at most ShortTextLength characters
    std::string Value;  // as it stood in the text
};

class TParameterList {
public:
    const std::vector<TParameter>& Items() const { return items; }
    size_t Count() const { return items.size(); }
    const TParameter& operator[](size_t index) const { return items[index]; }

    // The first parameter whose name matches (SameParameterName), or null.
    const TParameter* Find(std::string_view name) const;
    TParameter* Find(std::string_view name);
    // Cuts and trims the name; adds nothing when it is then empty.
    void Add(std::string_view name, std::string_view value);
    void Clear() { items.clear(); }

private:
    std::vector<TParameter> items;
};

// Equal after trimming both and upper-casing the ASCII letters.
bool SameParameterName(std::string_view a, std::string_view b);

void ParseParameters(TParameterList& list, std::string_view text);
std::string ParametersToText(const TParameterList& list);
TParameter* FindParameter(TParameterList& list, std::string_view name);
void AddParameter(TParameterList& list, std::string_view name, std::string_view value);
void ClearParameters(TParameterList& list);

// True when `text` has an entry `name`; `value` is then its value cut to
// ShortTextLength characters and trimmed, otherwise empty. Null or empty
// text answers false. The last text parsed is kept in the process-wide cache,
// so asking the same text again does not parse it again.
bool GetParameter(const char* text, std::string_view name, std::string& value);
// The value GetParameter finds, empty when there is no such entry.
std::string ParameterValue(const char* text, std::string_view name);
// The same into a caller's buffer of `capacity` bytes (the value is cut to
// what fits), with the name cut to ShortTextLength characters.
bool GetParameter(const char* text, const char* name, char* value, int32_t capacity);

// Rewrites `text` so that the entry `name` has the trimmed `value`; the entry
// is appended when there is none. Entries without "=" or with a blank name
// are dropped on the way.
void SetParameter(std::string& text, std::string_view name, std::string_view value);
// The same in a caller's buffer of `capacity` bytes: a rewritten text that
// does not fit is cut, never written past the buffer.
void SetParameter(char* text, int32_t capacity, std::string_view name, std::string_view value);

// Copies `text` into a buffer of `capacity` bytes, cut to fit, terminated.
void CopyToBuffer(std::string_view text, char* buffer, int32_t capacity);

// The buffer a process handler is given. A caller's buffer with a capacity
// is used as it stands; a text without one (0 or less) is handed on as a
// private copy, so the caller's text is only read and a reply goes nowhere;
// no text gives an empty one.
class TProcessBuffer {
public:
    TProcessBuffer(char* parameters, int32_t capacity);
    TProcessBuffer(const TProcessBuffer&) = delete;
    TProcessBuffer& operator=(const TProcessBuffer&) = delete;

    char* Data() const { return data_; }
    int32_t Capacity() const { return capacity_; }

private:
    std::string copy_;
    char* data_;
    int32_t capacity_;
};

void CreateParameterCache();
void FreeParameterCache();
