/*
 * Answers a debugger's messages to a text view and tells the linked server about break points and
 * closing. ExecuteSystemCommand picks the method by the "Command" parameter; requests arrive in a
 * character buffer, and replies are written over or into that same buffer. LinkWithDebugger stores
 * the server, process and view that later notices need. Running the linked process can destroy
 * this object, so a false result from SendLinkNotice or RunLinkedProcess means that no member may
 * be touched any more. Cross-probes exchange the selected text or a position to go to.
 */
#include "view/DebuggerLink.h"

#include "framework/CommandLauncher.h"
#include "framework/ParameterList.h"
#include "framework/ServerGlobals.h"
#include "framework/TextUtilities.h"
#include "framework/forms/ExternalForm.h"
#include "model/TextModel.h"
#include "platform/memo/MemoFindReplace.h"
#include "platform/memo/SearchOptions.h"
#include "view/TextView.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace {

// Equal as they stand, or ignoring case and surrounding blanks.
bool Matches(std::string_view value, std::string_view name)
{
    return SameTrimmedText(value, name);
}

void EmptyBuffer(char* parameters, int32_t capacity)
{
    CopyToBuffer("", parameters, capacity);
}

// The reply of a message whose window closed before it could answer.
void ReplyWindowClosed(char* parameters, int32_t capacity)
{
    EmptyBuffer(parameters, capacity);
    SetParameter(parameters, capacity, "Result", "False");
}

std::optional<TWindowHandle> WindowHandleOf(std::string_view text)
{
    TWindowHandle handle = 0;
    const std::string_view digits = TrimmedView(text);
    // The number is decimal and must fill the whole trimmed text: "12a" and "0x1F" both give no
    // handle, because parsing stops at the letter.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), handle);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return handle;
}

// The view of this module whose form has the window `handle`.
TInterfacePtr<IServerDocumentView> ModuleViewOfWindow(TWindowHandle handle)
{
    // Finds only widgets of this process; for a foreign or stale handle the search ends here.
    const QWidget* form = QWidget::find(static_cast<WId>(handle));
    if (!form || !CurrentModule)
        return {};
    for (int32_t index = 0; index < CurrentModule->GetDocumentCount(); ++index) {
        const auto document = TInterfacePtr<IServerDocument>::adopt(CurrentModule->GetDocument(index));
        for (int32_t viewIndex = 0; document && viewIndex < document->GetViewCount(); ++viewIndex) {
            auto view = TInterfacePtr<IServerDocumentView>::adopt(document->GetView(viewIndex));
            // Views that are not external forms give null and are passed over.
            const auto* external = dynamic_cast<TExternalForm*>(view.get());
            if (external && external->Form() == form)
                return view;
        }
    }
    return {};
}

}  // namespace

TDebuggerLink::TDebuggerLink(TTextModel& model, TTextView& view, TMemoFindReplace& findReplace)
    : model_(model), view_(view), findReplace_(findReplace)
{
}

// Fields count from 1. A text without the separator is returned whole for any n, and an n past the
// end gives the last field: "U1:3" yields "U1", "3" and "3" for 1, 2 and 3.
std::string TDebuggerLink::Field(std::string_view text, char separator, int n)
{
    if (text.find(separator) == std::string_view::npos)
        return std::string(text);
    std::size_t start = 0;
    for (int field = 1; field < n; ++field) {
        const std::size_t next = text.find(separator, start);
        if (next == std::string_view::npos)
            break;
        start = next + 1;
    }
    const std::size_t end = text.find(separator, start);
    return std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

// --- "ExecuteSystemCommand" ---

void TDebuggerLink::ExecuteSystemCommand(char* parameters, int32_t capacity)
{
    static constexpr std::pair<std::string_view, TMessage> messages[] = {
        {"LinkWithDebugger", &TDebuggerLink::LinkWithDebugger},
        {"HiLightLine", &TDebuggerLink::HiLightLine},
        {"ErrorLine", &TDebuggerLink::ErrorLine},
        {"BreakPoint", &TDebuggerLink::BreakPoint},
        {"GetCurrentCursorPosition", &TDebuggerLink::GetCurrentCursorPosition},
        {"GetDocumentLength", &TDebuggerLink::GetDocumentLength},
        {"ClearDirtyFlag", &TDebuggerLink::ClearDirtyFlag},
        {"QueryDirtyFlag", &TDebuggerLink::QueryDirtyFlag},
        {"GetWordAtCursor", &TDebuggerLink::GetWordAtCursor},
    };
    // The names differ, so one at most matches; after it the link may be
    // gone with its window.
    const std::string command = ParameterValue(parameters, "Command");
    const auto found =
        std::ranges::find_if(messages, [&command](const auto& entry) { return Matches(command, entry.first); });
    // An unknown command leaves the buffer as it came.
    if (found != std::end(messages))
        (this->*found->second)(parameters, capacity);
}

void TDebuggerLink::LinkWithDebugger(char* parameters, int32_t)
{
    const std::string action = ParameterValue(parameters, "Action");
    const std::string windowHandle = ParameterValue(parameters, "WindowHandle");
    // The names are replaced whatever the action is, so they change on "UnLink" too.
    serverName_ = ParameterValue(parameters, "ServerName");
    callBackProcess_ = ParameterValue(parameters, "CallBackProcess");
    if (Matches(action, "Link")) {
        linkView_ = ViewForLink(windowHandle);
    } else if (Matches(action, "UnLink")) {
        // Unlinking also takes the debugger's marks off the text: every break point and the
        // execution point.
        view_.RemoveAllBreakPoints();
        view_.ClearExecutionPoint();
        linkView_.reset();
    }
}

TInterfacePtr<IServerDocumentView> TDebuggerLink::ViewForLink(const std::string& windowHandle)
{
    // A window handle decides if it names a view of this module. A missing or unreadable handle,
    // or one of another window, falls back to the view whose command is running.
    if (const auto handle = WindowHandleOf(windowHandle))
        if (auto view = ModuleViewOfWindow(*handle))
            return view;
    return TInterfacePtr<IServerDocumentView>::share(TCommandLauncher::RunningView());
}

void TDebuggerLink::HiLightLine(char* parameters, int32_t)
{
    Highlight(parameters, &TTextView::HighlightExecutionPoint, &TTextView::ClearExecutionPoint);
}

void TDebuggerLink::ErrorLine(char* parameters, int32_t)
{
    Highlight(parameters, &TTextView::HighlightErrorLine, &TTextView::ClearErrorLine);
}

// Shared by HiLightLine and ErrorLine, which differ only in the pair of view methods they pass.
// The line matters just for "HiLight", and any other action but "UnHiLight" does nothing.
void TDebuggerLink::Highlight(const char* parameters, TLineOperation highlight, TClearOperation clear)
{
    const std::string action = ParameterValue(parameters, "Action");
    if (Matches(action, "HiLight"))
        (view_.*highlight)(LineOf(parameters));
    else if (Matches(action, "UnHiLight"))
        (view_.*clear)();
}

// A change whose window or document closes while the linked server hears
// of it answers "Result" = "False" and does nothing more.
void TDebuggerLink::BreakPoint(char* parameters, int32_t capacity)
{
    static constexpr std::pair<std::string_view, TBreakPointChange> changes[] = {
        {"Toggle", [](TTextView& view, int32_t line) { view.ToggleBreakPoint(line); }},
        {"Add", [](TTextView& view, int32_t line) { view.AddBreakPoint(line); }},
        {"Remove", [](TTextView& view, int32_t line) { view.RemoveBreakPoint(line); }},
        {"RemoveAll", [](TTextView& view, int32_t) { view.RemoveAllBreakPoints(); }},
    };
    // These are copies, taken before the reply overwrites the buffer they came from.
    const std::string command = ParameterValue(parameters, "Command");
    const std::string action = ParameterValue(parameters, "Action");
    const int32_t line = LineOf(parameters);
    for (const auto& [name, change] : changes)
        if (Matches(action, name)) {
            change(view_, line);
            // The change is already made when the server hears of it. On false this object may be
            // gone, so the reply uses only the caller's buffer.
            if (!SendLinkNotice(command, action, line)) {
                ReplyWindowClosed(parameters, capacity);
                return;
            }
        }
    if (Matches(action, "GetAllBreakPoints"))
        ListBreakPoints(parameters, capacity);
    if (action != "GetAllBreakPoints") {
        EmptyBuffer(parameters, capacity);
        SetParameter(parameters, capacity, "LineNumber", IntegerToText(CaretLine()));
    }
}

void TDebuggerLink::ListBreakPoints(char* parameters, int32_t capacity)
{
    int32_t count = 0;
    for (int32_t line = 0; line < model_.LineCount(); ++line)
        if (view_.HasBreakPoint(line))
            SetParameter(parameters, capacity, "LineNumber" + IntegerToText(++count), IntegerToText(line));
    SetParameter(parameters, capacity, "TotalBreakPoints", IntegerToText(count));
}

void TDebuggerLink::GetCurrentCursorPosition(char* parameters, int32_t capacity)
{
    // Emptied first so that the reply does not carry the request's parameters along.
    EmptyBuffer(parameters, capacity);
    SetParameter(parameters, capacity, "LineNumber", IntegerToText(CaretLine()));
    SetParameter(parameters, capacity, "Column", IntegerToText(model_.Source().CaretColumn()));
}

void TDebuggerLink::GetDocumentLength(char* parameters, int32_t capacity)
{
    EmptyBuffer(parameters, capacity);
    // The length is counted in lines, not characters.
    SetParameter(parameters, capacity, "Length", IntegerToText(model_.LineCount()));
}

void TDebuggerLink::ClearDirtyFlag(char*, int32_t)
{
    model_.SetModified(false);
}

void TDebuggerLink::QueryDirtyFlag(char* parameters, int32_t capacity)
{
    EmptyBuffer(parameters, capacity);
    SetParameter(parameters, capacity, "DirtyFlag", model_.Modified() ? "True" : "False");
}

void TDebuggerLink::GetWordAtCursor(char* parameters, int32_t capacity)
{
    EmptyBuffer(parameters, capacity);
    SetParameter(parameters, capacity, "WordAtCursor", ShortText(model_.Source().WordAtCaret()));
}

int32_t TDebuggerLink::LineOf(const char* parameters) const
{
    int32_t line = 0;
    // A missing or unreadable number, and 0 as well, stand for the caret's line. Negative numbers
    // are passed on as they are.
    if (TextToInteger(ParameterValue(parameters, "LineNumber"), line) && line != 0)
        return line;
    return CaretLine();
}

int32_t TDebuggerLink::CaretLine() const
{
    return model_.Source().CaretLine();
}

// --- notices ---

bool TDebuggerLink::Linked() const
{
    // A view alone is not enough: without a server and process name there is nothing to run.
    return linkView_ && !serverName_.empty() && !callBackProcess_.empty();
}

// A linked process may answer with a change of break points, which sends a
// notice again (a window linked to its own server does so at once): a
// notice sent while one is delivered is dropped.
bool TDebuggerLink::SendLinkNotice(std::string_view command, std::string_view action, int32_t line)
{
    // A notice that is not sent is no failure; the answer still tells whether the window is open.
    if (!Linked() || noticeRunning_)
        return !closed_;
    // The text reads, for instance, "Command=BreakPoint | Action=Add | LineNumber=12".
    return RunLinkedProcess("Command=" + std::string(command) + " | Action=" + std::string(action) +
                                " | LineNumber=" + IntegerToText(line),
                            linkView_);
}

void TDebuggerLink::SendShutDownNotice()
{
    // Set first, so that a notice still being delivered further up the stack returns false to its
    // caller.
    closed_ = true;
    const bool linked = Linked();
    // Taking the view out makes Linked false while the process runs, so break point changes it
    // makes send no notice. The local copy keeps the view for the call.
    const TInterfacePtr<IServerDocumentView> view = std::exchange(linkView_, {});
    // Goes straight to RunLinkedProcess, so the shutdown is told even while another notice is
    // running. No member is used afterwards, as the object may be gone.
    if (linked)
        RunLinkedProcess("Command=ShutDown", view);
}

bool TDebuggerLink::RunLinkedProcess(const std::string& notice, const TInterfacePtr<IServerDocumentView>& view)
{
    // A writable copy, because the process gets the buffer itself; whatever it writes there is
    // ignored.
    char buffer[NoticeCapacity];
    CopyToBuffer(ShortText(notice), buffer, sizeof buffer);
    // The linked server may unlink while its process runs ...
    const TInterfacePtr<IServerDocumentView> heldView = view;
    // Joined before the call into a string of its own, since the process may relink and replace
    // both names.
    const std::string process = serverName_ + ":" + callBackProcess_;
    // ... or close the window, and this link with it.
    const std::weak_ptr<const bool> alive = alive_;
    // A shutdown notice can run inside another one. Only the outer call found the flag unset, so
    // only it clears the flag, and the inner call leaves it standing.
    const bool outermost = !std::exchange(noticeRunning_, true);
    RunProcess(process.c_str(), buffer, NoticeCapacity, heldView.get());
    // Tested before any member is read: once alive_ has expired, this object no longer exists.
    if (alive.expired())
        return false;
    if (outermost)
        noticeRunning_ = false;
    return !closed_;
}

void TDebuggerLink::ForgetViewOf(IServerDocument* document)
{
    // Dropping the view is enough to end the link, as Linked needs it; the stored names may stay.
    if (linkView_ && TInterfacePtr<IServerDocument>::adopt(linkView_->GetOwnerDocument()).get() == document)
        linkView_.reset();
}

// --- cross-probes ---

void TDebuggerLink::CrossProbeChoose(char* parameters, int32_t capacity)
{
    std::string targetKind;
    // "TargetKind1" is read only when "TargetKind" is missing.
    if (!GetParameter(parameters, "TargetKind", targetKind))
        GetParameter(parameters, "TargetKind1", targetKind);
    targetKind = UpperCaseASCII(targetKind);

    std::string id = model_.Source().SelectedText();
    // Drops the line break that comes along when a selection runs to the end of its line.
    if (id.ends_with("\r\n"))
        id.resize(id.size() - 2);
    id.resize(std::min(id.size(), ShortTextLength));
    // With nothing selected the request fails, and no "Kind" or "Id" is written.
    if (id.empty()) {
        SetParameter(parameters, capacity, "Result", "False");
        return;
    }
    std::string kind = targetKind;
    // For these kinds the text itself decides, even against the kind asked for: "U1-3" becomes PIN
    // with Id "3:U1", "100,200" becomes LOCATION with "100:200", and text with neither sign
    // becomes TEXT. A hyphen is looked for first, so it wins over a comma. Any other kind keeps
    // the selection unchanged.
    if (kind.empty() || kind == "PIN" || kind == "LOCATION") {
        if (id.find('-') != std::string::npos) {
            kind = "PIN";
            id = Field(id, '-', 2) + ":" + Field(id, '-', 1);
        } else if (id.find(',') != std::string::npos) {
            kind = "LOCATION";
            id = Field(id, ',', 1) + ":" + Field(id, ',', 2);
        } else {
            kind = "TEXT";
        }
    }
    SetParameter(parameters, capacity, "Kind", kind);
    SetParameter(parameters, capacity, "Id", id);
    view_.repaint();
}

void TDebuggerLink::CrossProbeNotify(char* parameters, int32_t)
{
    const std::string kind = UpperCaseASCII(ParameterValue(parameters, "Kind"));
    if (TextEquals(kind, "Position")) {
        int32_t line = 0;
        int32_t column = 0;
        if (!TextToInteger(ParameterValue(parameters, "LineNumber"), line))
            line = 0;
        if (!TextToInteger(ParameterValue(parameters, "ColumnNumber"), column))
            column = 0;
        // Missing or unreadable numbers have become 0, so they select the start; a negative one
        // makes the message do nothing.
        if (line >= 0 && column >= 0)
            model_.SelectLineAt(line, column);
        return;
    }
    const std::string id = UpperCaseASCII(ParameterValue(parameters, "Id"));
    std::string fields[3];
    // Field repeats the last part when there are fewer than three, so "A:B" fills the array with
    // "A", "B" and "B".
    for (int n = 0; n < 3; ++n)
        fields[n] = Field(id, ':', n + 1);
    // The next "FindNext" looks for the object afresh, through the whole text.
    TSearchOptions& options = findReplace_.Options();
    options.CaseSensitive = false;
    options.WholeWordsOnly = true;
    options.Origin = soEntireScope;
    options.ShowNotFound = false;
    // Makes the search start anew and not go on from an earlier match.
    options.FirstSearch = true;
    options.InReplace = false;
    // The first part that is not empty is searched for, trying the third before the second: ":B:C"
    // looks for "C". If all are empty, the earlier search text stays, though the options above
    // have changed.
    for (const std::string* text : {&fields[0], &fields[2], &fields[1]})
        if (!text->empty()) {
            options.SetTextToFind(*text, model_.Source().Encoding());
            break;
        }
}
