// Where the General MIDI SoundFont the synthesizer plays with is looked for:
// the places where the distributions' packages put theirs.
#pragma once

#include <QString>
#include <QStringList>

namespace forma {

// The files tried, in order: each distribution's default first, then the
// SoundFonts themselves under the names their packages give them.
const QStringList& SoundFontDiSistema();

// The first of `candidati` that is a file (a link to one counts), or nothing.
QString primoSoundFont(const QStringList& candidati);

// The one line said when none of `candidati` is there: it names them all, so
// that whoever installs the atlas sees where to put one.
QString rigaSenzaSoundFont(const QStringList& candidati);

}  // namespace forma
