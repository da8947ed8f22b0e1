// The row commands of the surface tables and their clipboards.
#include "editing/CommandesLignes.h"

#include "editing/Changement.h"
#include "editing/ClicsFiche.h"
#include "editing/EtatEdition.h"
#include "editing/OuvreCellules.h"
#include "editing/Ports.h"
#include "editing/Regles.h"
#include "editing/Stockage.h"
#include "editing/TableEditee.h"
#include "editing/Valide.h"
#include "optics/Initialisation.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

// One row of a surface table: its surface, and the medium behind it.
struct TLigneTable
{
    double Rayon = RayonVide;
    double Epaisseur = EpaisseurNonSaisie;
    double Diametre = 0;
    float Rouge = 0;
    float Vert = 0;
    float Bleu = 0;
    std::string Matiere;
};

// The device's row r shows its medium r + 1; the group's, its medium r.
TLigneTable LitLigne(int r)
{
    const auto i = static_cast<std::size_t>(r);
    if (TableEditeeGroupe())
    {
        const TDioptreGroupe& g = Groupe;
        return {g.RayonGroupe[i],      g.EpaisseurGroupe[i],  g.DiametreGroupe[i], g.IndiceRougeGroupe[i],
                g.IndiceVertGroupe[i], g.IndiceBleuGroupe[i], g.MatiereGroupe[i]};
    }
    const TDioptre& d = Dispositif;
    return {d.RayonDioptre[i],   d.EpaisseurDioptre[i], d.DiametreDioptre[i],   d.IndiceRouge[i + 1],
            d.IndiceVert[i + 1], d.IndiceBleu[i + 1],   d.MatiereDioptre[i + 1]};
}

void EcritLigne(int r, const TLigneTable& l)
{
    const auto i = static_cast<std::size_t>(r);
    if (TableEditeeGroupe())
    {
        TDioptreGroupe& g = Groupe;
        g.RayonGroupe[i] = l.Rayon;
        g.EpaisseurGroupe[i] = l.Epaisseur;
        g.DiametreGroupe[i] = l.Diametre;
        g.IndiceRougeGroupe[i] = l.Rouge;
        g.IndiceVertGroupe[i] = l.Vert;
        g.IndiceBleuGroupe[i] = l.Bleu;
        g.MatiereGroupe[i] = l.Matiere;
        return;
    }
    TDioptre& d = Dispositif;
    d.RayonDioptre[i] = l.Rayon;
    d.EpaisseurDioptre[i] = l.Epaisseur;
    d.DiametreDioptre[i] = l.Diametre;
    d.IndiceRouge[i + 1] = l.Rouge;
    d.IndiceVert[i + 1] = l.Vert;
    d.IndiceBleu[i + 1] = l.Bleu;
    d.MatiereDioptre[i + 1] = l.Matiere;
}

void FixeNombre(int n)
{
    if (TableEditeeGroupe())
        Groupe.NombreDioptresGroupe = n;
    else
        Dispositif.NombreDioptres = n;
}

TLigneCopiee& PressePapiers()
{
    return TableEditeeGroupe() ? Edition.LigneCopieeGroupe : Edition.LigneCopiee;
}

std::string& MatierePressePapiers()
{
    return TableEditeeGroupe() ? Edition.MatiereCopieeGroupe : Edition.MatiereCopiee;
}

bool PressePapiersPlein()
{
    return PressePapiers()[0] > 1e-6f;
}

// The row a command acts on: the row given kept inside the table (one past it for an insertion, which then appends).
int LigneCommande(int ligne, bool insertion)
{
    const int n = std::max(NombreLignesTableEditee(), 1);
    return std::clamp(ligne, 1, insertion ? std::min(n + 1, NombreMaxLignesTableEditee()) : n);
}

// The record of a command at the row it acted on, where it left the edited cell.
void Journalise(TCodeJournal dispositif, TCodeJournal groupe)
{
    PortsEdition.AjouteAuJournal({TableEditeeGroupe() ? groupe : dispositif, Edition.Cellule.Ligne(), "0"});
}

// The design changed by a command from the menu or the frame.
void Modifie()
{
    Edition.AMettreAJour = true;
    Edition.DocumentModifie = true;
}

// A cell of the edited table open in the entry box is committed before a row command, and opened again after it on
// the value its row then holds: the box never shows a value the row no longer has.
TCodeSaisie ValideCelluleOuverte()
{
    if (!EtatSaisie.Saisie.Visible)
        return AucuneSaisie;
    const TCodeSaisie code = EtatSaisie.CodeSaisie;
    ValideSaisie();
    const TCodeSaisie premiere = TableEditeeGroupe() ? SaisieRayonGroupe : SaisieRayonDioptre;
    return code >= premiere && code <= premiere + 6 ? code : AucuneSaisie;
}

void RouvreCellule(TCodeSaisie code)
{
    if (code != AucuneSaisie && Edition.Cellule.Ligne() <= NombreLignesTableEditee())
        OuvreCellule(code);
}

const std::string TitreLigneInseree = "Quivane - Ligne insérée";

std::string TexteLigneInseree()
{
    return "Une ligne ne peut pas être insérée ici : " + RaisonNonTenue + ".";
}

bool LigneVideTable(int r)
{
    return TableEditeeGroupe() ? EstLigneGroupeVide(r) : EstLigneDispositifVide(r);
}

} // namespace

bool InsereLigneVide(int ligne)
{
    const int n = NombreLignesTableEditee();
    if (n >= NombreMaxLignesTableEditee())
        return false;
    ligne = LigneCommande(ligne, true);
    for (int i = n; i >= ligne; --i)
        EcritLigne(i + 1, LitLigne(i));
    FixeNombre(n + 1);
    EcritLigne(ligne, TLigneTable{});
    Edition.Cellule.PlaceLigne(ligne);
    return true;
}

void CopieLigne(int ligne)
{
    ligne = LigneCommande(ligne, false);
    Edition.Cellule.PlaceLigne(ligne);
    const TLigneTable l = LitLigne(ligne);
    // The clipboard holds single precision, as the design's indices do.
    PressePapiers() = {1.0f,
                       static_cast<float>(l.Rayon),
                       static_cast<float>(l.Epaisseur),
                       static_cast<float>(l.Diametre),
                       l.Rouge,
                       l.Vert,
                       l.Bleu};
    MatierePressePapiers() = l.Matiere;
}

void EcritLigneCopiee(int ligne)
{
    ligne = LigneCommande(ligne, false);
    Edition.Cellule.PlaceLigne(ligne);
    const TLigneCopiee& c = PressePapiers();
    EcritLigne(ligne, {c[1], c[2], c[3], c[4], c[5], c[6], MatierePressePapiers()});
}

void CoupeLigne(int ligne)
{
    ligne = LigneCommande(ligne, false);
    CopieLigne(ligne);
    const int n = NombreLignesTableEditee();
    for (int i = ligne; i < n; ++i)
        EcritLigne(i, LitLigne(i + 1));
    EcritLigne(n, TLigneTable{});
    if (n >= 2)
        FixeNombre(n - 1);
    // The last lens row cut, the cell goes to the row above, not to the mirror row the Klevtsov shows after them.
    Edition.Cellule.PlaceLigne(std::min(ligne, std::max(NombreLignesTableEditee(), 1)));
    PortsEdition.AjouteAuJournal(
        {TableEditeeGroupe() ? CodeJournalCoupeLigneGroupe : CodeJournalCoupeLigneDispositif, ligne, "0"});
}

namespace {

enum class TCollage
{
    SurLaLigne,
    Insere
};

// The clipboard written over row `ligne`, or in an empty row inserted there; false, with a beep and nothing changed,
// while the clipboard is empty or (inserting into a full table would overwrite the row) the table is full.
bool EcritCollage(TCollage collage, int ligne)
{
    if (!PressePapiersPlein() || (collage == TCollage::Insere && !InsereLigneVide(ligne)))
    {
        PortsEdition.Bip();
        return false;
    }
    EcritLigneCopiee(collage == TCollage::Insere ? Edition.Cellule.Ligne() : ligne);
    return true;
}

void JournaliseCollage(TCollage collage)
{
    if (collage == TCollage::SurLaLigne)
        Journalise(CodeJournalColleLigneDispositif, CodeJournalColleLigneGroupe);
    else
        Journalise(CodeJournalInsereLigneCopieeDispositif, CodeJournalInsereLigneCopieeGroupe);
}

// A row command from the menu, the frame or the table's button is a change of the design as any other: it keeps only
// a design its file holds, and otherwise leaves the table as it was, with no record, and says why. True when it was
// kept.
bool CommandeTenue(const std::function<bool()>& commande, const std::string& titre, const std::string& texte)
{
    const TIssueChangement issue = Change(commande);
    if (issue == TIssueChangement::NonTenu)
        PortsEdition.AfficheAvertissement(titre, texte);
    return issue == TIssueChangement::Tenu;
}

// The clipboard holds single precision: a length just under the file's bound (a radius of 999 999.99) comes back
// from it as the bound itself, which the file refuses.
bool CollageTenu(TCollage collage)
{
    const int ligne = Edition.Cellule.Ligne();
    return CommandeTenue(
        [collage, ligne] {
            if (!EcritCollage(collage, ligne))
                return false;
            JournaliseCollage(collage);
            return true;
        },
        "Quivane - Ligne copiée",
        "Cette ligne ne peut pas être collée : une de ses valeurs, arrondie par la copie, serait trop grande pour "
        "être enregistrée.");
}

} // namespace

void ColleLigne(int ligne)
{
    if (EcritCollage(TCollage::SurLaLigne, ligne))
        JournaliseCollage(TCollage::SurLaLigne);
}

void InsereLigneCopiee(int ligne)
{
    if (EcritCollage(TCollage::Insere, ligne))
        JournaliseCollage(TCollage::Insere);
}

void InsereLigne(int ligne)
{
    if (!InsereLigneVide(ligne))
        return PortsEdition.Bip();
    Journalise(CodeJournalInsereLigneDispositif, CodeJournalInsereLigneGroupe);
}

void AjouteLigneGroupe()
{
    // The new row is inserted empty past the last one, as its record replays it, whatever its slot held.
    Edition.Cellule.ChoisitTable(TTableEditee::Groupe);
    const bool insere = CommandeTenue(
        [] {
            if (!InsereLigneVide(Groupe.NombreDioptresGroupe + 1))
                return false;
            Journalise(CodeJournalInsereLigneDispositif, CodeJournalInsereLigneGroupe);
            return true;
        },
        TitreLigneInseree, TexteLigneInseree());
    if (!insere)
    {
        Edition.Cellule.PlaceLigne(Groupe.NombreDioptresGroupe);
        return PortsEdition.Bip();
    }
    PortsEdition.FermeCadresEtRafraichit();
    EtatFiche.Controles.AppuiDeroule.Visible = false;
    Edition.Cellule.PlaceLigne(Groupe.NombreDioptresGroupe);
    OuvreSaisieRayonGroupe();
    Modifie();
    PortsEdition.RafraichitVue();
}

void CouperLigneExecute()
{
    const TCodeSaisie ouverte = ValideCelluleOuverte();
    const bool coupe = CommandeTenue(
        [] {
            CoupeLigne(Edition.Cellule.Ligne());
            return true;
        },
        "Quivane - Ligne coupée", "Cette ligne ne peut pas être coupée : " + RaisonNonTenue + ".");
    PortsEdition.FermeCadreDioptre();
    if (coupe)
        Modifie();
    PortsClicsFiche.AfficheVueTableau();
    RouvreCellule(ouverte);
    PortsEdition.RafraichitVue();
}

void CopierLigneExecute()
{
    const TCodeSaisie ouverte = ValideCelluleOuverte();
    // The copy is journaled so that a replayed paste finds the same clipboard.
    const bool copie = Change([] {
                           CopieLigne(Edition.Cellule.Ligne());
                           Journalise(CodeJournalCopieLigneDispositif, CodeJournalCopieLigneGroupe);
                           return true;
                       }) == TIssueChangement::Tenu;
    PortsEdition.FermeCadreDioptre();
    if (copie)
        Modifie();
    RouvreCellule(ouverte);
    PortsEdition.RafraichitVue();
}

void CollerLigneExecute()
{
    const TCodeSaisie ouverte = ValideCelluleOuverte();
    const bool colle = CollageTenu(TCollage::SurLaLigne);
    PortsEdition.FermeCadreDioptre();
    if (colle)
        Modifie();
    RouvreCellule(ouverte);
    PortsEdition.RafraichitVue();
}

void InsererLigneExecute()
{
    const TCodeSaisie ouverte = ValideCelluleOuverte();
    const bool insere = CommandeTenue(
        [] {
            const int avant = NombreLignesTableEditee();
            InsereLigne(Edition.Cellule.Ligne());
            return NombreLignesTableEditee() != avant;
        },
        TitreLigneInseree, TexteLigneInseree());
    PortsEdition.FermeCadresEtRafraichit();
    EtatFiche.Controles.AppuiDeroule.Visible = false;
    if (insere)
        Modifie();
    RouvreCellule(ouverte);
    PortsEdition.RafraichitVue();
    // The row just inserted is being built: an empty row is not removed under the user.
    Edition.MarqueEditionTableau = true;
}

void InsererLigneCopieeExecute()
{
    const TCodeSaisie ouverte = ValideCelluleOuverte();
    const bool insere = CollageTenu(TCollage::Insere);
    PortsEdition.FermeCadresEtRafraichit();
    EtatFiche.Controles.AppuiDeroule.Visible = false;
    if (insere)
        Modifie();
    RouvreCellule(ouverte);
    PortsEdition.RafraichitVue();
}

namespace {

void OuvreCadre(const TControle& table, int haut)
{
    EtatSaisie.CadreDioptre = true;
    TCadreDioptreModele& c = EtatSaisie.CadreDioptreModele;
    c.CopierActif = !LigneVideTable(Edition.Cellule.Ligne());
    c.CollerActif = PressePapiersPlein();
    c.InsererActif = NombreLignesTableEditee() < NombreMaxLignesTableEditee();
    c.Gauche = table.Left - EtatFiche.Controles.AppuiDeroule.Width + 43;
    c.Haut = haut;
}

} // namespace

void OuvreCadreDioptre()
{
    Edition.Cellule.ChoisitTable(TTableEditee::Dispositif);
    const TControle& ligne = EtatFiche.Controles.Ligne;
    OuvreCadre(EtatFiche.Controles.Grille, ligne.Top + ligne.Height - 1);
}

void OuvreCadreDioptreGroupe()
{
    Edition.Cellule.ChoisitTable(TTableEditee::Groupe);
    const TControle& ligne =
        EtatFiche.Controles.Ligne.Visible ? EtatFiche.Controles.Ligne : EtatFiche.Controles.LigneMiroir;
    OuvreCadre(EtatFiche.Controles.TableauKlevtsov, ligne.Top + ligne.Height - 1);
}
