/*
 * Fits a TDCMemo editor to the host's preferences, printing, keys and line states. ApplyOptions
 * carries the preferences into the control, the switches by way of two tables; printing goes to
 * the free functions of TextPrinting, which call back for the text and settings. A key is offered
 * to the host first, and KeyDown notes for KeyPress whether it was taken. The constructor
 * registers a gutter picture and a text style under the name of each line state, and setting a
 * state puts both on the line. A line holds several marks but one style, so clearing a state ends
 * in ShowRemainingState.
 */
#include "view/TextView.h"

#include "framework/HostGUI.h"
#include "languages/LanguageManager.h"
#include "preferences/dialogs/PreferencesDialog.h"

#include <QEvent>
#include <QPointer>

#include <stdexcept>
#include <string>

namespace {

using Prefs = TTextEditorPreferences;

// The look of one line state. Its name is the key of both the text style and the gutter picture,
// which StateIndexes looks up together.
struct LineStateLook {
    std::string_view name;
    const char* pictureFile;
    TColor fontColor;
    TColor backColor;
};

const LineStateLook LineStateLooks[] = {
    {TTextView::BreakPoint, "TextBreakpoint.bmp", clWindow, clRed},
    {TTextView::ExecutionPoint, "TextExecution.bmp", clWindow, clBlue},
    {TTextView::ErrorLine, "TextError.bmp", clWindow, clMaroon},
    {TTextView::DisabledBreakPoint, "TextDisabledBreakpoint.bmp", clRed, clLime},
};

// Ties a yes-or-no preference, given as a pointer to member, to one member of an option set.
template <typename Option>
struct OptionPreference {
    bool Prefs::*preference;
    Option option;
    bool inverted = false;  // the member is set while the preference is off
};

// The preferences that switch a member of an option set, in the order they
// are written.
constexpr OptionPreference<TMemoOption> MemoOptionPreferences[] = {
    {&Prefs::DoubleClickLine, moDblClickLine},
    {&Prefs::SyntaxHighlight, moColorSyntax},
    {&Prefs::ShowLineNumbers, moLineNumbers},
    {&Prefs::OverwriteCursorAsBlock, moOverwriteCaret},
    {&Prefs::DisableDragging, moDisableDrag},
    {&Prefs::UseSpecialSymbols, moDrawSpecialSymbols},
    {&Prefs::WrapAtMargin, moBreakWordAtMargin},
    {&Prefs::VisibleMargin, moDrawMargin},
};

constexpr OptionPreference<TStringsOption> StringsOptionPreferences[] = {
    {&Prefs::AutoIndentMode, soAutoIndent},
    {&Prefs::SmartTab, soSmartTab},
    {&Prefs::BackspaceUnindents, soBackUnindents},
    {&Prefs::GroupUndo, soGroupUndo},
    {&Prefs::CursorBeyondEOF, soBeyondFileEnd},
    {&Prefs::PersistentBlocks, soPersistentBlocks},
    {&Prefs::OverwriteBlocks, soOverwriteBlocks},
    {&Prefs::FindTextAtCursor, soFindTextAtCursor},
    {&Prefs::CursorBeyondEOL, soLimitEOL, true},
    {&Prefs::UseTabCharacter, soUseTabCharacter},
    {&Prefs::CursorOnTabs, soCursorOnTabs},
    {&Prefs::OptimalFill, soOptimalFill},
};

// Works on a copy of the set, so options that the table does not name keep their present value.
template <typename Option, std::size_t N>
TOptionSet<Option> Applied(TOptionSet<Option> set, const OptionPreference<Option> (&table)[N], const Prefs& preferences)
{
    for (const auto& entry : table) {
        const bool on = preferences.*entry.preference;
        // With CursorBeyondEOL on, its inverted entry gives true != true, so soLimitEOL is taken
        // out; with it off, soLimitEOL is set.
        set.Set(entry.option, on != entry.inverted);
    }
    return set;
}

// Gutter bitmaps are drawn on a background colour that the bottom-left
// pixel gives; it shows the gutter through.
QImage LoadPicture(const std::string& path)
{
    QImage picture;
    if (!picture.load(QString::fromLocal8Bit(path.c_str()), "BMP") || picture.isNull())
        throw std::runtime_error("Cannot open file \"" + path + "\"");
    // Needed before setPixel: an indexed bitmap would take the value for a palette index, and
    // plain RGB keeps no transparency.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    // Read before the loop, which clears this very pixel too. Every pixel of the same colour
    // becomes transparent, also inside the drawing.
    const QRgb background = picture.pixel(0, picture.height() - 1);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == background)
                picture.setPixel(x, y, qRgba(0, 0, 0, 0));
    return picture;
}

}  // namespace

TTextView::TTextView(QWidget* parent)
    : TDCMemo(parent), preferences_(std::make_unique<TTextEditorPreferences>())
{
    // The host's keys come first; the key set named by the preferences is
    // put in place when they are applied.
    Keys().Clear();
    DefineLineStyles();
    // Throws when a bitmap cannot be loaded, so the view is then not constructed.
    LoadGutterPictures();
    SetPrintOptions({poShowProgress});
    SetWantTabs(true);
}

TTextView::~TTextView() = default;

void TTextView::DefineLineStyles()
{
    // Comes before the line states are added: run afterwards, it would set UseMemoColor on their
    // styles too, against the colours given for them.
    for (TTextStyle& style : TextStyles().Items()) {
        style.UseMemoFont = true;
        style.UseMemoColor = true;
        style.UpdateMemoColors = mcNone;
    }
    for (const LineStateLook& look : LineStateLooks)
        TextStyles().Put({std::string(look.name), look.fontColor, look.backColor, 0, false, false, mcNone});
}

void TTextView::LoadGutterPictures()
{
    // The host's folder has to end with a separator, as none is put in between.
    const std::string folder = HostInstallationFolder() + "System/Buttons/";
    for (const LineStateLook& look : LineStateLooks) {
        QImage picture = LoadPicture(folder + look.pictureFile);
        // A picture already registered under the name is replaced but keeps its bookmark index; a
        // new one gets -1.
        const int own = GutterImgs().IndexOf(look.name);
        const int bookmark = own >= 0 ? GutterImgs().At(own)->BookmarkIndex : -1;
        GutterImgs().Put({std::string(look.name), std::move(picture), bookmark});
    }
}

// --- preferences ---

void TTextView::ApplyPreferences(const TTextEditorPreferences& source)
{
    // The view's own copy is changed first and the control set from it, so later changes to the
    // source do not matter here.
    Preferences().Assign(source);
    try {
        ApplyOptions(Preferences());
    } catch (const std::invalid_argument&) {
        // The copy names the stops the control kept, as it is then in force.
        Preferences().TabStops = MemoSource().TabStops();
        throw;
    }
}

bool TTextView::EditPreferences()
{
    return ShowPreferencesDialog(Preferences());
}

void TTextView::ApplyOptions(const TTextEditorPreferences& preferences)
{
    // Starts from the options in force, so those outside the table stay as they are.
    SetOptions(Applied(Options(), MemoOptionPreferences, preferences));
    SetStringsOptions(Applied(StringsOptions(), StringsOptionPreferences, preferences));
    SetPrintOptions(PrintOptionsFromPreferences(preferences, PrintOptions()));
    SetFont(preferences.Font);
    SetWordWrap(preferences.WordWrap);
    SetBlockIndent(preferences.BlockIndent);
    SetMarginPos(preferences.MarginWidth);
    SetColor(preferences.WindowColor);
    // Inches become pixels at this widget's resolution: 0.5 at 96 per inch gives 48.
    SetPrintIndent(PrintIndentPixels(preferences.PrintIndent, logicalDpiX()));
    SetKeyMapping(preferences.KeyMapping);
    // A static call: the insert mode belongs to the TMemoSource class, not to this view alone.
    TMemoSource::SetInsertMode(preferences.InsertMode);
    // Read again, as the options were changed above. Line numbers go on the gutter exactly when a
    // gutter is drawn; no preference decides it.
    TMemoOptions options = Options();
    options.Set(moLineNumbersOnGutter, options.Contains(moDrawGutter));
    SetOptions(options);
    // Last, so that stops the control refuses leave every other setting in force.
    try {
        SetTabStops(preferences.TabStops);
    } catch (const std::invalid_argument&) {
        // The caret is brought up to date on this way out too, as the insert mode and caret
        // options have already changed.
        UpdateCaret();
        throw;
    }
    UpdateCaret();
}

// --- printing ---

bool TTextView::SetupPrint(const std::string& title)
{
    // Without the "::" the name would find this member, which takes only a title.
    return ::SetupPrint(*this, title);
}

void TTextView::Print(const std::string& title)
{
    ::Print(*this, title);
}

TPrintSource TTextView::PrintSource() const
{
    TMemoSource& source = MemoSource();
    TPrintSource printed(source.Text());
    printed.font = Font();
    // Null stands for printing without syntax colours. Like the tabs below, the colouring is a
    // pointer into the memo source, so the result must not outlive it.
    printed.colouring = Options().Contains(moColorSyntax) ? &source.Colouring() : nullptr;
    printed.tabs = &source.TabRack();
    if (source.HasSelection())
        printed.selection = source.Selection();
    return printed;
}

// --- keys ---

bool TTextView::KeyDown(uint16_t key, TShiftState shift)
{
    // The process the host runs for the key may close this window.
    const QPointer<TTextView> alive(this);
    const bool taken = ForwardKeyToHost(key, shift.Contains(ssAlt), shift.Contains(ssShift), shift.Contains(ssCtrl));
    // No member may be touched once the view is gone. True reports the key as dealt with.
    if (!alive)
        return true;
    // Kept for the KeyPress of the same key, which would otherwise type the character of a key the
    // host has used.
    keyTakenByHost_ = taken;
    return taken || TDCMemo::KeyDown(key, shift);
}

void TTextView::KeyPress(std::string_view character)
{
    if (!keyTakenByHost_)
        TDCMemo::KeyPress(character);
}

bool TTextView::event(QEvent* event)
{
    // The host sees every key through KeyDown; no application shortcut
    // may take one away from the editor first.
    if (event->type() == QEvent::ShortcutOverride) {
        // Qt sends this event before it looks for a shortcut; once accepted, the key arrives as an
        // ordinary key press.
        event->accept();
        return true;
    }
    return TDCMemo::event(event);
}

// --- line states ---

bool TTextView::IsValidLine(int32_t line) const
{
    return MemoSource().Text().IsValidLine(line);
}

// False unless the name has both a picture and a style, so a state is never set or cleared by
// half.
bool TTextView::StateIndexes(std::string_view name, int& picture, int& style) const
{
    picture = GutterImgs().IndexOf(name);
    style = TextStyles().IndexOf(name);
    return picture >= 0 && style >= 0;
}

bool TTextView::HasLineState(std::string_view name, int32_t line) const
{
    // The mark tells whether a state is there, not the style, which another state on the line may
    // have replaced.
    const int picture = GutterImgs().IndexOf(name);
    return IsValidLine(line) && picture >= 0 && MemoSource().Text().GetLineStates().HasMark(line, picture);
}

void TTextView::SetLineState(std::string_view name, int32_t line)
{
    ChangeLineState(name, line, true);
}

void TTextView::ClearLineState(std::string_view name, int32_t line)
{
    ChangeLineState(name, line, false);
}

void TTextView::ChangeLineState(std::string_view name, int32_t line, bool set)
{
    int picture = -1;
    int style = -1;
    // An unknown name or a line outside the text changes nothing.
    if (!StateIndexes(name, picture, style) || !IsValidLine(line))
        return;
    LineStates& states = MemoSource().Text().GetLineStates();
    if (set) {
        states.SetMark(line, picture);
        states.SetStyle(line, style);
    } else {
        states.ClearMark(line, picture);
        // Takes the line's style whichever state gave it, so the callers that clear go on to
        // ShowRemainingState.
        states.ClearStyle(line);
    }
    viewport()->update();
}

int32_t TTextView::FirstLineWith(std::string_view name) const
{
    // Without a picture no line can be marked; callers take a negative answer as none.
    const int picture = GutterImgs().IndexOf(name);
    return picture < 0 ? -1 : MemoSource().Text().GetLineStates().FirstLineWithMark(picture);
}

void TTextView::MoveCaretTo(int32_t line)
{
    MemoSource().SetCaretPos({line, 0});
}

// Clearing a state takes the line's style away: the state that stays gets
// its colour back, a break point before an execution point before an error
// line. The cleared one is skipped, as it may stay marked when its style is
// missing.
void TTextView::ShowRemainingState(int32_t line, std::string_view cleared)
{
    if (cleared != BreakPoint && HasBreakPoint(line))
        AddBreakPoint(line);
    else if (cleared != ExecutionPoint && HasExecutionPoint(line))
        HighlightExecutionPoint(line);
    else if (cleared != ErrorLine && HasErrorLine(line))
        HighlightErrorLine(line);
}

void TTextView::AddBreakPoint(int32_t line)
{
    SetLineState(BreakPoint, line);
}

void TTextView::RemoveBreakPoint(int32_t line)
{
    ClearLineState(BreakPoint, line);
    // A disabled break point goes too, whichever of the two the line had.
    ClearLineState(DisabledBreakPoint, line);
    ShowRemainingState(line, BreakPoint);
}

void TTextView::ToggleBreakPoint(int32_t line)
{
    if (HasBreakPoint(line))
        RemoveBreakPoint(line);
    else
        AddBreakPoint(line);
}

void TTextView::RemoveAllBreakPoints()
{
    // Lines without a break point lose their style as well; ShowRemainingState, called for each,
    // restores it where another state is marked.
    for (int32_t line = 0; line < MemoSource().Text().LineCount(); ++line)
        RemoveBreakPoint(line);
}

void TTextView::ClearExecutionPoint()
{
    // Looking for the first line is enough, as HighlightExecutionPoint clears the old point before
    // it sets a new one.
    const int32_t line = FirstLineWith(ExecutionPoint);
    if (line < 0)
        return;
    ClearLineState(ExecutionPoint, line);
    ShowRemainingState(line, ExecutionPoint);
}

// On a line that does not exist no state is set; the previous one is still
// cleared and the caret still moves.
void TTextView::HighlightExecutionPoint(int32_t line)
{
    ClearExecutionPoint();
    SetLineState(ExecutionPoint, line);
    const TMemoViewport& view = MemoSource().Viewport();
    const bool shown = line >= view.TopLine() && line <= view.TopLine() + view.LinesShown();
    MoveCaretTo(line);
    if (!shown)
        MemoSource().CenterLine(line);
    ViewChanged();
}

void TTextView::ClearErrorLine()
{
    const int32_t line = FirstLineWith(ErrorLine);
    if (line < 0)
        return;
    ClearLineState(ErrorLine, line);
    ShowRemainingState(line, ErrorLine);
}

void TTextView::HighlightErrorLine(int32_t line)
{
    // Clears first, so that one error line at most is marked.
    ClearErrorLine();
    SetLineState(ErrorLine, line);
    MoveCaretTo(line);
    // Centred even when the line was already in view, unlike an execution point.
    MemoSource().CenterLine(line);
    ViewChanged();
}
