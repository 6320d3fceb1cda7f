#pragma once

#include "languages/LanguageManager.h"
#include "platform/memo/InstanceSearch.h"
#include "platform/memo/MemoSource.h"
#include "model/TextFileFormat.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class TSyntaxParser;

// The text storage of a text window. It knows the file's name and
// extension, takes the language of that extension from its language manager
// and loads the language's scheme and code templates; it finds the
// instances the search panel lists, and it keeps the line-break format of
// the file it was loaded from so that saving gives the same bytes back.
class TTextSource : public TMemoSource {
public:
    // The delimiters of a text window: what ends a word.
    static const std::string TextDelimiters;

    TTextSource();

    TLanguageManager& LanguageManager() { return languageManager_; }
    TSearchOptions& InstanceSearchOptions() { return instances_.Options(); }
    TInstanceSearch::Position FoundPosition() const { return instances_.FoundPosition(); }

    // The file the text belongs to; the print header and saving use it.
    const std::string& FileName() const { return fileName_; }
    void SetFileName(std::string_view name) { fileName_ = name; }
    // Without the dot, at most 255 characters; the key of the language.
    const std::string& FileExtension() const { return fileExtension_; }
    void SetFileExtension(std::string_view extension);
    const TTextFileFormat& FileFormat() const { return fileFormat_; }

    // Replaces the text by a file's bytes, every byte kept, and takes over
    // the file's format and encoding (the one given, else UTF-8 for valid
    // UTF-8 and Latin-1 for any other bytes); caret at the start, not
    // modified.
    void LoadFromBytes(std::string bytes, std::optional<TTextEncoding> encoding = std::nullopt);
    // Replaces the text by bytes that are no file of their own (a stream's):
    // the lines take the breaks of the file's format, which stays.
    void ReplaceText(std::string bytes);
    // The file's bytes again, as one undoable edit of the lines that
    // differ; format and encoding are the file's.
    void ReloadFromBytes(std::string bytes);
    // The text in the format of the file it came from.
    std::string SaveToBytes() const { return fileFormat_.Join(Text()); }

    // The scheme of the extension's language into the parser: an empty
    // scheme when there is no language or scheme file. A scheme file that
    // cannot be read leaves the parser's scheme as it was.
    void LoadSyntaxScheme(TSyntaxParser* parser);
    // The language's templates, or none.
    void LoadCodeTemplates();
    // The selected text when the selection covers one line (or one line
    // and the empty start of the next), otherwise the word at the caret with
    // ".", "\", "/" and ":" counted as part of words; trimmed, at most 255
    // characters.
    std::string FileNameAtCursor() const;

    // Empty text, or nothing done, outside the lines.
    std::string GetLine(int32_t index) const;
    void SetLine(int32_t index, std::string_view text);

    // The caret to that line, keeping its column; false for no valid line.
    bool GotoLine(int32_t line);
    // Asks for a one-based line number (shown with the current one) until
    // a valid line is entered; the dialog answers the text entered, or
    // nothing when cancelled.
    using TGotoLineDialog = std::function<std::optional<std::string>(int32_t shownLine)>;
    void GotoLineWithDialog(const TGotoLineDialog& dialog);

    // One-based line of the first (next) instance, -1 when none; the next
    // one is looked for from the line after the last. Throw ESearchError
    // for a bad pattern.
    int32_t FindFirstInstance(const std::string& text, bool matchCase, bool regularExpression, bool wholeWords);
    int32_t FindNextInstance();

    // Block and tab edits run without the line-end limit, Enter may pass
    // the last line; the options are the same afterwards.
    void QuoteSelected() override;
    void IndentTextBlock() override;
    void UnindentTextBlock() override;
    void InsertTab() override;
    void InsertReturn() override;

private:
    // The format of a file's bytes, which lose the byte-order mark.
    void takeFormatOf(std::string& bytes);
    // Runs edit with option present or absent, then puts the options back.
    void WithOption(TStringsOption option, bool present, const std::function<void()>& edit);
    TLanguageManager languageManager_;
    TInstanceSearch instances_;
    std::string fileName_;
    std::string fileExtension_;
    TTextFileFormat fileFormat_;
};
