#pragma once

#include "syntax/SyntaxScheme.h"

#include <string>
#include <vector>

// What "syntaxtool check" prints about a loaded scheme: its blocks and
// styles, and the places where it breaks the rules schemes must keep.
class TSchemeReport {
public:
    explicit TSchemeReport(const TSyntaxScheme& scheme) : scheme_(scheme) {}

    std::string Summary() const;
    std::vector<std::string> Problems() const;

private:
    void checkBlockIDs(std::vector<std::string>& problems) const;
    void checkParents(std::vector<std::string>& problems) const;
    void checkStyleReferences(std::vector<std::string>& problems) const;

    const TSyntaxScheme& scheme_;
};
