/*
 * Holds one shared builder whose circuit methods change nothing and whose lookups return 0 or
 * empty entries.
 */
#include "boarddiagram/base_dao.h"

namespace fer {

TBaseDAO& TBaseDAO::Main()
{
    // Created on the first call.
    static TBaseDAO dao;
    return dao;
}

void TBaseDAO::BuildCir(TRecCir&, bool, bool, QString&) {}

void TBaseDAO::DoAppareil1(TRecCir&) {}

int TBaseDAO::Appareil2ExisteManu(uint8_t, const uint8_t (&)[10]) const { return 0; }

void TBaseDAO::GetProt3Line(TProt3& prot, const uint8_t (&)[10]) const { prot = TProt3{}; }

uint8_t TBaseDAO::SearchID16(int) const { return 0; }

} // namespace fer
