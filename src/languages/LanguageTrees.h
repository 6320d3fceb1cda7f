#pragma once

#include <string>

// The two trees a language file lives in. The shipped tree (the host's
// installation folder) is read-only to the program; the user's tree mirrors
// its layout, takes every change, and wins where both hold a file. A path
// relative to a tree names the same file in either.
class TLanguageTrees {
public:
    // Each root ends with "/", or is empty when the tree is unknown.
    TLanguageTrees(std::string shippedRoot, std::string userRoot);

    bool IsKnown() const { return !shippedRoot_.empty() && !userRoot_.empty(); }
    std::string Shipped(const std::string& relative) const;
    std::string User(const std::string& relative) const;
    // The user's file where it exists, else the shipped one.
    std::string InEffect(const std::string& relative) const;
    // The path relative to the tree it lies in; any other path as it is.
    std::string Relative(const std::string& path) const;
    bool IsShipped(const std::string& path) const;
    // The user's counterpart of a shipped file, first copied from it (its
    // folder made) when the user has none; any other path as it is.
    std::string WritableCopy(const std::string& path) const;

private:
    std::string shippedRoot_;
    std::string userRoot_;
};
