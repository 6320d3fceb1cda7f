#pragma once

class QWidget;

// Forms are laid out at the positions and sizes of their design, in pixels
// of the client area. A size left at -1 is the control's own.
void Place(QWidget* control, int left, int top, int width = -1, int height = -1);

// The font the forms were designed in: a sans-serif of 11 pixels, so that
// captions fit the designed places.
void UseDesignFont(QWidget& form);
