// The journal's replay: the dispatch of every record code to the routine that repeats its change.
#include "app/Rejeu.h"

#include "app/CommandesFichier.h"
#include "app/CopieExacte.h"
#include "app/Effacement.h"
#include "app/Etat.h"
#include "app/FichierEcriture.h"
#include "app/FichierLecture.h"
#include "app/Instantanes.h"
#include "app/Journal.h"
#include "app/Outils.h"
#include "app/Rafraichissement.h"
#include "app/Recuperation.h"
#include "app/Texte.h"
#include "app/Vues.h"
#include "dialogs/Formules.h"
#include "dialogs/OculaireChoixCalcul.h"
#include "dialogs/RossCalcul.h"
#include "dialogs/ChampCalcul.h"
#include "dialogs/ConfigInstrumentCalcul.h"
#include "dialogs/DispositifCalcul.h"
#include "dialogs/EtoilesCalcul.h"
#include "dialogs/PositionCalcul.h"
#include "dialogs/PreferencesCalcul.h"
#include "editing/ChoixVerre.h"
#include "editing/CodesJournal.h"
#include "editing/CommandesLignes.h"
#include "editing/EtatEdition.h"
#include "editing/ListeTypes.h"
#include "editing/Navigation.h"
#include "editing/Nombres.h"
#include "editing/Stockage.h"
#include "optics/DefautsTypes.h"
#include "optics/FormulesSchmidt.h"
#include "optics/GenresBip.h"
#include "optics/GardeCalcul.h"
#include "optics/Initialisation.h"
#include "optics/Modele.h"
#include "optics/PrepareSysteme.h"
#include "optics/Validite.h"
#include "platform/Bip.h"
#include "platform/Services.h"
#include "sheet/ControlesBlocs.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <deque>
#include <limits>
#include <span>
#include <string>
#include <utility>

namespace {

double Nombre(const std::string& valeur)
{
    return LitNombre(valeur, PolitiqueDialogue);
}

// The several sheet codes of one instrument value (one per form) come back to the code its store routine answers.
TCodeJournal CodeStockage(TCodeJournal code)
{
    struct TAlias
    {
        std::int32_t Stockage;
        std::array<std::int32_t, 9> Codes;
    };
    static constexpr std::array<TAlias, 11> Alias = {{
        {CodeJournalDiametreEntree,
         {SaisieDiametreEntreeCassegrain, SaisieDiametreEntreeRitchey, SaisieDiametreEntreeGregory,
          SaisieDiametreEntreeSchmidt, SaisieDiametreEntreeSchmidtCassegrain, SaisieDiametreEntreeSchwarzschild,
          SaisieDiametreEntreeDallKirkham, SaisieDiametreEntreeKlevtsov, SaisieDiametreEntreeHoughton}},
        {CodeJournalFocalePrimaire,
         {SaisieFocalePrimaireRitchey, SaisieFocalePrimaireGregory, SaisieFocalePrimaireSchmidtCassegrain,
          SaisieFocalePrimaireSchwarzschild, SaisieFocalePrimaireDallKirkham}},
        {CodeJournalFocaleResultante,
         {SaisieFocaleResultanteRitchey, SaisieFocaleResultanteGregory, SaisieFocaleResultanteSchmidtCassegrain,
          SaisieFocaleResultanteMaksutovCassegrain, SaisieFocaleResultanteSchwarzschild,
          SaisieFocaleResultanteDallKirkham}},
        {CodeJournalDiametreSecondaire,
         {SaisieDiametreSecondaireRitchey, SaisieDiametreSecondaireGregory, SaisieDiametreSecondaireSchmidtCassegrain,
          SaisieDiametreSecondaireSchwarzschild, SaisieDiametreSecondaireDallKirkham, SaisieDiametreLigneMiroir}},
        {CodeJournalDegagementFoyer,
         {SaisieDegagementFoyerRitchey, SaisieDegagementFoyerGregory, SaisieDegagementFoyerSchmidtCassegrain,
          SaisieDegagementFoyerDallKirkham}},
        {CodeJournalEpaisseurPrimaire,
         {SaisieEpaisseurPrimaireCassegrain, SaisieEpaisseurPrimaireRitchey, SaisieEpaisseurPrimaireGregory,
          SaisieEpaisseurPrimaireSchmidt, SaisieEpaisseurPrimaireSchmidtCassegrain,
          SaisieEpaisseurPrimaireSchwarzschild, SaisieEpaisseurPrimaireDallKirkham, SaisieEpaisseurPrimaireKlevtsov}},
        {CodeJournalEpaisseurSecondaire,
         {SaisieEpaisseurSecondaireCassegrain, SaisieEpaisseurSecondaireRitchey, SaisieEpaisseurSecondaireGregory,
          SaisieEpaisseurSecondaireSchmidtCassegrain, SaisieEpaisseurSecondaireSchwarzschild,
          SaisieEpaisseurSecondaireDallKirkham}},
        {CodeJournalDiametreTrouCentral,
         {SaisieDiametreTrouCentralRitchey, SaisieDiametreTrouCentralGregory,
          SaisieDiametreTrouCentralSchmidtCassegrain, SaisieDiametreTrouCentralDallKirkham,
          SaisieDiametreTrouCentralKlevtsov}},
        {SaisieDeformationPrimaireNewton, {SaisieDeformationPrimaireMaksutovCassegrain}},
        {SaisieDeformationSecondaireRitchey, {SaisieDeformationSecondaireMaksutovCassegrain}},
        {SaisieRayonCourburePrimaireSchmidt, {SaisieRayonCourburePrimaireKlevtsov}},
    }};
    for (const TAlias& alias : Alias)
        if (std::find(alias.Codes.begin(), alias.Codes.end(), code) != alias.Codes.end() && code != 0)
            return alias.Stockage;
    return code;
}

bool LigneDispositif(std::int32_t ligne)
{
    return ligne >= 1 && ligne <= NombreMaxDioptres;
}

bool LigneGroupe(std::int32_t ligne)
{
    return ligne >= 1 && ligne <= NombreMaxDioptresGroupe;
}

// The window writes a record of a control only while the form's sheet has that control: the lens group's table
// (the refractor, the Klevtsov and the Houghton forms), the plate or meniscus glass's, the Maksutov-Cassegrain's
// check box. Replayed on another form, such a record would leave values that no file of that form keeps.
bool FormeMontre(TControleBloc controle)
{
    return FormePossede(Instrument.TypeInstrument, controle);
}

// A cell of the lens device, stored by the routine its commit used, which makes the table reach its row: the row
// becomes current, in the device, the table the commit was made in. A glass name adds no row: the row the navigation
// added after it has its own record, its diameter.
void CelluleDispositif(std::int32_t code, std::int32_t r, const std::string& valeur)
{
    Edition.Cellule.ChoisitTable(TTableEditee::Dispositif);
    StockeEnregistrement({code, r, valeur});
    Edition.Cellule.PlaceLigne(r);
}

// A cell of the lens group (2011 to 2017), or of the plate or meniscus glass (2054 to 2057), stored by the routine
// its commit used, which makes the group's table reach its row: the row becomes current, in the group, the table the
// commit was made in. The glass of the plate or meniscus, kept in the group's first row, is edited in a table of one
// row that has no current row: it makes none, and leaves the current row as its commit left it.
void CelluleGroupe(std::int32_t code, std::int32_t r, const std::string& valeur)
{
    const bool lame = code >= SaisieIndiceRougeLame;
    if (!lame)
        Edition.Cellule.ChoisitTable(TTableEditee::Groupe);
    StockeEnregistrement({code, r, valeur});
    if (!lame)
        Edition.Cellule.PlaceLigne(r);
    else if (code != SaisieMatiereLame)
        VerifieInstrument();
}

// A glass of the catalogue, as its choice wrote it: red, green and blue index texts in ten columns each (all blank:
// the row keeps the index it had), then the glass's name.
void VerreCatalogue(std::int32_t index, const std::string& valeur)
{
    const bool groupe = index > DecalageLigneGroupeVerre;
    const std::int32_t ligne = groupe ? index - DecalageLigneGroupeVerre : index;
    // A glass of the group comes from its table, or, on its first row, from the plate or meniscus glass's.
    if (groupe && !FormeMontre(TControleBloc::TableauKlevtsov) &&
        !(ligne == 1 && FormeMontre(TControleBloc::TableauSchmidt)))
        return;
    const auto colonne = [&valeur](std::size_t debut, std::size_t longueur) {
        return debut < valeur.size() ? SupprimeBlancsAutour(valeur.substr(debut, longueur)) : std::string();
    };
    const std::array<std::string, 4> reponse = EtatSaisie.MatiereChoisie;
    const bool selectionnee = EtatSaisie.MatiereSelectionnee;
    EtatSaisie.MatiereChoisie = {colonne(30, std::string::npos), colonne(0, 10), colonne(10, 10), colonne(20, 10)};
    EtatSaisie.MatiereSelectionnee = true;
    AppliqueChoixVerre(groupe ? TTableVerre::Groupe : TTableVerre::Dispositif, ligne);
    EtatSaisie.MatiereChoisie = reponse;
    EtatSaisie.MatiereSelectionnee = selectionnee;
}

// Reads another file into the design as a journaled read did.
bool RelitFichier(const std::string& chemin, const TModeLecture& mode, bool instrumentSeul, bool dispositifSeul)
{
    Etat.Lecture.LectureInstrumentSeul = instrumentSeul;
    Etat.Lecture.LectureDispositifSeul = dispositifSeul;
    Etat.Lecture.NouveauJournal = false;
    Etat.Lecture.ModeLecture = mode;
    Etat.CheminDocument = chemin;
    return LitFichierConception();
}

// Another file's lens device, its title made as the command that read it made it.
void RelitDispositif(const std::string& chemin, const TModeLecture& mode)
{
    const std::string ancien = Dispositif.TitreDispositif;
    if (RelitFichier(chemin, mode, false, true))
        Dispositif.TitreDispositif = TitreDispositifCombine(mode, ancien, Etat.Lecture.TitreDispositifLu);
}

void AppliqueLectureBase(const std::string& valeur)
{
    // The base copy a recovery wrote stands for the document its journal started from: a name known for that
    // document stays.
    if (valeur != Etat.CheminCopieDeBase || Etat.Journal.NomFichierOrigine.empty())
        NommeFichierOrigine(ExtraitNomFichier(valeur));
    if (RelitFichier(Etat.CheminCopieDeBase, ModeRemplaceDispo, false, false))
        RemetValeursExactes(Etat.CheminCopieDeBase);
    else
        Etat.Journal.LectureBaseEchouee = true;
    if (Instrument.TypeInstrument == TTypeInstrument::Lunette)
        Edition.Cellule.ChoisitTable(TTableEditee::Groupe);
}

// The plate's profile as its button left it: a Schmidt camera without a lens device also had its plate moved to
// the profile's place, a Schmidt-Newton its mirror adjusted.
void AppliqueProfilLame(std::int32_t profil)
{
    if (profil < ProfilAucun || profil > ProfilPartage)
        return;
    Instrument.ProfilLame = static_cast<TOctet>(profil);
    if (Instrument.TypeInstrument == TTypeInstrument::SchmidtNewton)
        AjusteFocaleSchmidt();
    if (Instrument.TypeInstrument != TTypeInstrument::Schmidt)
        return;
    VerifieDispositif();
    if (!Validite.DispositifPresent)
        PositionneLameSchmidt();
}

// The field's shape, which only the forms with its button let the user change: on another form the record is no
// change the window could have made, and the design file of that form would not keep it.
void AppliqueChampCourbe(std::int32_t courbe)
{
    if ((courbe == 0 || courbe == 1) && FormeMontre(TControleBloc::BoutonChampCourbe))
        Instrument.ChampCourbe = courbe == 1;
}

// The Maksutov-Cassegrain's check box, which the sheet lets the user tick only before any main value is typed.
void AppliqueSecondaireSurMenisque(std::int32_t surMenisque)
{
    if ((surMenisque == 0 || surMenisque == 1) && FormeMontre(TControleBloc::CheckBox1) && Validite.InstrumentVierge)
        Instrument.SecondaireSurMenisque = surMenisque == 1;
}

// The type list shows on a blank sheet only, after a new design or an erase: the form chosen is given to the
// instrument as an erase leaves it, never on top of another form's values. A name that no form answers to is no
// choice of the list.
void RejoueTypeInstrument(const std::string& valeur)
{
    const std::string nom = MinusculesAZ(valeur);
    if (FormeReconnue(nom) == TTypeInstrument::Aucun)
        return;
    if (!FormeMontre(TControleBloc::ComboBox))
    {
        EffaceInstrument();
        AppliqueIndices();
    }
    Instrument.NomInstrument = nom;
    AppliqueTypeInstrument();
}

// The image distance of the device section, with whether its light rays were shown when it was set.
void AppliqueDistanceImage(std::int32_t index, const std::string& valeur)
{
    Reglages.RayonsLumineuxTraces = index == 1;
    Reglages.DistanceAxeImage = Nombre(valeur);
}

// The star's distance: the entry box takes no negative one.
void AppliqueDistanceEtoile(const std::string& valeur)
{
    if (const double distance = Nombre(valeur); distance >= 0)
        Reglages.DistanceAxeEtoile = distance;
}

// Journals of other versions wrote both distances under one code, which the view shown at the replay tells apart;
// the star's is taken as its own record takes it.
void AppliqueDistanceHorsAxe(std::int32_t index, const std::string& valeur)
{
    if (Etat.VueCourante == TVue::Dispositif)
        AppliqueDistanceImage(index, valeur);
    else
        AppliqueDistanceEtoile(valeur);
}

// The answers to the focus searches' requests that the replay read and no request took yet, in the order the user
// gave them.
std::deque<TReponseDonnee> ReponsesRejouees;

// An answer to a request of the focus searches waits for the request of the computation that follows its step.
void RejoueReponseDemande(std::int32_t index, const std::string& valeur)
{
    if (index != IndexDemandeDecalageFoyer && index != IndexDemandeDistanceFoyerDioptre)
        return;
    TReponseDonnee reponse;
    reponse.Demande =
        index == IndexDemandeDecalageFoyer ? TDemandeRecherche::DecalageFoyer : TDemandeRecherche::DistanceFoyerDioptre;
    if (!SupprimeBlancsAutour(valeur).empty())
    {
        const std::optional<double> nombre = NombreLisible(valeur, PolitiqueDialogue);
        if (!nombre || !std::isfinite(*nombre))
            return;
        reponse.Valeur = *nombre;
    }
    ReponsesRejouees.push_back(reponse);
}

// A star view's zoom, within the steps its commands reach.
void RejoueZoomEtoiles(std::int32_t index, const std::string& valeur)
{
    const std::int32_t zoom = LitEntierSigne(valeur);
    if (index == IndexZoomEtoileMultiple && zoom >= 1 && zoom <= ZoomMaximalEtoileMultiple)
        Reglages.ZoomEtoileMultiple = zoom;
    else if (index == IndexZoomEtoileUnique && zoom >= 1 && zoom <= ZoomMaximalEtoileUnique)
        Reglages.ZoomEtoileUnique = zoom;
}

// The field analysis's scale, one of those its zooms reach.
void RejoueEchelleChamp(std::int32_t index, const std::string& valeur)
{
    const std::int32_t echelle = LitEntierSigne(valeur);
    if (index == IndexEchelleChampFocal && (echelle == 12 || echelle == 24 || echelle == 60 || echelle == 150))
        Reglages.AmplitudeChamp = echelle;
    else if (index == IndexEchelleChampAfocal && (echelle == 24 || echelle == 72))
        Reglages.AmplitudeChampAfocal = echelle;
}

void RejoueRayons(std::int32_t index)
{
    if (index == 0 || index == 1)
        Reglages.RayonsLumineuxTraces = index == 1;
}

void RejoueBarlow(std::int32_t index)
{
    if (index == IndexBarlowRemplace)
        InitialiseDispositif();
    if (index == IndexBarlowRemplace || index == IndexBarlowDerriere)
        AjouteBarlow(index, LongueurLigneGardee);
}

// A spectral line and the indices its table read at it, as the list's choice did; the catalogue's reading error was
// reported then.
void RejoueLongueurOnde(int canal, const TEnregistrementJournal& e)
{
    // No list offers a line outside the table: such a record is no change a user made.
    const std::int32_t lue = LitEntierSigne(e.Valeur);
    if (lue < 1 || lue > NombreLongueursOnde)
        return;
    TLongueurOnde& ligne = canal == 1   ? LongueursOnde.LongueurOndeRouge
                           : canal == 2 ? LongueursOnde.LongueurOndeVerte
                                        : LongueursOnde.LongueurOndeBleue;
    ligne = lue;
    const TTableEditee table = e.Index == static_cast<std::int32_t>(TTableEditee::Groupe) ? TTableEditee::Groupe
                               : e.Index == static_cast<std::int32_t>(TTableEditee::Lame) ? TTableEditee::Lame
                                                                                          : TTableEditee::Dispositif;
    RelitIndicesLigne(canal, table, false);
}

void AppliqueValeurEditee(const TEnregistrementJournal& e)
{
    // A commit lets the refresh after it solve again, whatever failed before.
    Systeme.CalculEchoue = false;
    const std::int32_t code = e.Code;
    if (code >= SaisieRayonDioptre && code <= SaisieMatiereDioptre)
    {
        if (LigneDispositif(e.Index))
            CelluleDispositif(code, e.Index, e.Valeur);
        return;
    }
    if (code >= SaisieRayonGroupe && code <= SaisieMatiereGroupe)
    {
        if (LigneGroupe(e.Index) && FormeMontre(TControleBloc::TableauKlevtsov))
            CelluleGroupe(code, e.Index, e.Valeur);
        return;
    }
    if (code >= SaisieIndiceRougeLame && code <= SaisieMatiereLame)
    {
        if (LigneGroupe(e.Index) && FormeMontre(TControleBloc::TableauSchmidt))
            CelluleGroupe(code, e.Index, e.Valeur);
        return;
    }
    if (code >= SaisieLongueurOndeRouge && code <= SaisieLongueurOndeBleue)
        return RejoueLongueurOnde(code - SaisieLongueurOndeRouge + 1, e);
    StockeEnregistrement({CodeStockage(code), e.Index, e.Valeur});
}

// A row command on the row it was given: the table by its code, the row kept inside the table as the command did. The
// lens group's commands act only on a form that shows the group's table, as in the window.
void RejoueCommandeLigne(std::int32_t code, std::int32_t ligne)
{
    const bool groupe = code == CodeJournalCoupeLigneGroupe || code == CodeJournalCopieLigneGroupe ||
                        code == CodeJournalColleLigneGroupe || code == CodeJournalInsereLigneCopieeGroupe ||
                        code == CodeJournalInsereLigneGroupe;
    if (ligne < 1 || ligne > (groupe ? NombreMaxDioptresGroupe : NombreMaxDioptres) ||
        (groupe && !FormeMontre(TControleBloc::TableauKlevtsov)))
        return;
    Edition.Cellule.ChoisitTable(groupe ? TTableEditee::Groupe : TTableEditee::Dispositif);
    switch (code)
    {
    case CodeJournalCoupeLigneDispositif:
    case CodeJournalCoupeLigneGroupe: CoupeLigne(ligne); return;
    case CodeJournalCopieLigneDispositif:
    case CodeJournalCopieLigneGroupe: CopieLigne(ligne); return;
    case CodeJournalColleLigneDispositif:
    case CodeJournalColleLigneGroupe: ColleLigne(ligne); return;
    case CodeJournalInsereLigneCopieeDispositif:
    case CodeJournalInsereLigneCopieeGroupe: InsereLigneCopiee(ligne); return;
    default: InsereLigne(ligne); return;
    }
}

void AppliqueCode(const TEnregistrementJournal& e)
{
    switch (e.Code)
    {
    case CodeJournalType: RejoueTypeInstrument(e.Valeur); return;
    case CodeJournalLectureConception: AppliqueLectureBase(e.Valeur); return;
    case CodeJournalRemplaceDispositif:
        InitialiseDispositif();
        RelitDispositif(e.Valeur, ModeRemplaceDispo);
        return;
    case CodeJournalDispositifApres: RelitDispositif(e.Valeur, ModeApresDispo); return;
    case CodeJournalDispositifAvant: RelitDispositif(e.Valeur, ModeAvantDispo); return;
    case CodeJournalLectureInstrument:
        ReinitialiseAvantLectureInstrument();
        RelitFichier(e.Valeur, Etat.Lecture.ModeLecture, true, false);
        return;
    case CodeJournalEffaceInstrument: EffaceInstrument(); return;
    case CodeJournalEffaceIndices: EffaceIndices(); return;
    case CodeJournalEffaceDispositif: EffaceDispositif(); return;
    case CodeJournalRoss: CreeCorrecteurRoss(); return;
    case CodeJournalRossSpecifie: CreeCorrecteurRossSpecifie(e.Valeur); return;
    case CodeJournalWynne: CreeCorrecteurWynne(); return;
    case CodeJournalBarlow: RejoueBarlow(e.Index); return;
    case CodeJournalOculaire: RejoueOculaire(e.Index, e.Valeur, LongueurLigneGardee); return;
    case CodeJournalHomothetieAppliquee: RejoueHomothetie(e.Index, e.Valeur); return;
    case CodeJournalDiametresOptimises: RejoueOptimisationDiametres(e.Valeur); return;
    case CodeJournalProfilLame: AppliqueProfilLame(e.Index); return;
    case CodeJournalCoupeLigneDispositif:
    case CodeJournalCopieLigneDispositif:
    case CodeJournalColleLigneDispositif:
    case CodeJournalInsereLigneCopieeDispositif:
    case CodeJournalInsereLigneDispositif:
    case CodeJournalCoupeLigneGroupe:
    case CodeJournalCopieLigneGroupe:
    case CodeJournalColleLigneGroupe:
    case CodeJournalInsereLigneCopieeGroupe:
    case CodeJournalInsereLigneGroupe: RejoueCommandeLigne(e.Code, e.Index); return;
    case CodeJournalRetraitLigneGroupe:
        if (e.Index >= 1 && e.Index <= Groupe.NombreDioptresGroupe && FormeMontre(TControleBloc::TableauKlevtsov))
            RetireLigneGroupe(e.Index);
        return;
    case CodeJournalRetraitLigneDispositif: RetireDerniereLigneDispositif(e.Index); return;
    case SaisieDeformationSecondaire2: StockeEnregistrement(e); return;
    case CodeJournalChampCourbe: AppliqueChampCourbe(e.Index); return;
    case CodeJournalPositionDispositif: AppliqueEnregistrementPosition(e.Index, e.Valeur); return;
    case CodeJournalSecondaireSurMenisque: AppliqueSecondaireSurMenisque(e.Index); return;
    case CodeJournalCalculRelance: ReprendCalcul(); return;
    case CodeJournalReponseDemandeFoyer: RejoueReponseDemande(e.Index, e.Valeur); return;
    case CodeJournalZoomEtoiles:
    case CodeJournalVueZoomEtoiles: RejoueZoomEtoiles(e.Index, e.Valeur); return;
    case CodeJournalVueEchelleChamp: RejoueEchelleChamp(e.Index, e.Valeur); return;
    case CodeJournalVueRayons: RejoueRayons(e.Index); return;
    case CodeJournalDepart: AppliqueDepartJournal(e.Index, e.Valeur); return;
    case CodeJournalVerreCatalogue: VerreCatalogue(e.Index, e.Valeur); return;
    case CodeJournalDistanceHorsAxe: AppliqueDistanceHorsAxe(e.Index, e.Valeur); return;
    case SaisieDistanceAxeEtoile: AppliqueDistanceEtoile(e.Valeur); return;
    case SaisieDistanceAxeImage: AppliqueDistanceImage(e.Index, e.Valeur); return;
    case CodeJournalPreferences: AppliqueTextePreferences(e.Valeur); return;
    case CodeJournalTeintesInstrument: AppliqueTeintesInstrument(e.Index, e.Valeur); return;
    case CodeJournalTeintesDispositif: AppliqueTexteTeintesDispositif(e.Valeur); return;
    case CodeJournalConfigChamp: AppliqueTexteReglagesChamp(e.Valeur); return;
    case CodeJournalConfigEtoiles: AppliqueTexteReglagesEtoiles(TVueEtoiles::Multiple, e.Valeur); return;
    case CodeJournalConfigEtoileUnique: AppliqueTexteReglagesEtoiles(TVueEtoiles::Unique, e.Valeur); return;
    default: break;
    }
    if (e.Code > 0)
        AppliqueValeurEditee(e);
}

bool EstLectureFichier(std::int32_t code)
{
    return code == CodeJournalLectureConception || code == CodeJournalRemplaceDispositif ||
           code == CodeJournalDispositifApres || code == CodeJournalDispositifAvant ||
           code == CodeJournalLectureInstrument;
}

}

std::optional<TReponseDonnee> PrendReponseRejouee(TDemandeRecherche demande)
{
    if (ReponsesRejouees.empty() || ReponsesRejouees.front().Demande != demande)
        return std::nullopt;
    TReponseDonnee reponse = ReponsesRejouees.front();
    ReponsesRejouees.pop_front();
    return reponse;
}

void OublieReponsesDonnees()
{
    ReponsesRejouees.clear();
}

const std::vector<std::int32_t>& CodesSansRoutine()
{
    static const std::vector<std::int32_t> codes = {CodeJournalHomothetie, CodeJournalOptimisationDiametres};
    return codes;
}

void AppliqueEnregistrement(const TEnregistrementJournal& e)
{
    const TNomsDocument noms = NomsDocument();
    AppliqueCode(e);
    RemetNomsDocument(noms);
}

void RejoueEnregistrements(std::size_t fin, const bool* interrompu)
{
    const auto arrete = [interrompu] { return interrompu != nullptr && *interrompu; };
    Etat.Journal.LectureBaseEchouee = false;
    // The nearest snapshot stands for the records before it; without one the design starts anew.
    const TInstantane* instantane = InstantaneAvant(static_cast<std::int32_t>(fin));
    const std::size_t debut = instantane == nullptr ? 0 : static_cast<std::size_t>(instantane->Position);
    if (instantane != nullptr)
        RestaureInstantane(*instantane);
    else
    {
        // A journal starts on a new design, formless, unless its first record reads one: the type list's choice is
        // replayed on a blank sheet, as it was made.
        Instrument.TypeInstrument = TTypeInstrument::Aucun;
        Instrument.NomInstrument.clear();
        InitialiseInstrument();
        InitialiseDispositif();
        RemetDepartJournal();
    }
    Etat.Journal.RejeuEnCours = true;
    OublieReponsesDonnees();
    // Each command was followed by one refresh, which the caller makes after the last; a command's several records
    // had none between them.
    const std::vector<bool> entreCommandes =
        PositionsEntreCommandes(std::span(Etat.Journal.Enregistrements).first(fin));
    // A copy: a record may start a new journal (a type that names no form starts a new document).
    const std::vector<TEnregistrementJournal> enregistrements(
        Etat.Journal.Enregistrements.begin() + static_cast<std::ptrdiff_t>(debut),
        Etat.Journal.Enregistrements.begin() + static_cast<std::ptrdiff_t>(fin));
    // The view records in their turn among the others, from those the snapshot may already hold (given again, they
    // change nothing), and every one past `fin` at the end: the views stay as the user last set them.
    const std::vector<TEnregistrementVue> vues = Etat.Journal.Vues;
    auto vue = std::find_if(vues.begin(), vues.end(),
                            [debut](const TEnregistrementVue& v) { return std::cmp_greater_equal(v.Apres, debut); });
    const auto donneVues = [&vues, &vue](std::size_t position) {
        for (; vue != vues.end() && std::cmp_less_equal(vue->Apres, position); ++vue)
            AppliqueCode(vue->Enregistrement);
    };
    donneVues(debut);
    const std::size_t taille = Etat.Journal.Enregistrements.size();
    for (std::size_t position = debut + 1; position <= fin; ++position)
    {
        // Only the first record reads the base design: the window starts a new journal with each design it opens.
        if (const TEnregistrementJournal& e = enregistrements[position - debut - 1];
            position == 1 || e.Code != CodeJournalLectureConception)
            AppliqueCode(e);
        if (arrete())
            return;
        if (position == fin)
            break;
        donneVues(position);
        if (!entreCommandes[position])
            continue;
        RecalculeConception();
        if (arrete())
            return;
        // As the refresh that followed the step did, the answers its computation did not ask for are forgotten: an
        // answer left by a file read that was undone and cut must not go to a later computation. Those in front of
        // a read are the read's own, which the window journals after the requests its set-ups made.
        if (!EstLectureFichier(enregistrements[position - debut].Code))
            OublieReponsesDonnees();
        // Only while the records are still the journal's, and the design theirs; not in front of a read whose
        // answers wait, which a snapshot does not hold.
        if (Etat.Journal.Enregistrements.size() == taille && !Etat.Journal.LectureBaseEchouee &&
            ReponsesRejouees.empty())
            PrendInstantaneSiDu(static_cast<std::int32_t>(position));
    }
    donneVues(std::numeric_limits<std::size_t>::max());
}

namespace {

// The table a cell's code belongs to; none for a code of no table row.
TTableEditee TableDeCellule(TCodeSaisie code)
{
    if (code >= SaisieRayonDioptre && code <= SaisieMatiereDioptre)
        return TTableEditee::Dispositif;
    if (code >= SaisieRayonGroupe && code <= SaisieMatiereGroupe)
        return TTableEditee::Groupe;
    return TTableEditee::Aucune;
}

// A cell of a table open before the replay reopens on a row of that table: the replay's current row where the replay
// left that table edited, the row the box stood on where it left the other (whose row number is not one of this
// table's), kept inside the table either way.
void PlaceCelluleARouvrir(TTableEditee tableAvant, std::int32_t ligneAvant)
{
    const TTableEditee table = TableDeCellule(EtatSaisie.CodeSaisie);
    if (table == TTableEditee::Aucune)
        return;
    if (Edition.Cellule.Table() != table)
        Edition.Cellule.Place(table, tableAvant == table ? ligneAvant : 1);
}

} // namespace

bool RejoueJournal()
{
    const TTableEditee tableAvant = Edition.Cellule.Table();
    const std::int32_t ligneAvant = Edition.Cellule.Ligne();
    if (Edition.PositionJournal > 0)
    {
        // A run without a journal file keeps no records: the design the user has stays.
        if (Etat.CheminJournal.empty())
        {
            MessageBeep(BipDefaut);
            return false;
        }
        const TNomsDocument noms = NomsDocument();
        const std::size_t fin =
            std::min(Etat.Journal.Enregistrements.size(), static_cast<std::size_t>(Edition.PositionJournal));
        // The view is the user's, not part of the design: a read replayed does not press "Instrument".
        const auto boutons = Etat.BoutonsVue;
        RejoueEnregistrements(fin);
        Etat.BoutonsVue = boutons;
        RemetNomsDocument(noms);
        MontreTitreDocument();
        // The design is its file's again at the position it was last read or saved; a recovered design is saved
        // nowhere yet, its first record included.
        Edition.DocumentModifie = static_cast<std::int32_t>(fin) != Etat.Journal.PositionEnregistree ||
                                  Etat.CheminAffiche == TexteFichierRecupere;
    }
    Edition.AMettreAJour = true;
    EtatSaisie.CodeSaisieRefusee = EtatSaisie.CodeSaisie;
    Etat.Journal.RejeuEnCours = false;
    AppliqueIndices();
    // The open box's text is the replaced design's: a later click would commit it. The field reopens on the value
    // the replay gave, or the box stays closed.
    EtatSaisie.Saisie.Visible = false;
    PlaceCelluleARouvrir(tableAvant, ligneAvant);
    OuvreSaisieSuivante(EtatSaisie.CodeSaisie);
    EtatFiche.Controles.Ligne.Visible = false;
    return true;
}
