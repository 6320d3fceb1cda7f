#pragma once

#include "platform/vcl/TextEncoding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum TSearchDirection : int32_t { sdForward = 0, sdBackward = 1 };
enum TSearchScope : int32_t { ssGlobal = 0, ssSelectedText = 1 };
enum TSearchOrigin : int32_t { soFromCursor = 0, soEntireScope = 1 };

// What a search looks for and how. One process-wide instance carries the
// last search of the find and replace dialogs into the next one and into
// "find next"; any number of private ones serve other searches.
//
// Origin soEntireScope counts only while FirstSearch is set: such a search
// starts at the scope's edge, and every later one continues from the
// cursor. The editor clears FirstSearch after each search it runs.
class TSearchOptions {
public:
    std::string TextToFind;
    std::string ReplaceWith;
    // The encoding of TextToFind and ReplaceWith; a search recodes them to
    // the encoding of the text it searches.
    TTextEncoding Encoding = TTextEncoding::Latin1;
    bool CaseSensitive = false;
    bool WholeWordsOnly = false;
    bool RegularExpr = false;
    bool PromptOnReplace = true;
    bool ReplaceAll = false;
    TSearchDirection Direction = sdForward;
    TSearchScope Scope = ssGlobal;
    TSearchOrigin Origin = soFromCursor;
    // Tell the user when nothing was found.
    bool ShowNotFound = true;
    // The last operation was a replacement: "find next" repeats it.
    bool InReplace = false;
    bool FirstSearch = true;

    bool StartsAtScopeEdge() const { return FirstSearch && Origin == soEntireScope; }

    // Recodes both texts; false, and nothing changed, when the encoding
    // cannot hold them.
    bool UseEncoding(TTextEncoding encoding);
    // The text to find, given in encoding (kept in UTF-8 when the
    // replacement needs it).
    void SetTextToFind(std::string_view text, TTextEncoding encoding);
    // These options with both texts in encoding; nullopt when it cannot
    // hold them.
    std::optional<TSearchOptions> InEncoding(TTextEncoding encoding) const;

    // The options of "Find", "FindAndReplace" and "FindNext" of every editor.
    static TSearchOptions& Shared();

    bool operator==(const TSearchOptions&) const = default;
};
