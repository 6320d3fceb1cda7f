#pragma once

class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

// Forms are laid out at the positions and sizes of their design, in pixels
// of the client area. A size left at -1 is the control's own.
void Place(QWidget* control, int left, int top, int width = -1, int height = -1);

// The font the forms were designed in: a sans-serif of 11 pixels, so that
// captions fit the designed places.
void UseDesignFont(QWidget& form);

// The raised panel the controls of a form sit on.
QFrame* AddTabControl(QWidget* form, int left, int top, int width, int height);
// A button of the designed 75 by 25 pixels that is not pressed by Enter
// unless made the default.
QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, int left, int top);
// The button that Enter presses.
QPushButton* AddDefaultButton(QWidget* parent, const char* name, const QString& caption, int left, int top);
QGroupBox* AddGroup(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                    int height);
QCheckBox* AddCheck(QWidget* parent, const char* name, const QString& caption, int left, int top, int width);
// An edit with the label that names it (and takes its mnemonic).
QLineEdit* AddLabelledEdit(QWidget* parent, const char* labelName, const QString& caption, int labelLeft,
                           int labelTop, const char* editName, int editLeft, int editTop, int editWidth);
