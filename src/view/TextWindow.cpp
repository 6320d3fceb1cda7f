#include "view/TextWindow.h"

#include "framework/HostEntryPoints.h"
#include "framework/HostGUI.h"
#include "framework/ParameterList.h"
#include "framework/ServerGlobals.h"
#include "framework/Stream.h"
#include "framework/forms/SystemUtilities.h"
#include "platform/win/Folders.h"
#include "platform/win/TempFiles.h"
#include "framework/TextUtilities.h"
#include "framework/VFSStream.h"
#include "framework/forms/ClientMessageBox.h"
#include "platform/memo/SearchMatcher.h"
#include "platform/win/AtomicFile.h"
#include "platform/vcl/qt/QtText.h"
#include "preferences/EditorPreferences.h"
#include "syntax/SyntaxParser.h"
#include "view/dialogs/SearchgotoLineNumber.h"
#include "view/LanguageEditing.h"
#include "view/TextPanel.h"
#include "view/TextView.h"

#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QLineEdit>
#include <QCheckBox>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

#include <sys/stat.h>

namespace {

constexpr int32_t streamChunk = 1 << 20;

// What tells a change on disk from a new time stamp alone.
std::size_t BytesHash(std::string_view bytes)
{
    return std::hash<std::string_view>()(bytes);
}

std::string Reason(int error)
{
    return std::strerror(error ? error : EIO);
}

// Every byte or an EStreamError carrying errno's text.
void WriteAll(TStream& stream, std::string_view bytes)
{
    while (!bytes.empty()) {
        const int32_t chunk = static_cast<int32_t>(std::min<std::size_t>(bytes.size(), streamChunk));
        errno = 0;
        const int32_t written = stream.Write(bytes.data(), chunk);
        if (written <= 0)
            throw EStreamError(Reason(errno));
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::string ReadAll(TStream& stream)
{
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const int32_t got = stream.Read(buffer, sizeof buffer);
        if (got <= 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

// The encoding and the kind of line break new lines take, as the status
// bar shows them.
std::string FileFormatText(const TTextSource& source)
{
    const TLineBreak lineBreak = source.Text().NewLineBreak();
    const char* breakKind = lineBreak == TLineBreak::CrLf ? "CR LF" : lineBreak == TLineBreak::Cr ? "CR" : "LF";
    return std::string(EncodingName(source.Encoding())) + " " + breakKind;
}

void SetChecked(int32_t* flag, bool checked)
{
    if (flag)
        *flag = ToHostBool(checked);
}

}  // namespace

TTextWindow::TTextWindow(QWidget* owner, TTextPanel* searchPanel)
    : QWidget(owner),
      SearchPanel(searchPanel),
      TextSource(std::make_unique<TTextSource>()),
      Parser(std::make_unique<TSyntaxParser>()),
      TextView(std::make_unique<TTextView>()),
      findReplace_(*TextSource),
      searchFeedback_(findReplace_.Options())
{
    setObjectName("TextWindow");
    setWindowTitle("Text");
    LocationMarks.fill(-1);
    findReplace_.SetDialogFactory(&searchDialogs_);
    findReplace_.SetFeedback(&searchFeedback_);
    GotoLineDialog = AskLineNumber;
    SetupTextView();
    setFocusProxy(TextView.get());
    // The host's window swallows activation events of its forms: a return
    // to this window shows as focus coming back into it.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (!holdsFocus(now) || holdsFocus(old))
            return;
        showStatus();
        CheckFileChangedOnDisk();
    });
}

bool TTextWindow::holdsFocus(const QWidget* widget) const
{
    return widget && (widget == this || isAncestorOf(widget));
}

TTextWindow::~TTextWindow()
{
    // The focus moves away while the widget part is destroyed.
    disconnect(focusWatch_);
    TDebuggerLink(*this).SendShutDownNotice();
    TextView.reset();
    TextSource->SetSyntaxParser(nullptr);
}

void TTextWindow::SetupTextView()
{
    TextView->setParent(this);
    TextView->setGeometry(rect());
    TextView->SetMemoSource(TextSource.get());
    TextView->SetUseMonoFont(false);
    TextView->SetUndoLimit(10000);
    TextView->SetSelColor(clBlack);
    TextView->SetSelBackColor(clYellow);
    TextView->SetScrollBars(TScrollStyle::Both);
    TextView->SetTemplatesType("Custom");
    TextView->SetStringsOptions({});
    TextView->SetBlockOption(bkBoth);
    TextView->OnStateChange = [this](TDCMemo&, uint32_t state) { EditorStateChanged(state); };
    TextView->SetOptions({moDrawGutter, moThumbTracking});
    TextView->SetBorderStyle(TBorderStyle::None);
    Parser->DefaultAttr().FontID = 0;
    TextSource->SetSyntaxParser(Parser.get());
    TextSource->SetTemplatesType("Custom");
    TextSource->SetUndoLimit(10000);
    PointAtInstalledLanguages(TextSource->LanguageManager());
    TextSource->SetDelimeters(TTextSource::TextDelimiters);
}

void TTextWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    TextView->setGeometry(rect());
}

bool TTextWindow::OpenDocument(const std::string& fileName)
{
    TextSource->SetFileName(fileName);
    takeNameOf(fileName);
    ApplyPreferences();
    TextView->SetTemplatesType("Custom");
    LocationMarks.fill(-1);
    UpdateLocationMarks(nullptr, 0);
    TextSource->Text().SetModified(false);
    diskStamp_ = StampOf(fileName);
    setStatusText(FileFormatPanel, FileFormatText(*TextSource));
    return true;
}

void TTextWindow::ApplyPreferences()
{
    const TTextEditorPreferences& preferences = GlobalPreferences();
    Parser->DefaultAttr().SetBackColor(preferences.WindowColor);
    Parser->DefaultAttr().SetFont(preferences.Font);
    try {
        TextView->ApplyPreferences(preferences);
    } catch (const std::invalid_argument& error) {
        // Every window would refuse the stored stops again: the shared
        // preferences take the ones in force, so the fault is shown once.
        GlobalPreferences().TabStops = TextView->Preferences().TabStops;
        ShowErrorMessage(error.what());
    }
    reloadLanguage();
}

// --- files ---

std::string TTextWindow::readFile(const std::string& fileName)
{
    TVFS_Stream stream(fileName, VFSModeRead);
    errno = 0;
    if (!stream.IsOpen())
        throw ETextFileError("Could not open file \"" + fileName + "\": " + Reason(errno) + ".");
    return ReadAll(stream);
}

bool TTextWindow::LoadDocument(const std::string& fileName, std::optional<TTextEncoding> encoding)
{
    const bool exists = FileExistsWithFolder(fileName);
    if (exists) {
        std::string bytes = readFile(fileName);
        diskBytesHash_ = BytesHash(bytes);
        if (encoding)
            chosenEncoding_ = encoding;
        TextSource->LoadFromBytes(std::move(bytes), chosenEncoding_);
    } else {
        TextSource->SetEncoding(EncodingNamed(GlobalPreferences().NewFileEncoding.str()).value_or(TTextEncoding::Utf8));
    }
    OpenDocument(fileName);
    if (exists)
        showContentNotice(fileName);
    // The host gives the texts set while it loads a document to that document.
    showStatus();
    return true;
}

// Said once, when the file is read, in the host's message area: nothing
// waits for an answer.
void TTextWindow::showContentNotice(const std::string& fileName)
{
    const std::string name = std::filesystem::path(fileName).filename().string();
    switch (TextSource->FileFormat().Content) {
    case TTextFileFormat::TContent::HoldsNul:
        SetHostStatusText(0, name + " holds NUL bytes; every byte is kept as it was read.");
        break;
    case TTextFileFormat::TContent::NotText:
        SetHostStatusText(0, name + " does not look like text; every byte is kept as it was read.");
        break;
    case TTextFileFormat::TContent::Text:
        break;
    }
}

void TTextWindow::LoadFromStream(TStream& stream)
{
    TextSource->ReplaceText(ReadAll(stream));
    setStatusText(FileFormatPanel, FileFormatText(*TextSource));
}

void TTextWindow::SaveToStream(TStream& stream)
{
    WriteAll(stream, TextSource->SaveToBytes());
}

int TTextWindow::SaveCopyTo(const std::string& fileName)
{
    std::error_code error;
    const bool ownFile = std::filesystem::equivalent(fileName, TextSource->FileName(), error);
    const std::string bytes = TextSource->SaveToBytes();
    const int failure = ReplaceFileContents(fileName, bytes);
    // Written by the editor itself, the file is no change on disk to offer.
    if (!failure && ownFile)
        takeDiskState(fileName, bytes);
    return failure;
}

void TTextWindow::takeDiskState(const std::string& fileName, std::string_view bytes)
{
    diskStamp_ = StampOf(fileName);
    diskBytesHash_ = BytesHash(bytes);
}

bool TTextWindow::SaveDocument(const std::string& format, const std::string& fileName)
{
    TextSource->SetFileName(fileName);
    ShowArrowCursor();
    const std::string bytes = TextSource->SaveToBytes();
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
    TextSource->Text().SetModified(false);
    takeDiskState(fileName, bytes);
    // Saved under a new name, the text is coloured by the language of its new extension.
    const std::string previousKey = TextSource->FileExtension();
    takeNameOf(fileName);
    if (TextSource->FileExtension() != previousKey) {
        reloadLanguage();
        showStatus();
    }
    return true;
}

void TTextWindow::takeNameOf(const std::string& fileName)
{
    // The document's name heads every printed page.
    PrintTitle = std::filesystem::path(fileName).filename().string().substr(0, ShortTextLength);
    std::string extension = VFS_ExtractFileExt(fileName).substr(0, ShortTextLength);
    if (!extension.empty())
        extension.erase(0, 1);
    TextSource->SetFileExtension(LanguageKeyForExtension(extension));
}

TTextWindow::TDiskStamp TTextWindow::StampOf(const std::string& fileName)
{
    struct stat status {};
    if (fileName.empty() || stat(fileName.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    return {true, static_cast<int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
            static_cast<int64_t>(status.st_size), status.st_ino};
}

void TTextWindow::CheckFileChangedOnDisk()
{
    const std::string fileName = TextSource->FileName();
    const TDiskStamp now = StampOf(fileName);
    if (checkingDisk_ || !now.exists || now == diskStamp_)
        return;
    diskStamp_ = now;  // asked once for each change
    checkingDisk_ = true;
    try {
        std::string bytes = readFile(fileName);
        const std::size_t hash = BytesHash(bytes);
        // A new time stamp alone (touch) changes nothing.
        if (hash != diskBytesHash_) {
            diskBytesHash_ = hash;
            if (!TextSource->Text().Modified() ||
                ConfirmMessage("The file \"" + fileName + "\" has changed on disk. Reloading will lose all changes. Continue?"))
                reloadKeepingPlace(std::move(bytes));
        }
    } catch (const ETextFileError& error) {
        ShowErrorMessage(error.what());
    }
    checkingDisk_ = false;
}

// Taken again after a change on disk, the text keeps the caret where the
// user left it, as far as the new text reaches, and the lines that stayed
// keep their marks and states; a linked debugger hears of break points
// that went or moved.
void TTextWindow::reloadKeepingPlace(std::string bytes)
{
    const TextPosition caret{TextSource->CaretLine(), TextSource->CaretColumn()};
    const std::vector<int32_t> breakPoints = breakPointLines();
    // Set first: the byte-order mark and the lines are read in it.
    if (const TTextEncoding encoding = chosenEncoding_.value_or(EncodingOf(bytes)); encoding != TextSource->Encoding())
        TextView->SetEncoding(encoding);
    TextSource->ReloadFromBytes(std::move(bytes));
    setStatusText(FileFormatPanel, FileFormatText(*TextSource));
    const int32_t lastLine = std::max(0, TextSource->Text().LineCount() - 1);
    TextSource->SetCaretPos({std::min(caret.line, lastLine), caret.column});
    forgetVanishedMarks();
    const std::vector<int32_t> kept = breakPointLines();
    if (kept == breakPoints)
        return;
    TDebuggerLink link(*this);
    link.SendLinkNotice("BreakPoint", "RemoveAll", TextSource->CaretLine());
    for (const int32_t line : kept)
        link.SendLinkNotice("BreakPoint", "Add", line);
}

void TTextWindow::forgetVanishedMarks()
{
    for (int mark = 1; mark <= LocationMarkCount; ++mark)
        if (LocationMarks[mark] != -1 && !TextSource->Text().GetBookmarks().Find(mark))
            LocationMarks[mark] = -1;
    UpdateLocationMarks(nullptr, 0);
}

std::vector<int32_t> TTextWindow::breakPointLines() const
{
    std::vector<int32_t> lines;
    for (int32_t line = 0; line < LineCount(); ++line)
        if (TextView->HasBreakPoint(line))
            lines.push_back(line);
    return lines;
}

// --- lines ---

int32_t TTextWindow::LineCount() const
{
    return TextSource->Text().LineCount();
}

void TTextWindow::SelectLineAt(int32_t line, int32_t column)
{
    TextSource->SetCaretPos({line, column});
    selectCaretLine();
}

// From column 0 of the caret's line to column 0 of the next one, the caret
// staying at the start of its line.
void TTextWindow::selectCaretLine()
{
    const int32_t line = TextSource->CaretLine();
    const MemoText& text = TextSource->Text();
    const TextPosition end = line + 1 < text.LineCount() ? TextPosition{line + 1, 0}
                                                         : TextPosition{line, text.IsValidLine(line) ? text.LineLength(line) : 0};
    TextSource->Select(end, {line, 0});
}

void TTextWindow::SelectLine(char*, int32_t)
{
    selectCaretLine();
}

// --- status ---

void TTextWindow::EditorStateChanged(uint32_t state)
{
    updateStatusBar(state);
}

void TTextWindow::updateStatusBar(uint32_t state)
{
    if (state & msCaretMoved)
        setStatusText(1, IntegerToText(TextSource->CaretLine() + 1) + ": " + IntegerToText(CaretCharacterColumn() + 1));
    if (state & msTextNotEncodable)
        SetHostStatusText(0, "Latin-1 cannot hold that text: it was left out. Reopen the file as UTF-8 to write it.");
    if (state & msInsertModeChanged)
        setStatusText(2, TMemoSource::InsertMode() ? "Insert" : "Overwrite");
    const char* status = TextSource->ReadOnly() ? "Read Only" : TextSource->Text().Modified() ? "Modified" : "";
    setStatusText(3, status);
}

int32_t TTextWindow::CaretCharacterColumn() const
{
    const TextPosition caret = TextSource->CaretPos();
    return TextSource->Characters().CountBefore(TextSource->GetLine(caret.line), caret.column);
}

void TTextWindow::setStatusText(int32_t panel, const std::string& text)
{
    const auto [shown, first] = shownStatus_.try_emplace(panel, text);
    if (!first && shown->second == text)
        return;
    shown->second = text;
    SetHostStatusText(panel, text);
}

// Every panel the window writes, as the current document's.
void TTextWindow::showStatus()
{
    // Another document's texts may stand in the bar now.
    shownStatus_.clear();
    updateStatusBar(msCaretMoved | msInsertModeChanged);
    const std::string language =
        TextSource->LanguageManager().LanguageOfExtension(TextSource->FileExtension());
    setStatusText(4, language.empty() ? "No language" : language);
    setStatusText(FileFormatPanel, FileFormatText(*TextSource));
}

void TTextWindow::giveFocus()
{
    TextView->setFocus();
}

// --- location marks ---

void TTextWindow::SetLocationMark(int mark)
{
    if (TextSource->CaretLine() == LocationMarks[mark])
        return ClearLocationMark(mark);
    TextSource->SetBookmark(mark);
    LocationMarks[mark] = TextSource->CaretLine();
    if (SearchPanel)
        SearchPanel->ShowLocationMark(mark, true);
    giveFocus();
}

void TTextWindow::ClearLocationMark(int mark)
{
    if (SearchPanel)
        SearchPanel->ShowLocationMark(mark, false);
    TextSource->RemoveBookmark(mark);
    LocationMarks[mark] = -1;
    giveFocus();
}

void TTextWindow::JumpToLocationMark(int mark)
{
    giveFocus();
    TextSource->GotoBookmark(mark);
    selectCaretLine();
}

void TTextWindow::UpdateLocationMarks(char*, int32_t)
{
    for (int mark = 1; SearchPanel && mark <= LocationMarkCount; ++mark)
        SearchPanel->ShowLocationMark(mark, LocationMarks[mark] != -1);
}

// --- the search panel ---

void TTextWindow::UpdateFoundInstanceList(char*, int32_t)
{
    if (!SearchPanel)
        return;
    ShowWaitCursor();
    QListWidget* list = SearchPanel->lbFoundInstanceList;
    const std::string selected = SearchPanel->GetSelectedFoundInstance();
    list->setEnabled(false);
    list->clear();
    try {
        for (TTextWindow* window : searchedWindows())
            window->listInstancesOn(*SearchPanel);
    } catch (const ESearchError& error) {
        ShowErrorMessage(error.what());
    }
    list->setEnabled(true);
    SearchPanel->SelectFoundInstance(selected);
    ShowArrowCursor();
}

std::vector<TTextWindow*> TTextWindow::searchedWindows()
{
    if (SearchPanel->chkDoAllTextDocument->isChecked() && Peers.List)
        return Peers.List();
    return {this};
}

void TTextWindow::listInstancesOn(TTextPanel& panel)
{
    // Nothing is found for a text this document's encoding cannot hold.
    const TTextEncoding encoding = TextSource->Encoding();
    const std::string text = EncodedText(panel.SearchText(), encoding).value_or(std::string());
    if (text.empty())
        return;
    for (int32_t line = TextSource->FindFirstInstance(text, panel.chkCaseSensitive->isChecked(),
                                                      panel.chkRegularExpression->isChecked(),
                                                      panel.chkWholeWord->isChecked());
         line != -1; line = TextSource->FindNextInstance())
        panel.AddFoundInstance(line, TextSource->FileName(), TextSource->Text().Line(line - 1), encoding);
}

TTextWindow* TTextWindow::windowOf(const std::string& fileName)
{
    if (fileName.empty() || fileName == TextSource->FileName() || !Peers.List)
        return this;
    const std::vector<TTextWindow*> windows = Peers.List();
    const auto found = std::ranges::find_if(
        windows, [&fileName](const TTextWindow* window) { return window->TextSource->FileName() == fileName; });
    return found == windows.end() ? nullptr : *found;
}

void TTextWindow::UpdateSearchListOnPanel(char* parameters, int32_t capacity)
{
    if (!SearchPanel)
        return;
    SearchPanel->EnableHistoryList();
    UpdateFoundInstanceList(parameters, capacity);
}

void TTextWindow::JumpToLineFromPanel(char*, int32_t)
{
    if (!SearchPanel)
        return;
    const std::string item = SearchPanel->GetSelectedFoundInstance();
    const std::size_t colon = item.find(':');
    int32_t line = 0;
    if (colon == std::string::npos || TrimmedView(item.substr(0, colon)).empty() ||
        !TextToInteger(Trim(item.substr(0, colon)), line))
        return;
    // An instance in another document: that one comes to the front, and
    // its panel goes on with this search.
    TTextWindow* target = windowOf(SearchPanel->GetSelectedFoundDocument());
    if (!target)
        return;
    if (target != this) {
        target->SearchPanel->TakeSearchFrom(*SearchPanel);
        if (Peers.Show)
            Peers.Show(*target);
    }
    target->TextView->Jump([&] { target->SelectLineAt(line - 1, 0); });
    target->TextView->repaint();
    target->SearchPanel->lbFoundInstanceList->setFocus();
}

void TTextWindow::ShowCodeTemplates(char*, int32_t)
{
    giveFocus();
    TextView->ShowCodeTemplates();
}

void TTextWindow::EditSyntax(char*, int32_t)
{
    EditSchemeOfExtension(TextSource->LanguageManager(), TextSource->FileExtension(), TextView->Font().Color,
                          TextView->Color());
    reloadLanguage();
    showStatus();
}

void TTextWindow::SetupLanguage(char*, int32_t)
{
    // A confirmed scheme shows in every open text at once, the setup still open.
    const auto reloadEveryLanguage = [this] {
        for (TTextWindow* window : Peers.List ? Peers.List() : std::vector<TTextWindow*>{this})
            window->reloadLanguage();
    };
    EditLanguageSetup(TextSource->LanguageManager(), TextSource->FileExtension(), TextView->Font().Color,
                      TextView->Color(), reloadEveryLanguage);
    reloadLanguage();
    showStatus();
}

void TTextWindow::PrintDocument(char*, int32_t)
{
    TextView->Print(PrintTitle);
}

void TTextWindow::reloadLanguage()
{
    TextSource->LoadSyntaxScheme(Parser.get());
    TextSource->LoadCodeTemplates();
}

// --- help, modes, undo ---

void TTextWindow::JumpToHelpTopicUnderCursor(char*, int32_t)
{
    const std::string word = TextSource->WordAtCaret().substr(0, ShortTextLength);
    if (word.empty())
        return;
    char parameters[ShortTextLength + 1];
    CopyToBuffer("Topic = " + word, parameters, sizeof parameters);
    RunProcess("Client:RunHelpTopic", parameters, sizeof parameters, nullptr);
}

void TTextWindow::WordWrap(char* parameters, int32_t)
{
    std::string limit;
    GetParameter(parameters, "Limit", limit);
    TTextEditorPreferences& preferences = GlobalPreferences();
    if (TextEquals(limit, "Margin")) {
        preferences.WordWrap = true;
        preferences.WrapAtMargin = true;
    } else if (TextEquals(limit, "Window")) {
        preferences.WordWrap = true;
        preferences.WrapAtMargin = false;
    } else if (TextEquals(limit, "None"))
        preferences.WordWrap = false;
}

void TTextWindow::WordWrapState(const char* parameters, int32_t*, int32_t* checked, int32_t*, char*, char*)
{
    std::string limit;
    GetParameter(parameters, "Limit", limit);
    const TTextEditorPreferences& preferences = GlobalPreferences();
    if (TextEquals(limit, "Margin"))
        SetChecked(checked, preferences.WordWrap && preferences.WrapAtMargin);
    else if (TextEquals(limit, "Window"))
        SetChecked(checked, preferences.WordWrap && !preferences.WrapAtMargin);
    else if (TextEquals(limit, "None"))
        SetChecked(checked, !preferences.WordWrap);
}

void TTextWindow::ToggleInsertMode(char*, int32_t)
{
    GlobalPreferences().InsertMode = !GlobalPreferences().InsertMode;
}

void TTextWindow::ToggleAutoIndent(char*, int32_t)
{
    GlobalPreferences().AutoIndentMode = !GlobalPreferences().AutoIndentMode;
}

void TTextWindow::ToggleInsertModeState(const char*, int32_t*, int32_t* checked, int32_t*, char*, char*)
{
    SetChecked(checked, GlobalPreferences().InsertMode);
}

void TTextWindow::ToggleAutoIndentState(const char*, int32_t*, int32_t* checked, int32_t*, char*, char*)
{
    SetChecked(checked, GlobalPreferences().AutoIndentMode);
}

void TTextWindow::Undo(char*, int32_t)
{
    ShowWaitCursor();
    TextSource->Undo();
    ShowArrowCursor();
}

void TTextWindow::Redo(char*, int32_t)
{
    ShowWaitCursor();
    TextSource->Redo();
    ShowArrowCursor();
}

void TTextWindow::CopyState(const char*, int32_t* enabled, int32_t*, int32_t*, char*, char*)
{
    SetChecked(enabled, TextSource->HasSelection());
}

void TTextWindow::CutState(const char*, int32_t* enabled, int32_t*, int32_t*, char*, char*)
{
    SetChecked(enabled, TextSource->HasSelection());
}

void TTextWindow::PasteState(const char*, int32_t* enabled, int32_t*, int32_t*, char*, char*)
{
    SetChecked(enabled, TextSource->CanPaste());
}

void TTextWindow::UndoState(const char*, int32_t* enabled, int32_t*, int32_t*, char*, char*)
{
    SetChecked(enabled, TextSource->CanUndo());
}

void TTextWindow::RedoState(const char*, int32_t* enabled, int32_t*, int32_t*, char*, char*)
{
    SetChecked(enabled, TextSource->CanRedo());
}

// --- searching ---

void TTextWindow::Find(char*, int32_t)
{
    TextView->Jump([this] { findReplace_.Find(); });
}

void TTextWindow::FindAndReplace(char*, int32_t)
{
    findReplace_.FindAndReplace();
}

void TTextWindow::FindNext(char*, int32_t)
{
    TextView->Jump([this] { findReplace_.FindNext(); });
}

void TTextWindow::GotoLineNumber(char* parameters, int32_t)
{
    std::string value;
    TextView->Jump([&] {
        if (GetParameter(parameters, "NewLineNumber", value)) {
            int32_t line = 0;
            if (TextToInteger(value, line))
                TextSource->GotoLine(line);
        } else if (GotoLineDialog)
            TextSource->GotoLineWithDialog(GotoLineDialog);
    });
}

// --- text access ---

void TTextWindow::GetTextAt(char* parameters, int32_t capacity)
{
    std::string value;
    const MemoText& text = TextSource->Text();
    if (GetParameter(parameters, "GetSize", value)) {
        const std::size_t size = text.ByteSize() + 2;
        const auto limited = static_cast<int32_t>(std::min<std::size_t>(size, std::numeric_limits<int32_t>::max()));
        SetParameter(parameters, capacity, "Size", IntegerToText(limited));
    } else if (GetParameter(parameters, "GetAll", value)) {
        const std::string fileName = MakeTempFileName();
        std::string bytes;
        bytes.reserve(text.ByteSize() + 2);
        for (int32_t line = 0; line < text.LineCount(); ++line)
            bytes.append(text.Line(line)).append("\r\n");
        if (fileName.empty() || ReplaceFileContents(fileName, bytes) != 0)
            return;
        CopyToBuffer("", parameters, capacity);
        SetParameter(parameters, capacity, "FileName", fileName);
    } else if (GetParameter(parameters, "LineNumber", value)) {
        int32_t line = 0;
        if (!TextToInteger(value, line))
            return;
        if (text.IsValidLine(line))
            CopyToBuffer(text.Line(line), parameters, capacity);
        else
            SetParameter(parameters, capacity, "EOF", "TRUE");
    }
}

void TTextWindow::SetTextAt(char* parameters, int32_t)
{
    std::string number;
    std::string value;
    int32_t line = 0;
    if (GetParameter(parameters, "LineNumber", number) && TextToInteger(number, line) &&
        TextSource->Text().IsValidLine(line) && GetParameter(parameters, "Text", value))
        SetLine(line, value);
}

void TTextWindow::InsertText(char* parameters, int32_t)
{
    if (parameters && *parameters)
        TextSource->InsertText(parameters);
}
