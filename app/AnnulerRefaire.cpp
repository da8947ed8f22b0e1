// Undo and redo move the undo position through the journal and rebuild the design there.
#include "app/AnnulerRefaire.h"

#include "app/CommandesFichier.h"
#include "app/Etat.h"
#include "app/Journal.h"
#include "app/Rafraichissement.h"
#include "app/Rejeu.h"
#include "editing/CodesJournal.h"
#include "editing/EtatEdition.h"
#include "editing/Navigation.h"
#include "optics/Modele.h"
#include "sheet/ControlesBlocs.h"
#include "sheet/EtatFiche.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// A wavelength list open across an undo or redo: its field and the table it lies over.
struct TListeOuverte
{
    TCodeSaisie Code = AucuneSaisie;
    TTableEditee Table = TTableEditee::Aucune;
};

// The list closes before the rebuild: its entries follow the replaced design's lines, and the replay leaves the table
// edited as its records leave it (none after an erased instrument), which would send a line chosen in the list to no
// table, or to another than the one it lies over.
TListeOuverte FermeListeLongueurOnde()
{
    TControle& liste = EtatFiche.Controles.ComboBoxLambda;
    const TCodeSaisie code = EtatSaisie.CodeSaisie;
    const bool lame = code >= SaisieLongueurOndeRougeLame && code <= SaisieLongueurOndeBleueLame;
    const bool tableaux = code >= SaisieLongueurOndeRouge && code <= SaisieLongueurOndeBleue;
    if (!liste.Visible || EtatSaisie.Saisie.Visible || (!lame && !tableaux))
        return {};
    liste.Visible = false;
    EtatSaisie.CodeSaisie = AucuneSaisie;
    return {code, lame ? TTableEditee::Lame : Edition.Cellule.Table()};
}

// The list opens again over its own table, on the line the rebuild gave, where the sheet still shows that table.
void RouvreListeLongueurOnde(const TListeOuverte& ouverte)
{
    const TTypeInstrument forme = Instrument.TypeInstrument;
    bool montree = false;
    switch (ouverte.Table)
    {
    case TTableEditee::Aucune: break;
    case TTableEditee::Dispositif: montree = true; break;
    case TTableEditee::Groupe: montree = FormePossede(forme, TControleBloc::TableauKlevtsov); break;
    case TTableEditee::Lame: montree = FormePossede(forme, TControleBloc::TableauSchmidt); break;
    }
    if (!montree)
        return;
    if (ouverte.Table != TTableEditee::Lame)
        Edition.Cellule.ChoisitTable(ouverte.Table);
    OuvreChampDeCode(ouverte.Code);
}

// The rebuilt design named as the window named it at that position. The document keeps the names it was last seen
// with on either side of the position they were given at (an undo takes back no save), but an erase of the instrument
// journaled after that position left the design it made unnamed, which its replay does again, while an undo back
// before it names the design again.
void NommeConceptionRebatie(std::int32_t position)
{
    if (!Etat.NomEnregistrement.empty())
        Etat.NomsDonnes = NomsDocument();
    // A design that was never named has no names to be given back.
    if (!Etat.NomsDonnes.NomEnregistrement.empty())
    {
        const std::vector<TEnregistrementJournal>& enregistrements = Etat.Journal.Enregistrements;
        const auto rang = [&enregistrements](std::int32_t p) {
            return enregistrements.begin() +
                   std::clamp<std::ptrdiff_t>(p, 0, static_cast<std::ptrdiff_t>(enregistrements.size()));
        };
        RemetNomsDocument(Etat.NomsDonnes);
        if (std::any_of(rang(Etat.PositionNoms), rang(position),
                        [](const TEnregistrementJournal& e) { return e.Code == CodeJournalEffaceInstrument; }))
            OublieNomDocument();
    }
    MontreTitreConception();
}

// The design rebuilt at the new undo position, which the journal file then keeps for a recovery (before the refresh,
// which may wait on a question); when the journal cannot be read, the design and the position stay. The entry box or
// the list that the rebuild reopens solves the design, which may ask a focus request: its answer, journaled, cut the
// redo records and left the position at the end, which a record of the position the undo chose would take back.
void RejoueA(std::int32_t position)
{
    const TListeOuverte liste = FermeListeLongueurOnde();
    const TEtatEdition avant = Edition;
    Edition.PositionJournal = position;
    const bool rebatie = RejoueJournal();
    if (rebatie)
        NommeConceptionRebatie(position);
    else
        Edition = avant;
    RouvreListeLongueurOnde(liste);
    if (rebatie && Edition.PositionJournal == position)
        JournalisePosition(position);
    RafraichitVue();
}

}

void AnnulerExecute()
{
    const std::int32_t position =
        Edition.PositionJournal == 0 ? Etat.Journal.NombreEnregistrementsJournal : Edition.PositionJournal;
    // The first record, the design the journal starts from, stays.
    if (Edition.PositionJournal == 0 && position <= 1)
        return;
    std::int32_t precedente = std::max(position - 1, 1);
    // A command's records go back together.
    while (precedente > 1 && !PositionEntreCommandes(precedente))
        --precedente;
    RejoueA(precedente);
}

void RetablirExecute()
{
    // At the end of the journal there is nothing to redo.
    if (Edition.PositionJournal == 0)
        return;
    const std::int32_t nombre = Etat.Journal.NombreEnregistrementsJournal;
    std::int32_t suivante = std::min(Edition.PositionJournal + 1, nombre);
    while (suivante < nombre && !PositionEntreCommandes(suivante))
        ++suivante;
    RejoueA(suivante);
}
