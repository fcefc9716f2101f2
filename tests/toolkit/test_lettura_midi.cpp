// The MIDI reader on small files written byte by byte: what it takes from a
// good file (where the sequence ends, each channel's first instrument), and
// the reason it gives for every file the synthesizer's player would refuse
// or misread. Every file is read from the very end of a page of
// memory followed by one that cannot be read, so a read past the data
// crashes the test instead of passing unseen.
#include "toolkit/LetturaMidi.h"

#include <gtest/gtest.h>

#include "tests/support/MidiProva.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

using forma::leggiMidi;
using forma::Partitura;

namespace {

using Byte = std::vector<std::uint8_t>;

Byte operator+(Byte a, const Byte& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Byte testa(std::uint16_t formato, std::uint16_t tracce, std::uint16_t divisione = 480, std::uint32_t lunghezza = 6) {
    Byte b = {'M', 'T', 'h', 'd'};
    prova::aggiungi32(b, lunghezza);
    for (std::uint16_t v : {formato, tracce, divisione}) b.insert(b.end(), {std::uint8_t(v >> 8), std::uint8_t(v)});
    return b;
}

// A chunk of the given kind; its length is that of `corpo` unless told.
Byte blocco(const char* tipo, const Byte& corpo, std::int64_t lunghezza = -1) {
    Byte b(tipo, tipo + 4);
    prova::aggiungi32(b, std::uint32_t(lunghezza < 0 ? std::int64_t(corpo.size()) : lunghezza));
    return b + corpo;
}

Byte traccia(const Byte& eventi) { return blocco("MTrk", eventi); }

// A format-0 file of one track.
Byte file0(const Byte& eventi) { return testa(0, 1) + traccia(eventi); }

const Byte Fine = {0x00, 0xFF, 0x2F, 0x00};

// The bytes at the very end of readable memory: one byte further lies a page
// that cannot be read.
class AlBordo {
public:
    explicit AlBordo(const Byte& dati) {
        const std::size_t pagina = std::size_t(sysconf(_SC_PAGESIZE));
        leggibili_ = (dati.size() / pagina + 1) * pagina;
        memoria_ = mmap(nullptr, leggibili_ + pagina, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memoria_ == MAP_FAILED) return;
        mprotect(static_cast<char*>(memoria_) + leggibili_, pagina, PROT_NONE);
        char* inizio = static_cast<char*>(memoria_) + leggibili_ - dati.size();
        if (!dati.empty()) std::memcpy(inizio, dati.data(), dati.size());
        dati_ = QByteArray::fromRawData(inizio, qsizetype(dati.size()));
        totale_ = leggibili_ + pagina;
    }
    ~AlBordo() {
        if (memoria_ != MAP_FAILED) munmap(memoria_, totale_);
    }
    AlBordo(const AlBordo&) = delete;
    AlBordo& operator=(const AlBordo&) = delete;
    bool valido() const { return memoria_ != MAP_FAILED; }
    const QByteArray& dati() const { return dati_; }

private:
    void* memoria_ = MAP_FAILED;
    std::size_t leggibili_ = 0;
    std::size_t totale_ = 0;
    QByteArray dati_;
};

std::string leggi(const Byte& file, Partitura& partitura) {
    AlBordo bordo(file);
    EXPECT_TRUE(bordo.valido());
    if (!bordo.valido()) return "no memory";
    return leggiMidi(bordo.dati(), partitura).toStdString();
}

// A channel that plays, with the instrument of its first note.
struct Strumento {
    int canale;
    int banco;
    int programma;
};

struct Buono {
    const char* nome;
    Byte file;
    std::int64_t fineTick;
    std::vector<Strumento> suonano;  // every other channel plays no note
};

// Files the player reads as they are meant: the reader takes them, and says
// where they end and what each channel plays first.
TEST(LetturaMidi, FileBuoni) {
    const std::vector<Buono> casi = {
        {"running status, a note-on of velocity 0 as note-off",
         file0(Byte{0x00, 0xC0, 5, 0x00, 0x90, 60, 0x60, 0x60, 62, 0x60,  // second note by running status
                    0x60, 60, 0x00, 0x00, 62, 0x00,                       // both off as velocity 0
                    0x00, 0x92, 64, 0x00} +                               // channel 3: only a silent note-on
               Fine),
         0xC0,
         {{0, 0, 5}}},
        {"tempo changes, the last as the track ends",
         file0(Byte{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0x90, 60, 0x60,
                    0x83, 0x60, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40,  // 480 ticks on, half the pace
                    0x83, 0x60, 0x80, 60, 0x40,                     // off, with a status of its own
                    0x00, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x01} +     // the fastest tempo there is
               Fine),
         960,
         {{0, 0, -1}}},
        {"meta events and system exclusive of every kind, drums with a bank",
         file0(Byte{0x00, 0xFF, 0x03, 0x04, 'A', 'r', 'i', 'a',           // track name
                    0x00, 0xFF, 0x02, 0x03, '(', 'c', ')',                // copyright
                    0x00, 0xFF, 0x01, 0x00,                               // empty text
                    0x00, 0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08,       // time signature
                    0x00, 0xFF, 0x59, 0x02, 0xFF, 0x00,                   // key signature
                    0x00, 0xFF, 0x54, 0x05, 0x60, 0x00, 0x00, 0x00, 0x00, // SMPTE offset
                    0x00, 0xFF, 0x7F, 0x03, 0x00, 0x00, 0x41,             // sequencer's own
                    0x00, 0xFF, 0x21, 0x01, 0x00,                         // MIDI port
                    0x00, 0xFF, 0x60, 0x00,                               // a kind no one knows
                    0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7,       // General MIDI on
                    0x00, 0xF7, 0x02, 0xF3, 0x01,                         // escaped bytes
                    0x00, 0xB9, 0x00, 0x01, 0x00, 0xC9, 0x19,             // drums: bank 1, kit 25
                    0x10, 0x99, 36, 0x70, 0x10, 0x89, 36, 0x40,
                    0x00, 0xB1, 0x00, 0x08, 0x00, 0xB1, 0x07, 0x64, 0x00, 0xC1, 24,  // channel 2: bank 8
                    0x00, 0x91, 64, 0x50, 0x20, 0x81, 64, 0x40} +
               Fine),
         0x40,
         {{1, 8, 24}, {9, 1, 25}}},
        {"format 1: tracks of their own length, another chunk skipped, the latest end stands",
         testa(1, 2) + traccia(Byte{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x64, 0xFF, 0x2F, 0x00}) +
             blocco("XFIH", Byte{1, 2, 3}) +
             traccia(Byte{0x00, 0xC0, 7, 0x0A, 0x90, 60, 0x60, 0x0A, 0xC0, 9,  // a change after the first note
                          0x81, 0x00, 0x80, 60, 0x00} +
                     Byte{0x81, 0x2C, 0xFF, 0x2F, 0x00}) +
             blocco("XFIH", Byte{}),  // after the last track: never read
         10 + 10 + 128 + 172,
         {{0, 0, 7}}},
        {"a track that only ends", file0(Fine), 0, {}},
        {"the longest delta time", file0(Byte{0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x2F, 0x00}), 0x0FFFFFFF, {}},
    };
    for (const Buono& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Partitura partitura;
        ASSERT_EQ(leggi(caso.file, partitura), "");
        EXPECT_EQ(partitura.fineTick, caso.fineTick);
        for (int canale = 0; canale < forma::CanaliMidi; ++canale) {
            SCOPED_TRACE("channel " + std::to_string(canale + 1));
            const Partitura::Canale& c = partitura.canali[std::size_t(canale)];
            const Strumento* atteso = nullptr;
            for (const Strumento& s : caso.suonano)
                if (s.canale == canale) atteso = &s;
            EXPECT_EQ(c.suona, atteso != nullptr);
            if (!atteso) continue;
            EXPECT_EQ(c.banco, atteso->banco);
            EXPECT_EQ(c.programma, atteso->programma);
        }
    }
}

struct Guasto {
    const char* nome;
    Byte file;
    const char* motivo;
};

// Files the player would refuse (it then takes the track as played to its
// end) or misread: each is refused with its reason, and
// nothing is read past the data.
TEST(LetturaMidi, FileGuasti) {
    const Byte nota = {0x00, 0x90, 60, 0x60, 0x60, 0x80, 60, 0x40};
    const Byte buono = file0(nota + Fine);
    Byte tracciaCorta = buono;
    tracciaCorta.resize(buono.size() - 3);
    const std::vector<Guasto> casi = {
        {"empty", {}, "not a MIDI file"},
        {"another kind of file", Byte{'R', 'I', 'F', 'F', 0, 0, 0, 4, 'W', 'A', 'V', 'E', 0, 0}, "not a MIDI file"},
        {"header cut short", Byte(buono.begin(), buono.begin() + 13), "not a MIDI file"},
        // The player reads the tracks right after six bytes of header.
        {"header of eight bytes", testa(0, 1, 480, 8) + Byte{0, 0} + traccia(nota + Fine), "broken MIDI header"},
        {"header of four bytes", testa(0, 1, 480, 4) + traccia(nota + Fine), "broken MIDI header"},
        {"header length past the end", testa(0, 1, 480, 0xFFFFFFFF) + traccia(nota + Fine), "broken MIDI header"},
        {"format 3", testa(3, 1) + traccia(nota + Fine), "broken MIDI header"},
        {"no tracks", testa(0, 0) + traccia(nota + Fine), "broken MIDI header"},
        {"timecode division", testa(0, 1, 0xE728) + traccia(nota + Fine), "unsupported MIDI time division"},
        {"division of zero", testa(0, 1, 0) + traccia(nota + Fine), "unsupported MIDI time division"},
        {"header only", testa(0, 1), "truncated MIDI file"},
        {"track shorter than its length", tracciaCorta, "truncated MIDI file"},
        {"track length past the end", testa(0, 1) + blocco("MTrk", nota + Fine, 0xFFFFFFF0), "truncated MIDI file"},
        {"second track missing", testa(1, 2) + traccia(nota + Fine), "truncated MIDI file"},
        {"only other chunks", testa(0, 1) + blocco("XFIH", nota + Fine), "truncated MIDI file"},
        {"chunk kind not text", testa(0, 1) + blocco("\xC0\xFF\xEE!", Byte{}) + traccia(nota + Fine),
         "broken MIDI file"},
        // Each track is read within its own length, though bytes follow.
        {"note cut by the track's end", testa(1, 2) + traccia(Byte{0x00, 0x90, 60}) + traccia(nota + Fine),
         "broken MIDI track"},
        {"text longer than its track", file0(Byte{0x00, 0xFF, 0x01, 0x7F, 'x'} + Fine), "broken MIDI track"},
        {"system exclusive longer than its track", file0(Byte{0x00, 0xF0, 0x40, 0x7E} + Fine), "broken MIDI track"},
        {"delta time of five bytes", file0(Byte{0x81, 0x80, 0x80, 0x80, 0x00, 0x90, 60, 0x60} + Fine),
         "broken MIDI track"},
        {"meta length of the largest quantity", file0(Byte{0x00, 0xFF, 0x01, 0xFF, 0xFF, 0xFF, 0x7F} + Fine),
         "broken MIDI track"},
        {"meta length of five bytes", file0(Byte{0x00, 0xFF, 0x01, 0x80, 0x80, 0x80, 0x80, 0x01, 'x'} + Fine),
         "broken MIDI track"},
        {"delta time with nothing after it", file0(Byte{0x00, 0x90, 60, 0x60, 0x10}), "broken MIDI track"},
        {"data before any status", file0(Byte{0x00, 60, 0x60} + Fine), "broken MIDI track"},
        {"running status after a meta event",
         file0(Byte{0x00, 0x90, 60, 0x60, 0x00, 0xFF, 0x01, 0x00, 0x10, 60, 0x00} + Fine), "broken MIDI track"},
        {"running status after system exclusive",
         file0(Byte{0x00, 0x90, 60, 0x60, 0x00, 0xF0, 0x01, 0xF7, 0x10, 60, 0x00} + Fine), "broken MIDI track"},
        {"a status byte as data", file0(Byte{0x00, 0x90, 60, 0xE0, 0x00} + Fine), "broken MIDI track"},
        {"system common message", file0(Byte{0x00, 0xF2, 0x00, 0x00} + Fine), "broken MIDI track"},
        // The player reads these meta events with a length of its own.
        {"tempo of two bytes", file0(Byte{0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1} + nota + Fine), "broken MIDI track"},
        {"tempo of four bytes", file0(Byte{0x00, 0xFF, 0x51, 0x04, 0x00, 0x07, 0xA1, 0x20} + nota + Fine),
         "broken MIDI track"},
        {"time signature of three bytes", file0(Byte{0x00, 0xFF, 0x58, 0x03, 4, 2, 24} + nota + Fine),
         "broken MIDI track"},
        {"key signature of one byte", file0(Byte{0x00, 0xFF, 0x59, 0x01, 0x00} + nota + Fine), "broken MIDI track"},
        {"SMPTE offset of four bytes", file0(Byte{0x00, 0xFF, 0x54, 0x04, 0, 0, 0, 0} + nota + Fine),
         "broken MIDI track"},
        {"end of track with data", file0(nota + Byte{0x00, 0xFF, 0x2F, 0x01, 0x00}), "broken MIDI track"},
        // The player divides by the tempo.
        {"tempo of zero", file0(Byte{0x00, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x00} + nota + Fine), "MIDI tempo of zero"},
        {"tempo of zero in a later track",
         testa(1, 2) + traccia(nota + Fine) +
             traccia(Byte{0x60, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x60, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x00} + Fine),
         "MIDI tempo of zero"},
        {"track without its end", file0(nota), "MIDI track without its end"},
        {"end of track only in the next track", testa(1, 2) + traccia(nota) + traccia(Fine),
         "MIDI track without its end"},
    };
    for (const Guasto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Partitura partitura;
        EXPECT_EQ(leggi(caso.file, partitura), caso.motivo);
    }
}

// However a good file is cut, the reader refuses it and stays within what
// it was given: cut as it stands (its track then runs past the data), and cut
// with the track's length made to agree (the cut then falls inside an event,
// a quantity or a meta event's data, or leaves the track without its end).
TEST(LetturaMidi, OgniTaglioERifiutato) {
    const QByteArray intero = prova::midi(0.3);
    const Byte buono(intero.begin(), intero.end());
    Partitura partitura;
    ASSERT_EQ(leggi(buono, partitura), "");
    constexpr std::size_t InizioEventi = 22;  // header, then the track's kind and length
    for (bool lunghezzaAccordata : {false, true}) {
        for (std::size_t lunghezza = lunghezzaAccordata ? InizioEventi : 0; lunghezza < buono.size(); ++lunghezza) {
            SCOPED_TRACE((lunghezzaAccordata ? "track length agreed, cut at " : "cut at ") + std::to_string(lunghezza));
            Byte tagliato(buono.begin(), buono.begin() + std::ptrdiff_t(lunghezza));
            if (lunghezzaAccordata) {
                Byte nuova;
                prova::aggiungi32(nuova, std::uint32_t(lunghezza - InizioEventi));
                std::copy(nuova.begin(), nuova.end(), tagliato.begin() + 18);
            }
            Partitura tagliata;
            EXPECT_NE(leggi(tagliato, tagliata), "");
        }
    }
}

}  // namespace
