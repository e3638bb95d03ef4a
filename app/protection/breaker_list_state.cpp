/*
 * A single static state, shared by every thread, is replaced by a scope object and read through
 * the two free functions.
 */
#include "protection/breaker_list_state.h"

namespace fer {

namespace {

TEtatListeDisjoncteur& Etat()
{
    static TEtatListeDisjoncteur etat;
    return etat;
}

} // namespace

const TEtatListeDisjoncteur& EtatListeDisjoncteur()
{
    return Etat();
}

TListeDisjoncteurOuverte::TListeDisjoncteurOuverte() : m_avant(Etat())
{
    // The initialiser has already copied the earlier state, so nested scopes unwind in reverse
    // order.
    Etat() = TEtatListeDisjoncteur{true, false};
}

TListeDisjoncteurOuverte::~TListeDisjoncteurOuverte()
{
    Etat() = m_avant;
}

void TListeDisjoncteurOuverte::SetSelectiviteAffichee(bool affichee)
{
    Etat().SelectiviteAffichee = affichee;
}

bool ListeDisjoncteurSansSelectivite()
{
    const TEtatListeDisjoncteur& e = Etat();
    // Closed gives false, even with SelectiviteAffichee false.
    return e.Ouverte && !e.SelectiviteAffichee;
}

} // namespace fer
