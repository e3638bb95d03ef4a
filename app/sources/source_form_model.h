#pragma once
// What the supply dialog edits, without the window: a working copy of the
// supply's record, the value lists its editors offer, the rules a change of
// a field applies, and the checks of its reference. The dialog (TGenForm)
// only shows the model and hands it the user's edits.
#include "records/rec_source.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace fer {

class TSource;

// A value of a list editor and its label.
using TValeurListe = std::pair<int, QString>;

class TGenFormModel {
public:
    explicit TGenFormModel(TSource& source);

    TSource& Source() const { return FSource; }
    bool IsNormal() const { return FIsNormal; }
    // The working copy; Apply puts it into the supply.
    const TRecSource& Record() const { return FRec; }
    void Apply() const;
    // A change the user made since the dialog opened.
    bool Modified() const { return FModified; }

    // The value lists of the editors.
    static std::vector<TValeurListe> Natures();
    static std::vector<TValeurListe> Schemas();
    static std::vector<TValeurListe> Liaisons();
    // The supply contents the nature and earthing system allow.
    std::vector<TValeurListe> Contenus() const;
    static QString LibelleDe(const std::vector<TValeurListe>& liste, int valeur);

    // ---- the editors' changes. Each marks the supply to recalculate; a
    // refused value leaves the record as it was and says why in `message`.
    // Tabs become blanks, the text is trimmed; an empty reference keeps the
    // old one; a name a circuit, a distribution or the other supply has is
    // refused (C98).
    bool SetRepere(const QString& text, QString& message);
    void SetNature(int nature);
    void SetSchema(int schema);
    void SetContenu(int contenu);
    void SetPuissance(int kva);        // 0 to 32767 kVA
    void SetTension(int volts);        // 1 to 30000 V
    void SetLiaison(int liaison);
    void SetLongueur(int metres);      // 0 to 255 m
    void SetPose(const QString& pose);
    void SetTypeLiaison(const QString& type);
    // The phase conductors of the link, forced when `force`.
    void SetConducteursPhase(int nombre, double section, bool force);
    void SetVerrou(bool value);

    // The reference is free: no circuit, board or busbar trunking of the
    // project, nor the other supply, has it (letter case ignored).
    bool ControleRepere(const QString& name) const;

    // The record calculated again from the working copy: the supply's own
    // calculation, its results shown in the dialog. False when it stays to recalculate.
    bool Calcule();

    // The results the dialog shows, in its units (A, kA, %).
    QStringList Resultats() const;

private:
    void Change();

    TSource& FSource;
    bool FIsNormal;
    TRecSource FRec;
    bool FModified = false;
};

} // namespace fer
