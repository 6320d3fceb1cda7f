/*
 * Declares abstract COM-style interfaces through which the server and other parties drive a text
 * document, without exposing the class behind them. A process travels from the host's handler
 * through a member pointer into ITextCommands, carrying one in-out text buffer; state queries take
 * the same way through separate operations. The other interfaces stand beside it with vtables of
 * their own, so a caller asks for the one it needs. Declaration order decides the slots, so
 * moving, removing or inserting a virtual method breaks callers that were built against the old
 * order.
 */
#pragma once

// The command and line-access interfaces of a text document. Every text
// process ends at one ITextCommands operation of the current view's document;
// ITextDocument reads and writes the text line by line and keeps documents in
// step with the shared editor preferences; ITextPrintToFile is the host's own
// printing into a file. Slot numbers are given beside each
// operation: other parties reach these interfaces through QueryInterface, so
// the order is part of the plug-in ABI.

#include "framework/Interfaces.h"

#include <cstdint>

// Declared only, since the interfaces pass pointers to it; code that uses the window's members,
// such as ProcessTable.cpp, includes its header itself.
class TTextWindow;
// A declaration is enough here as well, which keeps the COM stream headers away from users of this
// header.
struct IStream;

// IUnknown's three methods take slots 0 to 2, so counting starts at 3. Slots 3 to 132 hold the
// process operations, with two methods of another shape among them; 133 returns the window and 134
// to 141 hold the state operations. The process operations share one signature, which lets a
// single member pointer type hold them all.
struct ITextCommands : IUnknown {
    // A static member takes no vtable slot. By the rules of COM an IID stands for one fixed
    // layout, so a changed slot order would call for a new IID.
    static constexpr TGUID IID = {0x457AA429, 0x3ACA, 0x471D, {0xAF, 0x83, 0xEC, 0x28, 0x6D, 0x5C, 0x8B, 0x80}};

    // A process operation gets the host's parameter buffer of `capacity`
    // bytes; a reply is written into it and never past it.
    virtual void Clear(char* parameters, int32_t capacity) = 0;                           // 3
    // The number is part of the method name and not a parameter, so each mark is a process of its
    // own and can have its own menu entry or key.
    virtual void ClearLocationMark1(char* parameters, int32_t capacity) = 0;              // 4
    // The names are sorted as text, so 10 follows 1 and comes before 2. The slot of a mark
    // therefore can't be had by adding its number to the first slot: mark 1 is slot 4, mark 10
    // slot 5 and mark 2 slot 6.
    virtual void ClearLocationMark10(char* parameters, int32_t capacity) = 0;             // 5
    virtual void ClearLocationMark2(char* parameters, int32_t capacity) = 0;              // 6
    virtual void ClearLocationMark3(char* parameters, int32_t capacity) = 0;              // 7
    virtual void ClearLocationMark4(char* parameters, int32_t capacity) = 0;              // 8
    virtual void ClearLocationMark5(char* parameters, int32_t capacity) = 0;              // 9
    virtual void ClearLocationMark6(char* parameters, int32_t capacity) = 0;              // 10
    virtual void ClearLocationMark7(char* parameters, int32_t capacity) = 0;              // 11
    virtual void ClearLocationMark8(char* parameters, int32_t capacity) = 0;              // 12
    // Marks 2 to 9 do run evenly, at their number plus 4: 9 gives slot 13.
    virtual void ClearLocationMark9(char* parameters, int32_t capacity) = 0;              // 13
    // Its state operation is CopyState in slot 134. The process table pairs the two by name,
    // through the State suffix.
    virtual void Copy(char* parameters, int32_t capacity) = 0;                            // 14
    virtual void CrossProbeChoose(char* parameters, int32_t capacity) = 0;                // 15
    virtual void CrossProbeNotify(char* parameters, int32_t capacity) = 0;                // 16
    // CutState is slot 136, behind PasteState, although Cut stands before Paste here; the states
    // have an order of their own.
    virtual void Cut(char* parameters, int32_t capacity) = 0;                             // 17
    // The delete operations have no state operation. Their table entries hold null there and their
    // state handlers are empty.
    virtual void DeleteCharacter(char* parameters, int32_t capacity) = 0;                 // 18
    virtual void DeleteCharacterToLeft(char* parameters, int32_t capacity) = 0;           // 19
    virtual void DeleteLine(char* parameters, int32_t capacity) = 0;                      // 20
    virtual void DeleteToBeginningOfWord(char* parameters, int32_t capacity) = 0;         // 21
    virtual void DeleteToEndOfLine(char* parameters, int32_t capacity) = 0;               // 22
    virtual void DeleteToEndOfWord(char* parameters, int32_t capacity) = 0;               // 23
    virtual void DuplicateSelected(char* parameters, int32_t capacity) = 0;               // 24
    virtual void EditSyntax(char* parameters, int32_t capacity) = 0;                      // 25
    virtual void ExecuteSystemCommand(char* parameters, int32_t capacity) = 0;            // 26
    // Slots 27 to 36 hold the ExtendSelectionColumn operations, ahead of the other ExtendSelection
    // ones. The process table lists them later, after ExtendSelectionToOnePageUp, which doesn't
    // matter to a call because an entry names its operation instead of counting slots.
    virtual void ExtendSelectionColumnOnePageDown(char* parameters, int32_t capacity) = 0;  // 27
    virtual void ExtendSelectionColumnOnePageUp(char* parameters, int32_t capacity) = 0;  // 28
    virtual void ExtendSelectionColumnOneWordLeft(char* parameters, int32_t capacity) = 0;  // 29
    virtual void ExtendSelectionColumnOneWordRight(char* parameters, int32_t capacity) = 0;  // 30
    virtual void ExtendSelectionColumnToBottomOfWindow(char* parameters, int32_t capacity) = 0;  // 31
    virtual void ExtendSelectionColumnToFileBegin(char* parameters, int32_t capacity) = 0;  // 32
    virtual void ExtendSelectionColumnToFileEnd(char* parameters, int32_t capacity) = 0;  // 33
    virtual void ExtendSelectionColumnToLineBegin(char* parameters, int32_t capacity) = 0;  // 34
    virtual void ExtendSelectionColumnToLineEnd(char* parameters, int32_t capacity) = 0;  // 35
    virtual void ExtendSelectionColumnToTopOfWindow(char* parameters, int32_t capacity) = 0;  // 36
    // From here to slot 54 come the ExtendSelection operations without the Column prefix.
    virtual void ExtendSelectionLeftOneCharacter(char* parameters, int32_t capacity) = 0;  // 37
    virtual void ExtendSelectionLeftOneWord(char* parameters, int32_t capacity) = 0;      // 38
    // The four OneColumn operations run Down, Left, Right, Up by name, so the two vertical
    // directions are not neighbours.
    virtual void ExtendSelectionOneColumnDown(char* parameters, int32_t capacity) = 0;    // 39
    virtual void ExtendSelectionOneColumnLeft(char* parameters, int32_t capacity) = 0;    // 40
    virtual void ExtendSelectionOneColumnRight(char* parameters, int32_t capacity) = 0;   // 41
    virtual void ExtendSelectionOneColumnUp(char* parameters, int32_t capacity) = 0;      // 42
    // The page-up counterpart is spelled ExtendSelectionToOnePageUp and so lies apart, in slot 51.
    // The spelling is also the process name the host runs, so evening it out would break menus,
    // keys and scripts that use it.
    virtual void ExtendSelectionOnePageDown(char* parameters, int32_t capacity) = 0;      // 43
    virtual void ExtendSelectionRightOneCharacter(char* parameters, int32_t capacity) = 0;  // 44
    virtual void ExtendSelectionRightOneWord(char* parameters, int32_t capacity) = 0;     // 45
    virtual void ExtendSelectionToBeginningOfFile(char* parameters, int32_t capacity) = 0;  // 46
    virtual void ExtendSelectionToBeginningOfLine(char* parameters, int32_t capacity) = 0;  // 47
    virtual void ExtendSelectionToBottomOfWindow(char* parameters, int32_t capacity) = 0;  // 48
    virtual void ExtendSelectionToEndOfFile(char* parameters, int32_t capacity) = 0;      // 49
    virtual void ExtendSelectionToEndOfLine(char* parameters, int32_t capacity) = 0;      // 50
    virtual void ExtendSelectionToOnePageUp(char* parameters, int32_t capacity) = 0;      // 51
    // The next-line and previous-line operations sit in slots 52 and 53, while the process table
    // has them after the Column group.
    virtual void ExtendSelectionToSameColumnOnNextLine(char* parameters, int32_t capacity) = 0;  // 52
    virtual void ExtendSelectionToSameColumnOnPreviousLine(char* parameters, int32_t capacity) = 0;  // 53
    virtual void ExtendSelectionToTopOfWindow(char* parameters, int32_t capacity) = 0;    // 54
    // A Find process gets an empty state handler, so nothing in this interface decides whether its
    // menu entry is enabled.
    virtual void Find(char* parameters, int32_t capacity) = 0;                            // 55
    virtual void FindAndReplace(char* parameters, int32_t capacity) = 0;                  // 56
    virtual void FindNext(char* parameters, int32_t capacity) = 0;                        // 57
    // The operations return void, so a result for the caller can leave only through the parameter
    // buffer. The handler passes the buffer's real capacity along for that reason.
    virtual void GetTextAt(char* parameters, int32_t capacity) = 0;                       // 58
    virtual void GotoLineNumber(char* parameters, int32_t capacity) = 0;                  // 59
    virtual void IndentTextBlock(char* parameters, int32_t capacity) = 0;                 // 60
    virtual void InsertLine(char* parameters, int32_t capacity) = 0;                      // 61
    virtual void InsertReturn(char* parameters, int32_t capacity) = 0;                    // 62
    virtual void InsertShiftTab(char* parameters, int32_t capacity) = 0;                  // 63
    virtual void InsertTab(char* parameters, int32_t capacity) = 0;                       // 64
    // The text arrives zero-terminated within the capacity; if the host filled its whole buffer,
    // the handler has already replaced the last byte by the terminator.
    virtual void InsertText(char* parameters, int32_t capacity) = 0;                      // 65
    // The jump operations follow the same text order as the clear ones: mark 1 is slot 66, mark 10
    // slot 67 and mark 2 slot 68.
    virtual void JumpLocationMark1(char* parameters, int32_t capacity) = 0;               // 66
    virtual void JumpLocationMark10(char* parameters, int32_t capacity) = 0;              // 67
    virtual void JumpLocationMark2(char* parameters, int32_t capacity) = 0;               // 68
    virtual void JumpLocationMark3(char* parameters, int32_t capacity) = 0;               // 69
    virtual void JumpLocationMark4(char* parameters, int32_t capacity) = 0;               // 70
    virtual void JumpLocationMark5(char* parameters, int32_t capacity) = 0;               // 71
    virtual void JumpLocationMark6(char* parameters, int32_t capacity) = 0;               // 72
    virtual void JumpLocationMark7(char* parameters, int32_t capacity) = 0;               // 73
    virtual void JumpLocationMark8(char* parameters, int32_t capacity) = 0;               // 74
    // For marks 2 to 9 the slot is the number plus 66, so 9 gives 75.
    virtual void JumpLocationMark9(char* parameters, int32_t capacity) = 0;               // 75
    virtual void JumpToHelpTopicUnderCursor(char* parameters, int32_t capacity) = 0;      // 76
    virtual void JumpToLineFromPanel(char* parameters, int32_t capacity) = 0;             // 77
    // The cursor operations fill slots 78 to 90 and have no state operations.
    virtual void MoveCursorDown(char* parameters, int32_t capacity) = 0;                  // 78
    virtual void MoveCursorLeft(char* parameters, int32_t capacity) = 0;                  // 79
    virtual void MoveCursorLeftOneWord(char* parameters, int32_t capacity) = 0;           // 80
    virtual void MoveCursorRight(char* parameters, int32_t capacity) = 0;                 // 81
    virtual void MoveCursorRightOneWord(char* parameters, int32_t capacity) = 0;          // 82
    virtual void MoveCursorToBeginningOfLine(char* parameters, int32_t capacity) = 0;     // 83
    virtual void MoveCursorToBottomOfDocument(char* parameters, int32_t capacity) = 0;    // 84
    virtual void MoveCursorToBottomOfWindow(char* parameters, int32_t capacity) = 0;      // 85
    virtual void MoveCursorToEndOfLine(char* parameters, int32_t capacity) = 0;           // 86
    // The handler keeps nothing between calls, so whatever counts as the last position has to be
    // remembered on the document's side.
    virtual void MoveCursorToLastPosition(char* parameters, int32_t capacity) = 0;        // 87
    virtual void MoveCursorToTopOfDocument(char* parameters, int32_t capacity) = 0;       // 88
    virtual void MoveCursorToTopOfWindow(char* parameters, int32_t capacity) = 0;         // 89
    virtual void MoveCursorUp(char* parameters, int32_t capacity) = 0;                    // 90
    virtual void OpenDocumentUnderCursor(char* parameters, int32_t capacity) = 0;         // 91
    // The process is named PageDown, while the key texts of the default shortcuts spell the key
    // PgDn; the two are not interchangeable.
    virtual void PageDown(char* parameters, int32_t capacity) = 0;                        // 92
    virtual void PageUp(char* parameters, int32_t capacity) = 0;                          // 93
    // PasteState is slot 135, between the states of Copy and Cut.
    virtual void Paste(char* parameters, int32_t capacity) = 0;                           // 94
    virtual void PrintDocument(char* parameters, int32_t capacity) = 0;                   // 95
    virtual void QuoteSelected(char* parameters, int32_t capacity) = 0;                   // 96
    // Not a process: its signature doesn't fit TTextProcessOperation and the table has no entry
    // for it. It still has to keep its place, since without it Redo and the methods after it would
    // move up by one slot.
    virtual TTextWindow* GetTextWindow() = 0;                                             // 97
    // RedoState is slot 138, right after UndoState, though Redo comes well before Undo among the
    // operations.
    virtual void Redo(char* parameters, int32_t capacity) = 0;                            // 98
    // Has no State method in this interface. The process table gives it a free function instead,
    // which compares the "Encoding" parameter with the encoding of the window's source, so no new
    // slot was needed.
    virtual void ReloadTextFile(char* parameters, int32_t capacity) = 0;                  // 99
    virtual void ScrollDownOneLine(char* parameters, int32_t capacity) = 0;               // 100
    virtual void ScrollUpOneLine(char* parameters, int32_t capacity) = 0;                 // 101
    virtual void SelectAll(char* parameters, int32_t capacity) = 0;                       // 102
    virtual void SelectLine(char* parameters, int32_t capacity) = 0;                      // 103
    virtual void SelectWord(char* parameters, int32_t capacity) = 0;                      // 104
    // Takes no parameters, so it can't be an entry of the process table either. It fills slot 105
    // and keeps the SetLocationMark operations at 106 and up.
    virtual void NoOperation() = 0;                                                       // 105
    // Third group of ten marks in text order: mark 1 is slot 106, mark 10 slot 107 and mark 2 slot
    // 108.
    virtual void SetLocationMark1(char* parameters, int32_t capacity) = 0;                // 106
    virtual void SetLocationMark10(char* parameters, int32_t capacity) = 0;               // 107
    virtual void SetLocationMark2(char* parameters, int32_t capacity) = 0;                // 108
    virtual void SetLocationMark3(char* parameters, int32_t capacity) = 0;                // 109
    virtual void SetLocationMark4(char* parameters, int32_t capacity) = 0;                // 110
    virtual void SetLocationMark5(char* parameters, int32_t capacity) = 0;                // 111
    virtual void SetLocationMark6(char* parameters, int32_t capacity) = 0;                // 112
    virtual void SetLocationMark7(char* parameters, int32_t capacity) = 0;                // 113
    virtual void SetLocationMark8(char* parameters, int32_t capacity) = 0;                // 114
    // For marks 2 to 9 the slot is the number plus 106, so 9 gives 115.
    virtual void SetLocationMark9(char* parameters, int32_t capacity) = 0;                // 115
    virtual void SetSelectedToLowerCase(char* parameters, int32_t capacity) = 0;          // 116
    virtual void SetSelectedToUpperCase(char* parameters, int32_t capacity) = 0;          // 117
    virtual void SetTextAt(char* parameters, int32_t capacity) = 0;                       // 118
    virtual void SetupPreferences(char* parameters, int32_t capacity) = 0;                // 119
    virtual void SetupPrinter(char* parameters, int32_t capacity) = 0;                    // 120
    // Stands after SetupPreferences and SetupPrinter, out of alphabetical order. The list is
    // therefore not fully sorted, and a method must be found by its slot number and not by its
    // place in the alphabet.
    virtual void SetupLanguage(char* parameters, int32_t capacity) = 0;                   // 121
    virtual void SetWordToLowerCase(char* parameters, int32_t capacity) = 0;              // 122
    virtual void SetWordToUpperCase(char* parameters, int32_t capacity) = 0;              // 123
    virtual void ShowCodeTemplates(char* parameters, int32_t capacity) = 0;               // 124
    // ToggleAutoIndentState is slot 141, the last of the interface.
    virtual void ToggleAutoIndent(char* parameters, int32_t capacity) = 0;                // 125
    // ToggleInsertModeState is slot 140, so the two toggles stand in opposite order among the
    // states.
    virtual void ToggleInsertMode(char* parameters, int32_t capacity) = 0;                // 126
    // UndoState is slot 137.
    virtual void Undo(char* parameters, int32_t capacity) = 0;                            // 127
    virtual void UnindentTextBlock(char* parameters, int32_t capacity) = 0;               // 128
    virtual void UpdateFoundInstanceList(char* parameters, int32_t capacity) = 0;         // 129
    virtual void UpdateLocationMarks(char* parameters, int32_t capacity) = 0;             // 130
    virtual void UpdateSearchListOnPanel(char* parameters, int32_t capacity) = 0;         // 131
    // Last of the process operations, with its state in slot 139. Slots 3 to 132 are 130 methods;
    // without GetTextWindow and NoOperation that leaves 128, the value of TextProcessCount.
    virtual void WordWrap(char* parameters, int32_t capacity) = 0;                        // 132
    // ReloadTextFileState reads the document's encoding through this pointer. It checks for null
    // first and neither releases nor deletes the window, and it holds the interface pointer for as
    // long as it uses the result.
    virtual TTextWindow* GetTextWindowObject() = 0;                                       // 133
    // The state operations answer like the launcher's state handlers: each
    // writes only the flag it decides.
    // 134
    virtual void CopyState(const char* parameters, int32_t* enabled, int32_t* checked, int32_t* visible,
        char* text1, char* text2) = 0;
    // 135
    virtual void PasteState(const char* parameters, int32_t* enabled, int32_t* checked, int32_t* visible,
        char* text1, char* text2) = 0;
    // 136
    virtual void CutState(const char* parameters, int32_t* enabled, int32_t* checked, int32_t* visible,
        char* text1, char* text2) = 0;
    // 137
    virtual void UndoState(const char* parameters, int32_t* enabled, int32_t* checked, int32_t* visible,
        char* text1, char* text2) = 0;
    // 138
    virtual void RedoState(const char* parameters, int32_t* enabled, int32_t* checked, int32_t* visible,
        char* text1, char* text2) = 0;
    // 139
    virtual void WordWrapState(const char* parameters, int32_t* enabled, int32_t* checked, int32_t* visible,
        char* text1, char* text2) = 0;
    // 140: checked while the shared insert mode is on.
    virtual void ToggleInsertModeState(const char* parameters, int32_t* enabled, int32_t* checked, int32_t* visible,
        char* text1, char* text2) = 0;
    // 141: checked while auto indent is on.
    virtual void ToggleAutoIndentState(const char* parameters, int32_t* enabled, int32_t* checked, int32_t* visible,
        char* text1, char* text2) = 0;

protected:
    // Protected and not virtual: deleting through an interface pointer doesn't compile, so
    // lifetime stays with AddRef and Release, and the destructor takes no vtable entries that
    // would disturb the layout.
    ~ITextCommands() = default;
};

// A process operation and a state operation, as the process table holds them.
using TTextProcessOperation = void (ITextCommands::*)(char* parameters, int32_t capacity);
using TTextStateOperation = void (ITextCommands::*)(const char* parameters, int32_t* enabled, int32_t* checked,
                                                    int32_t* visible, char* text1, char* text2);

// Slot numbers start at 3 again because each interface has a vtable of its own. A caller holding
// ITextCommands gets here through QueryInterface and not by a cast.
struct ITextDocument : IUnknown {
    static constexpr TGUID IID = {0x69AC64DC, 0x4D50, 0x48F9, {0x9D, 0x70, 0x59, 0x0F, 0x20, 0xFC, 0xED, 0x70}};

    // GetLine writes nothing for an index out of range and returns no result, so a caller should
    // check against this count first or it can't tell an untouched buffer from a line.
    virtual int32_t GetLineCount() = 0;                                                   // 3
    // Copies line `index` into `buffer`, cut to `capacity` bytes with its
    // terminator; nothing when the index is out of range.
    virtual void GetLine(int32_t index, char* buffer, int32_t capacity) = 0;              // 4
    // No length is passed, so the text has to be zero-terminated, and unlike in GetLine there is
    // no capacity to cut it at.
    virtual void SetLine(int32_t index, const char* text) = 0;                            // 5
    // Returns nothing, so the call itself doesn't tell the caller whether the file was written.
    virtual void SaveToNamedFile(const char* fileName) = 0;                               // 6
    virtual void SaveToIStream(IStream* stream) = 0;                                      // 7
    // A COM stream has one seek pointer for reading and writing. After a write it stands behind
    // the written bytes, which matters to a caller that loads from the stream it has just saved
    // to.
    virtual void LoadFromIStream(IStream* stream) = 0;                                    // 8
    // The window takes over the current GlobalPreferences.
    virtual void RefreshSettings() = 0;                                                   // 9
    // Broadcasts the settings-changed notification with this document.
    virtual void BroadcastSettingsChanged() = 0;                                          // 10

protected:
    ~ITextDocument() = default;
};

// Told after each page the host's own printing put on paper.
struct ITextPrintProgress : IUnknown {
    // The direction is reversed here: the party that asks for printing implements this interface
    // and the printing side calls it.
    static constexpr TGUID IID = {0x12E8B458, 0x326C, 0x497F, {0x83, 0x69, 0xA6, 0x79, 0xA4, 0x7F, 0x44, 0x2C}};

    // `line` of `lineCount` is the last one printed; false stops printing.
    virtual int32_t PageDone(int32_t pages, int32_t line, int32_t lineCount) = 0;        // 3

protected:
    // As with the other interfaces, the object can't be deleted through this type.
    ~ITextPrintProgress() = default;
};

// Printing into a file the host names, such as texthost --print-to-pdf. It
// is no process, so no caller of processes chooses where a file is written,
// and the printer the user chose stays the current one.
struct ITextPrintToFile : IUnknown {
    // A separate interface keeps this out of reach of the process table, whose member pointers can
    // refer only to ITextCommands.
    static constexpr TGUID IID = {0xD45C3C26, 0x7FDB, 0x4D4E, {0xB1, 0x42, 0xB1, 0xE0, 0x1C, 0x98, 0x05, 0x43}};

    // The whole text with the document's print options, into the PDF file
    // `fileName`, which is made or replaced; the number of pages, 0 when the
    // file could not be written. `progress` may be null.
    virtual int32_t PrintToPdfFile(const char* fileName, ITextPrintProgress* progress) = 0;  // 3

protected:
    ~ITextPrintToFile() = default;
};
