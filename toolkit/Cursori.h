// Mouse cursors of our own drawing.
#pragma once

#include <QCursor>

namespace forma {

// Where the pointing finger of the hand points.
enum class Verso { Su, Destra, Sinistra };

// A hand with a pointing finger, hot spot at the finger tip: up for the
// clickable labels and pictures, right and left for the credits window's
// Exit and Back.
QCursor CursoreMano(Verso verso = Verso::Su);
// The system cross-hair.
QCursor CursoreCroce();

}  // namespace forma
