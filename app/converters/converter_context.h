#pragma once
// What a conversion of an older file borrows from the running program.
#include "records/opt_calcul.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

namespace fer {

// What the running program lends a conversion: messages, questions, progress
// and the program-wide values some rules read.
struct TConverterContext {
    std::function<void(const QString& msg)> warn;                                 // a line of the project's log
    std::function<bool(const QString& question)> ask;  // Yes/No; none: No
    // A question answered by one of `choices` (command buttons, each its
    // caption, a line break, then its explanation): the position of the one
    // chosen, -1 when the question was closed. None: `ask` decides between
    // the first two.
    std::function<int(const QString& question, const QStringList& choices)> choose;
    std::function<void(const QString& text, int max)> progress;
    std::function<void(int value)> progressValue;
    // The kind of a standard by its name (0: the European kind); none: 1.
    std::function<std::uint8_t(const QString& nameNorme)> typeNorme;
    int defaultNormeCode = 0; // code of the program's default standard
    // The calculation options of the program when a project window is active.
    std::function<bool(TOptCalcul& options)> activeOptions;
    // The calculation options of the program's settings file; false when it
    // cannot be read. None: a conversion takes zeroed options.
    std::function<bool(TOptCalcul& options)> settingsOptions;
    // The fire classes of the cable catalogue (a family given without its
    // temperature); a catalogue that cannot be read raises its error.
    std::function<bool(const QString& maker, const QString& family, int code)> cprClassExists;
    std::function<std::uint8_t(const QString& maker, const QString& family)> cprFirstClass;
    // The device kind an older record's protection bears, as the catalogues
    // of the active project tell it (a breaker of technology 17 is of kind
    // 17), for a project whose normal supply is of nature `natSource`. None:
    // the kind as it stands.
    std::function<std::uint8_t(const QString& file, int kind, int colNom, const QString& ref, std::uint8_t contenu,
                               int colIT, std::uint8_t natSource)>
        disjDoc;
    // The poles of a second device: 1 + the position, in the pole list of the
    // field labels, of the label of the neutral-protection code `code` of a
    // device of kind `kind`; 0 when the label is unknown. None: 0.
    std::function<std::uint8_t(int code, int kind)> secondDevicePoles;
    // The harmonics rule of the active project window for contents and a
    // harmonics type: the neutral load factor, the loaded-neutral flag and
    // the third-harmonic rate. False without an active project window.
    std::function<bool(std::uint8_t contenu, std::uint8_t type, float& kNeuCharge, bool& isNeCharge, int& tauxHarmo)>
        harmonics;

    // The nature (`NatSource`) of the normal supply of the file being
    // converted: 1 until the frame has converted that supply, then its nature,
    // which the device look-ups of the records after it read.
    std::uint8_t natSourceNormale = 1;
    // Whether the log's conversion title is written: once for the chain of
    // steps of one file (the copies of a context share it).
    std::shared_ptr<bool> titleLogged = std::make_shared<bool>(false);
    void NoteNormalSupply(std::uint8_t natSource) { natSourceNormale = natSource; }
    // `disjDoc` for the file being converted; none: the kind as it stands.
    std::uint8_t DisjDoc(const QString& file, int kind, int colNom, const QString& ref, std::uint8_t contenu,
                         int colIT) const
    {
        return disjDoc ? disjDoc(file, kind, colNom, ref, contenu, colIT, natSourceNormale) : std::uint8_t(kind);
    }
};

// The context of the running program: its standards, its default standard and
// the options of the active project window, from the main window's services.
TConverterContext ProgramConverterContext(std::function<void(const QString& msg)> warn);

} // namespace fer
