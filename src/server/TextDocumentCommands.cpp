/*
 * Carries out the commands that need more than one forwarded call, and holds the helpers behind
 * the one-line commands of the header. Commands ask window() for the document's current window and
 * do nothing when it is null. Those with arguments mostly read them by name from a text buffer,
 * and GetTextAt writes its answer back into the same buffer. Settings commands change the
 * preferences first and let the document announce them afterwards. State operations answer through
 * flag pointers, using either the memo source or the global preferences.
 */
#include "server/TextDocumentCommands.h"

#include "framework/HostEntryPoints.h"
#include "framework/ParameterList.h"
#include "framework/ServerGlobals.h"
#include "framework/TextUtilities.h"
#include "framework/forms/ClientMessageBox.h"
#include "framework/forms/SystemUtilities.h"
#include "platform/win/AtomicFile.h"
#include "platform/win/TempFiles.h"
#include "preferences/EditorPreferences.h"
#include "server/TextDocument.h"
#include "view/TextView.h"

#include <algorithm>
#include <limits>

namespace {

// A caller may pass null for a flag it does not want; the others receive the host's integer form
// of the bool.
void SetFlag(int32_t* flag, bool value)
{
    if (flag)
        *flag = ToHostBool(value);
}

}  // namespace

// Identity and lifetime are the document's. Whoever holds a reference to the commands really holds
// one to the document, which keeps both alive.
HRESULT TTextDocumentCommands::QueryInterface(const TGUID& iid, void** object)
{
    return static_cast<IServerDocument&>(document_).QueryInterface(iid, object);
}

int32_t TTextDocumentCommands::AddRef()
{
    return static_cast<IServerDocument&>(document_).AddRef();
}

int32_t TTextDocumentCommands::Release()
{
    return static_cast<IServerDocument&>(document_).Release();
}

TTextWindow* TTextDocumentCommands::window() const
{
    // Reads a QPointer, which turns null when the window is deleted. Ask again after a dialog or
    // message box instead of keeping the raw pointer across it.
    return document_.window;
}

// Takes the operation as a member pointer, so the null test stands here once and not in every
// one-line command.
void TTextDocumentCommands::edit(void (TMemoSource::*operation)())
{
    if (TTextWindow* shown = window())
        (shown->Source().*operation)();
}

void TTextDocumentCommands::move(TCaretMove move)
{
    if (TTextWindow* shown = window())
        shown->Source().MoveCaret(move);
}

void TTextDocumentCommands::extend(TCaretMove move, TSelectionType type)
{
    if (TTextWindow* shown = window())
        shown->Source().ExtendSelection(move, type);
}

void TTextDocumentCommands::onWindow(void (TTextWindow::*operation)())
{
    if (TTextWindow* shown = window())
        (shown->*operation)();
}

void TTextDocumentCommands::onWindow(void (TTextWindow::*operation)(int), int mark)
{
    if (TTextWindow* shown = window())
        (shown->*operation)(mark);
}

void TTextDocumentCommands::link(void (TDebuggerLink::*message)(char*, int32_t), char* parameters, int32_t capacity)
{
    if (TTextWindow* shown = window())
        (shown->Link().*message)(parameters, capacity);
}

// --- edits and text access ---

void TTextDocumentCommands::SelectLine(char*, int32_t)
{
    // Selecting the line is the model's operation, so it cannot go through edit(), which reaches
    // only the memo source.
    if (TTextWindow* shown = window())
        shown->Model().SelectCaretLine();
}

void TTextDocumentCommands::Undo(char*, int32_t)
{
    ShowWaitCursor();
    edit(&TMemoSource::Undo);
    ShowArrowCursor();
}

void TTextDocumentCommands::Redo(char*, int32_t)
{
    ShowWaitCursor();
    edit(&TMemoSource::Redo);
    ShowArrowCursor();
}

void TTextDocumentCommands::InsertText(char* parameters, int32_t)
{
    TTextWindow* shown = window();
    // The whole buffer is the text to insert; it is not searched for named parameters. An empty
    // buffer inserts nothing.
    if (shown && parameters && *parameters)
        shown->Source().InsertText(parameters);
}

// Answers one of three requests, tested in the order GetSize, GetAll, LineNumber; the first name
// found decides. If none is present, the buffer stays as it was.
void TTextDocumentCommands::GetTextAt(char* parameters, int32_t capacity)
{
    TTextWindow* shown = window();
    if (!shown)
        return;
    std::string value;
    const MemoText& text = shown->Source().Text();
    if (GetParameter(parameters, "GetSize", value)) {
        const std::size_t size = text.ByteSize() + 2;
        // The cap keeps the cast within range: a size of 102 is reported as 102, while one of
        // 3000000000 is reported as 2147483647.
        const auto limited = static_cast<int32_t>(std::min<std::size_t>(size, std::numeric_limits<int32_t>::max()));
        SetParameter(parameters, capacity, "Size", IntegerToText(limited));
    } else if (GetParameter(parameters, "GetAll", value)) {
        // The full text may not fit the caller's buffer, so it goes into a temporary file and only
        // the file's name is returned.
        const std::string fileName = MakeTempFileName();
        std::string bytes;
        bytes.reserve(text.ByteSize() + 2);
        // Each line gets a line end, the last one too: the lines "a" and "b" become six bytes, a
        // CR LF b CR LF.
        for (int32_t line = 0; line < text.LineCount(); ++line)
            bytes.append(text.Line(line)).append("\r\n");
        // On failure the parameters are still untouched, so the caller finds its own request and
        // no FileName in them.
        if (fileName.empty() || ReplaceFileContents(fileName, bytes) != 0)
            return;
        // Emptied first so that the request does not stay beside the answer.
        CopyToBuffer("", parameters, capacity);
        SetParameter(parameters, capacity, "FileName", fileName);
    } else if (GetParameter(parameters, "LineNumber", value)) {
        int32_t line = 0;
        if (!TextToInteger(value, line))
            return;
        // A valid line comes back as bare text in place of the request. Lines count from 0, so a
        // caller can ask for 0, 1, 2 and onwards until EOF appears.
        if (text.IsValidLine(line))
            CopyToBuffer(text.Line(line), parameters, capacity);
        else
            SetParameter(parameters, capacity, "EOF", "TRUE");
    }
}

void TTextDocumentCommands::SetTextAt(char* parameters, int32_t)
{
    TTextWindow* shown = window();
    std::string number;
    std::string value;
    int32_t line = 0;
    // The tests run from left to right and each relies on those before it: the number must be read
    // before the line can be checked. If one fails, the text stays unchanged.
    if (shown && GetParameter(parameters, "LineNumber", number) && TextToInteger(number, line) &&
        shown->Source().Text().IsValidLine(line) && GetParameter(parameters, "Text", value))
        shown->SetLine(line, value);
}

// --- the window ---

void TTextDocumentCommands::GotoLineNumber(char* parameters, int32_t)
{
    if (TTextWindow* shown = window())
        shown->GotoLineNumber(parameters);
}

void TTextDocumentCommands::JumpToHelpTopicUnderCursor(char*, int32_t)
{
    TTextWindow* shown = window();
    // A missing window also gives an empty word, so the single test below covers both cases.
    const std::string word = shown ? std::string(ShortText(shown->Source().WordAtCaret())) : std::string();
    if (word.empty())
        return;
    // RunProcess gets a writable buffer, so the topic is copied into a local one with a byte to
    // spare for the terminator.
    char parameters[ShortTextLength + 1];
    CopyToBuffer("Topic = " + word, parameters, sizeof parameters);
    RunProcess("Client:RunHelpTopic", parameters, sizeof parameters, nullptr);
}

// --- settings ---

void TTextDocumentCommands::EditSyntax(char*, int32_t)
{
    if (!window())
        return;
    window()->EditSyntax();
    // Sent whatever came of the call above, because no result of it is tested.
    document_.BroadcastSettingsChanged();
}

void TTextDocumentCommands::SetupLanguage(char*, int32_t)
{
    if (!window())
        return;
    window()->SetupLanguage();
    document_.BroadcastSettingsChanged();
}

void TTextDocumentCommands::ToggleAutoIndent(char*, int32_t)
{
    if (!window())
        return;
    // The preference is global: the toggle started in one document holds for the others too, which
    // is why it is broadcast.
    GlobalPreferences().AutoIndentMode = !GlobalPreferences().AutoIndentMode;
    document_.BroadcastSettingsChanged();
}

void TTextDocumentCommands::ToggleInsertMode(char*, int32_t)
{
    if (!window())
        return;
    GlobalPreferences().InsertMode = !GlobalPreferences().InsertMode;
    document_.BroadcastSettingsChanged();
}

// Two flags hold three choices. "None" leaves WrapAtMargin alone, because it counts only while
// WordWrap is on. An unknown limit changes neither flag, yet the broadcast still goes out.
void TTextDocumentCommands::WordWrap(char* parameters, int32_t)
{
    if (!window())
        return;
    const std::string limit = ParameterValue(parameters, "Limit");
    TTextEditorPreferences& preferences = GlobalPreferences();
    if (TextEquals(limit, "Margin")) {
        preferences.WordWrap = true;
        preferences.WrapAtMargin = true;
    } else if (TextEquals(limit, "Window")) {
        preferences.WordWrap = true;
        preferences.WrapAtMargin = false;
    } else if (TextEquals(limit, "None"))
        preferences.WordWrap = false;
    document_.BroadcastSettingsChanged();
}

void TTextDocumentCommands::SetupPreferences(char*, int32_t)
{
    // Only a true answer from the view passes its preferences on; after a false one nothing is
    // taken over.
    if (window() && window()->View().EditPreferences())
        document_.takeViewPreferences();
}

void TTextDocumentCommands::SetupPrinter(char*, int32_t)
{
    if (window() && window()->View().SetupPrint(window()->Model().PrintTitle()))
        document_.takeViewPreferences();
}

// --- the document's file ---

void TTextDocumentCommands::ReloadTextFile(char* parameters, int32_t)
{
    // loadFile tests the window again, which matters because the window could go while the
    // question is on screen.
    if (window() && ConfirmMessage("Reloading will lose all changes. Continue?"))
        document_.loadFile(EncodingNamed(ParameterValue(parameters, "Encoding")));
}

void TTextDocumentCommands::OpenDocumentUnderCursor(char*, int32_t)
{
    if (!window())
        return;
    const std::string name = window()->Source().FileNameAtCursor();
    if (name.empty())
        return;
    // The name found in the text is combined with the document's own file name, and the result is
    // what gets checked and opened.
    const std::string path = VFS_ChangeFileName(document_.GetFileName(), name);
    if (!VFS_FileExists(path)) {
        ShowInformationMessage("Cannot find file named " + path + ".");
        return;
    }
    const std::string editor = VFS_GetFileEditorName(path);
    // The client's reference is adopted and so released on return. Without a client the holder is
    // empty, which leads to the error message and keeps the null CurrentClient from being used.
    const auto opened = CurrentClient ? TInterfacePtr<IServerDocument>::adopt(
                                            CurrentClient->OpenDocument(editor.c_str(), path.c_str()))
                                      : TInterfacePtr<IServerDocument>();
    if (opened)
        CurrentClient->ShowDocument(opened.get());
    else
        ShowErrorMessage("Could not open file.");
}

// --- states ---

void TTextDocumentCommands::answerEnabled(int32_t* enabled, bool (TMemoSource::*answer)() const)
{
    // The memo source is asked only if the window exists; otherwise the flag is set to false.
    const TTextWindow* shown = window();
    SetFlag(enabled, shown && (shown->Source().*answer)());
}

// A true answer tells the caller to stop. With a window present the enabled flag is not written at
// all, so it keeps the value the caller put there.
bool TTextDocumentCommands::answeredDisabled(int32_t* enabled)
{
    if (window())
        return false;
    SetFlag(enabled, false);
    return true;
}

void TTextDocumentCommands::CopyState(const char*, int32_t* enabled, int32_t*, int32_t*, char*, char*)
{
    answerEnabled(enabled, &TMemoSource::HasSelection);
}

void TTextDocumentCommands::CutState(const char*, int32_t* enabled, int32_t*, int32_t*, char*, char*)
{
    answerEnabled(enabled, &TMemoSource::HasSelection);
}

void TTextDocumentCommands::PasteState(const char*, int32_t* enabled, int32_t*, int32_t*, char*, char*)
{
    answerEnabled(enabled, &TMemoSource::CanPaste);
}

void TTextDocumentCommands::UndoState(const char*, int32_t* enabled, int32_t*, int32_t*, char*, char*)
{
    answerEnabled(enabled, &TMemoSource::CanUndo);
}

void TTextDocumentCommands::RedoState(const char*, int32_t* enabled, int32_t*, int32_t*, char*, char*)
{
    answerEnabled(enabled, &TMemoSource::CanRedo);
}

void TTextDocumentCommands::WordWrapState(const char* parameters, int32_t* enabled, int32_t* checked, int32_t*, char*,
                                          char*)
{
    if (answeredDisabled(enabled))
        return;
    const std::string limit = ParameterValue(parameters, "Limit");
    const TTextEditorPreferences& preferences = GlobalPreferences();
    // At most one choice is checked: with WordWrap on and WrapAtMargin off, "Window" is checked
    // and the other two are not. An unknown limit leaves the flag as it was.
    if (TextEquals(limit, "Margin"))
        SetFlag(checked, preferences.WordWrap && preferences.WrapAtMargin);
    else if (TextEquals(limit, "Window"))
        SetFlag(checked, preferences.WordWrap && !preferences.WrapAtMargin);
    else if (TextEquals(limit, "None"))
        SetFlag(checked, !preferences.WordWrap);
}

void TTextDocumentCommands::ToggleInsertModeState(const char*, int32_t* enabled, int32_t* checked, int32_t*, char*,
                                                  char*)
{
    // The check mark comes from the global preferences, so it is the same whichever document is
    // asked.
    if (!answeredDisabled(enabled))
        SetFlag(checked, GlobalPreferences().InsertMode);
}

void TTextDocumentCommands::ToggleAutoIndentState(const char*, int32_t* enabled, int32_t* checked, int32_t*, char*,
                                                  char*)
{
    if (!answeredDisabled(enabled))
        SetFlag(checked, GlobalPreferences().AutoIndentMode);
}
