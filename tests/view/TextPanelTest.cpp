/*
 * Checks the search panel as a widget on its own, without the host program around it. The tests
 * reach its controls by object name, fill them directly or through the panel's calls, and read
 * back lists, selection, geometry or painted pixels. Two lists matter: the history of searched
 * texts, and the found instances, which are refilled between BeginFoundInstances and
 * EndFoundInstances. The fixture owns the panel, and the panel owns its controls.
 */
#include "support/TestPaths.h"
#include "view/TextPanel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class TextPanel : public testing::Test {
protected:

    // Reads the list row by row from the top, so a comparison covers the order of the entries too.
    QStringList history() const
    {
        QStringList texts;
        for (int row = 0; row < historyList->count(); ++row)
            texts << historyList->item(row)->text();
        return texts;
    }

    // Must stay above the pointers: members are initialised in the order they are declared, and
    // each pointer is looked up in the finished panel.
    TTextPanel panel;
    // The panel's own controls, by the names the form gives them.
    QLineEdit* searchText = panel.findChild<QLineEdit*>("ebSearchText");
    QListWidget* historyList = panel.findChild<QListWidget*>("lbSearchHistoryList");
    QListWidget* foundList = panel.findChild<QListWidget*>("lbFoundInstanceList");
    QPushButton* gotoButton = panel.findChild<QPushButton*>("butGoto");
};

// Geometry holds x, y, width and height. A width or height of -1 is not compared, and Caption is
// compared just for buttons, check boxes and labels.
struct TControlCase {
    const char* Name;
    QRect Geometry;
    const char* Caption;
};

TEST_F(TextPanel, ControlsStandWhereTheFormPutsThem)
{
    const TControlCase controls[] = {
        {"ebSearchText", {16, 48, 145, -1}, ""},
        {"butSearch", {16, 72, 65, 24}, "Search"},
        {"butClear", {86, 72, 67, 24}, "Clear"},
        {"lbSearchHistoryList", {16, 134, 141, 99}, ""},
        {"lbFoundInstanceList", {16, 240, 141, 97}, ""},
        {"butGoto", {16, 344, 75, 24}, "Goto"},
        {"chkCaseSensitive", {14, 416, 107, 20}, "&Case sensitive"},
        {"chkWholeWord", {14, 436, 107, 20}, "&Whole Word"},
        {"chkRegularExpression", {14, 456, 131, 20}, "Regular Expression"},
        {"chkDoAllTextDocument", {14, 476, 107, 20}, "All Text Docs"},
        {"Label3", {8, 110, -1, -1}, "Search Results"},
    };
    panel.resize(169, 564);  // the form's own width leaves the controls as designed
    for (const TControlCase& control : controls) {
        const QWidget* widget = panel.findChild<QWidget*>(control.Name);
        // Ends the test on a missing control, since the lines below use the pointer.
        ASSERT_NE(widget, nullptr) << control.Name;
        EXPECT_EQ(widget->pos(), control.Geometry.topLeft()) << control.Name;
        // Check boxes have their own rule because a caption may need more room than the form
        // gives: with a designed width of 107 and a hint of 120, 120 is expected.
        if (qobject_cast<const QCheckBox*>(widget)) {
            // As designed, or as wide as the caption needs in the fonts at hand.
            EXPECT_EQ(widget->width(), std::max(control.Geometry.width(), widget->sizeHint().width())) << control.Name;
        } else if (control.Geometry.width() >= 0) {
            EXPECT_EQ(widget->width(), control.Geometry.width()) << control.Name;
        }
        if (control.Geometry.height() >= 0) {
            EXPECT_EQ(widget->height(), control.Geometry.height()) << control.Name;
        }
        // Push buttons and check boxes are both abstract buttons, so one comparison covers their
        // captions. Qt returns the ampersand of a shortcut as part of the text.
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            EXPECT_EQ(button->text(), control.Caption);
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            EXPECT_EQ(label->text(), control.Caption);
        }
    }
    EXPECT_EQ(panel.windowTitle(), "Search");
}

TEST_F(TextPanel, CheckBoxCaptionsAreNeverClipped)
{
    const QList<QCheckBox*> checks = panel.findChildren<QCheckBox*>();
    ASSERT_EQ(checks.size(), 4);
    for (const QCheckBox* check : checks) {
        // sizeHint is the room the box and its caption need in the current font. The second check
        // keeps the right edge from running out of the panel.
        EXPECT_GE(check->width(), check->sizeHint().width()) << check->objectName().toStdString();
        EXPECT_LE(check->geometry().right(), panel.width()) << check->objectName().toStdString();
    }
}

TEST_F(TextPanel, ResizingWidensTheFieldsAndHidesThePictureWhenItNoLongerFits)
{
    // Qt sends a resize event at once to a visible widget but holds it back for a hidden one, so
    // the panel is shown first.
    panel.show();
    panel.resize(300, 564);
    // 16 is the field's left edge and 8 the margin kept on the right, so a panel 300 wide gives
    // 276. The bevel starts at 8 and gets 284.
    EXPECT_EQ(searchText->width(), 300 - 16 - 8);
    EXPECT_EQ(foundList->width(), 300 - 16 - 8);
    EXPECT_EQ(panel.findChild<QWidget*>("SearchOptionsBevel")->width(), 300 - 8 - 8);
    EXPECT_FALSE(panel.findChild<QWidget*>("Image1")->isHidden());
    // Narrow enough to hide the picture. The button does not follow the panel's width and keeps
    // its designed 75.
    panel.resize(201, 564);
    EXPECT_TRUE(panel.findChild<QWidget*>("Image1")->isHidden());
    EXPECT_EQ(gotoButton->width(), 75);
}

TEST_F(TextPanel, SearchKeepsOneHistoryEntryPerTextWhateverItsCase)
{
    // The blanks around the text are dropped, so the third search meets the entry made here and
    // adds no second one.
    searchText->setText("  abc  ");
    panel.Search();
    searchText->setText("xyz");
    panel.Search();
    searchText->setText("abc");
    panel.Search();
    EXPECT_EQ(history(), (QStringList{"xyz", "abc"}));
    searchText->setText("ABC");
    // A text that differs in case alone selects the old entry and leaves its spelling.
    panel.Search();
    EXPECT_EQ(history(), (QStringList{"xyz", "abc"}));
    EXPECT_EQ(historyList->currentItem()->text(), "abc");

    foundList->addItem("0003:Doc1");
    // Has to empty both lists and the search field in one call.
    panel.ClearLists();
    EXPECT_TRUE(history().isEmpty());
    EXPECT_EQ(foundList->count(), 0);
    EXPECT_TRUE(searchText->text().isEmpty());
}

// Records the keys that reach it, as the host's window does.
class TKeyRecorder : public QWidget {
public:
    std::vector<int> keys;

protected:
    // Qt passes a key that a child ignores on to its parent, which is how keys sent to the panel's
    // controls can arrive here.
    void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};

TEST_F(TextPanel, EnterSearchesAndNeverReachesTheHostsWindow)
{
    TKeyRecorder host;
    // Makes the host the next receiver of keys that the panel lets through.
    panel.setParent(&host);
    searchText->setText("abc");
    for (QWidget* control : {static_cast<QWidget*>(searchText), static_cast<QWidget*>(historyList),
                             static_cast<QWidget*>(foundList)}) {
        // Six events in all, press and release on three controls. The search text is the same
        // throughout, so a single history entry is left.
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(control, &key);
        }
    }
    EXPECT_TRUE(host.keys.empty());
    EXPECT_EQ(history(), QStringList{"abc"});
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(gotoButton, &letter);
    EXPECT_EQ(host.keys, std::vector<int>{Qt::Key_A}) << "other keys still reach the host";
    // The host is destroyed before the fixture and would delete its children, but the panel is a
    // plain member that must not be deleted that way.
    panel.setParent(nullptr);
}

TEST_F(TextPanel, FoundInstancesAreChosenByTextWithoutRegardToCase)
{
    foundList->addItems({"0003:Doc1", "0040:Doc1"});
    EXPECT_EQ(panel.GetSelectedFoundInstance(), "");
    // The entry is found although its case differs, and the list's own spelling comes back. A text
    // that is not in the list, as below, clears the selection.
    panel.SelectFoundInstance("0040:doc1");
    EXPECT_EQ(panel.GetSelectedFoundInstance(), "0040:Doc1");
    panel.SelectFoundInstance("0041:Doc1");
    EXPECT_EQ(panel.GetSelectedFoundInstance(), "");
}

TEST_F(TextPanel, AskedForItsSearchItGivesTheTextInUtf8AndTheOptionsChecked)
{
    // 305 characters go in: 5 up to the blank and 300 times x. The cut at 255 counts characters,
    // not bytes, so 250 x remain although the accented letter takes two bytes in UTF-8.
    searchText->setText(QString::fromUtf8("caf\xC3\xA9 ") + QString(300, 'x'));
    panel.findChild<QCheckBox*>("chkCaseSensitive")->setChecked(true);
    panel.findChild<QCheckBox*>("chkRegularExpression")->setChecked(true);
    const TInstanceQuery query = panel.SearchQuery();
    EXPECT_EQ(query.Text, "caf\xC3\xA9 " + std::string(250, 'x')) << "255 characters";
    EXPECT_TRUE(query.MatchCase);
    EXPECT_TRUE(query.RegularExpression);
    EXPECT_FALSE(query.WholeWords);
    EXPECT_FALSE(panel.SearchesAllDocuments());
    panel.findChild<QCheckBox*>("chkWholeWord")->setChecked(true);
    panel.findChild<QCheckBox*>("chkDoAllTextDocument")->setChecked(true);
    EXPECT_TRUE(panel.SearchQuery().WholeWords);
    EXPECT_TRUE(panel.SearchesAllDocuments());
}

TEST_F(TextPanel, NewFoundInstancesKeepTheEntrySelectedBeforeWhenItIsFoundAgain)
{
    // Entries read as a four-digit line number, a colon and the file name without its folder: 40
    // becomes 0040:top.vhd.
    for (const int32_t line : {3, 40})
        panel.AddFoundInstance(line, "/designs/top.vhd", "end;", TTextEncoding::Utf8);
    panel.SelectFoundInstance("0040:top.vhd");

    // The list is emptied here, so the selected text has to be remembered until EndFoundInstances,
    // which selects the matching entry again.
    panel.BeginFoundInstances();
    EXPECT_EQ(foundList->count(), 0);
    EXPECT_FALSE(foundList->isEnabled()) << "locked while the instances come";
    for (const int32_t line : {12, 40})
        panel.AddFoundInstance(line, "/designs/top.vhd", "end;", TTextEncoding::Utf8);
    panel.EndFoundInstances();
    EXPECT_TRUE(foundList->isEnabled());
    EXPECT_EQ(panel.GetSelectedFoundInstance(), "0040:top.vhd");
    // The entry shows the bare name, but the panel still gives the full path for it.
    EXPECT_EQ(panel.GetSelectedFoundDocument(), "/designs/top.vhd");

    panel.BeginFoundInstances();
    panel.AddFoundInstance(7, "/designs/top.vhd", "end;", TTextEncoding::Utf8);
    panel.EndFoundInstances();
    EXPECT_EQ(panel.GetSelectedFoundInstance(), "") << "gone from the new list";
}

TEST_F(TextPanel, PaintsItsBackgroundAsAVerticalGradient)
{
    panel.resize(288, 564);
    searchText->setText("end");
    historyList->addItem("end");
    foundList->addItems({"0003:Doc1", "0040:Doc1"});
    const QImage image = panel.grab().toImage();
    // Kept for looking at; no check here reads the file.
    image.save(QString::fromStdString((testpaths::sandbox() / "panel.png").string()));
    // The samples lie one row in from the edges: the panel is 564 high, so its rows run from 0 to
    // 563, and 1 and 562 are taken.
    const QColor top = image.pixelColor(270, 1);
    const QColor bottom = image.pixelColor(270, 562);
    EXPECT_EQ(top, panel.palette().color(QPalette::Button));
    EXPECT_NE(top, bottom);
    // Columns 10 and 270 of the same row must agree, so the colour changes from top to bottom and
    // not from side to side.
    EXPECT_EQ(image.pixelColor(10, 562), bottom) << "one colour across each band";
}

}  // namespace
