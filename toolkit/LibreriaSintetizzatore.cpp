#include "toolkit/LibreriaSintetizzatore.h"

#include <QFile>

#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

namespace forma {

namespace {

std::mutex mutexLibreria;
QString nomeLibreria = QStringLiteral(CARTAVIVA_LIBRERIA_SINTETIZZATORE);

// The synthesizer's own log would add lines of its own for every failed
// attempt at an audio device; what matters is reported by the control, once.
void logSintetizzatore(int livello, const char* messaggio, void*) {
    if (livello == FLUID_PANIC) std::fprintf(stderr, "fluidsynth: %s\n", messaggio);
}

void silenziaLog(const Libreria& fs) {
    for (int livello : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fs.fluid_set_log_function(livello, logSintetizzatore, nullptr);
}

// GLib comes with the synthesizer's library, and is looked up through it.
using GestoreGLib = void (*)(const char* dominio, int livello, const char* messaggio, void* dati);
using ImpostaGestoreGLib = GestoreGLib (*)(GestoreGLib gestore, void* dati);
thread_local int silenziGLib = 0;
std::atomic<GestoreGLib> gestoreGLibPrecedente{nullptr};

void gestoreGLib(const char* dominio, int livello, const char* messaggio, void* dati) {
    if (silenziGLib > 0) return;
    if (GestoreGLib precedente = gestoreGLibPrecedente.load()) precedente(dominio, livello, messaggio, dati);
}

void deviaLogGLib(void* libreria) {
    static std::once_flag fatto;
    std::call_once(fatto, [libreria] {
        auto imposta = reinterpret_cast<ImpostaGestoreGLib>(dlsym(libreria, "g_log_set_default_handler"));
        if (!imposta) return;
        gestoreGLibPrecedente = imposta(gestoreGLib, nullptr);
    });
}

}  // namespace

const Libreria* apriLibreria(QString& difetto) {
    std::lock_guard<std::mutex> blocco(mutexLibreria);
    static std::map<QString, std::unique_ptr<Libreria>> aperte;
    const auto [voce, nuova] = aperte.try_emplace(nomeLibreria);
    if (!nuova) return voce->second.get();
    void* libreria = dlopen(QFile::encodeName(nomeLibreria).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!libreria) {
        difetto = QString::fromLocal8Bit(dlerror());
        return nullptr;
    }
    auto funzioni = std::make_unique<Libreria>();
    const char* mancante = nullptr;
#define CARTAVIVA_RISOLVI(nome)                                                                         \
    if (!mancante && !(funzioni->nome = reinterpret_cast<decltype(funzioni->nome)>(dlsym(libreria, #nome)))) \
        mancante = #nome;
    CARTAVIVA_FUNZIONI_SINTETIZZATORE(CARTAVIVA_RISOLVI)
#undef CARTAVIVA_RISOLVI
    if (mancante) {
        difetto = QStringLiteral("%1 has no %2").arg(nomeLibreria, QLatin1String(mancante));
        return nullptr;
    }
    silenziaLog(*funzioni);
    deviaLogGLib(libreria);
    voce->second = std::move(funzioni);
    return voce->second.get();
}

void impostaFileLibreria(const QString& file) {
    std::lock_guard<std::mutex> blocco(mutexLibreria);
    nomeLibreria = file.isEmpty() ? QStringLiteral(CARTAVIVA_LIBRERIA_SINTETIZZATORE) : file;
}

SilenzioGLib::SilenzioGLib() { ++silenziGLib; }

SilenzioGLib::~SilenzioGLib() { --silenziGLib; }

}  // namespace forma
