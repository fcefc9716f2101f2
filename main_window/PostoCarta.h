// Where the map picture stands in the main window, in twips. The map tables
// place every overlay label in the window's twips, so whatever relates a
// label to the picture under it (the picture generator through overlay-dump,
// the tests of the pictures) converts through these.
#pragma once

inline constexpr float SinistraCarta = 3720.0f;
inline constexpr float AltoCarta = 240.0f;
