// The edit journal: records as written, the cut at the first change after an undo, undo and redo at both ends,
// every record code replayed into the design its change gave, the reads of another file replayed as their commands
// made them, and the codes still replayed as nothing.
#include "JournalTest.h"
#include <fstream>
#include <random>
#include <chrono>
#include "support/Enregistrements.h"
#include "support/Formes.h"
#include "doubles/CanevasEnregistreur.h"
#include "doubles/FichiersDefaillants.h"

#include "app/AnnulerRefaire.h"
#include "app/CommandesFichier.h"
#include "app/Effacement.h"
#include "app/Etat.h"
#include "app/Formules.h"
#include "app/Outils.h"
#include "app/Recuperation.h"
#include "app/Rejeu.h"
#include "app/RejeuDiscret.h"
#include "app/Vues.h"
#include "dialogs/OculaireChoixCalcul.h"
#include "dialogs/RossCalcul.h"
#include "dialogs/ChampCalcul.h"
#include "dialogs/ConfigInstrumentCalcul.h"
#include "dialogs/DispositifCalcul.h"
#include "dialogs/EtoilesCalcul.h"
#include "dialogs/PositionCalcul.h"
#include "dialogs/PreferencesCalcul.h"
#include "editing/CadreLentille.h"
#include "editing/CadresTables.h"
#include "editing/ChoixVerre.h"
#include "editing/ClicsFiche.h"
#include "editing/CommandesLignes.h"
#include "editing/EtatEdition.h"
#include "editing/ListeTypes.h"
#include "editing/OuvreSaisie.h"
#include "editing/Valide.h"
#include "platform/EtatPlateforme.h"
#include "sheet/ControlesBlocs.h"
#include "optics/DefautsTypes.h"
#include "optics/Initialisation.h"
#include "optics/Sentinelles.h"
#include "optics/Validite.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "stars/EtatEtoiles.h"
#include "stars/PageEtoiles.h"

#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace {

class Journal_ : public JournalTest
{
protected:
    // What a recovery left that the next case would take for its own: the recovered document and the view.
    static void OublieRecuperation()
    {
        Etat.CheminAffiche.clear();
        Edition.PositionJournal = 0;
        Etat.VueCourante = TVue::Tableau;
        Etat.BoutonsVue = {};
    }

    // The Cassegrain of the long sessions opened as the base, a refractor saved beside it as "lunette.qvd"; the
    // reader of either file's instrument, as "Lire un instrument" does.
    std::function<void(const std::string&)> OuvreBaseDesSessions()
    {
        ConstruitFormeValide(TTypeInstrument::Lunette);
        AppliqueIndices();
        Etat.CheminDocument = Chemin("lunette.qvd");
        EXPECT_TRUE(EcritFichierConception());
        EXPECT_FALSE(EstLigneGroupeVide(1));
        OuvreBase(TTypeInstrument::Cassegrain);
        return [this](const std::string& nom) {
            Services.DialoguesFichier.RepondOuvre(Chemin(nom));
            LitInstrument();
        };
    }
};

// The commands' undo and redo states as the refresh decides them now.
std::pair<bool, bool> AnnulerRetablir()
{
    const TEtatsPage etats = CommandesEnregistrement(Instrument.TypeInstrument, Edition.DocumentModifie,
                                                     Etat.CheminAffiche, Etat.CheminDocument, Edition.PositionJournal,
                                                     Etat.Journal.NombreEnregistrementsJournal);
    return {etats.EstActive(TCommande::Annuler).value_or(false), etats.EstActive(TCommande::Retablir).value_or(false)};
}

}

TEST_F(Journal_, UneModificationApresUneAnnulationRemplaceLaSuiteDuJournal)
{
    OuvreBase(TTypeInstrument::Cassegrain);
    Modifie(SaisieDiametreEntreeNewton, 210);
    const auto apresPremiere = ConceptionRafraichie();
    Modifie(SaisieFocaleResultanteCassegrain, 3000);
    AnnulerExecute();
    EXPECT_EQ(Edition.PositionJournal, 2);
    EXPECT_EQ(Instrument.DiametreEntree, 210);
    Modifie(SaisieDiametreSecondaireCassegrain, 70);

    EXPECT_EQ(LignesJournal(),
              (std::vector<std::string>{"-2", "0", Chemin("base.qvd"), "1", "0", "210", "14", "0", "70"}));
    EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, 3);
    EXPECT_EQ(Edition.PositionJournal, 3);
    EXPECT_FALSE(std::filesystem::exists(Etat.CheminJournalProvisoire));
    EXPECT_EQ(AnnulerRetablir(), std::make_pair(true, false));
    EXPECT_EQ(Instrument.DiametreSecondaire, 70.0f);

    AnnulerExecute();
    EXPECT_EQ(Ecarts(ConceptionRafraichie(), apresPremiere), "");
}

TEST_F(Journal_, AnnulerAuDebutEtRetablirALaFinNeChangentRien)
{
    OuvreBase(TTypeInstrument::Newton);
    const auto base = ConceptionRafraichie();
    // The base design alone: nothing to undo.
    AnnulerExecute();
    EXPECT_EQ(Edition.PositionJournal, 0);
    EXPECT_EQ(Ecarts(ConceptionRafraichie(), base), "");
    RetablirExecute();
    EXPECT_EQ(Edition.PositionJournal, 0);

    Modifie(SaisieFocalePrimaireNewton, 1300);
    const auto modifiee = ConceptionRafraichie();
    EXPECT_EQ(AnnulerRetablir(), std::make_pair(true, false));
    for (int fois = 0; fois < 2; ++fois)
    {
        SCOPED_TRACE(fois);
        AnnulerExecute();
        EXPECT_EQ(Edition.PositionJournal, 1);
        EXPECT_EQ(Ecarts(ConceptionRafraichie(), base), "");
        EXPECT_EQ(AnnulerRetablir(), std::make_pair(false, true));
    }
    for (int fois = 0; fois < 2; ++fois)
    {
        SCOPED_TRACE(fois);
        RetablirExecute();
        EXPECT_EQ(Edition.PositionJournal, 2);
        EXPECT_EQ(Ecarts(ConceptionRafraichie(), modifiee), "");
        EXPECT_EQ(Instrument.FocalePrimaire, 1300);
    }
    EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, 2);
}

TEST_F(Journal_, UneSpectraleBleueRevientAvecRetablir)
{
    OuvreBase(TTypeInstrument::Cassegrain);
    LongueursOnde.LongueurOndeBleue = 17;
    AjouteEnregistrement({SaisieLongueurOndeBleue, 0, "17"});
    AnnulerExecute();
    EXPECT_EQ(LongueursOnde.LongueurOndeBleue, 15);
    RetablirExecute();
    EXPECT_EQ(LongueursOnde.LongueurOndeBleue, 17);
}

namespace {

struct TCasRejeu
{
    const char* Nom;
    TTypeInstrument Forme;
    // Makes the change as its command does, journal record included.
    std::function<void()> Change;
    bool AvecDispositif = true;
};

void Enregistre(std::int32_t code, std::int32_t index, const std::string& valeur)
{
    AjouteEnregistrement({code, index, valeur});
}

std::function<void()> Valeur(std::int32_t code, double valeur)
{
    return [=] { Modifie(code, valeur); };
}

// A glass chosen in the catalogue window for a table row.
void ChoisitVerre(TTableVerre table, int ligne, const std::array<std::string, 4>& matiere)
{
    EtatSaisie.MatiereChoisie = matiere;
    EtatSaisie.MatiereSelectionnee = true;
    AppliqueChoixVerre(table, ligne);
}

void RepondQuestion(TReponse reponse)
{
    dynamic_cast<TQuestionScriptee&>(*Services().Question).Repond(reponse);
}

// The eyepiece dialog answered with `choix`.
void ChoisitOculaire(const TChoixOculaire& choix)
{
    static TChoixOculaire reponse;
    reponse = choix;
    PortsOculaire.Montre = [](TEtatDispositifOculaire) { return std::optional(reponse); };
    OculaireAExecute();
    PortsOculaire = TPortsOculaire{};
}

// The Ross dialog answered with `saisie`.
void ChoisitRoss(const TSaisieRoss& saisie)
{
    static TSaisieRoss reponse;
    reponse = saisie;
    PortsRoss.Montre = [](const TSaisieRoss&) { return std::optional(reponse); };
    RossSpecialExecute();
    PortsRoss = TPortsRoss{};
}

// A click on a control of the sheet, shown as the form's expanded block shows it (these tests draw no sheet).
void CliqueBouton(TControleBloc controle, void (*clic)())
{
    ControleBloc(controle).Visible = true;
    clic();
}

const std::vector<TCasRejeu>& CasRejeu()
{
    using T = TTypeInstrument;
    static const std::vector<TCasRejeu> cas = {
        {"diametre d'entree", T::Cassegrain, Valeur(SaisieDiametreEntreeNewton, 254.6)},
        {"focale du primaire", T::Cassegrain, Valeur(SaisieFocalePrimaireCassegrain, 1100)},
        {"focale resultante", T::Cassegrain, Valeur(SaisieFocaleResultanteCassegrain, 3600)},
        {"diametre du secondaire", T::Cassegrain, Valeur(SaisieDiametreSecondaireCassegrain, 70)},
        {"degagement", T::Cassegrain, Valeur(SaisieDegagementFoyerCassegrain, 150)},
        {"trou central", T::Cassegrain, Valeur(SaisieDiametreTrouCentralCassegrain, 60)},
        {"deformation du primaire", T::Newton, Valeur(SaisieDeformationPrimaireNewton, -0.9)},
        {"deformation du secondaire", T::KlevtsovCassegrain, Valeur(SaisieDeformationSecondaireRitchey, -0.5)},
        {"second coefficient du secondaire, exposant signe", T::KlevtsovCassegrain,
         Valeur(SaisieDeformationSecondaire2, -1.5e-5)},
        {"epaisseur du primaire", T::Cassegrain, Valeur(SaisieEpaisseurPrimaireNewton, 30)},
        {"epaisseur du secondaire", T::Cassegrain, Valeur(SaisieEpaisseurSecondaireNewton, 12)},
        {"focale du Newton", T::Newton, Valeur(SaisieFocalePrimaireNewton, 1300)},
        {"petit axe du plan", T::Newton, Valeur(SaisieDiametreSecondaireNewton, 60)},
        {"plan au foyer", T::Newton, Valeur(SaisieDistanceSecondaireFoyerNewton, 250)},
        {"rayon du miroir de Schmidt", T::Schmidt, Valeur(SaisieRayonCourburePrimaireSchmidt, 2100)},
        {"focale de Schmidt", T::Schmidt, Valeur(SaisieFocaleSchmidt, 980)},
        {"epaisseur de lame", T::Schmidt, Valeur(SaisieEpaisseurLame, 8)},
        {"coefficient de lame", T::Schmidt, Valeur(SaisieDeformationLame, 1.1)},
        {"lame au miroir", T::Schmidt, Valeur(SaisieDistanceLameMiroir, 1900)},
        {"zone neutre", T::Schmidt, Valeur(SaisieCoefficientK, 1.2)},
        {"diametre du miroir", T::Schmidt, Valeur(SaisieDiametreMiroir, 320)},
        {"rayon du Maksutov", T::Maksutov, Valeur(SaisieRayonCourburePrimaireMaksutov, 2400)},
        {"diametre du menisque", T::Maksutov, Valeur(SaisieDiametreMenisque, 220)},
        {"premier rayon du menisque", T::Maksutov, Valeur(SaisieRayonMenisque1, 300)},
        {"second rayon du menisque", T::Maksutov, Valeur(SaisieRayonMenisque2, 310)},
        {"diaphragme au miroir", T::Maksutov, Valeur(SaisieDistanceDiaphragmeMiroirMaksutov, 100)},
        {"miroir de Lurie-Houghton", T::LurieHoughton, Valeur(SaisieDiametreMiroirHoughton, 240)},
        {"titre du dispositif", T::Cassegrain,
         [] {
             StockeTitreDispositif("Oculaire à 25 mm");
             Enregistre(SaisieTitreDispositif, 0, "Oculaire à 25 mm");
         }},
        {"spectrale rouge du dispositif et ses indices", T::Cassegrain,
         [] { ChoisitLigne(TTableEditee::Dispositif, SaisieLongueurOndeRouge, 7); }},
        {"spectrale verte du groupe et ses indices", T::Lunette,
         [] { ChoisitLigne(TTableEditee::Groupe, SaisieLongueurOndeVerte, 12); }},
        {"spectrale bleue de la lame et son indice", T::Schmidt,
         [] { ChoisitLigne(TTableEditee::Lame, SaisieLongueurOndeBleueLame, 16); }},
        {"spectrale inchangee mais indices tapes remplaces par ceux du catalogue", T::Cassegrain,
         [] {
             Dispositif.IndiceVert[2] = 1.7f;
             Enregistre(SaisieIndiceVert, 1, FormateGeneral(1.7f));
             ChoisitLigne(TTableEditee::Dispositif, SaisieLongueurOndeVerte, LongueursOnde.LongueurOndeVerte);
         }},
        {"rayon d'une ligne du dispositif", T::Cassegrain,
         [] {
             Dispositif.RayonDioptre[2] = -60;
             Edition.Cellule.PlaceLigne(2);
             Enregistre(SaisieRayonDioptre, 2, "-60");
         }},
        {"epaisseur et diametre du dispositif", T::Cassegrain,
         [] {
             Dispositif.EpaisseurDioptre[2] = 45.5;
             Dispositif.DiametreDioptre[1] = 28;
             Edition.Cellule.PlaceLigne(1);
             Enregistre(SaisieEpaisseurDioptre, 2, FormateGeneral(45.5));
             Enregistre(SaisieDiametreDioptre, 1, "28");
         }},
        {"indices d'une ligne du dispositif", T::Cassegrain,
         [] {
             Dispositif.IndiceRouge[2] = 1.6f;
             Dispositif.IndiceVert[2] = 1.61f;
             Dispositif.IndiceBleu[2] = 1.62f;
             Edition.Cellule.PlaceLigne(1);
             Enregistre(SaisieIndiceRouge, 1, FormateGeneral(1.6));
             Enregistre(SaisieIndiceVert, 1, FormateGeneral(1.61));
             Enregistre(SaisieIndiceBleu, 1, FormateGeneral(1.62));
         }},
        {"verre de la derniere ligne, puis la ligne que la navigation ajoute au diametre herite", T::Cassegrain,
         [] {
             // Of the device as it stands, which a long session has grown.
             const std::int32_t n = Dispositif.NombreDioptres;
             const auto i = static_cast<std::size_t>(n) + 1;
             Dispositif.MatiereDioptre[i] = "N-BK7";
             Dispositif.NombreDioptres = n + 1;
             Dispositif.DiametreDioptre[i] = 30;
             Edition.Cellule.PlaceLigne(n + 1);
             Enregistre(SaisieMatiereDioptre, n, "N-BK7");
             Enregistre(SaisieDiametreDioptre, n + 1, "30");
         }},
        {"verres des dernieres lignes du dispositif d'une lunette, chacun suivi d'une ligne ajoutee", T::Lunette,
         [] {
             // The device's own rows are tested, not the lens group's, whose fourth row is empty.
             const std::array<std::string, 3> verres = {"N-BK7", "F2", "SF2"};
             for (int r = 2; r <= 4; ++r)
             {
                 const auto i = static_cast<std::size_t>(r);
                 Dispositif.MatiereDioptre[i + 1] = verres[i - 2];
                 Dispositif.DiametreDioptre[i + 1] = 30;
                 Enregistre(SaisieMatiereDioptre, r, verres[i - 2]);
                 Enregistre(SaisieDiametreDioptre, r + 1, "30");
             }
             Dispositif.NombreDioptres = 5;
             Edition.Cellule.PlaceLigne(5);
         }},
        {"verre de la derniere ligne, puis la ligne ajoutee quittee vide", T::Cassegrain,
         [] {
             const std::int32_t n = Dispositif.NombreDioptres;
             const auto i = static_cast<std::size_t>(n) + 1;
             Dispositif.MatiereDioptre[i] = "N-BK7";
             Enregistre(SaisieMatiereDioptre, n, "N-BK7");
             Dispositif.NombreDioptres = n + 1;
             Dispositif.DiametreDioptre[i] = 30;
             Enregistre(SaisieDiametreDioptre, n + 1, "30");
             RetireDerniereLigneDispositif(n + 1);
             Edition.Cellule.PlaceLigne(n);
             Enregistre(CodeJournalRetraitLigneDispositif, n + 1, "0");
         }},
        {"verre de la derniere ligne valide sans passer a la suivante", T::Cassegrain,
         [] {
             const std::int32_t n = Dispositif.NombreDioptres;
             Dispositif.MatiereDioptre[static_cast<std::size_t>(n) + 1] = "N-BK7";
             Edition.Cellule.PlaceLigne(n);
             Enregistre(SaisieMatiereDioptre, n, "N-BK7");
         }},
        {"rayon de la ligne 5 d'un dispositif de 2 lignes", T::Cassegrain,
         [] {
             Dispositif.RayonDioptre[5] = 20;
             Dispositif.NombreDioptres = std::max(Dispositif.NombreDioptres, 5);
             Edition.Cellule.PlaceLigne(5);
             Enregistre(SaisieRayonDioptre, 5, "20");
         }},
        {"cellules du groupe", T::Lunette,
         [] {
             Groupe.RayonGroupe[2] = -300;
             Groupe.EpaisseurGroupe[1] = 12;
             Groupe.DiametreGroupe[1] = 105;
             Groupe.IndiceRougeGroupe[2] = 1.6f;
             Groupe.IndiceVertGroupe[2] = 1.61f;
             Groupe.IndiceBleuGroupe[2] = 1.62f;
             Groupe.MatiereGroupe[2] = "F2";
             Edition.Cellule.PlaceLigne(2);
             Enregistre(SaisieRayonGroupe, 2, "-300");
             Enregistre(SaisieEpaisseurGroupe, 1, "12");
             Enregistre(SaisieDiametreGroupe, 1, "105");
             Enregistre(SaisieIndiceRougeGroupe, 2, FormateGeneral(1.6));
             Enregistre(SaisieIndiceVertGroupe, 2, FormateGeneral(1.61));
             Enregistre(SaisieIndiceBleuGroupe, 2, FormateGeneral(1.62));
             Enregistre(SaisieMatiereGroupe, 2, "F2");
         }},
        {"rayon du secondaire de la ligne miroir", T::KlevtsovCassegrain,
         [] {
             Instrument.RayonCourbureSecondaire = -500;
             Enregistre(SaisieRayonLigneMiroir, 0, "-500");
         }},
        {"verre de la lame", T::Schmidt,
         [] {
             Groupe.IndiceRougeGroupe[1] = 1.5f;
             Groupe.IndiceVertGroupe[1] = 1.51f;
             Groupe.IndiceBleuGroupe[1] = 1.52f;
             Groupe.MatiereGroupe[1] = "UBK7";
             Edition.Cellule.PlaceLigne(1);
             VerifieInstrument();
             Enregistre(SaisieIndiceRougeLame, 1, FormateGeneral(1.5));
             Enregistre(SaisieIndiceVertLame, 1, FormateGeneral(1.51));
             Enregistre(SaisieIndiceBleuLame, 1, FormateGeneral(1.52));
             Enregistre(SaisieMatiereLame, 1, "UBK7");
         }},
        {"verre du catalogue dans le dispositif", T::Cassegrain,
         [] {
             ChoisitVerre(TTableVerre::Dispositif, 1, {"F2", "1,61503", "1,62408", "1,63310"});
         }},
        {"verre du catalogue sans indice vert dans le groupe", T::Lunette,
         [] {
             ChoisitVerre(TTableVerre::Groupe, 2, {"SF2", "1.64208", "", "1.66238"});
         }},
        {"distance de l'etoile", T::Cassegrain,
         [] {
             Etat.VueCourante = TVue::Instrument;
             Reglages.DistanceAxeEtoile = 12;
             Enregistre(SaisieDistanceAxeEtoile, 0, "12");
         }},
        {"distance de l'image avec les rayons", T::Cassegrain,
         [] {
             EnfonceSeul(TBoutonVue::Dispositif);
             Etat.VueCourante = TVue::Dispositif;
             Reglages.RayonsLumineuxTraces = true;
             Reglages.DistanceAxeImage = 3.5;
             Enregistre(SaisieDistanceAxeImage, 1, FormateGeneral(3.5));
         }},
        // The buttons answer while the sheet shows them.
        {"profil de la lame", T::Schmidt, [] { CliqueBouton(TControleBloc::BoutonLame, FicheBoutonLameClick); }},
        // Behind a device the field is flat and the button hidden: the camera alone.
        {"champ d'une chambre de Schmidt rendu plan", T::Schmidt,
         [] { CliqueBouton(TControleBloc::BoutonChampCourbe, FicheBoutonChampCourbeClick); }, false},
        {"profil de la lame d'une chambre sans dispositif", T::Schmidt,
         [] { CliqueBouton(TControleBloc::BoutonLame, FicheBoutonLameClick); }, false},
        // The type list shows once the instrument is erased.
        {"type choisi dans la liste", T::Cassegrain,
         [] {
             EffacerInstrumentExecute();
             ChoisitTypeInstrument("Télescope de Newton");
         }},
        {"Maksutov-Cassegrain neuf a secondaire separe", T::Cassegrain,
         [] {
             EffacerInstrumentExecute();
             ChoisitTypeInstrument("Télescope de Maksutov-Cassegrain");
             EtatFiche.Controles.CheckBox1Active = true;
             CliqueBouton(TControleBloc::CheckBox1, [] { FicheCheckBox1Click(false); });
         }},
        {"depart de la mise au point et distance au premier dioptre", T::Cassegrain,
         [] {
             const TPositionDispositif avant = LitPositionDispositif();
             StockePosition(TValeurPosition::DecalageFoyerInitial, 2.5);
             StockePosition(TValeurPosition::DistanceFoyerDioptre, -12.75);
             TerminePosition(avant);
         }},
        {"effacer l'instrument", T::Cassegrain, [] { EffacerInstrumentExecute(); }},
        {"effacer les indices", T::Cassegrain, [] { EffaceIndices(); }},
        {"effacer le dispositif", T::Cassegrain, [] { EffacerDispoExecute(); }},
        {"Barlow a la place du dispositif", T::Cassegrain,
         [] {
             RepondQuestion(ReponseOui);
             BarlowExecute();
         }},
        {"Barlow derriere le dispositif", T::Cassegrain,
         [] {
             Dispositif.EpaisseurDioptre[2] = 80;
             Enregistre(SaisieEpaisseurDioptre, 2, "80");
             RepondQuestion(ReponseNon);
             BarlowExecute();
         }},
        {"Barlow sans dispositif", T::Newton, [] { BarlowExecute(); }, false},
        {"oculaire a la place du dispositif", T::Cassegrain,
         [] {
             ChoisitOculaire({"Ethos", "8", TPlacementOculaire::RemplaceDispositif});
         }},
        {"oculaire derriere le dispositif", T::Cassegrain,
         [] {
             ChoisitOculaire({"Dilworth", "12", TPlacementOculaire::DerriereDispositif});
         }},
        {"Ross propose", T::Newton, [] { RossQuivaneExecute(); }},
        {"Ross selon vos specifications", T::Newton,
         [] {
             TSaisieRoss saisie = SaisieRossInitiale();
             saisie.Puissance = -3;
             ChoisitRoss(saisie);
         }},
        {"Wynne", T::Newton, [] { WynneExecute(); }},
        {"homothetie de l'instrument et du dispositif", T::Newton,
         [] {
             ExecuteHomothetie(2, {true, true});
         }},
        {"homothetie du dispositif seul", T::Cassegrain,
         [] {
             ExecuteHomothetie(1.5f, {false, true});
         }},
        {"optimisation des diametres", T::Cassegrain, [] { AppliqueOptimisationDiametres(0); }},
        {"forme de lentille convertie", T::Cassegrain,
         [] {
             Edition.Cellule.PlaceLigne(1);
             OuvreCadreLentille();
             CadreLentilleBtnOKRdcClick("25", "3");
         }},
        {"forme de l'objectif d'une lunette convertie", T::Lunette,
         [] {
             Edition.Cellule.PlaceLigne(1);
             OuvreCadreLentilleGroupe();
             CadreLentilleBtnOKRdcClick("8", "-2");
         }},
        {"diametre maximal", T::Cassegrain,
         [] {
             Edition.Cellule.PlaceLigne(1);
             OuvreCadreDiametre();
             CadreDiametreBtnDiaMaxClick();
         }},
        {"diametre maximal de l'objectif d'une lunette", T::Lunette,
         [] {
             Edition.Cellule.PlaceLigne(1);
             OuvreCadreDiametreGroupe();
             CadreDiametreBtnDiaMaxClick();
         }},
        {"diametre optimum d'une ligne", T::Cassegrain,
         [] {
             Edition.Cellule.PlaceLigne(2);
             OuvreCadreDiametre();
             CadreDiametreBtnDiaOptClick();
         }},
        {"secondaire du Klevtsov rendu plan", T::KlevtsovCassegrain,
         [] {
             OuvreCadreMiroirPlan();
             CadreMiroirPlanBtnMiroirPlanClick();
         }},
    };
    return cas;
}

// The settings dialogs' records, each made as its command makes it once the dialog is closed.
const std::vector<TCasRejeu>& CasRejeuReglages()
{
    using T = TTypeInstrument;
    static const std::vector<TCasRejeu> cas = {
        {"preferences", T::Cassegrain,
         [] {
             const TPreferences avant = LitPreferences();
             Systeme.DistanceAxeRayonFoyer = 0.3;
             Reglages.DecalageMiseAuPoint = -2.5f;
             Reglages.ImpressionCouleur = true;
             Reglages.PasIndice = 0.0025f;
             Reglages.PasGamma = 0.125f;
             TerminePreferences(avant);
         }},
        {"pas des preferences: la distance du rayon du foyer reste exacte", T::Cassegrain,
         [] {
             const TPreferences avant = LitPreferences();
             Reglages.PasRayon = 2.5f;
             TerminePreferences(avant);
         }},
        {"depart de la mise au point", T::Cassegrain,
         [] {
             const TPositionDispositif avant = LitPositionDispositif();
             StockePosition(TValeurPosition::DecalageFoyerInitial, 1.25);
             TerminePosition(avant);
         }},
        {"couleurs de l'instrument", T::Newton,
         [] {
             const TColor miroirs = Instrument.TeinteMiroirs;
             const TColor lentilles = Instrument.TeinteLentilles;
             PasCouleurInstrument(2, true);
             PasCouleurInstrument(6, false);
             TermineConfigInstrument(miroirs, lentilles);
         }},
        {"teintes du dispositif, dont une au nom long", T::Cassegrain,
         [] {
             TTeintesDialogue t = TeintesInitiales();
             FondMouseUp(t, 22, 17);
             PasTeinte(t, false);
             DeplaceTeinteAGauche(t);
             t.TeinteDialogue[4] = CouleurRVB(192, 220, 192);
             t.IndiceLimiteSaisi = 1.35f;
             ValideTeintes(t);
             TermineConfigDispositif(TeintesParDefaut, 1.1f);
         }},
        {"analyse du champ a l'amplitude du zoom", T::Cassegrain,
         [] {
             Reglages.AmplitudeChamp = 150;
             const TReglagesChamp avant = LitReglagesChamp();
             Reglages.RayonChampAfocal = 30;
             Reglages.AnalyseChromatique = false;
             TermineConfigChamp(avant);
         }},
        {"six etoiles", T::Cassegrain,
         [] {
             const TReglagesEtoiles avant = LitReglagesEtoiles(TVueEtoiles::Multiple);
             AppliqueReglagesEtoiles(TVueEtoiles::Multiple, {16, 7, 2, false});
             TermineConfigEtoiles(TVueEtoiles::Multiple, avant);
         }},
        {"etoile unique", T::Cassegrain,
         [] {
             const TReglagesEtoiles avant = LitReglagesEtoiles(TVueEtoiles::Unique);
             AppliqueReglagesEtoiles(TVueEtoiles::Unique, {120, 12, 3, true});
             TermineConfigEtoiles(TVueEtoiles::Unique, avant);
         }},
    };
    return cas;
}

}

TEST_F(Journal_, RejouerUnEnregistrementRedonneLaConceptionDeSaModification)
{
    for (const TCasRejeu& cas : CasRejeu())
    {
        SCOPED_TRACE(cas.Nom);
        OuvreBase(cas.Forme, cas.AvecDispositif);
        // A design read is shown before it is changed.
        const auto base = ConceptionRafraichie();
        const std::int32_t avant = Etat.Journal.NombreEnregistrementsJournal;
        cas.Change();
        EXPECT_GT(Etat.Journal.NombreEnregistrementsJournal, avant);
        const auto modifiee = ConceptionRafraichie();
        EXPECT_NE(modifiee, base);

        Edition.PositionJournal = Etat.Journal.NombreEnregistrementsJournal;
        RejoueJournal();
        EXPECT_EQ(Ecarts(ConceptionRafraichie(), modifiee), "");
        Edition.PositionJournal = 0;
        Etat.VueCourante = TVue::Tableau;
        Etat.BoutonsVue = {};
    }
}

// Every change undone back to the base design and redone, in the view the user has: each undo gives the design
// before the change, the view stays, and back at the base the design is no longer modified. The run then stops:
// the recovery gives the same file.
TEST_F(Journal_, ChaqueModificationSeDefaitEtSeRefait)
{
    for (const TCasRejeu& cas : CasRejeu())
    {
        SCOPED_TRACE(cas.Nom);
        OuvreBase(cas.Forme, cas.AvecDispositif);
        const auto base = ConceptionRafraichie();
        const std::int32_t avant = Etat.Journal.NombreEnregistrementsJournal;
        cas.Change();
        Edition.DocumentModifie = true;
        const auto modifiee = ConceptionRafraichie();
        const TVue vue = Etat.VueCourante;
        const auto boutons = Etat.BoutonsVue;
        const std::int32_t apres = Etat.Journal.NombreEnregistrementsJournal;
        for (int tour = 0; tour < 2; ++tour)
        {
            SCOPED_TRACE(tour);
            for (std::int32_t n = apres; n > avant; --n)
                AnnulerExecute();
            EXPECT_EQ(Edition.PositionJournal, avant);
            EXPECT_EQ(Ecarts(Conception(), base), "");
            EXPECT_FALSE(Edition.DocumentModifie);
            EXPECT_EQ(Etat.VueCourante, vue);
            EXPECT_EQ(Etat.BoutonsVue, boutons);
            for (std::int32_t n = apres; n > avant; --n)
                RetablirExecute();
            EXPECT_EQ(Edition.PositionJournal, apres);
            EXPECT_EQ(Ecarts(Conception(), modifiee), "");
            EXPECT_TRUE(Edition.DocumentModifie);
            EXPECT_EQ(Etat.VueCourante, vue);
            EXPECT_EQ(Etat.BoutonsVue, boutons);
        }
        const std::vector<std::string> fichier = LignesFichierConception();
        EXPECT_EQ(Ecarts(RecupereDansUnEtatNeuf(Dossier), fichier), "");
        Services.Question.Verifie();
        OublieRecuperation();
    }
}

// Every change undone, then the run stops: the recovery gives the design shown, not the change the journal still
// holds for redo. Then the change redone while a later one stays undone: the recovery gives the change, not the
// later one.
TEST_F(Journal_, UneAnnulationEtUnRetablissementSeRecuperentCommeIlsOntEteVus)
{
    for (const TCasRejeu& cas : CasRejeu())
    {
        SCOPED_TRACE(cas.Nom);
        std::vector<std::string> base;
        std::vector<std::string> modifiee;
        std::int32_t avant = 0;
        std::int32_t apres = 0;
        const auto change = [&] {
            OuvreBase(cas.Forme, cas.AvecDispositif);
            base = ConceptionRafraichie();
            avant = Etat.Journal.NombreEnregistrementsJournal;
            cas.Change();
            Edition.DocumentModifie = true;
            modifiee = ConceptionRafraichie();
            apres = Etat.Journal.NombreEnregistrementsJournal;
        };
        // Back at the design before the change, through as many undos as its records.
        const auto annuleTout = [&] {
            for (int fois = 0; Edition.PositionJournal != avant && fois <= apres; ++fois)
                AnnulerExecute();
            ASSERT_EQ(Edition.PositionJournal, avant);
        };
        const auto recupere = [this](const std::vector<std::string>& attendue) {
            RecupereDansUnEtatNeuf(Dossier);
            EXPECT_EQ(Ecarts(Conception(), attendue), "");
            Services.Question.Verifie();
            OublieRecuperation();
        };

        change();
        annuleTout();
        recupere(base);

        change();
        StockeTitreDispositif("Rétabli");
        AjouteEnregistrement({SaisieTitreDispositif, 0, "Rétabli"});
        ConceptionRafraichie();
        annuleTout();
        for (int fois = 0; Edition.PositionJournal != apres && fois < apres; ++fois)
            RetablirExecute();
        ASSERT_EQ(Edition.PositionJournal, apres);
        EXPECT_EQ(Ecarts(ConceptionRafraichie(), modifiee), "");
        recupere(modifiee);
    }
}

// After an undo the next change drops the undone records and the positions undo wrote, as it always did: the journal
// is the records of the design, and the recovery gives the design after the change.
TEST_F(Journal_, UneModificationApresUneAnnulationCoupeLeJournalEtSeRecupere)
{
    OuvreBase(TTypeInstrument::Cassegrain);
    Modifie(SaisieDiametreEntreeNewton, 210);
    Modifie(SaisieFocaleResultanteCassegrain, 3000);
    AnnulerExecute();
    EXPECT_EQ(LignesJournal(), (std::vector<std::string>{"-2", "0", Chemin("base.qvd"), "1", "0", "210", "13", "0",
                                                         "3000", "-34", "2", "0"}));
    // Redo still reaches the undone record, which the file keeps.
    RetablirExecute();
    EXPECT_EQ(Instrument.FocaleResultante, 3000);
    AnnulerExecute();
    Modifie(SaisieDiametreSecondaireCassegrain, 70);
    EXPECT_EQ(LignesJournal(),
              (std::vector<std::string>{"-2", "0", Chemin("base.qvd"), "1", "0", "210", "14", "0", "70"}));
    ConceptionRafraichie();
    const std::vector<std::string> apresModification = LignesFichierConception();
    EXPECT_EQ(Ecarts(RecupereDansUnEtatNeuf(Dossier), apresModification), "");
    Services.Question.Verifie();
}

// A frame's command stores several cells, one record each: one undo takes them all back and one redo gives them all
// again, also with a single value committed after it.
TEST_F(Journal_, UneCommandeDesCadresSeDefaitEtSeRefaitEnUnPas)
{
    for (const char* nom : {"forme de lentille convertie", "forme de l'objectif d'une lunette convertie",
                            "diametre maximal", "diametre maximal de l'objectif d'une lunette"})
    {
        const auto& tous = CasRejeu();
        const auto c =
            std::find_if(tous.begin(), tous.end(), [nom](const TCasRejeu& t) { return std::string(t.Nom) == nom; });
        ASSERT_NE(c, tous.end()) << nom;
        SCOPED_TRACE(c->Nom);
        OuvreBase(c->Forme);
        // No value left open by the case before.
        EtatSaisie = TEtatSaisie{};
        const auto base = ConceptionRafraichie();
        const std::int32_t avant = Etat.Journal.NombreEnregistrementsJournal;
        c->Change();
        const auto commande = ConceptionRafraichie();
        // Two cells at least, and the record that closes them.
        ASSERT_GE(Etat.Journal.NombreEnregistrementsJournal, avant + 3);
        EXPECT_EQ(Etat.Journal.Enregistrements.back().Code, CodeJournalFinCommande);
        Modifie(SaisieDiametreEntreeNewton, 230);
        const auto saisie = ConceptionRafraichie();

        AnnulerExecute();
        EXPECT_EQ(Ecarts(ConceptionRafraichie(), commande), "");
        AnnulerExecute();
        EXPECT_EQ(Edition.PositionJournal, avant);
        EXPECT_EQ(Ecarts(ConceptionRafraichie(), base), "");
        RetablirExecute();
        EXPECT_EQ(Ecarts(ConceptionRafraichie(), commande), "");
        RetablirExecute();
        EXPECT_EQ(Ecarts(ConceptionRafraichie(), saisie), "");
        Edition.PositionJournal = 0;
    }
}

// A closing record whose count reaches back past the design the journal starts from is damaged: it closes nothing,
// each record before it is undone alone.
TEST_F(Journal_, UnCompteDeCommandeEndommageNeRegroupeRien)
{
    OuvreBase(TTypeInstrument::Cassegrain);
    Modifie(SaisieDiametreEntreeNewton, 230);
    Modifie(SaisieDiametreEntreeNewton, 240);
    AjouteEnregistrement({CodeJournalFinCommande, 3, "0"});
    AnnulerExecute();
    AnnulerExecute();
    EXPECT_EQ(Instrument.DiametreEntree, 230);
}

// An answer belongs to the step whose computation asked it: the step before it, unless it opens a closed command,
// whose rule computed, and was answered, before it journaled its value. The step before is then computed on its own.
TEST_F(Journal_, UneReponseQuiOuvreUneCommandeFermeeEnFaitPartie)
{
    OuvreBase(TTypeInstrument::Cassegrain);
    Modifie(SaisieDiametreEntreeNewton, 230);
    AjouteEnregistrement({CodeJournalReponseDemandeFoyer, IndexDemandeDistanceFoyerDioptre, "12"});
    Modifie(SaisieDiametreEntreeNewton, 240);
    EXPECT_FALSE(PositionEntreCommandes(2)) << "without a closing record the answer is the step before's";
    AjouteEnregistrement({CodeJournalFinCommande, 2, "0"});
    EXPECT_TRUE(PositionEntreCommandes(2));
    EXPECT_FALSE(PositionEntreCommandes(3));
    EXPECT_FALSE(PositionEntreCommandes(4));
    EXPECT_TRUE(PositionEntreCommandes(5));
}

// On both decimal marks: the settings changed, undone back to the base, redone, and the whole journal replayed as a
// recovery does.
TEST_F(Journal_, UnReglageSeDefaitSeRefaitEtSeRecupereSurLesDeuxMarques)
{
    for (const char marque : {',', '.'})
        for (const TCasRejeu& cas : CasRejeuReglages())
        {
            SCOPED_TRACE(std::string(cas.Nom) + " " + marque);
            EtatPlateforme.SeparateurDecimal = marque;
            OuvreBase(cas.Forme, cas.AvecDispositif);
            const auto base = ConceptionRafraichie();
            cas.Change();
            ASSERT_EQ(Etat.Journal.NombreEnregistrementsJournal, 2);
            const auto modifiee = ConceptionRafraichie();
            EXPECT_NE(modifiee, base);

            AnnulerExecute();
            EXPECT_EQ(Ecarts(ConceptionRafraichie(), base), "");
            RetablirExecute();
            EXPECT_EQ(Ecarts(ConceptionRafraichie(), modifiee), "");
            Edition.PositionJournal = Etat.Journal.NombreEnregistrementsJournal;
            RejoueJournal();
            EXPECT_EQ(Ecarts(ConceptionRafraichie(), modifiee), "");
            Edition.PositionJournal = 0;
        }
}

TEST_F(Journal_, LesLecturesDUnAutreFichierSeRejouentCommeLeursCommandes)
{
    struct TCas
    {
        const char* Commande;
        void (*Execute)();
    };
    const TCas cas[] = {
        {"Lire un instrument", LitInstrument},
        {"Remplacer le dispositif actuel", RemplaceDispoExecute},
        {"Placer devant le dispositif actuel", PlacerAvantDispoExecute},
        {"Placer derrière le dispositif actuel", PlacerApresDispoExecute},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Commande);
        // The other file: a Newton, its lens titled "B"; the Cassegrain read as the base keeps values a Newton's
        // file does not hold.
        ConstruitFormeValide(TTypeInstrument::Newton);
        PoseDispositif();
        Dispositif.TitreDispositif = "B";
        Dispositif.RayonDioptre[1] = 60;
        AppliqueIndices();
        Etat.CheminDocument = Chemin("autre.qvd");
        ASSERT_TRUE(EcritFichierConception());
        OuvreBase(TTypeInstrument::Cassegrain);
        Services.DialoguesFichier.RepondOuvre(Chemin("autre.qvd"));
        c.Execute();
        ASSERT_EQ(Etat.Journal.NombreEnregistrementsJournal, 2);
        const auto lue = ConceptionRafraichie();

        Edition.PositionJournal = Etat.Journal.NombreEnregistrementsJournal;
        RejoueJournal();
        EXPECT_EQ(Ecarts(ConceptionRafraichie(), lue), "");
        Edition.PositionJournal = 0;
    }
}

TEST_F(Journal_, LesCodesSansRoutineSontGardesEtNeChangentRien)
{
    // The records that other versions wrote after a homothety or an optimisation, already recorded on its own.
    EXPECT_EQ(CodesSansRoutine(), (std::vector<std::int32_t>{CodeJournalHomothetie, CodeJournalOptimisationDiametres}));
    OuvreBase(TTypeInstrument::Cassegrain);
    Modifie(SaisieDiametreEntreeNewton, 230);
    // A code that no version of the program writes.
    constexpr TCodeJournal NumeroInconnu = 12345;
    std::vector<TEnregistrementJournal> autres = {{SaisieRayonDioptre, 31, "5"},
                                                  {SaisieRayonDioptre, 0, "5"},
                                                  {SaisieRayonGroupe, 14, "5"},
                                                  {SaisieMatiereLame, 0, "X"},
                                                  {CodeJournalCoupeLigneDispositif, 31, "0"},
                                                  {CodeJournalInsereLigneGroupe, 14, "0"},
                                                  {CodeJournalVerreCatalogue, 31, "1.5"},
                                                  {CodeJournalVerreCatalogue, 114, "1.5"},
                                                  {CodeJournalProfilLame, 7, "0"},
                                                  {NumeroInconnu, 0, "1"},
                                                  {AucuneSaisie, 0, "1"}};
    // A placement, a design, a focal length, a glass or a corrector that no formula command writes.
    autres.insert(autres.end(), {{CodeJournalBarlow, 2, "0"},
                                 {CodeJournalOculaire, 2, "025.00 kepler"},
                                 {CodeJournalOculaire, 0, "025.00 Kepler"},
                                 {CodeJournalOculaire, 0, "kepler"},
                                 {CodeJournalOculaire, 0, "000.04 kepler"},
                                 {CodeJournalOculaire, 0, "-25 kepler"},
                                 {CodeJournalRossSpecifie, 0, "1.5"},
                                 {CodeJournalRossSpecifie, 0, "-05,4000 0,06000 050,0 Inconnu"},
                                 {CodeJournalRossSpecifie, 0, "-05,4000 0,06000 100,0 BK7"}});
    for (std::int32_t code : CodesSansRoutine())
        autres.push_back({code, 1, "1.5"});
    const auto attendue = ConceptionRafraichie();
    for (const TEnregistrementJournal& enregistrement : autres)
        AjouteEnregistrement(enregistrement);
    Edition.PositionJournal = Etat.Journal.NombreEnregistrementsJournal;
    RejoueJournal();
    EXPECT_EQ(Ecarts(ConceptionRafraichie(), attendue), "");
    EXPECT_EQ(LignesJournal().size(), 3 * (2 + autres.size()));
}

TEST_F(Journal_, UneValeurValideeSAjouteAuJournalSansLeRecrire)
{
    OuvreBase(TTypeInstrument::Cassegrain);
    // The file as the run started it: a rewrite would put another file in its place.
    const int descripteur = ::open(Etat.CheminJournal.c_str(), O_RDONLY);
    ASSERT_GE(descripteur, 0);
    for (const char* texte : {"210", "220", "230"})
    {
        OuvreSaisieDiametreEntree();
        EtatSaisie.Saisie.Texte = texte;
        ValideSaisie();
        EXPECT_EQ(Edition.PositionJournal, Etat.Journal.NombreEnregistrementsJournal);
    }
    struct stat etat
    {};
    ASSERT_EQ(::fstat(descripteur, &etat), 0);
    ::close(descripteur);
    EXPECT_EQ(etat.st_nlink, 1u);
    EXPECT_EQ(LignesJournal(), (std::vector<std::string>{"-2", "0", Chemin("base.qvd"), "1", "0", "210", "1", "0",
                                                         "220", "1", "0", "230"}));
}

// The entrance of a Houghton form gives its diameter to the group's first rows and records them: only those the
// group has, since a replay takes a record past the table's end for a row added.
TEST_F(Journal_, LEntreeDUnHoughtonNeRajoutePasLaLigneDuGroupeCoupee)
{
    for (const TTypeInstrument forme : {TTypeInstrument::LurieHoughton, TTypeInstrument::HoughtonCassegrain})
    {
        SCOPED_TRACE(NomTypeInstrument(forme));
        OuvreBase(forme);
        while (Groupe.NombreDioptresGroupe > 1)
        {
            Edition.Cellule.Place(TTableEditee::Groupe, Groupe.NombreDioptresGroupe);
            CouperLigneExecute();
        }
        OuvreSaisieDiametreEntree();
        EtatSaisie.Saisie.Texte = "188.8";
        ValideSaisie();
        ConceptionRafraichie();
        ASSERT_EQ(Groupe.NombreDioptresGroupe, 1);
        // The entrance and the group's row, closed as one change.
        const std::size_t n = Etat.Journal.Enregistrements.size();
        const TEnregistrementJournal& dernier = Etat.Journal.Enregistrements[n - 2];
        EXPECT_EQ(std::tie(dernier.Code, dernier.Index), std::make_tuple(SaisieDiametreGroupe, 1));
        EXPECT_EQ(Etat.Journal.Enregistrements.back().Code, CodeJournalFinCommande);
        Edition.PositionJournal = Etat.Journal.NombreEnregistrementsJournal;
        RejoueJournal();
        ConceptionRafraichie();
        EXPECT_EQ(Groupe.NombreDioptresGroupe, 1);
        EXPECT_DOUBLE_EQ(Groupe.DiametreGroupe[1], 188.8);
        Edition.PositionJournal = 0;
    }
}

// A new design resets the print settings, and its journal starts from them: a replay from its first record gives
// them back, not those of the design before.
TEST_F(Journal_, UnNouveauDessinDemarreSonJournalSurSesReglagesDImpression)
{
    OuvreBase(TTypeInstrument::Cassegrain);
    Reglages.ImpressionFondNoir = true;
    CreeNouveauDocument();
    const bool fondNoir = Reglages.ImpressionFondNoir;
    ASSERT_FALSE(fondNoir);
    // A lens device typed on the blank sheet.
    Dispositif.RayonDioptre[1] = 60;
    Edition.Cellule.PlaceLigne(1);
    Enregistre(SaisieRayonDioptre, 1, "60");
    Edition.PositionJournal = Etat.Journal.NombreEnregistrementsJournal;
    RejoueJournal();
    EXPECT_EQ(Reglages.ImpressionFondNoir, fondNoir);
    Edition.PositionJournal = 0;
}

TEST_F(Journal_, UneEcritureQuiEchoueNeLaissePasDeTrouDansLeJournal)
{
    // The records the file holds are always the first ones the run made, whatever failed.
    const auto verifiePrefixe = [] {
        std::vector<TEnregistrementJournal> surDisque;
        ASSERT_TRUE(LitJournal(PositionRecuperation, surDisque));
        ASSERT_LE(surDisque.size(), Etat.Journal.Enregistrements.size());
        for (std::size_t i = 0; i < surDisque.size(); ++i)
        {
            EXPECT_EQ(surDisque[i].Code, Etat.Journal.Enregistrements[i].Code) << i;
            EXPECT_EQ(surDisque[i].Valeur, Etat.Journal.Enregistrements[i].Valeur) << i;
        }
    };
    const std::vector<std::pair<const char*, int>> cas = {
        {"des le premier enregistrement", 0},
        {"au milieu d'un enregistrement", 4},
    };
    for (const auto& [nom, lignesEcrites] : cas)
    {
        SCOPED_TRACE(nom);
        OuvreBase(TTypeInstrument::Cassegrain);
        TFichiersDefaillants defaillants(lignesEcrites);
        ::Services().Fichiers = &defaillants;
        Services.Question.Repond(ReponseOk);
        Modifie(SaisieDiametreEntreeNewton, 260);
        verifiePrefixe();
        Modifie(SaisieFocaleResultanteCassegrain, 3000);
        verifiePrefixe();
        Modifie(SaisieDiametreSecondaireCassegrain, 70);
        verifiePrefixe();
        // The disk takes writes again: the whole journal is back at the next record.
        ::Services().Fichiers = &Services.Fichiers;
        Modifie(SaisieDegagementFoyerCassegrain, 150);
        EXPECT_EQ(LignesJournal(), (std::vector<std::string>{"-2", "0", Chemin("base.qvd"), "1", "0", "260", "13", "0",
                                                             "3000", "14", "0", "70", "15", "0", "150"}));
        EXPECT_EQ(Services.Question.Posees.size(), 1u);
        Services.Question.Posees.clear();
        Etat.Journal.EchecSignale = false;
    }
}

TEST_F(Journal_, UnJournalQuOnNePeutEcrireEstSignaleUneFois)
{
    OuvreBase(TTypeInstrument::Cassegrain);
    Etat.CheminJournal = Chemin("absent/Quivane0.tmp");
    Services.Question.Repond(ReponseOk);
    Modifie(SaisieDiametreEntreeNewton, 230);
    Modifie(SaisieDiametreEntreeNewton, 240);
    EXPECT_EQ(Boites(), (std::vector<std::string>{"Quivane - Journal / Le journal des modifications ne peut pas être "
                                                  "écrit : annuler, rétablir et la récupération d'une session "
                                                  "interrompue seront incomplets."}));
    EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, 3);
}

TEST_F(Journal_, SansDossierAnnulerLaisseLaConception)
{
    OuvreBase(TTypeInstrument::Cassegrain);
    Services.Bip.Oublie();
    Modifie(SaisieDiametreEntreeNewton, 230);
    // The program's folder could not be used: the run keeps no records to replay.
    Etat.CheminJournal.clear();
    AnnulerExecute();
    EXPECT_EQ(Services.Bip.Nombre(0), 1);
    EXPECT_EQ(Instrument.DiametreEntree, 230);
    EXPECT_EQ(Dispositif.NombreDioptres, 2);
    EXPECT_EQ(Edition.PositionJournal, 0);
    EXPECT_TRUE(Edition.DocumentModifie);
}

TEST_F(Journal_, UnFichierDeJournalDisparuEstRecritEntierAuProchainEnregistrement)
{
    OuvreBase(TTypeInstrument::Cassegrain);
    Modifie(SaisieDiametreEntreeNewton, 230);
    std::filesystem::remove(Etat.CheminJournal);
    // Undo replays the run's own records.
    AnnulerExecute();
    EXPECT_EQ(Instrument.DiametreEntree, 200);
    RetablirExecute();
    EXPECT_EQ(Instrument.DiametreEntree, 230);
    // The undo does not start a journal of its own: the file gets every record again, then the positions undo and
    // redo moved to, and the next record after them.
    Modifie(SaisieFocaleResultanteCassegrain, 3000);
    EXPECT_EQ(LignesJournal(), (std::vector<std::string>{"-2", "0", Chemin("base.qvd"), "1", "0", "230", "-34", "1",
                                                         "0", "-34", "2", "0", "13", "0", "3000"}));
}

TEST_F(Journal_, LeDiametreDUnSchwarzschildSansFocaleDonneSesValeursParDefaut)
{
    AppliqueDefautsType(TTypeInstrument::Schwarzschild);
    AppliqueEnregistrement({SaisieDiametreEntreeSchwarzschild, 0, "200"});
    EXPECT_EQ(Instrument.DiametreEntree, 200);
    EXPECT_EQ(Instrument.FocaleResultante, 600);
    EXPECT_EQ(Instrument.FocalePrimaire, 1500);
    // Int(5.048729174 x 200 + 1) / 10
    EXPECT_EQ(Instrument.DiametreSecondaire, 101.0f);
}

namespace {

class JournalVues : public JournalAvecVues
{
protected:
    static void Montre(TBoutonVue bouton)
    {
        EnfonceSeul(bouton);
        Edition.AMettreAJour = true;
        RafraichitVue();
    }

    // A Schmidt camera without device read from a file that carries a distance step of 0 and a linear field radius
    // of 60 mm, wider than its field: the single star and the field analysis both change them when they draw.
    void OuvreSchmidt()
    {
        ConstruitFormeValide(TTypeInstrument::Schmidt);
        Reglages.RayonChampLineaire = 60;
        Reglages.PasBoiteDistance = 0;
        Etat.CheminDocument = Chemin("schmidt.qvd");
        ASSERT_TRUE(EcritFichierConception());
        ReinitialiseEtat();
        Etat.Lecture.NouveauJournal = true;
        ASSERT_TRUE(Ouvre(Chemin("schmidt.qvd")));
        Edition.DocumentModifie = false;
        ASSERT_EQ(Reglages.PasBoiteDistance, 0.0f);
        ASSERT_EQ(Reglages.RayonChampLineaire, 60);
        ASSERT_LT(Instrument.DiametreChampPleineLumiere / 2, 60 / 1.1);
    }
};

}

TEST_F(JournalVues, LesReglagesQueLesVuesEcriventSeRecuperent)
{
    OuvreSchmidt();
    Montre(TBoutonVue::Unique);
    Modifie(SaisieDeformationLame, 1.1);
    ConceptionRafraichie();
    Montre(TBoutonVue::Champ);
    const std::vector<std::string> attendues = LignesFichierConception();
    EXPECT_EQ(Reglages.PasBoiteDistance, static_cast<float>(Reglages.PasEtoileUnique));
    EXPECT_LT(Reglages.RayonChampLineaire, 60);

    // The run stops; the next one recovers the journal in a fresh state.
    ReinitialiseEtat();
    Etat.Journal = TJournal{};
    NommeFichiersSession(Dossier + "/", 0);
    ASSERT_TRUE(SessionInterrompue());
    Services.Question.Repond(ReponseOui);
    ASSERT_TRUE(RecupereSession());
    // The base copy the recovery wrote, then the design the start-up shows.
    EXPECT_EQ(Ecarts(LignesFichierConception(), attendues), "");
    Montre(TBoutonVue::Instrument);
    EXPECT_EQ(Ecarts(LignesFichierConception(), attendues), "");
}

TEST_F(JournalVues, LesReglagesQueLesVuesEcriventReviennentAvecRetablir)
{
    OuvreSchmidt();
    const double coefficient = Instrument.CoefficientDeformationLame;
    Montre(TBoutonVue::Unique);
    Modifie(SaisieDeformationLame, 1.1);
    ConceptionRafraichie();
    const std::vector<std::string> modifiee = Conception();
    Montre(TBoutonVue::Champ);
    const std::vector<std::string> champ = Conception();
    AnnulerExecute();
    EXPECT_EQ(Instrument.CoefficientDeformationLame, coefficient);
    RetablirExecute();
    EXPECT_EQ(Ecarts(Conception(), champ), "");
    Montre(TBoutonVue::Unique);
    EXPECT_EQ(Ecarts(Conception(), modifiee), "");
}

// A session of changes on each form, each change followed by its refresh, then stopped: the recovery gives the design
// field for field, display settings included, and so do the recoveries of the journal each recovery left.
TEST_F(Journal_, DeuxRecuperationsDeSuiteRedonnentLaConception)
{
    using T = TTypeInstrument;
    struct TCas
    {
        T Forme;
        std::vector<std::pair<TCodeSaisie, double>> Changements;
    };
    const std::vector<TCas> cas = {
        {T::Newton, {{SaisieDiametreEntreeNewton, 210}, {SaisieFocalePrimaireNewton, 1300}}},
        {T::Cassegrain, {{SaisieDiametreEntreeNewton, 210}, {SaisieFocaleResultanteCassegrain, 3600}}},
        {T::RitcheyChretien, {{SaisieDiametreEntreeNewton, 210}}},
        {T::Gregory, {{SaisieDiametreEntreeNewton, 210}}},
        {T::Schmidt, {{SaisieDiametreEntreeNewton, 210}, {SaisieEpaisseurLame, 8}}},
        {T::SchmidtCassegrain, {{SaisieDiametreEntreeNewton, 210}, {SaisieEpaisseurLame, 8}}},
        {T::Maksutov, {{SaisieDiametreEntreeNewton, 95}, {SaisieEpaisseurLame, 8}}},
        {T::MaksutovNewton, {{SaisieDiametreEntreeNewton, 140}, {SaisieEpaisseurLame, 10}}},
        {T::MaksutovCassegrain, {{SaisieDiametreEntreeNewton, 160}}},
        {T::Schwarzschild, {{SaisieDiametreEntreeNewton, 210}}},
        {T::DallKirkham, {{SaisieDiametreEntreeNewton, 210}}},
        {T::KlevtsovCassegrain, {{SaisieDiametreEntreeNewton, 210}}},
        {T::LurieHoughton, {{SaisieDiametreEntreeNewton, 210}}},
        // With its device, the solve of the read stops: the later refreshes leave the values it had, and so must
        // every recovery.
        {T::HoughtonCassegrain, {{SaisieDiametreEntreeNewton, 210}}},
        {T::SchmidtNewton, {{SaisieDiametreEntreeNewton, 210}, {SaisieFocaleSchmidt, 900}}},
    };
    for (const TCas& c : cas)
        for (const bool avecDispositif : {false, true})
        {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.Forme)) + (avecDispositif ? " avec dispositif" : ""));
            OuvreBase(c.Forme, avecDispositif);
            ConceptionRafraichie();
            for (const auto& [code, valeur] : c.Changements)
            {
                Modifie(code, valeur);
                ConceptionRafraichie();
            }
            const std::vector<std::string> session = LignesFichierConception();
            // The second recovery reads the copy the first wrote, the third the copy of that copy.
            for (const char* recuperation : {"premiere", "seconde", "troisieme"})
            {
                SCOPED_TRACE(recuperation);
                EXPECT_EQ(Ecarts(RecupereDansUnEtatNeuf(Dossier), session), "");
            }
            Services.Question.Verifie();
        }
}

// A Maksutov-Cassegrain with a separate secondary made invalid by two edits, the second secondary search giving up
// after solves without the device: whatever the number of refreshes between the edits (the section view solves again
// at each), the distance from the focus to the device is the one the design had before the search that failed, and
// the recovery writes the file the run would have written.
TEST_F(Journal_, UneRechercheQuiEchoueDonneLeMemeFichierQuelQueSoitLeNombreDeRafraichissements)
{
    std::vector<std::string> premier;
    for (int rafraichissements = 0; rafraichissements <= 3; ++rafraichissements)
    {
        SCOPED_TRACE(rafraichissements);
        OuvreBase(TTypeInstrument::MaksutovCassegrain, false, [] {
            Instrument.SecondaireSurMenisque = false;
            Instrument.FocaleResultante = 3000;
            Instrument.DegagementFoyer = 150;
        });
        Etat.VueCourante = TVue::Instrument;
        Edition.AMettreAJour = true;
        RafraichitVue();
        ASSERT_FALSE(Systeme.CalculInterrompu);
        const double depart = Systeme.DistanceFoyerDioptre;
        const auto rafraichit = [&] {
            for (int fois = 0; fois < rafraichissements; ++fois)
            {
                Edition.AMettreAJour = true;
                RafraichitVue();
            }
        };
        Modifie(SaisieRayonMenisque1, 219.1);
        rafraichit();
        Systeme.CalculEchoue = false;
        ASSERT_TRUE(StockeValeur(CodeJournalEpaisseurSecondaire, 11));
        AjouteEnregistrement({SaisieEpaisseurSecondaireSchmidtCassegrain, 0, "11"});
        rafraichit();
        Edition.AMettreAJour = true;
        RafraichitVue();
        EXPECT_TRUE(Systeme.CalculInterrompu);
        EXPECT_EQ(Systeme.DistanceFoyerDioptre, depart);
        const std::vector<std::string> fichier = LignesFichierConception();
        if (premier.empty())
            premier = fichier;
        EXPECT_EQ(Ecarts(fichier, premier), "");
        EXPECT_EQ(Ecarts(RecupereDansUnEtatNeuf(Dossier), fichier), "");
        Services.Question.Verifie();
        OublieRecuperation();
    }
}

// Journals of other versions wrote both off-axis distances under one code: the view shown at the replay tells which
// distance a record sets, as it did when they were written.
TEST_F(Journal_, UneDistanceDUnJournalAncienSuitLaVueAffichee)
{
    struct TCas
    {
        TVue Vue;
        std::int32_t Index;
        double Etoile, Image;
        bool Rayons;
    };
    for (const TCas& c : {TCas{TVue::Instrument, 0, 7, 0, false}, TCas{TVue::EtoileUnique, 0, 7, 0, false},
                          TCas{TVue::Dispositif, 1, 0, 7, true}, TCas{TVue::Dispositif, 0, 0, 7, false}})
    {
        SCOPED_TRACE(static_cast<int>(c.Vue) * 10 + c.Index);
        OuvreBase(TTypeInstrument::Cassegrain);
        AjouteEnregistrement({CodeJournalDistanceHorsAxe, c.Index, "7"});
        Etat.VueCourante = c.Vue;
        Edition.PositionJournal = Etat.Journal.NombreEnregistrementsJournal;
        RejoueJournal();
        EXPECT_EQ(Reglages.DistanceAxeEtoile, c.Etoile);
        EXPECT_EQ(Reglages.DistanceAxeImage, c.Image);
        EXPECT_EQ(Reglages.RayonsLumineuxTraces, c.Rayons);
        Edition.PositionJournal = 0;
        Etat.VueCourante = TVue::Tableau;
    }
}

TEST_F(Journal_, UnEnregistrementQueLaSaisieAuraitRefuseNeChangeRien)
{
    OuvreBase(TTypeInstrument::Cassegrain);
    const auto base = ConceptionRafraichie();
    const TEnregistrementJournal horsSaisie[] = {
        {SaisieDiametreEntreeNewton, 0, "60000"},
        {SaisieFocalePrimaireCassegrain, 0, "1E11"},
        {SaisieDeformationSecondaire2, 0, "-5E6"},
        {SaisieRayonDioptre, 1, "1E7"},
        {SaisieIndiceRouge, 1, "7"},
        {SaisieLongueurOndeRouge, 0, "99"},
        {SaisieLongueurOndeVerte, 0, "-1"},
        {SaisieDistanceAxeEtoile, 0, "-2"},
    };
    for (const TEnregistrementJournal& e : horsSaisie)
        AjouteEnregistrement(e);

    Edition.PositionJournal = Etat.Journal.NombreEnregistrementsJournal;
    RejoueJournal();

    EXPECT_EQ(Ecarts(ConceptionRafraichie(), base), "");
}

namespace {

// Every question answered "Ok".
class TQuestionOk : public IQuestion
{
public:
    TReponse Pose(const TQuestion&) override { return ReponseOk; }
};

// One damage of a text cut in lines: a line dropped, doubled, replaced by a troublesome piece, the rest cut off, or
// one of its bytes changed.
void Abime(std::vector<std::string>& lignes, std::mt19937& hasard)
{
    static const std::vector<std::string> morceaux = {"",      "-",   "E",    "1E",    "--1", "1,2,3", "99999999999",
                                                      "1E400", "-2",  "2001", "1001",  "-15", "30",    "\"",
                                                      "0",     "NAN", "INF",  "-1E308"};
    const auto tirage = [&hasard](std::size_t n) { return static_cast<std::size_t>(hasard() % n); };
    if (lignes.empty())
        return;
    const std::size_t i = tirage(lignes.size());
    switch (tirage(5))
    {
    case 0: lignes.erase(lignes.begin() + static_cast<std::ptrdiff_t>(i)); break;
    case 1: lignes.insert(lignes.begin() + static_cast<std::ptrdiff_t>(i), lignes[i]); break;
    case 2: lignes[i] = morceaux[tirage(morceaux.size())]; break;
    case 3: lignes.resize(i); break;
    default:
        if (!lignes[i].empty())
            lignes[i][tirage(lignes[i].size())] = static_cast<char>(hasard() & 0xFF);
    }
}

} // namespace

TEST_F(Journal_, UnJournalAbimeAuHasardSeRecupereViteEtSansValeurQuiNEstPasUnNombre)
{
    // A journal the program writes: a read, values, a spectral line, a device cell, a settings record.
    OuvreBase(TTypeInstrument::Cassegrain);
    Modifie(SaisieDiametreEntreeNewton, 254.6);
    Modifie(SaisieFocaleResultanteCassegrain, 3600);
    ChoisitLigne(TTableEditee::Dispositif, SaisieLongueurOndeRouge, 7);
    AjouteEnregistrement({SaisieRayonDioptre, 2, "-60"});
    AjouteEnregistrement({SaisieEpaisseurDioptre, 2, "45,5"});
    EffaceIndices();
    const std::vector<std::string> modele = LignesJournal();
    ASSERT_GE(modele.size(), 21u);
    TQuestionOk question;
    ::Services().Question = &question;
    std::mt19937 hasard(20261211);
    for (int essai = 0; essai < 300; ++essai)
    {
        std::vector<std::string> lignes = modele;
        for (int abimes = 1 + static_cast<int>(hasard() % 3); abimes > 0; --abimes)
            Abime(lignes, hasard);
        std::string octets;
        for (const std::string& ligne : lignes)
            octets += ligne + "\n";
        // Now and then a write cut inside a record.
        if (hasard() % 4 == 0 && !octets.empty())
            octets.resize(hasard() % octets.size());
        std::ofstream(Etat.CheminJournal, std::ios::binary | std::ios::trunc) << octets;

        std::vector<TEnregistrementJournal> lus;
        bool entier = false;
        LitJournal(PositionRecuperation, lus, &entier);
        AdopteJournal(lus, entier);
        Edition.PositionJournal = PositionRecuperation;
        const auto debut = std::chrono::steady_clock::now();
        RejoueJournal();
        RafraichitVue();
        ASSERT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(2)) << "essai " << essai;
        std::string champ;
        ASSERT_FALSE(EtatContientNonFini(champ)) << "essai " << essai << " : " << champ;
        Edition.PositionJournal = 0;
    }
}

namespace {

// The design at the undo position as the user would see it, with every field of the records besides.
std::vector<std::string> ConceptionEtChamps()
{
    std::vector<std::string> t = ConceptionRafraichie();
    const std::vector<std::string> champs = ChampsEnregistrements();
    t.insert(t.end(), champs.begin(), champs.end());
    return t;
}

// The questions of a long session as a user answers them: the device a command replaces is not saved first, every
// other question and message is accepted.
class TQuestionsSession : public IQuestion
{
public:
    TReponse Pose(const TQuestion& question) override
    {
        return question.Ligne1.starts_with("Voulez-vous enregistrer") ? ReponseNon : ReponseOui;
    }
};

// Where a session notes, by the journal's length, the design the user saw after each command.
std::map<std::int32_t, std::vector<std::string>>* ConceptionsVues = nullptr;

// The refresh that follows a command, and the design it shows noted.
void MontreEtNote()
{
    std::vector<std::string> vue = ConceptionRafraichie();
    if (ConceptionsVues == nullptr)
        return;
    const std::vector<std::string> champs = ChampsEnregistrements();
    vue.insert(vue.end(), champs.begin(), champs.end());
    (*ConceptionsVues)[Etat.Journal.NombreEnregistrementsJournal] = std::move(vue);
}

// Every command the Cassegrain takes with its device, and its settings, each followed by a typed entrance. The
// commands that script their own answers are made here without them. `litInstrument` reads the instrument of a
// file: "lunette.qvd", a refractor, whose lens group the Cassegrain lacks, or "base.qvd", the Cassegrain.
void SessionCassegrain(int& tour, const std::function<void(const std::string&)>& litInstrument)
{
    TQuestionsSession questions;
    IQuestion* const avant = ::Services().Question;
    ::Services().Question = &questions;
    // Rows copied at the start and pasted at the end: a snapshot between the two must carry the clipboards. The
    // group's row is copied and pasted on the refractor's instrument, read in for it as the user would.
    const auto ligne = [](TTableEditee table, std::int32_t r, void (*commande)()) {
        Edition.Cellule.Place(table, r);
        commande();
        MontreEtNote();
    };
    const auto surLaLunette = [&litInstrument](const std::function<void()>& commande) {
        litInstrument("lunette.qvd");
        MontreEtNote();
        commande();
        litInstrument("base.qvd");
        MontreEtNote();
    };
    ligne(TTableEditee::Dispositif, 1, CopierLigneExecute);
    surLaLunette([&ligne] { ligne(TTableEditee::Groupe, 1, CopierLigneExecute); });
    for (const auto* liste : {&CasRejeu(), &CasRejeuReglages()})
        for (const TCasRejeu& cas : *liste)
        {
            const std::string nom = cas.Nom;
            if (cas.Forme != TTypeInstrument::Cassegrain || !cas.AvecDispositif || nom.starts_with("effacer") ||
                nom.starts_with("type") || nom.starts_with("Maksutov"))
                continue;
            if (nom.starts_with("Barlow"))
                BarlowExecute();
            else
                cas.Change();
            MontreEtNote();
            Modifie(SaisieDiametreEntreeNewton, 200 + ++tour % 40);
            MontreEtNote();
        }
    ligne(TTableEditee::Dispositif, 2, InsererLigneCopieeExecute);
    surLaLunette([&ligne] { ligne(TTableEditee::Groupe, 1, CollerLigneExecute); });
    ::Services().Question = avant;
}

// For each point between commands, the design a replay from the first record gives, no snapshot taken before.
std::map<std::int32_t, std::vector<std::string>> ConceptionsDuRejeuComplet()
{
    std::map<std::int32_t, std::vector<std::string>> attendues;
    for (std::int32_t p = 1; p <= Etat.Journal.NombreEnregistrementsJournal; ++p)
        if (PositionEntreCommandes(p))
        {
            Etat.Journal.Instantanes.clear();
            Edition.PositionJournal = p;
            RejoueJournal();
            attendues[p] = ConceptionEtChamps();
        }
    Etat.Journal.Instantanes.clear();
    Edition.PositionJournal = 0;
    RejoueJournal();
    ConceptionRafraichie();
    return attendues;
}

// Undoes to the first record, then redoes to the last, each design against the full replay's.
void ParcourtLeJournal(const std::map<std::int32_t, std::vector<std::string>>& attendues)
{
    const std::int32_t nombre = Etat.Journal.NombreEnregistrementsJournal;
    const auto verifie = [&attendues, nombre](const char* sens) {
        const std::int32_t p = Edition.PositionJournal == 0 ? nombre : Edition.PositionJournal;
        SCOPED_TRACE(std::string(sens) + " jusqu'a " + std::to_string(p));
        ASSERT_EQ(attendues.count(p), 1u);
        EXPECT_EQ(Ecarts(ConceptionEtChamps(), attendues.at(p)), "");
    };
    while (Edition.PositionJournal != 1)
    {
        AnnulerExecute();
        verifie("annuler");
    }
    while (Edition.PositionJournal != nombre)
    {
        RetablirExecute();
        verifie("retablir");
    }
    for (const TInstantane& instantane : Etat.Journal.Instantanes)
        EXPECT_TRUE(PositionEntreCommandes(instantane.Position)) << instantane.Position;
}

}

// After each command of a long session, the design the user saw is, field for field, the one a replay of the records
// up to it gives. Undo and redo replay from the nearest snapshot an earlier replay kept: at every point between
// commands they give the design a replay from the first record gives, also once the journal was cut after an undo
// and grew past the snapshots the cut dropped.
TEST_F(Journal_, AnnulerDepuisUnInstantaneDonneLaConceptionDuRejeuComplet)
{
    const auto litInstrument = OuvreBaseDesSessions();
    ConceptionRafraichie();
    int tour = 0;
    std::map<std::int32_t, std::vector<std::string>> vues;
    ConceptionsVues = &vues;
    while (Etat.Journal.NombreEnregistrementsJournal < 3 * IntervalleInstantanes + 10)
        SessionCassegrain(tour, litInstrument);
    ConceptionsVues = nullptr;
    const std::map<std::int32_t, std::vector<std::string>> rejouees = ConceptionsDuRejeuComplet();
    for (const auto& [position, vue] : vues)
    {
        SCOPED_TRACE("vue a " + std::to_string(position));
        ASSERT_EQ(rejouees.count(position), 1u);
        EXPECT_EQ(Ecarts(rejouees.at(position), vue), "");
    }
    ParcourtLeJournal(rejouees);
    ASSERT_GE(Etat.Journal.Instantanes.size(), 3u);

    // Back to between the second and third snapshots, then a change: the records after it, and their snapshots, go.
    std::int32_t coupe = 2 * IntervalleInstantanes + 5;
    while (!PositionEntreCommandes(coupe))
        ++coupe;
    while (Edition.PositionJournal == 0 || Edition.PositionJournal > coupe)
        AnnulerExecute();
    coupe = Edition.PositionJournal;
    Modifie(SaisieDiametreEntreeNewton, 275);
    ConceptionRafraichie();
    for (const TInstantane& instantane : Etat.Journal.Instantanes)
        EXPECT_LE(instantane.Position, coupe);
    while (Etat.Journal.NombreEnregistrementsJournal < coupe + 2 * IntervalleInstantanes)
        SessionCassegrain(tour, litInstrument);
    ParcourtLeJournal(ConceptionsDuRejeuComplet());
}

namespace {

// What the user has besides the design: the open box, the cursor, the view, the document's names, the last record,
// the sheet's controls the records touch, and the journal's file.
std::vector<std::string> EtatVisible(const std::vector<std::string>& journal)
{
    const TBoiteSaisie& b = EtatSaisie.Saisie;
    const TEtatEdition& e = Edition;
    std::vector<std::string> t = {
        "saisie " + std::to_string(EtatSaisie.CodeSaisie) + " " + std::to_string(b.Visible) + " " + b.Texte + " " +
            std::to_string(b.Gauche) + " " + std::to_string(b.Haut),
        "edition " + std::to_string(e.DocumentModifie) + std::to_string(e.AMettreAJour) + " " +
            std::to_string(e.PositionJournal) + " " + std::to_string(e.InstrumentDeveloppe) +
            std::to_string(e.DispositifDeveloppe) + " " + std::to_string(static_cast<int>(e.Cellule.Table())) + " " +
            std::to_string(e.Cellule.Ligne()),
        "vue " + std::to_string(static_cast<int>(Etat.VueCourante)) + " " + std::to_string(Etat.BoutonsVue[0]) +
            std::to_string(Etat.BoutonsVue[2]),
        "noms " + Etat.CheminDocument + " | " + Etat.CheminAffiche + " | " + Etat.NomEnregistrement + " | " +
            std::to_string(Etat.DocumentNomme) + " " + Etat.Lecture.ModeLecture,
        "dernier " + std::to_string(Etat.Journal.CodeJournal) + " " + std::to_string(Etat.Journal.IndexJournal) + " " +
            Etat.Journal.ValeurJournal + " " + std::to_string(Etat.Journal.RejeuEnCours) + " " +
            std::to_string(Etat.Journal.NombreEnregistrementsJournal),
        "controles " + std::to_string(EtatFiche.Controles.CheckBox1.Visible) +
            std::to_string(EtatFiche.Controles.Ligne.Visible) +
            std::to_string(EtatFiche.Controles.LigneMiroir.Visible) +
            std::to_string(EtatFiche.Controles.ComboBox.Visible),
    };
    t.insert(t.end(), journal.begin(), journal.end());
    return t;
}

}

// Between two edits, the replay that takes the snapshots leaves the program as it found it, shows and asks nothing,
// and the first undo of the session then starts from one of its snapshots.
TEST_F(Journal_, LeRejeuEntreDeuxModificationsNeChangeRienDeCeQueVoitLUtilisateur)
{
    const auto litInstrument = OuvreBaseDesSessions();
    int tour = 0;
    while (Etat.Journal.NombreEnregistrementsJournal < 3 * IntervalleInstantanes + 10)
        SessionCassegrain(tour, litInstrument);
    // Within the last interval, which the replay leaves out: values no record before gave.
    Modifie(SaisieDiametreEntreeNewton, 299);
    const TReglagesEtoiles avant = LitReglagesEtoiles(TVueEtoiles::Unique);
    AppliqueReglagesEtoiles(TVueEtoiles::Unique, {77, 9, 4, false});
    TermineConfigEtoiles(TVueEtoiles::Unique, avant);
    ConceptionRafraichie();
    Etat.CheminDocument = Etat.CheminAffiche = Etat.NomEnregistrement = Chemin("garde.qvd");
    Etat.DocumentNomme = true;
    Etat.Journal.Instantanes.clear();
    OuvreSaisieDiametreEntree();
    EtatSaisie.Saisie.Texte = "23";
    const std::vector<std::string> conception = Conception();
    const std::vector<std::string> champs = ChampsEnregistrements();
    const std::vector<std::string> visible = EtatVisible(LignesJournal());
    const std::size_t questions = Services.Question.Posees.size();
    Services.Bip.Oublie();

    CompleteInstantanes();
    ASSERT_FALSE(Etat.Journal.Instantanes.empty());
    EXPECT_LE(Etat.Journal.Instantanes.back().Position,
              Etat.Journal.NombreEnregistrementsJournal - IntervalleInstantanes);
    EXPECT_EQ(Ecarts(EtatVisible(LignesJournal()), visible), "");
    EXPECT_EQ(Ecarts(ChampsEnregistrements(), champs), "");
    EXPECT_EQ(Ecarts(Conception(), conception), "");
    EXPECT_EQ(Services.Question.Posees.size(), questions);
    EXPECT_EQ(Services.Bip.Nombre(BipExclamation) + Services.Bip.Nombre(BipDefaut), 0);
    // Nothing is due again until the journal grows.
    const std::vector<TInstantane> instantanes = Etat.Journal.Instantanes;
    CompleteInstantanes();
    EXPECT_EQ(Etat.Journal.Instantanes.size(), instantanes.size());
}

// A replay between edits that meets a record it would have to report on stops there, unseen, with the snapshots it
// took before, and is not tried again from the same snapshot.
TEST_F(Journal_, LeRejeuEntreDeuxModificationsSArreteOuIlDevraitParler)
{
    OuvreBase(TTypeInstrument::Cassegrain);
    const auto modifie = [](int nombre) {
        for (int k = 0; k < nombre; ++k)
        {
            Modifie(SaisieDiametreEntreeNewton, 200 + k % 40);
            ConceptionRafraichie();
        }
    };
    modifie(IntervalleInstantanes + 10);
    // A device read from a file gone since: its replay reports the failure.
    AjouteEnregistrement({CodeJournalRemplaceDispositif, 0, Chemin("parti.qvd")});
    const std::int32_t illisible = Etat.Journal.NombreEnregistrementsJournal;
    const std::size_t questions = Services.Question.Posees.size();
    modifie(3 * IntervalleInstantanes);
    EXPECT_EQ(Services.Question.Posees.size(), questions);
    ASSERT_EQ(Etat.Journal.Instantanes.size(), 1u);
    EXPECT_LT(Etat.Journal.Instantanes.front().Position, illisible);
    EXPECT_EQ(Etat.Journal.ArretDiscretApres, Etat.Journal.Instantanes.front().Position);
    EXPECT_EQ(Instrument.DiametreEntree, 200 + (3 * IntervalleInstantanes - 1) % 40);
}
