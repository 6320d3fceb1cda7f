/*
 * Lays out the search panel and turns its clicks and keys into named processes run on the current
 * editor view. The panel keeps the search history and the list of found instances; it does no
 * searching itself but offers the query through SearchQuery. Results are added with
 * AddFoundInstance between BeginFoundInstances and EndFoundInstances, which carry the selection
 * over from the old list to the new one. Without a view no process runs, though the fields and
 * lists still react.
 */
#include "view/TextPanel.h"

#include "framework/forms/Gradient.h"
#include "framework/ServerGlobals.h"
#include "framework/TextUtilities.h"
#include "platform/vcl/qt/QtText.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace {

constexpr int rightMargin = 8;

// Without a width the control takes its preferred size; with a width and no height it takes the
// height of its size hint. Those hints depend on the font, so the panel sets its font before it
// places any control.
template <class Control>
Control* Place(Control* control, const char* name, int left, int top, int width = -1, int height = -1)
{
    control->setObjectName(name);
    control->move(left, top);
    if (width >= 0)
        control->resize(width, height >= 0 ? height : control->sizeHint().height());
    else
        control->adjustSize();
    return control;
}

QLabel* Label(QWidget* parent, const char* name, const char* caption, int left, int top)
{
    auto* label = Place(new QLabel(caption, parent), name, left, top);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

QFrame* Bevel(QWidget* parent, const char* name, int top)
{
    auto* bevel = new QFrame(parent);
    bevel->setFrameStyle(QFrame::HLine | QFrame::Raised);
    return Place(bevel, name, 8, top, 153, 1);
}

QListWidget* List(QWidget* parent, const char* name, int top, int height)
{
    auto* list = Place(new QListWidget(parent), name, 16, top, 141, height);
    list->setFrameShape(QFrame::Box);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFocusPolicy(Qt::ClickFocus);
    list->setUniformItemSizes(true);
    list->setStyleSheet("QListWidget { background: white; } QListWidget::item { height: 16px; }");
    return list;
}

// At least as wide as its caption needs in the panel's font, which may be
// wider than the designed one where that font is missing.
QCheckBox* Check(QWidget* parent, const char* name, const char* caption, int top, int width)
{
    auto* check = new QCheckBox(caption, parent);
    // A caption that needs 120 pixels gets 120 where 107 was asked for; one that needs 90 keeps
    // 107.
    return Place(check, name, 14, top, std::max(width, check->sizeHint().width()), 20);
}

// The data a found-instance entry carries beside its text.
constexpr int DocumentRole = Qt::UserRole;
// Held apart from the entry's label, so that GetSelectedFoundInstance and SelectFoundInstance work
// on the label alone.
constexpr int LineTextRole = Qt::UserRole + 1;

// Shows each found instance with its line's text after it, cut where the
// list ends; the entry's own text stays what is selected and jumped to.
class TFoundInstanceDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // As wide as the list: the text is cut there, with an ellipsis.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The delegate is created with the list as its parent, which is how it gets at the visible
        // width.
        if (const auto* list = qobject_cast<const QAbstractItemView*>(parent()))
            size.setWidth(list->viewport()->width());
        return size;
    }

protected:
    // Changes the text in the style option and not in the item, so the added line text takes no
    // part in what findItems compares.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QString line = index.data(LineTextRole).toString();
        if (!line.isEmpty())
            option->text += "  " + line;
    }
};

// Blanks and tabs at either end go; a tab inside shows as a blank.
QString ShownLineText(std::string_view lineText, TTextEncoding encoding)
{
    // Works on the bytes before they are decoded; in UTF-8 a tab byte cannot be part of a longer
    // character.
    std::string shown = Trim(std::string(lineText));
    std::replace(shown.begin(), shown.end(), '\t', ' ');
    return ToQString(shown, encoding);
}

}  // namespace

TTextPanel::TTextPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName("TextPanel");
    setWindowTitle("Search");
    resize(288, 564);
    QFont font("Tahoma");
    font.setStyleHint(QFont::SansSerif);  // where Tahoma is missing
    font.setPointSize(8);
    setFont(font);

    Label(this, "Label1", "Search for", 8, 8);
    searchForBevel = Bevel(this, "SearchForBevel", 24);
    Label(this, "Label2", "Search text", 16, 32);
    ebSearchText = Place(new QLineEdit(this), "ebSearchText", 16, 48, 145);
    butSearch = Place(new QPushButton("Search", this), "butSearch", 16, 72, 65, 24);
    butClear = Place(new QPushButton("Clear", this), "butClear", 86, 72, 67, 24);
    image1 = Place(new QLabel(this), "Image1", 160, 72, 41, 41);
    image1->setAttribute(Qt::WA_TranslucentBackground);
    image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));
    image1->setAlignment(Qt::AlignCenter);
    Label(this, "Label3", "Search Results", 8, 110);
    searchResultsBevel = Bevel(this, "SearchResultsBevel", 126);
    lbSearchHistoryList = List(this, "lbSearchHistoryList", 134, 99);
    lbFoundInstanceList = List(this, "lbFoundInstanceList", 240, 97);
    // A view does not take ownership of its delegate; the list passed as parent deletes it.
    lbFoundInstanceList->setItemDelegate(new TFoundInstanceDelegate(lbFoundInstanceList));
    lbFoundInstanceList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbFoundInstanceList->setTextElideMode(Qt::ElideRight);
    butGoto = Place(new QPushButton("Goto", this), "butGoto", 16, 344, 75, 24);
    Label(this, "Label4", "Search Options", 8, 384);
    searchOptionsBevel = Bevel(this, "SearchOptionsBevel", 400);
    chkCaseSensitive = Check(this, "chkCaseSensitive", "&Case sensitive", 416, 107);
    chkWholeWord = Check(this, "chkWholeWord", "&Whole Word", 436, 107);
    chkRegularExpression = Check(this, "chkRegularExpression", "Regular Expression", 456, 131);
    chkDoAllTextDocument = Check(this, "chkDoAllTextDocument", "All Text Docs", 476, 107);

    // Tab order follows the controls from top to bottom; the lists take no tab stop.
    setTabOrder(ebSearchText, butSearch);
    setTabOrder(butSearch, butClear);
    setTabOrder(butClear, butGoto);
    setTabOrder(butGoto, chkCaseSensitive);
    setTabOrder(chkCaseSensitive, chkWholeWord);
    setTabOrder(chkWholeWord, chkRegularExpression);
    setTabOrder(chkRegularExpression, chkDoAllTextDocument);
    setFocusProxy(ebSearchText);

    connect(butSearch, &QPushButton::clicked, this, [this] { Search(); });
    connect(butClear, &QPushButton::clicked, this, [this] { ClearLists(); });
    // itemClicked comes from the mouse, so a row that code selects, as Search and
    // SelectFoundInstance do, starts nothing by itself.
    connect(lbSearchHistoryList, &QListWidget::itemClicked, this, [this] { historyClicked(); });
    connect(lbFoundInstanceList, &QListWidget::itemClicked, this, [this] { runProcess("TextEdit:JumpToLineFromPanel"); });
    connect(butGoto, &QPushButton::clicked, this, [this] { runProcess("TextEdit:JumpToLineFromPanel"); });
    ebSearchText->installEventFilter(this);
    lbSearchHistoryList->installEventFilter(this);
    lbFoundInstanceList->installEventFilter(this);
    SetEditorView(nullptr);
}

void TTextPanel::SetEditorView(IServerDocumentView* view)
{
    if (view == editorView)
        return;
    editorView = view;
    if (!view)
        return;
    // Run once the call is over: a document gives the panel its view while
    // it is still being built, before anyone holds a reference to it, and a
    // process run then would take and drop the document's only reference.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // With the panel as context, Qt drops the queued call if the panel is destroyed first.
            // runProcess reads editorView when the call runs, so it uses the view set last and
            // does nothing if that is null.
            const QListWidgetItem* selected = lbSearchHistoryList->currentItem();
            if (selected && selected->isSelected() && !selected->text().isEmpty()) {
                ebSearchText->setText(selected->text());
                runProcess("TextEdit:UpdateFoundInstanceList");
            }
            runProcess("TextEdit:UpdateLocationMarks");
        },
        Qt::QueuedConnection);
}

QString TTextPanel::searchText() const
{
    // The cut counts QString's 16-bit units; after conversion to UTF-8 the query can hold more
    // bytes than ShortTextLength.
    return ebSearchText->text().left(ShortTextLength);
}

TInstanceQuery TTextPanel::SearchQuery() const
{
    // The fields are filled by position, with the regular expression flag before the whole word
    // flag, unlike the order of the boxes on the panel. Two swapped flags would still compile.
    return {FromQString(searchText(), TTextEncoding::Utf8), chkCaseSensitive->isChecked(),
            chkRegularExpression->isChecked(), chkWholeWord->isChecked()};
}

bool TTextPanel::SearchesAllDocuments() const
{
    return chkDoAllTextDocument->isChecked();
}

void TTextPanel::BeginFoundInstances()
{
    // Read before the list is emptied, since clear takes the selection with it.
    selectedBeforeSearch_ = GetSelectedFoundInstance();
    lbFoundInstanceList->setEnabled(false);
    lbFoundInstanceList->clear();
}

void TTextPanel::EndFoundInstances()
{
    lbFoundInstanceList->setEnabled(true);
    // Finds the entry again by its label, line number included; an instance that has moved to
    // another line is not selected again.
    SelectFoundInstance(selectedBeforeSearch_);
}

void TTextPanel::FocusFoundInstances()
{
    lbFoundInstanceList->setFocus();
}

std::string TTextPanel::GetSelectedFoundInstance() const
{
    const QList<QListWidgetItem*> selected = lbFoundInstanceList->selectedItems();
    return selected.isEmpty() ? std::string() : FromQString(selected.front()->text().left(ShortTextLength));
}

std::string TTextPanel::GetSelectedFoundDocument() const
{
    const QList<QListWidgetItem*> selected = lbFoundInstanceList->selectedItems();
    return selected.isEmpty() ? std::string() : FromQString(selected.front()->data(DocumentRole).toString());
}

void TTextPanel::AddFoundInstance(int32_t line, const std::string& fileName, std::string_view lineText,
                                  TTextEncoding encoding)
{
    char number[16];
    std::snprintf(number, sizeof number, "%04d", line);
    const std::string name = std::filesystem::path(fileName).filename().string();
    // Giving the list to the item's constructor appends the item and makes the list its owner.
    auto* item = new QListWidgetItem(ToQString(number + (":" + name)), lbFoundInstanceList);
    item->setData(DocumentRole, ToQString(fileName));
    item->setData(LineTextRole, ShownLineText(lineText, encoding));
    item->setToolTip(item->data(LineTextRole).toString());
}

void TTextPanel::TakeSearchFrom(const TTextPanel& other)
{
    ebSearchText->setText(other.ebSearchText->text());
    for (auto [mine, theirs] : {std::pair{chkCaseSensitive, other.chkCaseSensitive},
                                {chkWholeWord, other.chkWholeWord},
                                {chkRegularExpression, other.chkRegularExpression},
                                {chkDoAllTextDocument, other.chkDoAllTextDocument}})
        mine->setChecked(theirs->isChecked());
    lbFoundInstanceList->clear();
    // clone copies the role data along with the label, so document and line text come over too,
    // and this list owns the copies. The search history is not taken over.
    for (int row = 0; row < other.lbFoundInstanceList->count(); ++row)
        lbFoundInstanceList->addItem(other.lbFoundInstanceList->item(row)->clone());
    // Row -1, when the other list has no current row, leaves this one without one too.
    lbFoundInstanceList->setCurrentRow(other.lbFoundInstanceList->currentRow());
}

// An empty text, as after a search begun with nothing selected, leaves the list as it is.
// Otherwise the whole label is compared without regard to case and the first match wins; with no
// match the selection stays cleared.
void TTextPanel::SelectFoundInstance(const std::string& text)
{
    if (text.empty())
        return;
    lbFoundInstanceList->clearSelection();
    const QList<QListWidgetItem*> found =
        lbFoundInstanceList->findItems(ToQString(text), Qt::MatchFixedString);
    if (!found.isEmpty())
        lbFoundInstanceList->setCurrentItem(found.front());
}

void TTextPanel::EnableHistoryList()
{
    lbSearchHistoryList->setEnabled(true);
}

void TTextPanel::Search()
{
    const QString text = ToQString(Trim(FromQString(searchText(), TTextEncoding::Utf8)), TTextEncoding::Utf8);
    // MatchFixedString compares the whole entry without regard to case, so "Foo" after "foo"
    // selects the old entry instead of adding one. Trimming affects the history entry alone:
    // SearchQuery still takes the field's text with its blanks.
    const QList<QListWidgetItem*> found = lbSearchHistoryList->findItems(text, Qt::MatchFixedString);
    if (found.isEmpty()) {
        lbSearchHistoryList->insertItem(0, text);
        lbSearchHistoryList->setCurrentRow(0);
    } else
        lbSearchHistoryList->setCurrentItem(found.front());
    runProcess("TextEdit:UpdateFoundInstanceList");
}

void TTextPanel::ClearLists()
{
    lbSearchHistoryList->clear();
    lbFoundInstanceList->clear();
    ebSearchText->clear();
}

void TTextPanel::historyClicked()
{
    const QListWidgetItem* selected = lbSearchHistoryList->currentItem();
    if (!selected || selected->text().isEmpty())
        return;
    ebSearchText->setText(selected->text());
    runProcess("TextEdit:UpdateFoundInstanceList");
}

bool TTextPanel::eventFilter(QObject* watched, QEvent* event)
{
    const bool keyPress = event->type() == QEvent::KeyPress;
    if (!keyPress && event->type() != QEvent::KeyRelease)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Enter searches when the key is released; its press is swallowed below. The filter sees an
    // event ahead of the control, and returning true keeps it from going further.
    if (watched == ebSearchText && enter && !keyPress)
        Search();
    else if (watched == lbSearchHistoryList && keyPress) {
        const QListWidgetItem* selected = lbSearchHistoryList->currentItem();
        ebSearchText->setText(selected ? selected->text() : QString());
    } else if (watched == lbFoundInstanceList && keyPress)
        runProcess("TextEdit:JumpToLineFromPanel");
    // An Enter the panel's controls leave alone would reach the host's
    // window, whose keys act on the editor.
    if (enter && keyPress)
        return true;
    return QWidget::eventFilter(watched, event);
}

void TTextPanel::runProcess(const char* name)
{
    if (editorView)
        RunProcess(name, nullptr, 0, editorView);
}

void TTextPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The colours are asked for at each paint, so a change shows at the next repaint. The labels'
    // translucent background lets the gradient through.
    const TGradientColors colors = PanelGradientColors();
    FillVerticalGradient(painter, rect(), colors.start, colors.end);
}

void TTextPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Qt holds back the resize event of a hidden widget until it is shown, so the resize in the
    // constructor does not reach layOut before the controls exist.
    layOut();
}

void TTextPanel::layOut()
{
    // At the designed width of 288 the search text, placed at 16, becomes 264 wide, and a bevel,
    // placed at 8, 272.
    for (QWidget* control : std::initializer_list<QWidget*>{searchForBevel, ebSearchText, lbSearchHistoryList,
                                                           lbFoundInstanceList, searchResultsBevel, searchOptionsBevel})
        control->resize(width() - control->x() - rightMargin, control->height());
    // The image keeps its place, with its right edge at 160 + 41 = 201: a panel 202 wide shows it,
    // one of 201 or less hides it.
    image1->setVisible(image1->x() + image1->width() < width());
}
