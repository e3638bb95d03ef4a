#pragma once
// What the sizing must know of the breaker choice list: whether it is shown
// (one list at a time) and whether it shows the selectivity of its
// candidates ("Afficher la sélectivité" checked).
namespace fer {

struct TEtatListeDisjoncteur {
    bool Ouverte = false;
    bool SelectiviteAffichee = false;
};

const TEtatListeDisjoncteur& EtatListeDisjoncteur();

// Held by the list while it is shown: it opens with the selectivity hidden,
// and whatever was there before comes back when it closes, however it closes.
class TListeDisjoncteurOuverte {
public:
    TListeDisjoncteurOuverte();
    ~TListeDisjoncteurOuverte();
    TListeDisjoncteurOuverte(const TListeDisjoncteurOuverte&) = delete;
    TListeDisjoncteurOuverte& operator=(const TListeDisjoncteurOuverte&) = delete;

    // The list's selectivity action, checked or not.
    void SetSelectiviteAffichee(bool affichee);

private:
    TEtatListeDisjoncteur m_avant;
};

// The list is shown without the selectivity of its candidates: a candidate
// simulated there only has its breaking capacity checked.
bool ListeDisjoncteurSansSelectivite();

} // namespace fer
