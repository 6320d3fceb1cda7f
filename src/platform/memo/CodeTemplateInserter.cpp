/*
 * Replaces the name at the caret by the code of a template. A word that is exactly a template's
 * name goes in at once; otherwise the templates beginning with it are offered through the chooser.
 * Both ways end in Insert, which deletes the word and adds the code within one undo step. The
 * offered pointers lead into the template list, so that list must not change while the chooser
 * runs.
 */
#include "platform/memo/CodeTemplateInserter.h"

#include "platform/memo/MemoSource.h"
#include "platform/vcl/Graphics.h"

#include <algorithm>
#include <string_view>

TCodeTemplateInserter::TCodeTemplateInserter(TMemoSource& source, const TMemoCodeTemplates& templates)
    : source_(source), templates_(templates)
{
}

bool TCodeTemplateInserter::ShowCodeTemplates()
{
    if (source_.ReadOnly())
        return false;
    const Word word = NameAtCaret();
    if (const TMemoCodeTemplate* named = Named(word.text))
        return Insert(*named, word.start, word.end);
    const auto offered = Offered(word.text);
    if (offered.empty() || !chooser_)
        return false;
    const int chosen = chooser_(offered);
    // An index outside the offered list, such as -1, leaves the text untouched.
    if (chosen < 0 || chosen >= static_cast<int>(offered.size()))
        return false;
    return Insert(*offered[chosen], word.start, word.end);
}

TCodeTemplateInserter::Word TCodeTemplateInserter::NameAtCaret() const
{
    const TextPosition caret = source_.CaretPos();
    // Here start and end are both the caret, so Insert deletes nothing, and the empty text rules
    // out an exact match.
    if (source_.HasOption(soPersistentBlocks) || !source_.Text().IsValidLine(caret.line))
        return {caret, caret, {}};
    const std::string line(source_.Text().Line(caret.line));
    const auto span = TWordBoundaries(source_.Delimeters()).WordAt(line, caret.column);
    if (span.empty())
        return {caret, caret, {}};
    return {{caret.line, span.start}, {caret.line, span.end}, line.substr(span.start, span.end - span.start)};
}

const TMemoCodeTemplate* TCodeTemplateInserter::Named(const std::string& name) const
{
    if (name.empty())
        return nullptr;
    const auto& items = templates_.Items();
    // Compared letter for letter, case included; among equal names the first wins.
    const auto spelt = std::ranges::find(items, name, &TMemoCodeTemplate::Name);
    return spelt == items.end() ? nullptr : &*spelt;
}

std::vector<const TMemoCodeTemplate*> TCodeTemplateInserter::Offered(const std::string& prefix) const
{
    std::vector<const TMemoCodeTemplate*> offered;
    for (const TMemoCodeTemplate& code : templates_.Items())
        if (code.Name.size() >= prefix.size() && SameIdent(std::string_view(code.Name).substr(0, prefix.size()), prefix))
            offered.push_back(&code);
    return offered;
}

std::string TCodeTemplateInserter::IndentOf(int32_t line, int32_t before) const
{
    if (!source_.Text().IsValidLine(line))
        return {};
    // Only the text before the name counts. For "    if" with the name at 4 nothing but blanks is
    // left, the search finds no end, and the minimum takes all four.
    const std::string_view text = source_.Text().Line(line).substr(0, static_cast<std::size_t>(std::max(before, 0)));
    return std::string(text.substr(0, std::min(text.size(), text.find_first_not_of(" \t"))));
}

std::size_t TCodeTemplateInserter::MarkerCount(const TMemoCodeTemplate& code)
{
    std::size_t count = 0;
    for (const std::string& line : code.Code)
        count += static_cast<std::size_t>(std::count(line.begin(), line.end(), CaretMarker));
    return count;
}

// The code goes in as the text before the marker and the text after it, so
// that the caret lands on the marker wherever the code breaks its lines.
bool TCodeTemplateInserter::Insert(const TMemoCodeTemplate& code, TextPosition from, TextPosition to)
{
    const std::string indent = IndentOf(from.line, from.column);
    std::string text;
    // The first line continues the one the name stood on, so only the later ones need the indent.
    for (std::size_t index = 0; index < code.Code.size(); ++index)
        text += index == 0 ? code.Code[index] : "\n" + indent + code.Code[index];
    // Exactly one marker places the caret. With none or several the whole text counts as before
    // the marker, and the markers stay in it as ordinary characters.
    const std::size_t marker = MarkerCount(code) == 1 ? text.find(CaretMarker) : std::string::npos;
    const std::string_view beforeMarker = std::string_view(text).substr(0, marker);
    const std::string_view afterMarker =
        marker == std::string::npos ? std::string_view() : std::string_view(text).substr(marker + 1);

    TMemoSource::UndoStep step(source_);
    MemoText& store = source_.Text();
    store.DeleteText(from, to);
    // Stays at from when the code begins with the marker, since nothing is inserted before it.
    TextPosition caret = from;
    if (!beforeMarker.empty() && !store.InsertText(from, beforeMarker, &caret))
        return false;
    // No end position is asked for, so the caret stays between the two parts.
    if (!afterMarker.empty() && !store.InsertText(caret, afterMarker))
        return false;
    source_.ClearSelection();
    source_.SetCaretPos(caret);
    return true;
}
