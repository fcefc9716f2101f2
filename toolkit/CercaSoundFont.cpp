#include "toolkit/CercaSoundFont.h"

#include <QFileInfo>

namespace forma {

const QStringList& SoundFontDiSistema() {
    static const QStringList candidati = {
        // Debian and Ubuntu: the default chosen among the installed ones.
        QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
        QStringLiteral("/usr/share/sounds/sf3/default-GM.sf3"),
        // Fedora's default (also the conventional link on Arch), and its
        // second link where other programs look.
        QStringLiteral("/usr/share/soundfonts/default.sf2"),
        QStringLiteral("/usr/share/sounds/sf2/default.sf2"),
        // FluidR3 GM: Debian, openSUSE and Gentoo; Fedora, Arch and Void.
        QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2"),
        QStringLiteral("/usr/share/soundfonts/FluidR3_GM.sf2"),
        // Smaller General MIDI sets.
        QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"),
        QStringLiteral("/usr/share/sounds/sf3/MuseScore_General.sf3"),
        QStringLiteral("/usr/share/sounds/sf2/MuseScore_General.sf2"),
        QStringLiteral("/usr/share/soundfonts/freepats-general-midi.sf2"),
    };
    return candidati;
}

QString primoSoundFont(const QStringList& candidati) {
    for (const QString& candidato : candidati)
        if (QFileInfo(candidato).isFile()) return candidato;
    return {};
}

QString rigaSenzaSoundFont(const QStringList& candidati) {
    return QStringLiteral("no General MIDI SoundFont (looked for %1), no music").arg(candidati.join(QStringLiteral(", ")));
}

}  // namespace forma
