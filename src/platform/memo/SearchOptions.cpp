/*
 * Keeps the two search texts in one common encoding: InEncoding recodes both into a copy, and
 * UseEncoding takes the result over only when both succeeded.
 */
#include "platform/memo/SearchOptions.h"

TSearchOptions& TSearchOptions::Shared()
{
    static TSearchOptions options;
    return options;
}

bool TSearchOptions::UseEncoding(TTextEncoding encoding)
{
    const auto found = InEncoding(encoding);
    if (!found)
        return false;
    TextToFind = found->TextToFind;
    ReplaceWith = found->ReplaceWith;
    Encoding = encoding;
    return true;
}

void TSearchOptions::SetTextToFind(std::string_view text, TTextEncoding encoding)
{
    // Only UTF-8 to Latin-1 can fail; then Latin-1 text goes to UTF-8.
    UseEncoding(encoding);
    // Encoding is read after the call above: if that failed, it still names the old encoding, and
    // the new text must match the replacement kept in it.
    TextToFind = Recoded(text, encoding, Encoding).value_or(std::string(text));
}

std::optional<TSearchOptions> TSearchOptions::InEncoding(TTextEncoding encoding) const
{
    auto find = Recoded(TextToFind, Encoding, encoding);
    auto replace = Recoded(ReplaceWith, Encoding, encoding);
    if (!find || !replace)
        return std::nullopt;
    TSearchOptions recoded = *this;
    recoded.TextToFind = std::move(*find);
    recoded.ReplaceWith = std::move(*replace);
    recoded.Encoding = encoding;
    return recoded;
}
