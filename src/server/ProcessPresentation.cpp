/*
 * Holds the default menus, tool bar and keys as constant tables and hands them out as spans. Each
 * command is written as a member of ITextCommands and stored as that member's name in text, so the
 * compiler checks what is only a string at run time. The helper macros are undefined again after
 * the last table. The tables have static storage, so a call builds nothing and the caller has
 * nothing to free.
 */
#include "server/ProcessPresentation.h"

#include "server/TextCommands.h"

namespace {

// Names a process through its operation, so a misspelt name does not compile.
constexpr const char* processName(TTextProcessOperation, const char* name)
{
    // The operation argument is there for its type alone: a member whose signature does not
    // convert to TTextProcessOperation fails to compile too.
    return name;
}

// P(Cut) becomes processName(&ITextCommands::Cut, "Cut"). Pointer and text come from the same
// token, so they cannot drift apart.
#define P(name) processName(&ITextCommands::name, #name)
#define ITEM(menu, caption, name) TMenuEntry{menu, caption, P(name), ""}
// A separator has the caption "-" and a null process name, so code that walks the menus must test
// for null before using the name.
#define SEPARATOR(menu) TMenuEntry{menu, "-", nullptr, ""}
// The limit must be a string literal, since it is joined to the one before it: "None" gives
// "Limit=None". The three wrap entries share one process and differ only in this parameter.
#define WRAP(caption, limit) TMenuEntry{"View>&Word Wrap", caption, P(WordWrap), "Limit=" limit}
// Builds caption and process from the same number: kind Set with 3 gives "Mark &3" and
// SetLocationMark3.
#define MARK_ITEM(kind, menu, n) ITEM(menu, "Mark &" #n, kind##LocationMark##n)
// The tenth mark is written out because MARK_ITEM would caption it "Mark &10", giving it the same
// access key as mark 1. "Mark 1&0" uses the 0 instead.
#define MARKS(kind, menu)                                                                                 \
    MARK_ITEM(kind, menu, 1), MARK_ITEM(kind, menu, 2), MARK_ITEM(kind, menu, 3), MARK_ITEM(kind, menu, 4), \
        MARK_ITEM(kind, menu, 5), MARK_ITEM(kind, menu, 6), MARK_ITEM(kind, menu, 7),                      \
        MARK_ITEM(kind, menu, 8), MARK_ITEM(kind, menu, 9), ITEM(menu, "Mark 1&0", kind##LocationMark10)

// The text before a caption is the menu path, with ">" leading into a submenu and "&" marking an
// access key. One process may serve several entries: the "Reopen &As" items run ReloadTextFile
// like "&Reload", but pass an encoding as parameter.
constexpr TMenuEntry menus[] = {
    ITEM("File", "&Reload", ReloadTextFile),
    TMenuEntry{"File>Reopen &As", "&UTF-8", P(ReloadTextFile), "Encoding=UTF-8"},
    TMenuEntry{"File>Reopen &As", "&Latin-1", P(ReloadTextFile), "Encoding=Latin-1"},
    SEPARATOR("File"),
    ITEM("File", "&Print", PrintDocument),
    ITEM("File", "Print Set&up...", SetupPrinter),

    ITEM("Edit", "&Undo", Undo),
    ITEM("Edit", "&Redo", Redo),
    SEPARATOR("Edit"),
    ITEM("Edit", "Cu&t", Cut),
    ITEM("Edit", "&Copy", Copy),
    ITEM("Edit", "&Paste", Paste),
    ITEM("Edit", "&Delete", Clear),
    SEPARATOR("Edit"),
    ITEM("Edit", "Select &All", SelectAll),
    ITEM("Edit", "Select &Word", SelectWord),
    ITEM("Edit", "Select &Line", SelectLine),
    SEPARATOR("Edit"),
    ITEM("Edit", "D&uplicate Selection", DuplicateSelected),
    ITEM("Edit", "Delete Li&ne", DeleteLine),
    ITEM("Edit", "&Quote Selection", QuoteSelected),
    ITEM("Edit", "&Indent Block", IndentTextBlock),
    ITEM("Edit", "Unind&ent Block", UnindentTextBlock),
    ITEM("Edit>Change C&ase", "Selection to &Upper Case", SetSelectedToUpperCase),
    ITEM("Edit>Change C&ase", "Selection to &Lower Case", SetSelectedToLowerCase),
    ITEM("Edit>Change C&ase", "&Word to Upper Case", SetWordToUpperCase),
    ITEM("Edit>Change C&ase", "W&ord to Lower Case", SetWordToLowerCase),

    ITEM("Search", "&Find...", Find),
    ITEM("Search", "&Replace...", FindAndReplace),
    ITEM("Search", "Find &Next", FindNext),
    SEPARATOR("Search"),
    ITEM("Search", "&Go to Line...", GotoLineNumber),
    SEPARATOR("Search"),
    MARKS(Set, "Search>&Set Location Mark"),
    MARKS(Jump, "Search>&Jump to Location Mark"),
    MARKS(Clear, "Search>&Clear Location Mark"),
    SEPARATOR("Search"),
    ITEM("Search", "&Open File at Cursor", OpenDocumentUnderCursor),
    ITEM("Search", "&Help on Word at Cursor", JumpToHelpTopicUnderCursor),

    WRAP("&No Wrap", "None"),
    WRAP("Wrap at &Window", "Window"),
    WRAP("Wrap at &Margin", "Margin"),
    ITEM("View", "&Insert Mode", ToggleInsertMode),
    ITEM("View", "&Auto Indent", ToggleAutoIndent),

    ITEM("Tools", "&Preferences...", SetupPreferences),
    ITEM("Tools", "&Language Setup...", SetupLanguage),
    ITEM("Tools", "Edit &Syntax...", EditSyntax),
    ITEM("Tools", "Insert Code &Template", ShowCodeTemplates),
};

// The last field is an icon name in the freedesktop naming style. The processes here are all in
// the menus as well, so the tool bar is a shortcut and not the only way to them.
constexpr TToolBarEntry toolBar[] = {
    {"Cut", P(Cut), "edit-cut"},
    {"Copy", P(Copy), "edit-copy"},
    {"Paste", P(Paste), "edit-paste"},
    {"Undo", P(Undo), "edit-undo"},
    {"Redo", P(Redo), "edit-redo"},
    {"Find", P(Find), "edit-find"},
    {"Replace", P(FindAndReplace), "edit-find-replace"},
    {"Print", P(PrintDocument), "document-print"},
};

// Number and key are separate arguments because mark 10 sits on the 0 key: MARK_KEYS(10, "0")
// makes Ctrl+0 jump to the mark and Ctrl+Shift+0 set it. Clearing a mark has no key and is left to
// the menu.
#define MARK_KEYS(n, key) TKeyEntry{"Ctrl+" key, P(JumpLocationMark##n)}, TKeyEntry{"Ctrl+Shift+" key, P(SetLocationMark##n)}

// A process may have several keys, as Undo has Ctrl+Z and Alt+Backspace, but each key combination
// appears once; keep it so when adding one. For the cursor keys, Shift extends the selection and
// Alt+Shift extends it by columns, while Ctrl with Left or Right goes by words.
constexpr TKeyEntry keys[] = {
    {"Left", P(MoveCursorLeft)},
    {"Right", P(MoveCursorRight)},
    {"Up", P(MoveCursorUp)},
    {"Down", P(MoveCursorDown)},
    {"Ctrl+Left", P(MoveCursorLeftOneWord)},
    {"Ctrl+Right", P(MoveCursorRightOneWord)},
    {"Home", P(MoveCursorToBeginningOfLine)},
    {"End", P(MoveCursorToEndOfLine)},
    {"Ctrl+Home", P(MoveCursorToTopOfDocument)},
    {"Ctrl+End", P(MoveCursorToBottomOfDocument)},
    {"PgUp", P(PageUp)},
    {"PgDn", P(PageDown)},
    {"Ctrl+PgUp", P(MoveCursorToTopOfWindow)},
    {"Ctrl+PgDn", P(MoveCursorToBottomOfWindow)},
    {"Ctrl+Up", P(ScrollUpOneLine)},
    {"Ctrl+Down", P(ScrollDownOneLine)},

    {"Shift+Left", P(ExtendSelectionLeftOneCharacter)},
    {"Shift+Right", P(ExtendSelectionRightOneCharacter)},
    {"Shift+Up", P(ExtendSelectionToSameColumnOnPreviousLine)},
    {"Shift+Down", P(ExtendSelectionToSameColumnOnNextLine)},
    {"Ctrl+Shift+Left", P(ExtendSelectionLeftOneWord)},
    {"Ctrl+Shift+Right", P(ExtendSelectionRightOneWord)},
    {"Shift+Home", P(ExtendSelectionToBeginningOfLine)},
    {"Shift+End", P(ExtendSelectionToEndOfLine)},
    {"Ctrl+Shift+Home", P(ExtendSelectionToBeginningOfFile)},
    {"Ctrl+Shift+End", P(ExtendSelectionToEndOfFile)},
    {"Shift+PgUp", P(ExtendSelectionToOnePageUp)},
    {"Shift+PgDn", P(ExtendSelectionOnePageDown)},
    {"Ctrl+Shift+PgUp", P(ExtendSelectionToTopOfWindow)},
    {"Ctrl+Shift+PgDn", P(ExtendSelectionToBottomOfWindow)},

    {"Alt+Shift+Left", P(ExtendSelectionOneColumnLeft)},
    {"Alt+Shift+Right", P(ExtendSelectionOneColumnRight)},
    {"Alt+Shift+Up", P(ExtendSelectionOneColumnUp)},
    {"Alt+Shift+Down", P(ExtendSelectionOneColumnDown)},
    {"Ctrl+Alt+Shift+Left", P(ExtendSelectionColumnOneWordLeft)},
    {"Ctrl+Alt+Shift+Right", P(ExtendSelectionColumnOneWordRight)},
    {"Alt+Shift+Home", P(ExtendSelectionColumnToLineBegin)},
    {"Alt+Shift+End", P(ExtendSelectionColumnToLineEnd)},
    {"Ctrl+Alt+Shift+Home", P(ExtendSelectionColumnToFileBegin)},
    {"Ctrl+Alt+Shift+End", P(ExtendSelectionColumnToFileEnd)},
    {"Alt+Shift+PgUp", P(ExtendSelectionColumnOnePageUp)},
    {"Alt+Shift+PgDn", P(ExtendSelectionColumnOnePageDown)},
    {"Ctrl+Alt+Shift+PgUp", P(ExtendSelectionColumnToTopOfWindow)},
    {"Ctrl+Alt+Shift+PgDn", P(ExtendSelectionColumnToBottomOfWindow)},

    {"Del", P(DeleteCharacter)},
    {"Backspace", P(DeleteCharacterToLeft)},
    {"Shift+Backspace", P(DeleteCharacterToLeft)},
    {"Ctrl+Backspace", P(DeleteToBeginningOfWord)},
    {"Ctrl+Del", P(DeleteToEndOfWord)},
    {"Ctrl+Shift+Del", P(DeleteToEndOfLine)},
    {"Ctrl+Shift+L", P(DeleteLine)},
    {"Enter", P(InsertReturn)},
    {"Shift+Enter", P(InsertReturn)},
    {"Ctrl+Shift+Enter", P(InsertLine)},
    {"Tab", P(InsertTab)},
    {"Shift+Tab", P(InsertShiftTab)},
    {"Ins", P(ToggleInsertMode)},

    {"Ctrl+Z", P(Undo)},
    {"Alt+Backspace", P(Undo)},
    {"Ctrl+Y", P(Redo)},
    {"Ctrl+Shift+Z", P(Redo)},
    {"Ctrl+X", P(Cut)},
    {"Shift+Del", P(Cut)},
    {"Ctrl+C", P(Copy)},
    {"Ctrl+Ins", P(Copy)},
    {"Ctrl+V", P(Paste)},
    {"Shift+Ins", P(Paste)},
    {"Ctrl+A", P(SelectAll)},
    {"Ctrl+D", P(DuplicateSelected)},
    {"Ctrl+Shift+I", P(IndentTextBlock)},
    {"Ctrl+Shift+K", P(UnindentTextBlock)},
    {"Ctrl+Shift+U", P(SetSelectedToUpperCase)},
    {"Ctrl+U", P(SetSelectedToLowerCase)},
    {"Ctrl+J", P(ShowCodeTemplates)},

    {"Ctrl+F", P(Find)},
    {"Ctrl+H", P(FindAndReplace)},
    {"Ctrl+R", P(FindAndReplace)},
    {"F3", P(FindNext)},
    {"Ctrl+G", P(GotoLineNumber)},
    {"Ctrl+Enter", P(OpenDocumentUnderCursor)},
    {"F1", P(JumpToHelpTopicUnderCursor)},
    MARK_KEYS(1, "1"), MARK_KEYS(2, "2"), MARK_KEYS(3, "3"), MARK_KEYS(4, "4"), MARK_KEYS(5, "5"),
    MARK_KEYS(6, "6"), MARK_KEYS(7, "7"), MARK_KEYS(8, "8"), MARK_KEYS(9, "9"), MARK_KEYS(10, "0"),
};

#undef P
#undef ITEM
#undef SEPARATOR
#undef WRAP
#undef MARK_ITEM
#undef MARKS
#undef MARK_KEYS

}  // namespace

// The span takes its length from the array, so a new entry needs no count to be changed.
std::span<const TMenuEntry> DefaultMenus()
{
    return menus;
}

std::span<const TToolBarEntry> DefaultToolBar()
{
    return toolBar;
}

// The mark keys are included: each MARK_KEYS use adds two entries, so the ten uses add 20 to the
// span.
std::span<const TKeyEntry> DefaultKeys()
{
    return keys;
}
