#pragma once

#include <cstdint>
#include <string>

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

    // The options of "Find", "FindAndReplace" and "FindNext" of every editor.
    static TSearchOptions& Shared();

    bool operator==(const TSearchOptions&) const = default;
};
