#pragma once
// The standards manager: the standards of the file "Normes.nrm" offered for a
// kind of supply, the check of a project's standard, and the code of the
// default standard. The file is read whole by each operation; nothing of it
// is kept.
#include "records/def_var_si.h"
#include "records/rec_source.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace fer {

class TGestionNormes {
public:
    // `fichierNormes`: the standards file (the configuration folder's "Normes.nrm").
    explicit TGestionNormes(QString fichierNormes);
    // The standards file of the program's configuration folder.
    static QString DefaultFileName();

    void SetDefaultNorme(const QString& norme) { FDefaultNorme = norme.left(12); }
    const QString& DefaultNorme() const { return FDefaultNorme; }
    bool IsSurchC15100() const { return FIsSurchC15100; }

    static bool FiltrageNormes(uint8_t natSource, uint8_t codeNorme, const QString& norme, int16_t frequence,
                               bool isTypeMarine);
    // Lines separated by CR LF: ListType 0 title and year, 1 name, 2 family.
    QString ChargeNormeList(uint8_t natSource, uint8_t listType) const;
    QString ChargeNumNormeList(uint8_t natSource) const;
    // 7 when the standard is offered for the supply kind; 6 after a warning when not.
    int16_t ControleNorme(const TRecSource& sourceNormale) const;
    int16_t ControleNorme(uint8_t natSource, const QString& nameNorme) const;
    // BCENELEC of the named standard, 1 when none; false when the file cannot be read.
    uint8_t CherchTypeNorme(const QString& quelNorme) const;
    int32_t GetCodeNorme();
    QString GetFamilleNorme(int32_t codeNorme) const;

    const QString& FichierNormes() const { return FFichierNormes; }

private:
    // Whole records of the file (a trailing partial record left out); false when missing.
    bool ReadRecords(std::vector<TDefVarSi>& out) const;
    QString FFichierNormes;
    QString FDefaultNorme;
    bool FIsSurchC15100 = false;
};

} // namespace fer
