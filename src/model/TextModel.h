#pragma once

#include "model/FileOnDisk.h"
#include "model/TextSource.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

class TStream;
class TSyntaxParser;

// A text file that could not be read or saved. The message names the file
// and the reason; the file on disk is as it was.
class ETextFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a search for instances looks for; the text in UTF-8.
struct TInstanceQuery {
    std::string Text;
    bool MatchCase = false;
    bool RegularExpression = false;
    bool WholeWords = false;
};

// The model of one text document, without any window: the text storage with
// its caret and undo, the syntax parser that colours it, the file it belongs
// to (name, language, format and encoding, what is on disk), the location
// marks and the instances a search finds. Its document owns it; the text
// window shows it.
class TTextModel {
public:
    static constexpr int LocationMarkCount = 10;

    TTextModel();
    virtual ~TTextModel();
    TTextModel(const TTextModel&) = delete;
    TTextModel& operator=(const TTextModel&) = delete;

    TTextSource& Source() { return source_; }
    const TTextSource& Source() const { return source_; }
    TSyntaxParser& Parser() { return *parser_; }
    const std::string& FileName() const { return source_.FileName(); }
    // The file's bare name, at most 255 characters: the print header's title.
    const std::string& PrintTitle() const { return printTitle_; }
    // The key by which the language manager finds the language of a file
    // extension (without the dot).
    virtual std::string LanguageKeyForExtension(const std::string& extension) const { return extension; }

    bool Modified() const { return source_.Text().Modified(); }
    void SetModified(bool modified) { source_.Text().SetModified(modified); }
    int32_t LineCount() const { return source_.Text().LineCount(); }
    std::string GetLine(int32_t index) const { return source_.GetLine(index); }
    void SetLine(int32_t index, std::string_view text) { source_.SetLine(index, text); }

    // --- the file ---
    // Takes the file name as the document's (language of its extension,
    // GlobalPreferences, marks cleared, unmodified) for the text as it is.
    void Open(const std::string& fileName);
    // Reads the file when it exists and its name has a folder part, in the
    // encoding given (kept for later reads), else in the one its bytes
    // have; a file not there yet is a new document in the preferred
    // encoding. Then Open. Answers whether a file was read. Throws
    // ETextFileError when an existing file cannot be read, is no regular
    // file (a pipe, a device) or is larger than the computer's memory; the
    // text is then as it was.
    bool Load(const std::string& fileName, std::optional<TTextEncoding> encoding = std::nullopt);
    // Replaces the file's bytes by the text in its file's format, so that
    // the file is always whole, and takes the name; a new extension brings
    // its language. A pipe or a device is not replaced. Throws
    // ETextFileError; the old file, the name and the modified flag stay then.
    void Save(const std::string& fileName);
    // Writes the text in its file's format to another file (or its own),
    // leaving name and modified flag; answers 0 or the errno of the failure
    // (EPERM for a pipe or a device, which stays).
    int SaveCopyTo(const std::string& fileName);
    // Both throw EStreamError when the stream fails. A stream gives the text,
    // not the file's format: the lines loaded take the file's breaks.
    void SaveToStream(TStream& stream) const;
    void LoadFromStream(TStream& stream);

    // The file's bytes when they changed on disk since they were read or
    // saved, each change told once; nothing for no change (a new time stamp
    // alone is none). Throws ETextFileError when the file cannot be read.
    std::optional<std::string> ChangedOnDisk();
    // The file's bytes again as one undoable edit of the lines that differ,
    // in the encoding chosen or the one they have; the caret stays as far
    // as the new text reaches, and marks whose line went are no longer set.
    void Reload(std::string bytes);

    // The parser's colours and font, the scheme and templates of the
    // language, from GlobalPreferences and the languages as they are now.
    void ApplyPreferences();
    void ReloadLanguage();

    // --- location marks (1 to 10) ---
    // The line on which the mark was last set; -1 when it is not set. It
    // does not follow edits; the bookmark of the text storage does.
    int32_t LocationMarkLine(int mark) const { return locationMarks_[mark]; }
    bool IsLocationMarkSet(int mark) const { return LocationMarkLine(mark) != -1; }
    // Sets the mark at the caret, or clears it when the caret is on the line
    // where it was set; answers whether it is set now.
    bool SetLocationMark(int mark);
    void ClearLocationMark(int mark);
    // The caret to the mark (nowhere when it is not set), then its line selected.
    void JumpToLocationMark(int mark);

    // From column 0 of the caret's line to column 0 of the next one, the
    // caret staying at the start of its line.
    void SelectCaretLine();
    void SelectLineAt(int32_t line, int32_t column);

    // Calls found with the one-based line and the text of every line that
    // holds an instance, in order; nothing for a text this encoding cannot
    // hold. Throws ESearchError for a bad pattern.
    using TFoundInstance = std::function<void(int32_t line, std::string_view lineText)>;
    void ForEachInstance(const TInstanceQuery& query, const TFoundInstance& found);

private:
    std::string readFile(const std::string& fileName) const;
    // Print title and language key of the file name.
    void takeNameOf(const std::string& fileName);
    void forgetVanishedMarks();

    TTextSource source_;
    std::unique_ptr<TSyntaxParser> parser_;
    std::string printTitle_;
    std::array<int32_t, LocationMarkCount + 1> locationMarks_;
    TFileOnDisk disk_;
    // Chosen with Reopen As: every later read of the file keeps it; without
    // a choice each read finds the encoding of the bytes it reads.
    std::optional<TTextEncoding> chosenEncoding_;
};
