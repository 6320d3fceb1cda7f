/*
 * Shows a modal font dialog and returns the chosen font, or nothing when it is not confirmed. The
 * constructor fills the controls from the initial font, then connects their change signals to
 * ShowSample. ChosenFont builds a font from the controls' present state and serves both the sample
 * and the final answer, so the two agree.
 */
#include "preferences/dialogs/FontChooser.h"

#include "framework/forms/ModalRunner.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

TFontChooser::TFontChooser(const QFont& initial, QWidget* owner)
    : QDialog(owner),
      families_(new QListWidget(this)),
      size_(new QSpinBox(this)),
      bold_(new QCheckBox("&Bold", this)),
      italic_(new QCheckBox("&Italic", this)),
      sample_(new QLabel("AaBbYyZz 0123 ([{}])", this))
{
    setObjectName("FontChooser");
    setWindowTitle("Font");
    families_->setObjectName("FamilyList");
    size_->setObjectName("SizeEdit");
    bold_->setObjectName("BoldCheck");
    italic_->setObjectName("ItalicCheck");
    sample_->setObjectName("Sample");
    // The range precedes the value so that setValue clamps to it: an initial size of 120 becomes
    // 96.
    size_->setRange(4, 96);
    // QFontInfo describes the font actually in use, so a missing family shows up as its
    // substitute, which the list can select.
    const QFontInfo used(initial);
    size_->setValue(used.pointSize());
    bold_->setChecked(used.bold());
    italic_->setChecked(used.italic());
    sample_->setMinimumHeight(48);
    sample_->setFrameShape(QFrame::StyledPanel);
    FillFamilies(used.family());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("OK");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("Cancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QGridLayout(this);
    auto* familyCaption = new QLabel("&Font:", this);
    familyCaption->setBuddy(families_);
    auto* sizeCaption = new QLabel("&Size:", this);
    sizeCaption->setBuddy(size_);
    layout->addWidget(familyCaption, 0, 0);
    layout->addWidget(families_, 1, 0, 4, 1);
    layout->addWidget(sizeCaption, 0, 1);
    layout->addWidget(size_, 1, 1);
    layout->addWidget(bold_, 2, 1);
    layout->addWidget(italic_, 3, 1);
    layout->addWidget(sample_, 5, 0, 1, 2);
    layout->addWidget(buttons, 6, 0, 1, 2);
    // Row 4 takes the spare height, which lets the family list grow while the size and style
    // controls stay at the top.
    layout->setRowStretch(4, 1);
    // Connected after the controls have their initial values, so filling them draws no samples;
    // the direct call below draws the first.
    connect(families_, &QListWidget::currentRowChanged, this, [this] { ShowSample(); });
    connect(size_, &QSpinBox::valueChanged, this, [this] { ShowSample(); });
    connect(bold_, &QCheckBox::toggled, this, [this] { ShowSample(); });
    connect(italic_, &QCheckBox::toggled, this, [this] { ShowSample(); });
    ShowSample();
    resize(420, 360);
}

// Fixed-pitch families first, each group in the database's order.
void TFontChooser::FillFamilies(const QString& current)
{
    QStringList names = QFontDatabase::families();
    std::stable_partition(names.begin(), names.end(),
                          [](const QString& family) { return QFontDatabase::isFixedPitch(family); });
    families_->addItems(names);
    // MatchFixedString compares whole names without regard to case.
    const QList<QListWidgetItem*> found = families_->findItems(current, Qt::MatchFixedString);
    // With no families at all, item(0) is null and nothing becomes current, a case ChosenFont
    // allows for.
    families_->setCurrentItem(found.isEmpty() ? families_->item(0) : found.front());
}

QFont TFontChooser::ChosenFont() const
{
    const QListWidgetItem* family = families_->currentItem();
    QFont font(family ? family->text() : QString());
    font.setPointSize(size_->value());
    font.setBold(bold_->isChecked());
    font.setItalic(italic_->isChecked());
    return font;
}

void TFontChooser::ShowSample()
{
    sample_->setFont(ChosenFont());
}

std::optional<QFont> ChooseFont(const QFont& initial, QWidget* owner)
{
    TFontChooser chooser(initial, owner);
    // The controls outlive the modal run because the dialog is a local here, so the font can still
    // be read from them afterwards.
    if (RunModal(chooser) != mrOk)
        return std::nullopt;
    return chooser.ChosenFont();
}
