// The glass choice of a table row from the catalogue's answer.
#include "editing/ChoixVerre.h"

#include "editing/Bornes.h"
#include "editing/Changement.h"
#include "editing/EtatEdition.h"
#include "editing/Nombres.h"
#include "editing/OuvreCellules.h"
#include "editing/Valide.h"
#include "sheet/LignesEditees.h"

namespace {

constexpr std::size_t LargeurColonneIndice = 10;

std::string ColonneIndice(const std::string& texte)
{
    std::string colonne = texte.substr(0, LargeurColonneIndice);
    colonne.resize(LargeurColonneIndice, ' ');
    return colonne;
}

void VideReponse()
{
    EtatSaisie.MatiereChoisie = {};
    EtatSaisie.MatiereSelectionnee = false;
}

bool EstCelluleIndice(TCodeSaisie code)
{
    return (code >= SaisieIndiceRouge && code <= SaisieIndiceBleu) ||
           (code >= SaisieIndiceRougeGroupe && code <= SaisieIndiceBleuGroupe);
}

} // namespace

float IndiceDuCatalogue(double indice)
{
    return indice >= 1 && DansLaBorneSimple(TBorne::Indice, indice) ? static_cast<float>(indice) : 0.0f;
}

std::string TexteChoixVerre(const std::array<std::string, 4>& matiere)
{
    return ColonneIndice(matiere[1]) + ColonneIndice(matiere[2]) + ColonneIndice(matiere[3]) + matiere[0];
}

void AppliqueChoixVerre(TTableVerre table, int ligne)
{
    const bool groupe = table == TTableVerre::Groupe;
    const int maximum = groupe ? NombreMaxDioptresGroupe : NombreMaxDioptres;
    if (ligne < 1 || ligne > maximum)
        return;
    // A device row's glass is the medium behind its surface, one element further than the row.
    const auto element = static_cast<std::size_t>(groupe ? ligne : ligne + 1);
    std::array<float*, 3> indices =
        groupe ? std::array<float*, 3>{&Groupe.IndiceRougeGroupe[element], &Groupe.IndiceVertGroupe[element],
                                       &Groupe.IndiceBleuGroupe[element]}
               : std::array<float*, 3>{&Dispositif.IndiceRouge[element], &Dispositif.IndiceVert[element],
                                       &Dispositif.IndiceBleu[element]};
    for (std::size_t couleur = 0; couleur < 3; ++couleur)
        if (!EtatSaisie.MatiereChoisie[couleur + 1].empty())
            *indices[couleur] = IndiceDuCatalogue(LitNombre(EtatSaisie.MatiereChoisie[couleur + 1]));
    if (!EtatSaisie.MatiereChoisie[0].empty())
        (groupe ? Groupe.MatiereGroupe[element] : Dispositif.MatiereDioptre[element]) = EtatSaisie.MatiereChoisie[0];
    if (EtatSaisie.MatiereSelectionnee)
        PortsEdition.AjouteAuJournal({CodeJournalVerreCatalogue, groupe ? ligne + DecalageLigneGroupeVerre : ligne,
                                      TexteChoixVerre(EtatSaisie.MatiereChoisie)});
}

void ChoixVerreLigne()
{
    ChoixVerreLigne(Edition.Cellule.Table());
}

void ChoixVerreLigne(TTableEditee table)
{
    if (table == TTableEditee::Aucune)
        return;
    VideReponse();
    PortsCatalogue.Montre();
    const bool change = ChangeOuRefuse([table] {
        switch (table)
        {
        case TTableEditee::Aucune: return false;
        case TTableEditee::Dispositif: AppliqueChoixVerre(TTableVerre::Dispositif, Edition.Cellule.Ligne()); break;
        case TTableEditee::Groupe: AppliqueChoixVerre(TTableVerre::Groupe, Edition.Cellule.Ligne()); break;
        // The plate glass is the lens group's first medium.
        case TTableEditee::Lame: AppliqueChoixVerre(TTableVerre::Groupe, 1); break;
        }
        if (EtatSaisie.MatiereSelectionnee)
            Edition.DocumentModifie = true;
        return EtatSaisie.MatiereSelectionnee;
    });
    if (change)
        Edition.AMettreAJour = true;
}

void ChoixVerreClavierIndice()
{
    const TCodeSaisie code = EtatSaisie.CodeSaisie;
    if (!EstCelluleIndice(code))
        return;
    EtatSaisie.CodeSaisieMemorise = code;
    ValideSaisie();
    EtatSaisie.CodeSaisie = EtatSaisie.CodeSaisieMemorise;
    VideReponse();
    PortsCatalogue.Montre();
    const bool change = ChangeOuRefuse([code] {
        AppliqueChoixVerre(code >= SaisieIndiceRougeGroupe ? TTableVerre::Groupe : TTableVerre::Dispositif,
                           Edition.Cellule.Ligne());
        if (EtatSaisie.MatiereSelectionnee)
            Edition.DocumentModifie = true;
        return EtatSaisie.MatiereSelectionnee;
    });
    DessineLigneEditee();
    // A glass chosen is computed and shown at once, as a typed index is: the sheet and the views do not go on showing
    // the design without it.
    if (change)
    {
        Edition.AMettreAJour = true;
        PortsEdition.RafraichitVue();
    }
    // The commit hid the box: the cell is opened again so that the open code always has its box, showing the index
    // now stored, on the table as the refresh left it.
    OuvreCellule(code);
}
