// The formula commands of the menu "F&ormules".
#include "app/Formules.h"

#include "app/CommandesFichier.h"
#include "app/Etat.h"
#include "app/FichierEcriture.h"
#include "app/Messages.h"
#include "app/Rafraichissement.h"
#include "app/TenueFichier.h"
#include "dialogs/Formules.h"
#include "dialogs/OculaireChoixCalcul.h"
#include "dialogs/RossCalcul.h"
#include "editing/Changement.h"
#include "editing/ListeTypes.h"
#include "editing/Valide.h"
#include "optics/Initialisation.h"
#include "optics/Modele.h"
#include "optics/Validite.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"

#include <functional>
#include <optional>

namespace {

// Every formula command begins with the open entry committed and the box closed, since the device the command writes
// replaces the one the box stood over, and with the editing frames and row highlights closed.
void FermeEditeurs()
{
    ValideEtFermeSaisie();
    EtatFiche.Controles.Ligne.Visible = false;
    EtatFiche.Controles.LigneSchmidt.Visible = false;
    FermeCadresEtRafraichit();
}

// A formula's change of the lens device. The device reset it may make leaves a document unnamed, but the design
// is still the same file: its path and names come back afterwards.
template <typename TChangement>
void ChangeDispositif(TChangement changement)
{
    const TNomsDocument noms = NomsDocument();
    changement();
    RemetNomsDocument(noms);
}

// A formula's device, a change of the design as any other: kept only where its file holds it (a length typed within
// a dialog's boxes, or a Barlow's start behind a long device, may give a value past the file's bounds), otherwise
// refused with the command's message. True when the device was written and kept.
bool ChangeDispositifTenu(const std::function<bool()>& changement, const std::function<void()>& refus)
{
    bool change = false;
    const TIssueChangement issue = ChangementTenu([&] {
        ChangeDispositif([&] { change = changement(); });
        return change;
    });
    if (issue == TIssueChangement::NonTenu)
        refus();
    return issue == TIssueChangement::Tenu;
}

// The message of a formula refused for a value its file could not hold, for the formulas without one of their own.
void RefusFormule(const std::string& titre, const std::string& formule)
{
    AfficheAvertissement(titre, formule + " ne peut pas être calculé : " + std::string(RaisonChangementNonTenu) + ".");
}

// The radii of a Ross corrector are the focal length over factors of the power, one of which nears 0 at some powers.
void RefusRayonRoss()
{
    RefuseCorrecteurRoss("un rayon de courbure serait trop grand.");
}

void FinFormule()
{
    AppliqueIndices();
    RafraichitVue();
}

} // namespace

void BarlowExecute()
{
    FermeEditeurs();
    VerifieDispositif();
    bool remplace = true;
    if (Validite.DispositifPresent && !Validite.SystemeAfocal)
    {
        PoseQuestion("Quivane - Barlow", "Voulez-vous remplacer le dispositif dioptrique en cours?");
        remplace = Etat.Reponse == ReponseOui;
    }
    if (!remplace && Dispositif.NombreDioptres > NombreMaxDioptres - 3)
        AfficheAvertissement("Quivane - Barlow",
                             "Le tableau ne peut pas contenir plus de 30 lignes. On ne peut pas lui ajouter cette "
                             "Barlow.");
    else if (EnregistreSiDemande())
        ChangeDispositifTenu(
            [remplace] {
                if (remplace)
                    InitialiseDispositif();
                return AjouteBarlow(remplace ? IndexBarlowRemplace : IndexBarlowDerriere, LongueurLigneGardee);
            },
            [] { RefusFormule("Quivane - Barlow", "Ce doublet de Barlow"); });
    FinFormule();
}

void OculaireAExecute()
{
    FermeEditeurs();
    if (EnregistreSiDemande())
    {
        const std::optional<TChoixOculaire> choix = PortsOculaire.Montre(EtatDispositifOculaire());
        if (choix && !choix->Oculaire.empty())
            if (const std::optional<float> focale = FocaleOculaireSaisie(choix->Focale))
                ChangeDispositifTenu(
                    [&] {
                        // The eyepiece keeps of its scaled lengths what the design's file keeps of them.
                        return InsereOculaire(MinusculesAZ(choix->Oculaire), *focale, choix->Placement,
                                              LongueurLigneGardee);
                    },
                    [] {
                        AfficheAvertissement("Quivane - Focale oculaire", "Cette distance focale est trop longue.");
                    });
    }
    FinFormule();
}

void RossQuivaneExecute()
{
    FermeEditeurs();
    if (EnregistreSiDemande())
        // A focal length a homothety left between the entry box's tenths can put a factor of the power near 0.
        ChangeDispositifTenu([] { return CreeCorrecteurRoss(); }, RefusRayonRoss);
    FinFormule();
}

void RossSpecialExecute()
{
    FermeEditeurs();
    if (EnregistreSiDemande())
        if (const std::optional<TSaisieRoss> saisie = PortsRoss.Montre(SaisieRossInitiale()))
            ChangeDispositifTenu([&] { return CreeCorrecteurRossSaisi(*saisie); }, RefusRayonRoss);
    FinFormule();
}

void WynneExecute()
{
    FermeEditeurs();
    if (EnregistreSiDemande())
        ChangeDispositifTenu(
            [] {
                CreeCorrecteurWynne();
                return true;
            },
            [] { RefusFormule("Quivane - Correcteur de Wynne", "Ce correcteur de Wynne"); });
    FinFormule();
}
