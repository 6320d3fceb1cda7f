#pragma once

#include <QDialog>
#include <QFont>

#include <optional>

class QCheckBox;
class QLabel;
class QListWidget;
class QSpinBox;

// "Font": a family, a size and a style. The fixed-pitch families, which an
// editor wants, come first, then the others; it opens on the family that
// is drawn for the font it is given, whatever that font is called.
class TFontChooser : public QDialog {
public:
    TFontChooser(const QFont& initial, QWidget* owner);

    QFont ChosenFont() const;

private:
    void FillFamilies(const QString& current);
    void ShowSample();

    QListWidget* families_;
    QSpinBox* size_;
    QCheckBox* bold_;
    QCheckBox* italic_;
    QLabel* sample_;
};

// The chosen font, or nothing when cancelled.
std::optional<QFont> ChooseFont(const QFont& initial, QWidget* owner);
