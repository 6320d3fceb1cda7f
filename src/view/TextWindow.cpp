#include "view/TextWindow.h"

#include "framework/HostGUI.h"
#include "framework/ParameterList.h"
#include "framework/ServerGlobals.h"
#include "framework/TextUtilities.h"
#include "framework/forms/ClientMessageBox.h"
#include "framework/forms/SystemUtilities.h"
#include "platform/memo/SearchMatcher.h"
#include "preferences/EditorPreferences.h"
#include "view/dialogs/SearchgotoLineNumber.h"
#include "view/LanguageEditing.h"
#include "view/TextPanel.h"
#include "view/TextView.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>
#include <filesystem>

namespace {

// The encoding and the kind of line break new lines take, as the status
// bar shows them.
std::string FileFormatText(const TTextSource& source)
{
    const TLineBreak lineBreak = source.Text().NewLineBreak();
    const char* breakKind = lineBreak == TLineBreak::CrLf ? "CR LF" : lineBreak == TLineBreak::Cr ? "CR" : "LF";
    return std::string(EncodingName(source.Encoding())) + " " + breakKind;
}

}  // namespace

TTextWindow::TTextWindow(QWidget* owner, TTextPanel* searchPanel, std::shared_ptr<TTextModel> model)
    : QWidget(owner),
      searchPanel_(searchPanel),
      view_(std::make_unique<TTextView>()),
      model_(std::move(model)),
      findReplace_(model_->Source()),
      searchFeedback_(findReplace_.Options()),
      link_(*model_, *view_, findReplace_)
{
    setObjectName("TextWindow");
    setWindowTitle("Text");
    findReplace_.SetDialogFactory(&searchDialogs_);
    findReplace_.SetFeedback(&searchFeedback_);
    SetupTextView();
    setFocusProxy(view_.get());
    // The host's window swallows activation events of its forms: a return
    // to this window shows as focus coming back into it.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (!holdsFocus(now) || holdsFocus(old))
            return;
        showStatus();
        // Once Qt has done with the focus: a linked debugger that hears of
        // the reload may close this window, which Qt's focus handling would
        // not survive.
        QMetaObject::invokeMethod(this, &TTextWindow::CheckFileChangedOnDisk, Qt::QueuedConnection);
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
    link_.SendShutDownNotice();
    view_.reset();
}

void TTextWindow::SetupTextView()
{
    view_->setParent(this);
    view_->setGeometry(rect());
    view_->SetMemoSource(&Source());
    view_->SetUseMonoFont(false);
    view_->SetSelColor(clBlack);
    view_->SetSelBackColor(clYellow);
    view_->SetScrollBars(TScrollStyle::Both);
    view_->SetStringsOptions({});
    view_->OnStateChange = [this](TDCMemo&, uint32_t state) { EditorStateChanged(state); };
    view_->SetOptions({moDrawGutter, moThumbTracking});
    view_->SetBorderStyle(TBorderStyle::None);
}

void TTextWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    view_->setGeometry(rect());
}

bool TTextWindow::OpenDocument(const std::string& fileName)
{
    model_->Open(fileName);
    showOpened();
    return true;
}

void TTextWindow::showOpened()
{
    applyViewPreferences();
    UpdateLocationMarks();
    setStatusText(FileFormatPanel, FileFormatText(Source()));
}

void TTextWindow::ApplyPreferences()
{
    model_->ApplyPreferences();
    applyViewPreferences();
}

void TTextWindow::applyViewPreferences()
{
    try {
        view_->ApplyPreferences(GlobalPreferences());
    } catch (const std::invalid_argument& error) {
        // Every window would refuse the stored stops again: the shared
        // preferences take the ones in force, so the fault is shown once.
        GlobalPreferences().TabStops = view_->Preferences().TabStops;
        ShowErrorMessage(error.what());
    }
}

// --- files ---

bool TTextWindow::LoadDocument(const std::string& fileName, std::optional<TTextEncoding> encoding)
{
    const bool read = model_->Load(fileName, encoding);
    showOpened();
    if (read)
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
    switch (Source().FileFormat().Content) {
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
    model_->LoadFromStream(stream);
    setStatusText(FileFormatPanel, FileFormatText(Source()));
}

void TTextWindow::SaveToStream(TStream& stream)
{
    model_->SaveToStream(stream);
}

bool TTextWindow::SaveDocument(const std::string&, const std::string& fileName)
{
    ShowArrowCursor();
    const std::string previousKey = Source().FileExtension();
    model_->Save(fileName);
    if (Source().FileExtension() != previousKey)
        showStatus();
    return true;
}

void TTextWindow::CheckFileChangedOnDisk()
{
    if (checkingDisk_)
        return;
    checkingDisk_ = true;
    // A linked debugger hears of the reload and may close this window.
    const QPointer<TTextWindow> self(this);
    try {
        if (std::optional<std::string> bytes = model_->ChangedOnDisk())
            if (!model_->Modified() ||
                ConfirmMessage("The file \"" + model_->FileName() +
                               "\" has changed on disk. Reloading will lose all changes. Continue?"))
                reloadKeepingPlace(std::move(*bytes));
    } catch (const ETextFileError& error) {
        ShowErrorMessage(error.what());
    }
    if (self)
        checkingDisk_ = false;
}

// Taken again after a change on disk, the text keeps the caret where the
// user left it, as far as the new text reaches, and the lines that stayed
// keep their marks and states; a linked debugger hears of break points
// that went or moved.
void TTextWindow::reloadKeepingPlace(std::string bytes)
{
    const std::vector<int32_t> breakPoints = breakPointLines();
    const TTextEncoding encoding = Source().Encoding();
    model_->Reload(std::move(bytes));
    if (Source().Encoding() != encoding)
        view_->SetEncoding(Source().Encoding());
    setStatusText(FileFormatPanel, FileFormatText(Source()));
    UpdateLocationMarks();
    const std::vector<int32_t> kept = breakPointLines();
    if (kept == breakPoints)
        return;
    if (!link_.SendLinkNotice("BreakPoint", "RemoveAll", Source().CaretLine()))
        return;
    for (const int32_t line : kept)
        if (!link_.SendLinkNotice("BreakPoint", "Add", line))
            return;
}

std::vector<int32_t> TTextWindow::breakPointLines() const
{
    std::vector<int32_t> lines;
    for (int32_t line = 0; line < LineCount(); ++line)
        if (view_->HasBreakPoint(line))
            lines.push_back(line);
    return lines;
}

// --- status ---

void TTextWindow::EditorStateChanged(uint32_t state)
{
    updateStatusBar(state);
}

void TTextWindow::updateStatusBar(uint32_t state)
{
    if (state & msCaretMoved)
        setStatusText(1, IntegerToText(Source().CaretLine() + 1) + ": " + IntegerToText(CaretCharacterColumn() + 1));
    if (state & msTextNotEncodable)
        SetHostStatusText(0, "Latin-1 cannot hold that text: it was left out. Reopen the file as UTF-8 to write it.");
    if (state & msInsertModeChanged)
        setStatusText(2, TMemoSource::InsertMode() ? "Insert" : "Overwrite");
    const char* status = Source().ReadOnly() ? "Read Only" : Source().Text().Modified() ? "Modified" : "";
    setStatusText(3, status);
}

int32_t TTextWindow::CaretCharacterColumn() const
{
    const TextPosition caret = Source().CaretPos();
    return Source().Characters().CountBefore(Source().GetLine(caret.line), caret.column);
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
        Source().LanguageManager().LanguageOfExtension(Source().FileExtension());
    setStatusText(4, language.empty() ? "No language" : language);
    setStatusText(FileFormatPanel, FileFormatText(Source()));
}

void TTextWindow::giveFocus()
{
    view_->setFocus();
}

// --- location marks ---

void TTextWindow::SetLocationMark(int mark)
{
    const bool set = model_->SetLocationMark(mark);
    if (searchPanel_)
        searchPanel_->ShowLocationMark(mark, set);
    giveFocus();
}

void TTextWindow::ClearLocationMark(int mark)
{
    model_->ClearLocationMark(mark);
    if (searchPanel_)
        searchPanel_->ShowLocationMark(mark, false);
    giveFocus();
}

void TTextWindow::JumpToLocationMark(int mark)
{
    giveFocus();
    model_->JumpToLocationMark(mark);
}

void TTextWindow::UpdateLocationMarks()
{
    for (int mark = 1; searchPanel_ && mark <= LocationMarkCount; ++mark)
        searchPanel_->ShowLocationMark(mark, model_->IsLocationMarkSet(mark));
}

// --- the search panel ---

void TTextWindow::UpdateFoundInstanceList()
{
    if (!searchPanel_)
        return;
    ShowWaitCursor();
    searchPanel_->BeginFoundInstances();
    const TInstanceQuery query = searchPanel_->SearchQuery();
    try {
        for (TTextWindow* window : searchedWindows())
            window->listInstancesOn(*searchPanel_, query);
    } catch (const ESearchError& error) {
        ShowErrorMessage(error.what());
    }
    searchPanel_->EndFoundInstances();
    ShowArrowCursor();
}

std::vector<TTextWindow*> TTextWindow::searchedWindows()
{
    if (searchPanel_->SearchesAllDocuments() && peers_.List)
        return peers_.List();
    return {this};
}

void TTextWindow::listInstancesOn(TTextPanel& panel, const TInstanceQuery& query)
{
    model_->ForEachInstance(query, [&](int32_t line, std::string_view lineText) {
        panel.AddFoundInstance(line, model_->FileName(), lineText, Source().Encoding());
    });
}

TTextWindow* TTextWindow::windowOf(const std::string& fileName)
{
    if (fileName.empty() || fileName == model_->FileName() || !peers_.List)
        return this;
    const std::vector<TTextWindow*> windows = peers_.List();
    const auto found = std::ranges::find_if(
        windows, [&fileName](const TTextWindow* window) { return window->Model().FileName() == fileName; });
    return found == windows.end() ? nullptr : *found;
}

void TTextWindow::UpdateSearchListOnPanel()
{
    if (!searchPanel_)
        return;
    searchPanel_->EnableHistoryList();
    UpdateFoundInstanceList();
}

void TTextWindow::JumpToLineFromPanel()
{
    if (!searchPanel_)
        return;
    const std::string item = searchPanel_->GetSelectedFoundInstance();
    const std::size_t colon = item.find(':');
    int32_t line = 0;
    if (colon == std::string::npos || TrimmedView(item.substr(0, colon)).empty() ||
        !TextToInteger(Trim(item.substr(0, colon)), line))
        return;
    // An instance in another document: that one comes to the front, and
    // its panel goes on with this search.
    TTextWindow* target = windowOf(searchPanel_->GetSelectedFoundDocument());
    if (!target)
        return;
    if (target != this) {
        target->searchPanel_->TakeSearchFrom(*searchPanel_);
        if (peers_.Show)
            peers_.Show(*target);
    }
    target->view_->Jump([&] { target->SelectLineAt(line - 1, 0); });
    target->view_->repaint();
    target->searchPanel_->FocusFoundInstances();
}

void TTextWindow::ShowCodeTemplates()
{
    giveFocus();
    view_->ShowCodeTemplates();
}

void TTextWindow::EditSyntax()
{
    EditSchemeOfExtension(Source().LanguageManager(), Source().FileExtension(), view_->Font().Color,
                          view_->Color());
    model_->ReloadLanguage();
    showStatus();
}

void TTextWindow::SetupLanguage()
{
    // A confirmed scheme shows in every open text at once, the setup still open.
    const auto reloadEveryLanguage = [this] {
        for (TTextWindow* window : peers_.List ? peers_.List() : std::vector<TTextWindow*>{this})
            window->Model().ReloadLanguage();
    };
    EditLanguageSetup(Source().LanguageManager(), Source().FileExtension(), view_->Font().Color,
                      view_->Color(), reloadEveryLanguage);
    model_->ReloadLanguage();
    showStatus();
}

void TTextWindow::PrintDocument()
{
    view_->Print(model_->PrintTitle());
}

// --- searching ---

void TTextWindow::Find()
{
    view_->Jump([this] { findReplace_.Find(); });
}

void TTextWindow::FindAndReplace()
{
    findReplace_.FindAndReplace();
}

void TTextWindow::FindNext()
{
    view_->Jump([this] { findReplace_.FindNext(); });
}

void TTextWindow::GotoLineNumber(const char* parameters)
{
    std::string value;
    view_->Jump([&] {
        if (GetParameter(parameters, "NewLineNumber", value)) {
            int32_t line = 0;
            if (TextToInteger(value, line))
                Source().GotoLine(line);
        } else
            Source().GotoLineWithDialog(AskLineNumber);
    });
}
