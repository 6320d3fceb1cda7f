#pragma once

#include "platform/memo/widget/DCMemo.h"
#include "preferences/EditorPreferences.h"
#include "view/TextPrinting.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The editor control of a text window. Every key goes to the host first, so
// that its shortcuts drive the editor through processes; lines show the
// debugger's states with gutter pictures and line colours; the control
// keeps a private copy of the editor preferences and applies it.
class TTextView : public TDCMemo, public TPrintableControl {
public:
    // Line state names: a gutter picture and a line style each.
    static constexpr std::string_view BreakPoint = "BreakPoint";
    static constexpr std::string_view ExecutionPoint = "ExecutionPoint";
    static constexpr std::string_view ErrorLine = "Error line";
    static constexpr std::string_view DisabledBreakPoint = "Disabled breakpoint";

    // Throws std::runtime_error when a gutter picture of System/Buttons/
    // beside the host program cannot be read.
    explicit TTextView(QWidget* parent = nullptr);
    ~TTextView() override;

    TTextEditorPreferences& Preferences() { return *preferences_; }
    bool KeyTakenByHost() const { return keyTakenByHost_; }

    // Copies source into Preferences and writes every preference to the
    // control. Throws std::invalid_argument("Invalid Tab Rack") for tab
    // stops that are no rack, leaving the later settings as they were.
    void ApplyPreferences(const TTextEditorPreferences& source);
    // The preferences dialog on Preferences; true when the user confirmed.
    bool EditPreferences();

    // The print options dialog, and printing with the title in the header.
    bool SetupPrint(const std::string& title);
    void Print(const std::string& title);

    // --- what printing takes from the control ---
    TPrintSource PrintSource() const override;
    bool HasSelection() const override { return MemoSource().HasSelection(); }
    TPrintOptions& PrintOptions() override { return TDCMemo::PrintOptions(); }
    int32_t PrintIndent() const override { return TDCMemo::PrintIndent(); }
    int PrintIndentPpi() const override { return logicalDpiX(); }
    TTextEditorPreferences& PrintPreferences() override { return Preferences(); }
    void ApplyPrintPreferences() override { ApplyOptions(Preferences()); }

    bool IsValidLine(int32_t line) const;
    bool HasLineState(std::string_view name, int32_t line) const;
    bool HasBreakPoint(int32_t line) const { return HasLineState(BreakPoint, line); }
    bool HasExecutionPoint(int32_t line) const { return HasLineState(ExecutionPoint, line); }
    bool HasErrorLine(int32_t line) const { return HasLineState(ErrorLine, line); }
    // A line shows one line style at a time: the last one set; clearing
    // any state takes the style away.
    void SetLineState(std::string_view name, int32_t line);
    void ClearLineState(std::string_view name, int32_t line);

    void AddBreakPoint(int32_t line);
    void RemoveBreakPoint(int32_t line);
    void ToggleBreakPoint(int32_t line);
    void RemoveAllBreakPoints();
    void HighlightExecutionPoint(int32_t line);
    void ClearExecutionPoint();
    void HighlightErrorLine(int32_t line);
    void ClearErrorLine();

protected:
    bool KeyDown(uint16_t key, TShiftState shift) override;
    void KeyPress(std::string_view character) override;
    bool event(QEvent* event) override;

private:
    void DefineLineStyles();
    void LoadGutterPictures();
    void ApplyOptions(const TTextEditorPreferences& preferences);
    // The picture and style indexes of a state; false when either is missing.
    bool StateIndexes(std::string_view name, int& picture, int& style) const;
    void ChangeLineState(std::string_view name, int32_t line, bool set);
    int32_t FirstLineWith(std::string_view name) const;
    void MoveCaretTo(int32_t line);
    void ShowRemainingState(int32_t line, std::string_view cleared);

    std::unique_ptr<TTextEditorPreferences> preferences_;
    bool keyTakenByHost_ = false;
};
