#pragma once

#include <optional>
#include <string>
#include <vector>

// What a server offers, read from the description file installed beside its
// library ("TextEdit.ins"). The file is written from the server's own process
// table at build time, so host and server cannot disagree on the names.
//
// Format: lines of text; ";" starts a comment line; "[Server]" holds
// "Name=" and "Library=", "[Processes]" holds one bare process name a line.
class TServerDescription {
public:
    static std::optional<TServerDescription> read(const std::string& path, std::string& error);
    static std::optional<TServerDescription> parse(const std::string& text, std::string& error);

    const std::string& name() const { return name_; }
    const std::string& library() const { return library_; }
    const std::vector<std::string>& processes() const { return processes_; }
    // The process's spelling in the file, matched without regard to case.
    std::optional<std::string> findProcess(const std::string& bareName) const;

private:
    std::string name_;
    std::string library_;
    std::vector<std::string> processes_;
};
