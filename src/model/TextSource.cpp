/*
 * Holds the text of one window and ties it to its file. The file's format is read from the raw
 * bytes before the text store splits them, and saving joins the lines by that same format. The
 * language of the extension decides which scheme and templates are loaded, so the extension has to
 * be set before either is asked for. The edit commands at the end run the base class's versions
 * with one option changed for the time of the call.
 */
#include "model/TextSource.h"

#include "framework/TextUtilities.h"
#include "languages/SchemeRoutines.h"
#include "platform/memo/WordBoundaries.h"
#include "platform/win/Folders.h"
#include "syntax/SyntaxParser.h"

#include <algorithm>
#include <utility>

namespace {

std::string Shortened(std::string_view text)
{
    return std::string(ShortText(text));
}

}  // namespace

const std::string TTextSource::TextDelimiters = "{}+-/*():=,;><$.#[]^@&~|%'\"";

TTextSource::TTextSource()
{
    SetDelimeters(TextDelimiters);
    SetBlockOption(bkBoth);
    SetUndoLimit(1000);
    SetTabStops("4,7");
    SetSpacesInTab(4);
    SetTemplatesType("Custom");
    SetEncoding(TTextEncoding::Utf8);
}

void TTextSource::SetFileExtension(std::string_view extension)
{
    fileExtension_ = Shortened(extension);
}

// Without a chosen encoding it is found while the lines are split. A
// byte-order mark, valid UTF-8 itself, is set apart first and goes back to
// the first line when the rest is no UTF-8.
void TTextSource::LoadFromBytes(std::string bytes, std::optional<TTextEncoding> encoding)
{
    // Set before takeFormatOf, which reads Encoding() to judge the bytes. UTF-8 stands until the
    // split reports something else.
    SetEncoding(encoding.value_or(TTextEncoding::Utf8));
    takeFormatOf(bytes);
    Text().LoadFromBytes(std::move(bytes), [&](TTextEncoding found) {
        if (!encoding)
            SetEncoding(found);
    });
    // The mark is now text of the first line, so the flag goes. This second load has no callback,
    // which leaves the encoding at Latin-1.
    if (Encoding() == TTextEncoding::Latin1 && fileFormat_.ByteOrderMark) {
        fileFormat_.ByteOrderMark = false;
        Text().LoadFromBytes(std::string(TTextFileFormat::Utf8Mark) + Text().FileBytes());
    }
}

void TTextSource::takeFormatOf(std::string& bytes)
{
    // The format is judged while the mark is still in front; only then is the mark cut from the
    // caller's string.
    fileFormat_ = TTextFileFormat::OfFile(bytes, Encoding());
    if (fileFormat_.ByteOrderMark)
        bytes.erase(0, TTextFileFormat::Utf8Mark.size());
}

void TTextSource::ReplaceText(std::string bytes)
{
    MemoText& text = Text();
    // Both breaks are read from the old text before the load replaces it: its usual break, and the
    // one behind its last line, index 2 for three lines.
    text.LoadInFormat(std::move(bytes), text.NewLineBreak(), text.LineBreak(text.LineCount() - 1));
}

void TTextSource::ReloadFromBytes(std::string bytes)
{
    takeFormatOf(bytes);
    {
        const UndoStep step(*this);
        Text().ReloadFromBytes(std::move(bytes));
    }
    // The text is the file's once the step is in the history.
    Text().SetModified(false);
}

void TTextSource::LoadSyntaxScheme(TSyntaxParser* parser)
{
    languageManager_.Load();
    const std::string language = languageManager_.LanguageOfExtension(fileExtension_);
    const std::string schemeFile = languageManager_.SyntaxFileOf(language);
    // The file is read into a fresh scheme and not into the parser's own, so a load that fails
    // half-way leaves the parser untouched.
    const auto scheme = NewEmptyScheme();
    if (!parser)
        return;
    if (RegularFileExists(schemeFile)) {
        try {
            scheme->LoadFromFile(schemeFile);
        } catch (const std::exception&) {
            // The scheme layer has shown why; the colouring stays as it was.
            return;
        }
    }
    // Also reached with the scheme still empty when there is no file, so that the colouring of an
    // earlier extension does not linger.
    parser->SetSyntaxScheme(*scheme);
}

void TTextSource::LoadCodeTemplates()
{
    languageManager_.Load();
    const std::string templateFile =
        languageManager_.TemplateFileOf(languageManager_.LanguageOfExtension(fileExtension_));
    // Unlike the scheme, templates do not stay on failure: a missing file and a failed load both
    // leave the list empty, without those of an earlier extension.
    if (!RegularFileExists(templateFile)) {
        CodeTemplates().Clear();
        return;
    }
    try {
        CodeTemplates().LoadFromFile(templateFile);
    } catch (const std::exception&) {
        CodeTemplates().Clear();
    }
}

std::string TTextSource::FileNameAtCursor() const
{
    const TMemoSelection& selection = Selection();
    if (HasSelection() && selection.FirstLine() == selection.LastLine())
        return Shortened(Trim(SelectedText()));
    std::string pathDelimiters = Delimeters();
    // Drive, folders and extension belong to the name; "/" separates folders
    // on this platform as "\\" does in names written for the other.
    std::erase_if(pathDelimiters, [](char c) { return c == '.' || c == '\\' || c == ':' || c == '/'; });
    // With the caret in main of "src/main.cpp" the quotes still end the word, while "/" and "." no
    // longer do, which gives src/main.cpp.
    const TWordBoundaries words(pathDelimiters);
    const std::string_view line = Text().IsValidLine(CaretLine()) ? Text().Line(CaretLine()) : std::string_view();
    const auto word = words.WordAt(line, CaretColumn());
    return Shortened(line.substr(static_cast<std::size_t>(word.start), static_cast<std::size_t>(word.end - word.start)));
}

std::string TTextSource::GetLine(int32_t index) const
{
    return Text().IsValidLine(index) ? std::string(Text().Line(index)) : std::string();
}

void TTextSource::SetLine(int32_t index, std::string_view text)
{
    if (Text().IsValidLine(index))
        Text().ReplaceLine(index, text);
}

bool TTextSource::GotoLine(int32_t line)
{
    // Lines count from 0 here; the dialog below shows and takes them from 1.
    if (!Text().IsValidLine(line))
        return false;
    SetCaretPos({line, CaretColumn()});
    return true;
}

void TTextSource::GotoLineWithDialog(const TGotoLineDialog& dialog)
{
    // Kept from round to round. In a text of 100 lines, 900 gives 899, which GotoLine refuses, and
    // the dialog comes back showing 900. Text that is no number leaves the value as it was.
    int32_t value = CaretLine();
    for (;;) {
        const std::optional<std::string> entered = dialog(value + 1);
        if (!entered)
            return;
        int32_t number = 0;
        // The maximum is taken before 1 is subtracted, so 0 and negative numbers lead to the first
        // line and the subtraction cannot overflow.
        if (TextToInteger(*entered, number))
            value = std::max(number, 1) - 1;
        if (GotoLine(value))
            return;
    }
}

int32_t TTextSource::FindFirstInstance(const std::string& text, bool matchCase, bool regularExpression,
                                       bool wholeWords)
{
    return instances_.FindFirstInstance(*this, text, matchCase, regularExpression, wholeWords);
}

int32_t TTextSource::FindNextInstance()
{
    // Takes no pattern: it goes on from what FindFirstInstance left in instances_.
    return instances_.FindNextInstance(*this);
}

void TTextSource::WithOption(TStringsOption option, bool present, const std::function<void()>& edit)
{
    // The whole set is saved, so an option that already was as asked stays that way afterwards.
    const TStringsOptions saved = Options();
    TStringsOptions changed = saved;
    changed.Set(option, present);
    SetOptions(changed);
    // The options go back on both ways out; an exception from edit travels on only after that.
    try {
        edit();
    } catch (...) {
        SetOptions(saved);
        throw;
    }
    SetOptions(saved);
}

void TTextSource::QuoteSelected()
{
    // The call names the base class on purpose: a plain one would be dispatched back to this
    // override and recurse without end.
    WithOption(soLimitEOL, false, [this] { TMemoSource::QuoteSelected(); });
}

void TTextSource::IndentTextBlock()
{
    WithOption(soLimitEOL, false, [this] { TMemoSource::IndentTextBlock(); });
}

void TTextSource::UnindentTextBlock()
{
    WithOption(soLimitEOL, false, [this] { TMemoSource::UnindentTextBlock(); });
}

void TTextSource::InsertTab()
{
    WithOption(soLimitEOL, false, [this] { TMemoSource::InsertTab(); });
}

void TTextSource::InsertReturn()
{
    WithOption(soBeyondFileEnd, true, [this] { TMemoSource::InsertReturn(); });
}
