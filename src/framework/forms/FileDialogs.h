#pragma once

#include <QFileDialog>

#include <cstdint>

// The toolkit's own file dialog, but a typed name is one file name, quotes
// and all: the toolkit alone reads `a"b.txt` as the quoted list `"b.txt"`.
// Where several files may be chosen, a typed text naming one existing file
// is that file, any other text the toolkit's list ("a.txt" "b.txt"). Its
// filter box is wide enough to show the longest of the filters it is made
// with, up to three quarters of the screen.
class TFileDialog : public QFileDialog {
public:
    TFileDialog(QWidget* parent, const QString& caption, const QString& start, const QString& filters);

    // As selectedFiles(), with a typed name containing quotes kept whole.
    QStringList chosenFiles() const;

protected:
    void accept() override;

private:
    bool acceptTypedPath(const QString& path);

    QString typedPath_;
};

// Runs an open or save dialog of the server through the modal seam, placed
// on the monitor of the window that was active when it was run: centred
// across, a third of the way down. Without an active window it keeps the
// toolkit's place.
int32_t RunFileDialog(QFileDialog& dialog);
