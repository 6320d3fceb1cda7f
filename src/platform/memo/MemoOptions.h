#pragma once

#include <cstdint>
#include <initializer_list>

// A set of enumeration members. The members keep their short prefixes
// (soAutoIndent, moDrawGutter) and are used unqualified, like the editor's
// option names.
template <typename Member>
class TOptionSet {
public:
    constexpr TOptionSet() = default;
    constexpr TOptionSet(std::initializer_list<Member> members)
    {
        for (Member member : members)
            Include(member);
    }

    constexpr bool Contains(Member member) const { return (bits_ & Bit(member)) != 0; }
    constexpr void Include(Member member) { bits_ |= Bit(member); }
    constexpr void Exclude(Member member) { bits_ &= ~Bit(member); }
    constexpr void Set(Member member, bool on) { on ? Include(member) : Exclude(member); }
    constexpr bool operator==(const TOptionSet&) const = default;

private:
    static constexpr uint32_t Bit(Member member) { return uint32_t{1} << static_cast<unsigned>(member); }

    uint32_t bits_ = 0;
};

// Editing options of the text storage (`StringsOptions` on the control).
enum TStringsOption {
    soAutoIndent,
    soSmartTab,
    soBackUnindents,
    soGroupUndo,
    soBeyondFileEnd,
    soPersistentBlocks,
    soOverwriteBlocks,
    soFindTextAtCursor,
    soLimitEOL,
    soUseTabCharacter,
    soCursorOnTabs,
    soOptimalFill,
};
using TStringsOptions = TOptionSet<TStringsOption>;

// Display options of the editor control.
enum TMemoOption {
    moDrawGutter,
    moThumbTracking,
    moDblClickLine,
    moColorSyntax,
    moLineNumbers,
    moLineNumbersOnGutter,
    moOverwriteCaret,
    moDisableDrag,
    moDrawSpecialSymbols,
    moBreakWordAtMargin,
    moDrawMargin,
};
using TMemoOptions = TOptionSet<TMemoOption>;

// Which selection kinds the user may make.
enum TBlockOption { bkStream, bkColumn, bkBoth };
