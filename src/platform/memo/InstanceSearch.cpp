/*
 * Finds the lines holding a text one at a time: FindFirstInstance stores the options and searches
 * from the top, and FindNextInstance carries on with them from found_, so it needs a first call
 * before it.
 */
#include "platform/memo/InstanceSearch.h"

#include "platform/memo/MemoSource.h"

TInstanceSearch::TInstanceSearch()
{
    options_.ShowNotFound = false;
    options_.InReplace = false;
    options_.Direction = sdForward;
    options_.Scope = ssGlobal;
    options_.Origin = soEntireScope;
}

int32_t TInstanceSearch::FindFirstInstance(const TMemoSource& source, const std::string& text, bool matchCase,
                                           bool regularExpression, bool wholeWords)
{
    options_.FirstSearch = true;
    options_.SetTextToFind(text, source.Encoding());
    options_.CaseSensitive = matchCase;
    options_.WholeWordsOnly = wholeWords;
    options_.RegularExpr = regularExpression;
    options_.Origin = soEntireScope;
    found_ = {1, 0};
    return Run(source);
}

int32_t TInstanceSearch::FindNextInstance(const TMemoSource& source)
{
    options_.FirstSearch = false;
    options_.Origin = soFromCursor;
    options_.Direction = sdForward;
    found_ = {1, found_.line + 1};
    if (found_.line >= source.Text().LineCount())
        return -1;
    return Run(source);
}

int32_t TInstanceSearch::Run(const TMemoSource& source)
{
    const MemoText& text = source.Text();
    // found_ has one-based columns and the engine zero-based ones, so 1 is taken off here and
    // added back to the match.
    const TextPosition from{found_.line, found_.column - 1};
    engine_.SetEncoding(source.Encoding());
    const auto match = engine_.Find(text, options_, source.Delimeters(), from, TSearchRange::WholeText(text), true);
    if (!match)
        return -1;
    found_ = {match->Column + 1, match->Line};
    return match->Line + 1;
}
