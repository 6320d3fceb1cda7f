/*
 * Moves a document's text between disk, streams and the text source, and keeps its name, language,
 * marks and disk state in step. Loading reads the bytes, records their hash, fills the source and
 * then runs Open for the name, preferences and stamp. Saving replaces the file first and updates
 * the document's state only on success. ChangedOnDisk hands out new bytes that Reload can then
 * apply.
 */
#include "model/TextModel.h"

#include "framework/HostEntryPoints.h"
#include "framework/Stream.h"
#include "framework/TextUtilities.h"
#include "framework/VFSStream.h"
#include "platform/win/AtomicFile.h"
#include "platform/win/Folders.h"
#include "preferences/EditorPreferences.h"
#include "syntax/SyntaxParser.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include <unistd.h>

namespace {

// Bounds each write to 1 MiB, so that the length fits the stream's int32_t whatever the size of
// the text.
constexpr int32_t streamChunk = 1 << 20;

// An error of zero becomes EIO, since the text for zero would report success in the middle of a
// failure message.
std::string Reason(int error)
{
    return std::strerror(error ? error : EIO);
}

// Every byte or an EStreamError carrying errno's text.
void WriteAll(TStream& stream, std::string_view bytes)
{
    while (!bytes.empty()) {
        const int32_t chunk = static_cast<int32_t>(std::min<std::size_t>(bytes.size(), streamChunk));
        // Cleared so that a failure which sets no errno is not reported with a stale one from an
        // earlier call.
        errno = 0;
        const int32_t written = stream.Write(bytes.data(), chunk);
        if (written <= 0)
            throw EStreamError(Reason(errno));
        // A write may take less than was offered; the rest goes round again.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// expected, the size when known, lets the bytes take the room their text
// will want at once.
std::string ReadAll(TStream& stream, std::size_t expected = 0)
{
    std::string bytes;
    bytes.reserve(MemoText::CapacityToLoad(expected));
    char buffer[64 * 1024];
    for (;;) {
        const int32_t got = stream.Read(buffer, sizeof buffer);
        if (got <= 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

// A pipe or a device: reading one may never end, and a save renamed over
// one would remove it.
bool IsSpecialFile(const std::string& fileName)
{
    // With the error_code overload a missing or unreachable file throws nothing and counts as not
    // special, so the caller's own open or write gives the reason. Directories are likewise left
    // to that step.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(fileName, error);
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
           !std::filesystem::is_directory(status);
}

std::size_t PhysicalMemory()
{
    return static_cast<std::size_t>(sysconf(_SC_PHYS_PAGES)) * static_cast<std::size_t>(sysconf(_SC_PAGE_SIZE));
}

}  // namespace

TTextModel::TTextModel() : parser_(std::make_unique<TSyntaxParser>())
{
    // -1 means not set, as 0 is a real line. Marks run from 1 to 10, so slot 0 stays unused.
    locationMarks_.fill(-1);
    parser_->DefaultAttr().FontID = 0;
    source_.SetSyntaxParser(parser_.get());
    source_.SetUndoLimit(10000);
    PointAtInstalledLanguages(source_.LanguageManager());
}

TTextModel::~TTextModel()
{
    // parser_ is declared after source_ and therefore destroyed before it; detaching keeps the
    // source from holding a pointer to a dead parser.
    source_.SetSyntaxParser(nullptr);
}

// --- the file ---

void TTextModel::Open(const std::string& fileName)
{
    source_.SetFileName(fileName);
    // Must precede ApplyPreferences, which loads the scheme and templates for the language key set
    // here.
    takeNameOf(fileName);
    ApplyPreferences();
    locationMarks_.fill(-1);
    SetModified(false);
    disk_.TakeStamp(fileName);
}

std::string TTextModel::readFile(const std::string& fileName) const
{
    if (IsSpecialFile(fileName))
        throw ETextFileError("Could not open file \"" + fileName + "\": it is not a regular file.");
    std::error_code error;
    const auto size = std::filesystem::file_size(fileName, error);
    // An unknown size counts as 0. It only guides the reservation and the memory check; reading
    // goes on to the end of the stream either way.
    const std::size_t expected = error ? 0 : static_cast<std::size_t>(size);
    // A sparse disk image can claim more than any memory holds.
    if (expected > PhysicalMemory())
        throw ETextFileError("Could not open file \"" + fileName + "\": it is larger than the memory of this computer.");
    errno = 0;
    TVFS_Stream stream(fileName, VFSModeRead);
    if (!stream.IsOpen())
        throw ETextFileError("Could not open file \"" + fileName + "\": " + Reason(errno) + ".");
    try {
        return ReadAll(stream, expected);
    } catch (const EStreamError& error) {
        throw ETextFileError("Could not read file \"" + fileName + "\": " + error.what() + ".");
    }
}

bool TTextModel::Load(const std::string& fileName, std::optional<TTextEncoding> encoding)
{
    const bool exists = FileExistsWithFolder(fileName);
    if (exists) {
        // Reading comes before any change to the document, so an exception here leaves text and
        // name as they were.
        std::string bytes = readFile(fileName);
        // Hashed before the bytes are moved into the source.
        disk_.TakeBytes(bytes);
        if (encoding)
            chosenEncoding_ = encoding;
        source_.LoadFromBytes(std::move(bytes), chosenEncoding_);
    } else {
        // A preference that names no known encoding falls back to UTF-8.
        source_.SetEncoding(EncodingNamed(GlobalPreferences().NewFileEncoding.str()).value_or(TTextEncoding::Utf8));
    }
    Open(fileName);
    return exists;
}

void TTextModel::Save(const std::string& fileName)
{
    if (IsSpecialFile(fileName))
        throw ETextFileError("Could not save file \"" + fileName + "\": it is not a regular file. Nothing was written.");
    // Kept for the whole save: the same bytes are written and then hashed as the known disk
    // contents.
    const std::string bytes = source_.SaveToBytes();
    // The callback fills the temporary file and answers 0 or an errno, which comes back as
    // failure.
    const int failure = ReplaceFileWith(fileName, [&bytes](const std::string& temporary) {
        TVFS_Stream stream(temporary, VFSModeCreate);
        if (!stream.IsOpen())
            return errno ? errno : EACCES;
        try {
            WriteAll(stream, bytes);
        } catch (const EStreamError&) {
            return errno ? errno : EIO;
        }
        return 0;
    });
    if (failure)
        throw ETextFileError("Could not save file \"" + fileName + "\": " + Reason(failure) +
                             ". The file was left as it was.");
    // Only a file that holds the text becomes the document's: a failed save
    // leaves the one whose changes on disk are watched.
    source_.SetFileName(fileName);
    SetModified(false);
    disk_.Take(fileName, bytes);
    // Saved under a new name, the text is coloured by the language of its new extension.
    const std::string previousKey = source_.FileExtension();
    // Keys are compared, not names: saving a.cpp as b.cpp keeps the loaded language, while a.txt
    // reloads it if its key differs.
    takeNameOf(fileName);
    if (source_.FileExtension() != previousKey)
        ReloadLanguage();
}

int TTextModel::SaveCopyTo(const std::string& fileName)
{
    std::error_code error;
    if (IsSpecialFile(fileName))
        return EPERM;
    // Compares the files themselves rather than their spelling, so another path to the document's
    // file counts as its own. A target that does not exist yet gives false instead of throwing.
    const bool ownFile = std::filesystem::equivalent(fileName, FileName(), error);
    const std::string bytes = source_.SaveToBytes();
    const int failure = ReplaceFileContents(fileName, bytes);
    // Written by the editor itself, the file is no change on disk to offer.
    if (!failure && ownFile)
        disk_.Take(fileName, bytes);
    return failure;
}

void TTextModel::SaveToStream(TStream& stream) const
{
    WriteAll(stream, source_.SaveToBytes());
}

void TTextModel::LoadFromStream(TStream& stream)
{
    source_.ReplaceText(ReadAll(stream));
}

void TTextModel::takeNameOf(const std::string& fileName)
{
    // The document's name heads every printed page.
    printTitle_ = std::string(ShortText(std::filesystem::path(fileName).filename().string()));
    // The leading dot is dropped because language keys are looked up without it: "notes.txt" gives
    // "txt".
    std::string extension(ShortText(VFS_ExtractFileExt(fileName)));
    if (!extension.empty())
        extension.erase(0, 1);
    source_.SetFileExtension(LanguageKeyForExtension(extension));
}

std::optional<std::string> TTextModel::ChangedOnDisk()
{
    // The file is read only when its stamp is new. After a mere touch the stamp differs but the
    // hash matches, so the answer is still nothing.
    if (!disk_.StampChanged(FileName()))
        return std::nullopt;
    std::string bytes = readFile(FileName());
    if (!disk_.BytesChanged(bytes))
        return std::nullopt;
    return bytes;
}

void TTextModel::Reload(std::string bytes)
{
    const TextPosition caret{source_.CaretLine(), source_.CaretColumn()};
    // Set first: the byte-order mark and the lines are read in it.
    source_.SetEncoding(chosenEncoding_.value_or(EncodingOf(bytes)));
    source_.ReloadFromBytes(std::move(bytes));
    const int32_t lastLine = std::max(0, LineCount() - 1);
    source_.SetCaretPos({std::min(caret.line, lastLine), caret.column});
    forgetVanishedMarks();
}

void TTextModel::forgetVanishedMarks()
{
    // The source's bookmarks decide: a mark whose bookmark no longer exists is reset to -1.
    for (int mark = 1; mark <= LocationMarkCount; ++mark)
        if (IsLocationMarkSet(mark) && !source_.Text().GetBookmarks().Find(mark))
            locationMarks_[mark] = -1;
}

void TTextModel::ApplyPreferences()
{
    const TTextEditorPreferences& preferences = GlobalPreferences();
    parser_->DefaultAttr().SetBackColor(preferences.WindowColor);
    parser_->DefaultAttr().SetFont(preferences.Font);
    // Runs after the default attributes are set, so the scheme is loaded into a parser that
    // already has the new colour and font.
    ReloadLanguage();
}

void TTextModel::ReloadLanguage()
{
    source_.LoadSyntaxScheme(parser_.get());
    source_.LoadCodeTemplates();
}

// --- location marks ---

bool TTextModel::SetLocationMark(int mark)
{
    if (source_.CaretLine() == locationMarks_[mark]) {
        ClearLocationMark(mark);
        return false;
    }
    source_.SetBookmark(mark);
    locationMarks_[mark] = source_.CaretLine();
    return true;
}

void TTextModel::ClearLocationMark(int mark)
{
    source_.RemoveBookmark(mark);
    locationMarks_[mark] = -1;
}

void TTextModel::JumpToLocationMark(int mark)
{
    source_.GotoBookmark(mark);
    SelectCaretLine();
}

// --- lines ---

void TTextModel::SelectLineAt(int32_t line, int32_t column)
{
    source_.SetCaretPos({line, column});
    SelectCaretLine();
}

void TTextModel::SelectCaretLine()
{
    const int32_t line = source_.CaretLine();
    const MemoText& text = source_.Text();
    const TextPosition end = line + 1 < text.LineCount() ? TextPosition{line + 1, 0}
                                                         : TextPosition{line, text.IsValidLine(line) ? text.LineLength(line) : 0};
    // The end goes first and the line's start second, which leaves the caret at the start.
    source_.Select(end, {line, 0});
}

// --- found instances ---

void TTextModel::ForEachInstance(const TInstanceQuery& query, const TFoundInstance& found)
{
    // The source searches in its own encoding. A query that cannot be converted becomes empty and
    // ends the call just as an empty one does.
    const std::string text = Recoded(query.Text, TTextEncoding::Utf8, source_.Encoding()).value_or(std::string());
    if (text.empty())
        return;
    // The source carries the search from one call to the next, so found should not start another
    // search on it. Lines come back one-based, hence the subtraction when fetching the text, and
    // -1 ends the loop.
    for (int32_t line = source_.FindFirstInstance(text, query.MatchCase, query.RegularExpression, query.WholeWords);
         line != -1; line = source_.FindNextInstance())
        found(line, source_.Text().Line(line - 1));
}
