/*
 * Shows and edits the keyword sets of the scheme block being edited: a list of sets, the keywords
 * of the selected set, and buttons for both. Each handler changes the block through the session
 * and then refills the lists from it, so the widgets are only a view. The refills form a chain:
 * RefillSets calls SetSelected, which calls RefillKeywords and ApplySetStyle, and these last two
 * report to changed_. Loading and saving ask the host for a path through AskKeywordFile.
 */
#include "languages/dialogs/KeywordsPage.h"

#include "framework/HostEntryPoints.h"
#include "framework/ParameterList.h"
#include "framework/ServerGlobals.h"
#include "framework/TextUtilities.h"
#include "framework/forms/ClientMessageBox.h"
#include "platform/vcl/qt/QtColors.h"
#include "platform/win/AtomicFile.h"
#include "languages/dialogs/DialogParts.h"
#include "languages/dialogs/KeywordOrder.h"
#include "languages/dialogs/SchemeEditSession.h"
#include "languages/dialogs/SingleLineForm.h"
#include "languages/dialogs/SyntaxStyleForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cstring>
#include <fstream>
#include <vector>

namespace {

// What the host writes into the request's buffer besides the path.
constexpr std::string_view AnswerNames = "|Result=False|Path=";

bool WriteWholeFile(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing flushes the stream, so a write that fails only then still shows in the state tested
    // below. A file that could not be opened gives false too.
    file.close();
    return static_cast<bool>(file);
}

QListWidget* NewList(const char* name, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

void SelectListRow(QListWidget& list, int row)
{
    // A row of -1, as for an empty list, leaves the list without a selection.
    if (row >= 0 && row < list.count())
        list.setCurrentRow(row);
}

}  // namespace

// The request and the answer share one buffer of name=value pairs. Both a cancelled dialog and a
// failed one give nullopt, but only a failure shows a message.
std::optional<std::string> AskKeywordFile(bool save)
{
    const std::string request = std::string("Dialog=FileOpenSave|Mode=") + (save ? "1" : "0") + "|Prompt=" +
                                (save ? "Save" : "Load") +
                                " Keyword Text File|DocumentType=All|FileType1=Text File (*.txt)|FileType2=All "
                                "Files (*.*)";
    // Leaves room for the request, the names the host adds, and a path of the host's text size.
    std::vector<char> parameters(request.size() + AnswerNames.size() + HostTextBufferSize);
    const auto capacity = static_cast<int32_t>(parameters.size());
    CopyToBuffer(request, parameters.data(), capacity);
    RunProcess("Client:RunCommonDialog", parameters.data(), capacity, nullptr);
    // The search for the terminator is limited to the buffer, in case the answer fills it without
    // one.
    const std::string_view answer(parameters.data(), strnlen(parameters.data(), parameters.size()));
    TParameterList answered;
    ParseParameters(answered, answer);
    const TParameter* result = answered.Find("Result");
    // A Result other than "True" means the user cancelled, so nothing is shown. A missing Result
    // goes on to the error message below.
    if (result && !TextEquals(Trim(result->Value), "True"))
        return std::nullopt;
    const TParameter* path = answered.Find("Path");
    // An answer that fills the buffer up to its terminator may have been cut off. It is refused
    // before the path is used, as a shortened path could name another file.
    if (answer.size() + 1 >= parameters.size()) {
        ShowErrorMessage("The file name the file dialog gave is too long.");
        return std::nullopt;
    }
    if (!result || !path || Trim(path->Value).empty()) {
        ShowErrorMessage("The file dialog gave no file name.");
        return std::nullopt;
    }
    return Trim(path->Value);
}

TKeywordsPage::TKeywordsPage(TSchemeEditSession& session, std::function<void()> changed, QWidget* parent)
    : QWidget(parent),
      session_(session),
      changed_(std::move(changed)),
      highlight_(new QCheckBox("Highlight &Keywords", this)),
      sets_(NewList("KeywordSets", this)),
      addSet_(NewButton("AddSet", "Ad&d...", this)),
      editSet_(NewButton("EditSet", "E&dit...", this)),
      removeSet_(NewButton("RemoveSet", "Remo&ve", this)),
      keywords_(NewList("Keywords", this)),
      addKeyword_(NewButton("AddKeyword", "&Add...", this)),
      editKeyword_(NewButton("EditKeyword", "&Edit...", this)),
      removeKeyword_(NewButton("RemoveKeyword", "&Remove", this)),
      load_(NewButton("LoadKeywords", "&Load...", this)),
      save_(NewButton("SaveKeywords", "&Save...", this)),
      style_(NewButton("KeywordStyle", "St&yle...", this))
{
    highlight_->setObjectName("HighlightKeywords");
    highlight_->setChecked(session_.EditedBlock().UseKeywords);
    // clicked comes from the user only, not from setChecked, so setting the box in code does not
    // write back to the block.
    connect(highlight_, &QCheckBox::clicked, this, [this](bool on) {
        session_.EditedBlock().UseKeywords = on;
        UpdateEnabling();
        changed_();
    });
    connect(sets_, &QListWidget::currentRowChanged, this, &TKeywordsPage::SetSelected);
    connect(keywords_, &QListWidget::currentRowChanged, this, &TKeywordsPage::UpdateEnabling);
    // Editing goes through the same condition as the button, so a double click does nothing while
    // Edit is disabled.
    connect(keywords_, &QListWidget::itemDoubleClicked, this, [this] {
        if (editKeyword_->isEnabled())
            EditKeywordClicked();
    });
    const std::pair<QPushButton*, void (TKeywordsPage::*)()> actions[] = {
        {addSet_, &TKeywordsPage::AddSetClicked},         {editSet_, &TKeywordsPage::EditSetClicked},
        {removeSet_, &TKeywordsPage::RemoveSetClicked},   {addKeyword_, &TKeywordsPage::AddKeywordClicked},
        {editKeyword_, &TKeywordsPage::EditKeywordClicked}, {removeKeyword_, &TKeywordsPage::RemoveKeywordClicked},
        {load_, &TKeywordsPage::LoadClicked},             {save_, &TKeywordsPage::SaveClicked},
        {style_, &TKeywordsPage::StyleClicked}};
    for (const auto& [button, action] : actions)
        connect(button, &QPushButton::clicked, this, action);
    // Routes the list's key presses through eventFilter, which maps them to the buttons.
    keywords_->installEventFilter(this);

    auto* setGroup = new QGroupBox(" Keyword Sets ", this);
    auto* setButtons = new QHBoxLayout;
    for (QPushButton* button : {addSet_, editSet_, removeSet_})
        setButtons->addWidget(button);
    auto* setLayout = new QVBoxLayout(setGroup);
    setLayout->addWidget(sets_, 1);
    setLayout->addLayout(setButtons);

    auto* keywordGroup = new QGroupBox(" Keywords ", this);
    NewListWithButtons(keywords_, {addKeyword_, editKeyword_, removeKeyword_, load_, save_, style_}, keywordGroup);

    auto* groups = new QHBoxLayout;
    groups->addWidget(setGroup, 2);
    groups->addWidget(keywordGroup, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(highlight_);
    layout->addLayout(groups, 1);
    // Comes last because it uses all the widgets above. It also runs `changed` before the
    // constructor returns, so the callback must not depend on the finished page.
    RefillSets(0);
}

TKeywordSet* TKeywordsPage::CurrentKeywordSet() const
{
    TKeywordSetList& sets = session_.EditedBlock().KeywordSets;
    const int row = sets_->currentRow();
    // Null when no set is selected. Otherwise it points into the edited block's own list, so a
    // change through it changes the scheme being edited.
    return row >= 0 && row < sets.Count() ? &sets[row] : nullptr;
}

void TKeywordsPage::RefillSets(int row)
{
    // Clearing and adding would move the current row and run SetSelected on a half-filled list.
    // The signals are held back and SetSelected is called once at the end.
    const QSignalBlocker blocker(sets_);
    sets_->clear();
    for (const TKeywordSet& set : session_.EditedBlock().KeywordSets)
        sets_->addItem(ToQString(set.Name));
    // Callers may pass a row that no longer exists: after the last of three sets is removed, row 2
    // becomes row 1. With no sets left the result is -1 and nothing is selected.
    SelectListRow(*sets_, std::min(row, sets_->count() - 1));
    SetSelected();
}

void TKeywordsPage::SetSelected()
{
    RefillKeywords(0);
    ApplySetStyle();
}

void TKeywordsPage::RefillKeywords(int row)
{
    {
        // Blocks the row signal during the refill. The enabling rules depend on the final count,
        // so UpdateEnabling runs once after this scope.
        const QSignalBlocker blocker(keywords_);
        keywords_->clear();
        // Without a current set the list just stays empty.
        if (const TKeywordSet* set = CurrentKeywordSet())
            for (const std::string& keyword : TSchemeEditSession::Keywords(*set))
                keywords_->addItem(ToQString(keyword));
        SelectListRow(*keywords_, std::min(row, keywords_->count() - 1));
    }
    FitKeywordList();
    UpdateEnabling();
    changed_();
}

// Wide enough for its longest keyword beside the scroll bar, up to half the
// screen.
void TKeywordsPage::FitKeywordList()
{
    // On a screen with 1920 pixels available, a need of 400 is used as it is, while 1200 is cut to
    // 960.
    const int needed = keywords_->sizeHintForColumn(0) + 2 * keywords_->frameWidth() +
                       keywords_->verticalScrollBar()->sizeHint().width();
    const QScreen* screen = keywords_->screen();
    keywords_->setMinimumWidth(screen ? std::min(needed, screen->availableGeometry().width() / 2) : needed);
}

void TKeywordsPage::UpdateEnabling()
{
    const bool on = highlight_->isChecked();
    const bool hasSets = sets_->count() > 0;
    const bool hasKeywords = keywords_->count() > 0;
    // The switch overrides everything else, but is never disabled here itself, so the user can
    // turn highlighting back on.
    sets_->setEnabled(on);
    addSet_->setEnabled(on);
    editSet_->setEnabled(on && hasSets);
    removeSet_->setEnabled(on && hasSets);
    keywords_->setEnabled(on && hasSets);
    // These read the state just given to the keyword list, so it must be set first. They work on a
    // set without keywords, while editing, removing and saving need at least one.
    for (QPushButton* button : {addKeyword_, style_, load_})
        button->setEnabled(keywords_->isEnabled());
    for (QPushButton* button : {editKeyword_, removeKeyword_, save_})
        button->setEnabled(keywords_->isEnabled() && hasKeywords);
}

void TKeywordsPage::ApplySetStyle()
{
    const TKeywordSet* set = CurrentKeywordSet();
    // Without a set there is no style to take, and the list keeps its last background.
    if (!set)
        return;
    QPalette colours = keywords_->palette();
    colours.setColor(QPalette::Base, ToQColor(session_.BackgroundOf(session_.StyleOf(set->FontID))));
    keywords_->setPalette(colours);
    // A newly selected set has already reported through RefillKeywords, so `changed` runs twice
    // then and has to bear repeated calls. After a style change this is the only report.
    changed_();
}

void TKeywordsPage::AddSetClicked()
{
    std::string name;
    if (!EditSingleLine("New Keyword Set Properties", "Keyword", name))
        return;
    session_.AddKeywordSet(name);
    // Selects the last set, counting on the session to append the new one.
    RefillSets(session_.EditedBlock().KeywordSets.Count() - 1);
}

void TKeywordsPage::EditSetClicked()
{
    TKeywordSet* set = CurrentKeywordSet();
    if (!set)
        return;
    // The dialog works on a copy, so Cancel leaves the set's name alone.
    std::string name = set->Name;
    if (!EditSingleLine("Edit Keyword Set Properties", "Keyword", name))
        return;
    set->Name = name;
    // The current row is read before the refill clears the list, so the same set stays selected.
    RefillSets(sets_->currentRow());
}

void TKeywordsPage::RemoveSetClicked()
{
    const int row = sets_->currentRow();
    if (!CurrentKeywordSet())
        return;
    session_.EditedBlock().KeywordSets.Delete(row);
    // The next set has moved up into this row and becomes the selected one. RefillSets limits the
    // row if the last set was removed.
    RefillSets(row);
}

void TKeywordsPage::AddKeywordClicked()
{
    TKeywordSet* set = CurrentKeywordSet();
    std::string text;
    if (!set || !EditSingleLine("New Keyword Properties", "A Keyword", text))
        return;
    // A negative answer leaves the list as it is. Otherwise it is the row to select, which need
    // not be the last one.
    const int row = TSchemeEditSession::AddKeyword(*set, text);
    if (row >= 0)
        RefillKeywords(row);
}

void TKeywordsPage::EditKeywordClicked()
{
    TKeywordSet* set = CurrentKeywordSet();
    const int row = keywords_->currentRow();
    if (!set || row < 0)
        return;
    std::string text = FromQString(keywords_->item(row)->text());
    if (!EditSingleLine("Edit Keyword Properties", "A Keyword", text))
        return;
    // The answered row, not the old one, is selected afterwards, since a changed text can belong
    // elsewhere in the order.
    const int replaced = TSchemeEditSession::ReplaceKeyword(*set, row, text);
    if (replaced >= 0)
        RefillKeywords(replaced);
}

void TKeywordsPage::RemoveKeywordClicked()
{
    TKeywordSet* set = CurrentKeywordSet();
    const int row = keywords_->currentRow();
    if (!set || row < 0)
        return;
    // The session answers which row to select after the removal, and RefillKeywords limits it to
    // the rows left.
    RefillKeywords(TSchemeEditSession::RemoveKeyword(*set, row));
}

void TKeywordsPage::LoadClicked()
{
    TKeywordSet* set = CurrentKeywordSet();
    // The file dialog opens only when there is a set to fill.
    const std::optional<std::string> path = set ? AskKeywordFile(false) : std::nullopt;
    if (!path)
        return;
    std::string text;
    // Checked before the set is touched, so a failed read keeps the old keywords.
    if (ReadWholeFile(*path, text) != TFileReadResult::Read) {
        ShowErrorMessage("Can't read keywords from file \"" + *path + "\".");
        return;
    }
    // The file's words replace the set's keywords rather than adding to them.
    TSchemeEditSession::SetKeywords(*set, ReadKeywordText(text));
    RefillKeywords(0);
}

void TKeywordsPage::SaveClicked()
{
    const TKeywordSet* set = CurrentKeywordSet();
    const std::optional<std::string> path = set ? AskKeywordFile(true) : std::nullopt;
    // A path exists only if there was a set, so testing the path also guards the use of `set`.
    // After a cancelled dialog nothing is written.
    if (path && !WriteWholeFile(*path, WriteKeywordText(TSchemeEditSession::Keywords(*set))))
        ShowErrorMessage("Can't write keywords to file \"" + *path + "\".");
}

void TKeywordsPage::StyleClicked()
{
    // The style is found by the set's FontID and edited in place. The list is recoloured only when
    // EditStyle answers true.
    if (TKeywordSet* set = CurrentKeywordSet(); set && EditStyle(session_.StyleOf(set->FontID)))
        ApplySetStyle();
}

bool TKeywordsPage::eventFilter(QObject* watched, QEvent* event)
{
    // Answering true keeps the key from the list itself, even if the matching button was disabled.
    // Everything else takes the normal way.
    if (watched == keywords_ && HandleListKey(*event, addKeyword_, removeKeyword_, editKeyword_))
        return true;
    return QWidget::eventFilter(watched, event);
}
