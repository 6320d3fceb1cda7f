#pragma once

#include "framework/InterfacePtr.h"
#include "framework/Interfaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TMemoFindReplace;
class TTextModel;
class TTextView;

// The text messages through which other servers drive a text window: a
// debugger links itself, shows the execution point and an error line, sets
// and lists break points; any caller reads the caret, the length, the
// modified flag and the word at the caret; cross-probes turn the selection
// into a target or go to one. The link owns its state: the linked server's
// name, its call-back process and the view handed with every notice; the
// window holds one link for its life. Replies go into the request's buffer
// and never past its capacity.
//
// Columns in messages (the caret's "Column", a cross-probe's
// "ColumnNumber") count the bytes of the line as the host reads it, UTF-8
// included: a debugger that counts in the 8-bit line it read finds the same
// place, and on ASCII lines bytes and characters agree. A column inside a
// character stands for that character.
class TDebuggerLink {
public:
    // Notices to the linked server travel in a buffer of this size.
    static constexpr int32_t NoticeCapacity = 257;

    TDebuggerLink(TTextModel& model, TTextView& view, TMemoFindReplace& findReplace);
    TDebuggerLink(const TDebuggerLink&) = delete;
    TDebuggerLink& operator=(const TDebuggerLink&) = delete;

    void ExecuteSystemCommand(char* parameters, int32_t capacity);
    void CrossProbeChoose(char* parameters, int32_t capacity);
    void CrossProbeNotify(char* parameters, int32_t capacity);

    // Runs the linked server's process with "Command=... | Action=... |
    // LineNumber=..."; nothing while the link lacks its view or a name.
    // False when the window or its document closed while that process ran:
    // the caller then touches nothing of the window, whose link may be gone.
    [[nodiscard]] bool SendLinkNotice(std::string_view command, std::string_view action, int32_t line);
    // "Command=ShutDown" the same way, also within another notice: the link
    // closes, and its view goes in any case.
    void SendShutDownNotice();
    // Lets go of the link's view when it belongs to `document`, which is
    // closing: a view must not outlive its document.
    void ForgetViewOf(IServerDocument* document);

    // Field n (from 1) of `text` split at `separator`: the whole text when
    // the separator does not occur; past the last separator, what follows
    // it.
    static std::string Field(std::string_view text, char separator, int n);

private:
    using TMessage = void (TDebuggerLink::*)(char*, int32_t);
    using TLineOperation = void (TTextView::*)(int32_t);
    using TClearOperation = void (TTextView::*)();
    using TBreakPointChange = void (*)(TTextView&, int32_t line);

    void LinkWithDebugger(char* parameters, int32_t capacity);
    void HiLightLine(char* parameters, int32_t capacity);
    void ErrorLine(char* parameters, int32_t capacity);
    void BreakPoint(char* parameters, int32_t capacity);
    void GetCurrentCursorPosition(char* parameters, int32_t capacity);
    void GetDocumentLength(char* parameters, int32_t capacity);
    void ClearDirtyFlag(char* parameters, int32_t capacity);
    void QueryDirtyFlag(char* parameters, int32_t capacity);
    void GetWordAtCursor(char* parameters, int32_t capacity);

    // "HiLight" marks the message's line, "UnHiLight" clears the mark.
    void Highlight(const char* parameters, TLineOperation highlight, TClearOperation clear);
    void ListBreakPoints(char* parameters, int32_t capacity);
    // The message's "LineNumber", or the caret's line for 0 or no number.
    int32_t LineOf(const char* parameters) const;
    int32_t CaretLine() const;
    // The view with the message's window handle among the module's
    // documents, else the view the message came with.
    static TInterfacePtr<IServerDocumentView> ViewForLink(const std::string& windowHandle);
    // Whether the link is still open once the process has run.
    bool RunLinkedProcess(const std::string& notice, const TInterfacePtr<IServerDocumentView>& view);
    bool Linked() const;

    TTextModel& model_;
    TTextView& view_;
    TMemoFindReplace& findReplace_;
    std::string serverName_;
    std::string callBackProcess_;
    TInterfacePtr<IServerDocumentView> linkView_;
    // A notice to the linked server is on its way.
    bool noticeRunning_ = false;
    // The shut-down notice went: the window or its document is closing.
    bool closed_ = false;
    // Gone with the link: a notice's process may close the window.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};
