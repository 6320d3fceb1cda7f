#pragma once

class QWidget;

// The server's dialog look, over a widget and everything below it: a label
// or check box written in the grey-text colour takes the 3D dark shadow
// colour and the font "Arial"; a check box is 19 pixels high.
void ApplyDialogLook(QWidget& widget);
