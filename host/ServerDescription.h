#pragma once

#include "HostKeys.h"

#include <optional>
#include <string>
#include <vector>

// What a server offers, read from the description file installed beside its
// library ("TextEdit.ins"). The file is written from the server's own process
// table at build time, so host and server cannot disagree on the names.
//
// Format: lines of text; ";" starts a comment line; "[Server]" holds
// "Name=" and "Library=", "[Processes]" holds one bare process name a line.
// The server's default presentation follows, in lines of fields separated
// by "|": "[Menus]" Menu|Caption|Process|Parameters (the menu a path of
// captions joined by ">", a caption "-" without a process a separator, the
// parameters the rest of the line), "[ToolBar]" Caption|Process|Icon,
// "[Keys]" Key|Process (HostKeys.h spells the keys). Every process named
// there is one of "[Processes]".
class TServerDescription {
public:
    struct TMenuItem {
        std::vector<std::string> MenuPath;
        std::string Caption;
        std::string Process;      // bare name; empty for a separator
        std::string Parameters;

        bool IsSeparator() const { return Process.empty(); }
    };

    struct TToolButton {
        std::string Caption;
        std::string Process;
        std::string Icon;
    };

    struct TKeyBinding {
        TKeyChord Chord;
        std::string Process;
    };

    static std::optional<TServerDescription> read(const std::string& path, std::string& error);
    static std::optional<TServerDescription> parse(const std::string& text, std::string& error);

    const std::string& name() const { return name_; }
    const std::string& library() const { return library_; }
    const std::vector<std::string>& processes() const { return processes_; }
    // The process's spelling in the file, matched without regard to case.
    std::optional<std::string> findProcess(const std::string& bareName) const;

    const std::vector<TMenuItem>& menuItems() const { return menuItems_; }
    const std::vector<TToolButton>& toolButtons() const { return toolButtons_; }
    const std::vector<TKeyBinding>& keys() const { return keys_; }

private:
    // False, with `error` set, for a line the section does not take.
    bool parseLine(const std::string& section, const std::string& line, std::string& error);
    bool parsePresentationLine(const std::string& section, const std::string& line, std::string& error);
    // The presentation may only name processes of "[Processes]".
    bool checkPresentedProcesses(std::string& error) const;

    std::string name_;
    std::string library_;
    std::vector<std::string> processes_;
    std::vector<TMenuItem> menuItems_;
    std::vector<TToolButton> toolButtons_;
    std::vector<TKeyBinding> keys_;
};
