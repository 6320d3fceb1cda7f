/*
 * Turns parameter text into an ordered list of names and values and back again. Lookups by text go
 * through a process-wide cache holding one parsed text, while SetParameter parses into a list of
 * its own, changes one entry and writes the whole text anew. The variants for caller buffers wrap
 * the string ones and leave cutting and terminating to CopyToBuffer.
 */
#include "framework/ParameterList.h"

#include "framework/TextUtilities.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// The list of the last text GetParameter parsed, and a copy of that text.
struct TParameterCache {
    TParameterList list;
    std::string text;
};

std::unique_ptr<TParameterCache> parameterCache;

TParameterCache& cache()
{
    if (!parameterCache)
        CreateParameterCache();
    return *parameterCache;
}

const TParameterList& parsedCached(const char* text)
{
    TParameterCache& current = cache();
    // Compares contents, not addresses, so a buffer rewritten in place is parsed again. A fresh
    // cache pairs an empty text with an empty list, which already agree.
    if (current.text != text) {
        current.text = text;
        ParseParameters(current.list, current.text);
    }
    return current.list;
}

}  // namespace

const TParameter* TParameterList::Find(std::string_view name) const
{
    const auto found = std::find_if(items.begin(), items.end(),
                                    [name](const TParameter& p) { return SameParameterName(p.Name, name); });
    return found == items.end() ? nullptr : &*found;
}

TParameter* TParameterList::Find(std::string_view name)
{
    return const_cast<TParameter*>(std::as_const(*this).Find(name));
}

void TParameterList::Add(std::string_view name, std::string_view value)
{
    // The cut comes before the trim, so leading blanks count towards the length limit.
    const std::string_view trimmed = TrimmedView(ShortText(name));
    if (!trimmed.empty())
        items.push_back({std::string(trimmed), std::string(value)});
}

bool SameParameterName(std::string_view a, std::string_view b)
{
    return SameTrimmedText(a, b);
}

void ParseParameters(TParameterList& list, std::string_view text)
{
    list.Clear();
    size_t entryStart = 0;
    // With "A=1|B=x=y" the first bar is at 3, giving A with "1"; the second entry starts at 4 and
    // gives B with "x=y". The start then becomes 10, past the size of 9, which ends the loop.
    while (entryStart <= text.size()) {
        const size_t bar = std::min(text.find('|', entryStart), text.size());
        const std::string_view entry = text.substr(entryStart, bar - entryStart);
        const size_t equals = entry.find('=');
        if (equals != std::string_view::npos)
            list.Add(entry.substr(0, equals), entry.substr(equals + 1));
        entryStart = bar + 1;
    }
}

std::string ParametersToText(const TParameterList& list)
{
    std::string text;
    bool first = true;
    for (const TParameter& parameter : list.Items()) {
        // Only the first pass finds the flag set, so bars stand between entries and never lead.
        if (!std::exchange(first, false))
            text += '|';
        text += parameter.Name;
        text += '=';
        text += parameter.Value;
    }
    return text;
}

TParameter* FindParameter(TParameterList& list, std::string_view name)
{
    return list.Find(name);
}

void AddParameter(TParameterList& list, std::string_view name, std::string_view value)
{
    list.Add(name, value);
}

void ClearParameters(TParameterList& list)
{
    list.Clear();
}

bool GetParameter(const char* text, std::string_view name, std::string& value)
{
    value.clear();
    if (!text || !*text)
        return false;
    const TParameter* found = parsedCached(text).Find(name);
    if (!found)
        return false;
    value = Trim(ShortText(found->Value));
    return true;
}

std::string ParameterValue(const char* text, std::string_view name)
{
    std::string value;
    GetParameter(text, name, value);
    return value;
}

bool GetParameter(const char* text, const char* name, char* value, int32_t capacity)
{
    std::string found;
    const std::string_view shortName = name ? ShortText(name) : "";
    const bool present = GetParameter(text, shortName, found);
    // Runs for a missing entry too, so the caller's buffer then holds an empty text instead of its
    // old contents.
    CopyToBuffer(found, value, capacity);
    return present;
}

void SetParameter(std::string& text, std::string_view name, std::string_view value)
{
    TParameterList list;
    ParseParameters(list, text);
    const std::string trimmed = Trim(value);
    // Only the first of several equal names changes: setting A to 3 in "A=1|A=2" gives "A=3|A=2".
    if (TParameter* existing = list.Find(name))
        existing->Value = trimmed;
    else
        list.Add(name, trimmed);
    text = ParametersToText(list);
}

void SetParameter(char* text, int32_t capacity, std::string_view name, std::string_view value)
{
    if (!text || capacity <= 0)
        return;
    // The length search stops at the capacity, so a buffer without a terminator is not read past
    // its end.
    std::string rewritten(text, strnlen(text, static_cast<size_t>(capacity)));
    SetParameter(rewritten, name, value);
    CopyToBuffer(rewritten, text, capacity);
}

void CopyToBuffer(std::string_view text, char* buffer, int32_t capacity)
{
    if (!buffer || capacity <= 0)
        return;
    // One byte is kept for the terminator: capacity 4 cuts "abcde" to "abc".
    const size_t length = std::min(text.size(), static_cast<size_t>(capacity) - 1);
    std::memmove(buffer, text.data(), length);
    buffer[length] = '\0';
}

TProcessBuffer::TProcessBuffer(char* parameters, int32_t capacity) : data_(parameters), capacity_(capacity)
{
    if (parameters && capacity > 0)
        return;
    // From here the data pointer refers to this object's own string, so it is valid only as long
    // as the object. The capacity counts the terminator: "A=1" gives 4, null gives 1.
    copy_ = parameters ? parameters : "";
    data_ = copy_.data();
    capacity_ = static_cast<int32_t>(std::min<size_t>(copy_.size() + 1, INT32_MAX));
}

void CreateParameterCache()
{
    parameterCache = std::make_unique<TParameterCache>();
}

void FreeParameterCache()
{
    // A later lookup by text creates the cache again.
    parameterCache.reset();
}
