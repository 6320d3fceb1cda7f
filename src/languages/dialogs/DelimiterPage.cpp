/*
 * One page serves comments, strings or numbers, chosen by category_, and works on the edited block
 * through the session. It keeps no copy of the entries: a button runs a dialog, hands the result
 * to the session and calls Refill, which reads the rows again, selects one, updates what is
 * enabled and reports through changed_. The switch and the style button take shorter paths that
 * also end in changed_. The Numbers page adds two option boxes that write straight to the block.
 */
#include "languages/dialogs/DelimiterPage.h"

#include "languages/dialogs/DelimiterForm.h"
#include "languages/dialogs/DialogParts.h"
#include "languages/dialogs/ItemGrid.h"
#include "languages/dialogs/NumbersForm.h"
#include "languages/dialogs/SyntaxStyleForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct TPageText {
    const char* checkName;
    const char* checkCaption;
    const char* gridName;
};

TPageText TextOf(TDelimiterCategory category)
{
    switch (category) {
    case TDelimiterCategory::Comments: return {"HighlightComments", "Highlight &Comments", "CommentGrid"};
    case TDelimiterCategory::Strings: return {"HighlightStrings", "Highlight S&trings", "StringGrid"};
    // Numbers leaves the switch for the return below it, which also gives the function a result on
    // every path.
    case TDelimiterCategory::Numbers: break;
    }
    return {"HighlightNumbers", "Highlight &Numbers", "NumberGrid"};
}

TItemGrid::TColumnRule ColumnRuleOf(TDelimiterCategory category)
{
    return category == TDelimiterCategory::Numbers ? FixedSecondColumnRule(90) : ShareColumnRule(70);
}

}  // namespace

TDelimiterPage::TDelimiterPage(TSchemeEditSession& session, TDelimiterCategory category,
                               std::function<void()> changed, QWidget* parent)
    : QWidget(parent),
      session_(session),
      category_(category),
      changed_(std::move(changed)),
      highlight_(new QCheckBox(TextOf(category).checkCaption, this)),
      grid_(new TItemGrid(TextOf(category).gridName, ColumnRuleOf(category), this)),
      add_(NewButton("Add", "&Add...", this)),
      edit_(NewButton("Edit", "&Edit...", this)),
      remove_(NewButton("Remove", "&Remove", this)),
      style_(NewButton("Style", "&Style...", this))
{
    highlight_->setObjectName(TextOf(category).checkName);
    highlight_->setChecked(session_.CategorySwitch(category_));
    // clicked comes only from the user, not from setChecked, so showing the stored switch does not
    // write it back or report a change.
    connect(highlight_, &QCheckBox::clicked, this, [this](bool on) {
        session_.CategorySwitch(category_) = on;
        UpdateEnabling();
        changed_();
    });
    connect(add_, &QPushButton::clicked, this, &TDelimiterPage::AddClicked);
    connect(edit_, &QPushButton::clicked, this, &TDelimiterPage::EditClicked);
    connect(remove_, &QPushButton::clicked, this, &TDelimiterPage::RemoveClicked);
    connect(style_, &QPushButton::clicked, this, &TDelimiterPage::StyleClicked);
    connect(grid_, &QTableWidget::itemSelectionChanged, this, &TDelimiterPage::UpdateEnabling);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] {
        if (edit_->isEnabled())
            EditClicked();
    });
    grid_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(highlight_);
    layout->addLayout(NewListWithButtons(grid_, {add_, edit_, remove_, style_}), 1);

    // The option boxes must exist before Refill below, whose UpdateEnabling sets their state too.
    if (category_ == TDelimiterCategory::Numbers)
        layout->addWidget(NewNumberOptions());
    // ApplyStyle and Refill each call changed_, so the callback already runs twice before the
    // constructor returns and must not rely on the finished page.
    ApplyStyle();
    Refill();
}

QGroupBox* TDelimiterPage::NewNumberOptions()
{
    const TSyntaxBlock& block = session_.EditedBlock();
    QGroupBox* group = NewGroup("NumberOptions", " Number Options ", this);
    multipleSuffixes_ = NewCheck("UseMultipleSuffixes", "Use m&ultiple suffixes", block.UseMultipleNumSuffixes, group);
    composition_ = NewCheck("UseComposition", "Use &prefix and suffix composition", block.UsePSNumComposition, group);
    auto* options = new QHBoxLayout(group);
    options->addWidget(multipleSuffixes_);
    options->addWidget(composition_);
    options->addStretch(1);
    connect(multipleSuffixes_, &QCheckBox::clicked, this, [this](bool on) {
        session_.EditedBlock().UseMultipleNumSuffixes = on;
        changed_();
    });
    connect(composition_, &QCheckBox::clicked, this, [this](bool on) {
        session_.EditedBlock().UsePSNumComposition = on;
        // Refill reads the rows again under the new setting and calls changed_ itself, so no
        // separate call is needed as for the other box.
        Refill();
    });
    return group;
}

void TDelimiterPage::Refill(int row)
{
    std::vector<std::pair<std::string, std::string>> cells;
    for (const TDelimiterRow& entry : session_.Rows(category_))
        cells.emplace_back(entry.Name, entry.Type);
    grid_->Fill(cells);
    // A row past the end selects the last one: after row 2 of three is removed, two rows remain
    // and row 1 is selected. With no rows this gives -1.
    grid_->SelectRow(std::min(row, static_cast<int>(cells.size()) - 1));
    UpdateEnabling();
    changed_();
}

void TDelimiterPage::UpdateEnabling()
{
    const bool on = highlight_->isChecked();
    // The grid is enabled only when the switch is on and it has rows. It must be set before Edit
    // and Remove, which copy its state; Add and Style need only the switch, so a first entry can
    // be added to an empty list.
    grid_->setEnabled(on && grid_->HasRows());
    add_->setEnabled(on);
    style_->setEnabled(on);
    edit_->setEnabled(grid_->isEnabled());
    remove_->setEnabled(grid_->isEnabled());
    // Only the Numbers page creates these two boxes.
    if (multipleSuffixes_) {
        multipleSuffixes_->setEnabled(on);
        composition_->setEnabled(on);
    }
}

void TDelimiterPage::ApplyStyle()
{
    // One style covers the whole category, so it is applied to the grid as a whole and not entry
    // by entry.
    const TAttrItem& style = session_.StyleOf(session_.CategoryStyleID(category_));
    grid_->SetCellStyle(style, session_.BackgroundOf(style));
    changed_();
}

// Runs the dialog that suits the category, and the three values are both input and output.
// EditNumber takes the kind between the two texts, after a flag that is true while prefix and
// suffix composition is off.
bool TDelimiterPage::RunItemDialog(std::string& left, std::string& right, int& kind)
{
    switch (category_) {
    case TDelimiterCategory::Comments: return EditComment(left, right, kind);
    case TDelimiterCategory::Strings: return EditString(left, right, kind);
    case TDelimiterCategory::Numbers: break;
    }
    return EditNumber(!session_.EditedBlock().UsePSNumComposition, left, kind, right);
}

void TDelimiterPage::AddClicked()
{
    std::string left, right;
    int kind = 0;
    // The row that AddEntry returns becomes the selected one; a cancelled dialog leaves session
    // and grid untouched.
    if (RunItemDialog(left, right, kind))
        Refill(session_.AddEntry(category_, kind, left, right));
}

void TDelimiterPage::EditClicked()
{
    const int row = grid_->SelectedRow();
    // `auto` makes a local copy of the rows, so the reference `entry` stays valid to the end of
    // the function.
    const auto rows = session_.Rows(category_);
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return;
    const TDelimiterRow& entry = rows[static_cast<size_t>(row)];
    // The row holds its kind as the text shown in the grid, which is turned back into the number
    // the dialog needs.
    int kind = TSchemeEditSession::KindOfType(category_, entry.Type);
    std::string left = entry.Entry->LeftDelimiter;
    std::string right;
    // Only a TBlockToken has a right delimiter; for other entries the dialog starts with an empty
    // one.
    if (const auto* pair = dynamic_cast<const TBlockToken*>(entry.Entry))
        right = pair->RightDelimiter;
    if (RunItemDialog(left, right, kind))
        Refill(session_.ReplaceEntry(category_, row, kind, left, right));
}

void TDelimiterPage::RemoveClicked()
{
    const int row = grid_->SelectedRow();
    if (row < 0)
        return;
    session_.RemoveEntry(category_, row);
    // The same row number now selects the entry that moved up, or the last one if the end was
    // removed.
    Refill(row);
}

void TDelimiterPage::StyleClicked()
{
    // ApplyStyle looks the style up again, so the grid shows what the dialog left in the session.
    if (EditStyle(session_.StyleOf(session_.CategoryStyleID(category_))))
        ApplyStyle();
}

bool TDelimiterPage::eventFilter(QObject* watched, QEvent* event)
{
    // A key that HandleListKey has dealt with stops here, so the grid does not act on it as well.
    if (watched == grid_ && HandleListKey(*event, add_, remove_, edit_))
        return true;
    return QWidget::eventFilter(watched, event);
}
