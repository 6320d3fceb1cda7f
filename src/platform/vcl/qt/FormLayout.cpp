/*
 * Creates Qt controls and puts them at fixed pixel positions without layout managers, so nothing
 * moves them when the form is resized. Each new control is a child of the widget passed in, which
 * owns and deletes it; the returned pointer is for further setup. The design font should be set on
 * the form before controls are added, because natural sizes are measured once, when a control is
 * placed.
 */
#include "platform/vcl/qt/FormLayout.h"

#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int DesignFontPixels = 11;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int CheckHeight = 20;
constexpr int EditHeight = 21;
}  // namespace

void Place(QWidget* control, int left, int top, int width, int height)
{
    // The hint depends on the control's font and content at this moment; a later change of caption
    // does not resize it. Only negative sizes are replaced, so 0 stays 0.
    const QSize natural = control->sizeHint();
    control->setGeometry(left, top, width < 0 ? natural.width() : width, height < 0 ? natural.height() : height);
}

void UseDesignFont(QWidget& form)
{
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    // Pixels rather than points keep the text in proportion to the pixel positions, whatever the
    // screen's resolution. Children inherit the font from the form.
    font.setPixelSize(DesignFontPixels);
    form.setFont(font);
}

QFrame* AddTabControl(QWidget* form, int left, int top, int width, int height)
{
    auto* frame = new QFrame(form);
    frame->setObjectName("TabControl");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    Place(frame, left, top, width, height);
    return frame;
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, int left, int top)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // In a QDialog, push buttons are auto-default from the start, and Enter could press whichever
    // has the focus.
    button->setAutoDefault(false);
    Place(button, left, top, ButtonWidth, ButtonHeight);
    return button;
}

QPushButton* AddDefaultButton(QWidget* parent, const char* name, const QString& caption, int left, int top)
{
    QPushButton* button = AddButton(parent, name, caption, left, top);
    button->setDefault(true);
    return button;
}

QGroupBox* AddGroup(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                    int height)
{
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    Place(group, left, top, width, height);
    return group;
}

QCheckBox* AddCheck(QWidget* parent, const char* name, const QString& caption, int left, int top, int width)
{
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(name);
    Place(check, left, top, width, CheckHeight);
    return check;
}

QLineEdit* AddLabelledEdit(QWidget* parent, const char* labelName, const QString& caption, int labelLeft,
                           int labelTop, const char* editName, int editLeft, int editTop, int editWidth)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(labelName);
    // No size is given, so the label takes the room its caption needs.
    Place(label, labelLeft, labelTop);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(editName);
    Place(edit, editLeft, editTop, editWidth, EditHeight);
    // With a caption such as "&Name", Alt+N moves the focus to the edit, which has to exist by
    // now.
    label->setBuddy(edit);
    return edit;
}
