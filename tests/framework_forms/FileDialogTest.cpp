/*
 * Runs the file dialog with a scripted user and checks the files it returns and the width of its
 * filter box. TModalDriverScope installs a driver that acts on a dialog while RunFileDialog is
 * showing it, so the scope has to be set up before that call. The driver passes what it saw back
 * through captured locals, which the test checks once the dialog has ended. The typed-name table
 * covers saving, replacing, and opening one or several files, with a quote inside the name in most
 * cases.
 */
#include "framework/forms/FileDialogs.h"
#include "framework/forms/ModalRunner.h"
#include "support/TestPaths.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct TTypedNameCase {
    const char* what;
    QFileDialog::AcceptMode acceptMode;
    QFileDialog::FileMode fileMode;
    std::vector<std::string> existing;  // files made in the dialog's folder
    std::string typed;
    // NoButton also stands for the expectation that no question comes; another value expects
    // exactly one.
    QMessageBox::StandardButton answer;  // to a question the dialog asks
    std::optional<std::vector<std::string>> chosen;  // nullopt: the dialog is not accepted
};

using TFiles = std::vector<std::string>;
const auto Save = QFileDialog::AcceptSave;
const auto Open = QFileDialog::AcceptOpen;

// The user types a name into the dialog's file name box and presses Enter;
// a question box that comes up gets `answer`. While the user types, the box
// has the focus, so the toolkit's completion does not replace its text.
TEST(FileDialog, ATypedNameIsOneFileNameQuotesAndAll)
{
    // A quote inside a name belongs to the name, while text made of quoted names is split: "x.txt"
    // "y.txt" gives two files when several may be chosen.
    const TTypedNameCase cases[] = {
        {"new name to save", Save, QFileDialog::AnyFile, {}, "my\"file.txt", QMessageBox::NoButton,
         TFiles{"my\"file.txt"}},
        {"plain name to save", Save, QFileDialog::AnyFile, {}, "plain.txt", QMessageBox::NoButton, TFiles{"plain.txt"}},
        {"replacing, confirmed", Save, QFileDialog::AnyFile, {"a\"b.txt"}, "a\"b.txt", QMessageBox::Yes,
         TFiles{"a\"b.txt"}},
        {"replacing, refused", Save, QFileDialog::AnyFile, {"a\"b.txt"}, "a\"b.txt", QMessageBox::No, std::nullopt},
        {"existing file to open", Open, QFileDialog::ExistingFile, {"a\"b.txt", "b.txt"}, "a\"b.txt",
         QMessageBox::NoButton, TFiles{"a\"b.txt"}},
        {"missing file to open", Open, QFileDialog::ExistingFile, {"b.txt"}, "a\"b.txt", QMessageBox::Ok,
         std::nullopt},
        {"one of several files", Open, QFileDialog::ExistingFiles, {"a\"b.txt", "b.txt"}, "a\"b.txt",
         QMessageBox::NoButton, TFiles{"a\"b.txt"}},
        {"a list of files", Open, QFileDialog::ExistingFiles, {"x.txt", "y.txt"}, "\"x.txt\" \"y.txt\"",
         QMessageBox::NoButton, TFiles{"x.txt", "y.txt"}},
    };
    int index = 0;
    for (const TTypedNameCase& c : cases) {
        // A folder of its own for each case keeps files of one case from raising a replace
        // question in the next.
        const fs::path folder = testpaths::freshDir("typed" + std::to_string(index++));
        for (const std::string& name : c.existing)
            testpaths::writeFile(folder / name, "x");
        TFileDialog dialog(nullptr, "Files", QString::fromStdString(folder.string()), "All files (*)");
        dialog.setAcceptMode(c.acceptMode);
        dialog.setFileMode(c.fileMode);
        int questions = 0;
        // The driver is called again for a message box that opens while accept() below is still
        // running, so it first tells the two kinds of dialog apart.
        TModalDriverScope scope([&](QDialog& shown) {
            if (auto* box = qobject_cast<QMessageBox*>(&shown)) {
                ++questions;
                box->done(c.answer);
                return;
            }
            auto* edit = shown.findChild<QLineEdit*>("fileNameEdit");
            // A widget has the focus only within the active window, so the window is activated
            // first.
            QApplication::setActiveWindow(&shown);
            edit->setFocus();
            // A failed ASSERT leaves this lambda, not the test; accept() is then skipped.
            ASSERT_TRUE(edit->hasFocus());
            edit->setText(QString::fromStdString(c.typed));
            shown.accept();
        });
        const bool accepted = RunFileDialog(dialog) == QDialog::Accepted;
        EXPECT_EQ(questions, c.answer == QMessageBox::NoButton ? 0 : 1) << c.what;
        // Once this holds, an accepted dialog has a value in c.chosen, so the dereference below is
        // valid.
        ASSERT_EQ(accepted, c.chosen.has_value()) << c.what;
        if (!accepted)
            continue;
        TFiles chosen;
        // Paths are cut down to the part below the folder, and the vector comparison makes their
        // order count.
        for (const QString& path : dialog.chosenFiles())
            chosen.push_back(fs::path(path.toStdString()).lexically_relative(folder).string());
        EXPECT_EQ(chosen, *c.chosen) << c.what;
    }
}

TEST(FileDialog, TheFilterBoxShowsTheLongestFilterWhole)
{
    const QString longest = "Very long language name of the design (*.vhd *.vhdl *.vho *.vhf *.vhi *.vhs *.vht)";
    // The longest filter stands second, so a box sized for its first entry would fail.
    TFileDialog dialog(nullptr, "Open", {}, "Short (*.a);;" + longest + ";;All files (*)");
    int shownWidth = 0, neededWidth = 0;
    TModalDriverScope scope([&](QDialog& shown) {
        const auto* types = shown.findChild<QComboBox*>("fileTypeCombo");
        shownWidth = types->width();
        neededWidth = types->fontMetrics().horizontalAdvance(longest);
    });
    RunFileDialog(dialog);
    // If the driver never ran, both widths would be 0 and the next check would pass for nothing.
    EXPECT_GT(neededWidth, 0);
    EXPECT_GE(shownWidth, neededWidth);
}

}  // namespace
