#pragma once

#include <span>

// How the host presents the server's processes by default: menu entries,
// tool-bar buttons and shortcut keys. The server description file carries
// them to the host; every name here is a process of the process table.

// A menu entry. Menu is a path of menu captions separated by ">" ("Search>Set
// Location Mark"); an entry without a process is a separator.
struct TMenuEntry {
    const char* Menu;
    const char* Caption;
    const char* Process;
    const char* Parameters;
};

struct TToolBarEntry {
    const char* Caption;
    const char* Process;
    const char* Icon;   // a freedesktop icon name the host may look up
};

// Key texts: modifiers "Ctrl+", "Alt+", "Shift+" before one key name (a
// letter, a digit, F1 to F24, Left, Right, Up, Down, Home, End, PgUp, PgDn,
// Ins, Del, Backspace, Tab, Enter, Esc, Space).
struct TKeyEntry {
    const char* Key;
    const char* Process;
};

std::span<const TMenuEntry> DefaultMenus();
std::span<const TToolBarEntry> DefaultToolBar();
std::span<const TKeyEntry> DefaultKeys();
