// The software synthesizer's library, opened at run time rather than linked.
// Linked, it and the forty-odd libraries it brings (sound servers, codecs,
// instrument formats) would be mapped and relocated before main(), while the
// reader waits for the first frame; opened on the multimedia control's own
// thread when its first synthesizer is made, they cost nothing at start-up.
// Its functions are called through the table below. Built against its
// header, so that every pointer has the function's own type.
#pragma once

#include <QString>

#include <fluidsynth.h>

namespace forma {

#define CARTAVIVA_FUNZIONI_SINTETIZZATORE(X)                                                             \
    X(fluid_set_log_function)                                                                           \
    X(new_fluid_settings)                                                                               \
    X(delete_fluid_settings)                                                                            \
    X(fluid_settings_setnum)                                                                            \
    X(fluid_settings_setint)                                                                            \
    X(fluid_settings_setstr)                                                                            \
    X(new_fluid_synth)                                                                                  \
    X(delete_fluid_synth)                                                                               \
    X(fluid_synth_sfload)                                                                               \
    X(fluid_synth_all_sounds_off)                                                                       \
    X(fluid_synth_cc)                                                                                   \
    X(fluid_synth_pitch_wheel_sens)                                                                     \
    X(fluid_synth_pin_preset)                                                                           \
    X(fluid_synth_unpin_preset)                                                                         \
    X(fluid_synth_unset_program)                                                                        \
    X(fluid_synth_bank_select)                                                                          \
    X(fluid_synth_program_change)                                                                       \
    X(fluid_synth_write_float)                                                                          \
    X(new_fluid_player)                                                                                 \
    X(delete_fluid_player)                                                                              \
    X(fluid_player_add_mem)                                                                             \
    X(fluid_player_play)                                                                                \
    X(fluid_player_stop)                                                                                \
    X(fluid_player_get_status)                                                                          \
    X(fluid_player_get_current_tick)                                                                    \
    X(new_fluid_audio_driver2)                                                                          \
    X(delete_fluid_audio_driver)

struct Libreria {
#define CARTAVIVA_PUNTATORE(nome) decltype(&::nome) nome = nullptr;
    CARTAVIVA_FUNZIONI_SINTETIZZATORE(CARTAVIVA_PUNTATORE)
#undef CARTAVIVA_PUNTATORE
};

// The table of the library file named last (see impostaFileLibreria), or
// null when it cannot be opened or lacks a function. Opened once per name and
// never closed: the synthesizers made from it live until their controls go.
// On the first failed attempt with a name, `difetto` says why, in a few
// words that name the file; on later ones it is left empty, so the reason is
// said once. Any thread.
const Libreria* apriLibreria(QString& difetto);

// The file opened from now on: empty, the one the program was built with
// (the library's SONAME, found when the program was configured).
void impostaFileLibreria(const QString& file);

// While one of these lives on a thread, GLib's messages from that thread are
// dropped: the synthesizer reads some instrument formats through a
// GLib-based library that writes its own complaints about a damaged file
// straight to stderr ("** CRITICAL **: ipatch_..."), past the synthesizer's
// log, and the control says in its own line what went wrong. From any other
// thread, or at any other time, they go on as before.
class SilenzioGLib {
public:
    SilenzioGLib();
    ~SilenzioGLib();
    SilenzioGLib(const SilenzioGLib&) = delete;
    SilenzioGLib& operator=(const SilenzioGLib&) = delete;
};

}  // namespace forma
