#pragma once

#include <cstdint>

class QFileDialog;

// Runs an open or save dialog of the server through the modal seam, placed
// on the monitor of the window that was active when it was run: centred
// across, a third of the way down. Without an active window it keeps the
// toolkit's place.
int32_t RunFileDialog(QFileDialog& dialog);
