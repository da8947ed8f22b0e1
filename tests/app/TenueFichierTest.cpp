// The commands that set values with no entry box between the user and the design keep only a design its own file
// holds back: a homothety, an eyepiece, a Ross corrector of the user's values or a start value of the focus searches that
// would leave a value past the file's bounds is refused with its message, the design, the document and the journal as
// they were; one that fits its file's lines is taken, and the design saved then reads back. So are the edits whose
// value reaches the design by another way than its box: a pasted row, a typed value's set-up, a corrector row that is
// the entrance, a lens shaped by its frame, a glass of the catalogue.
#include "JournalTest.h"

#include "app/Formules.h"
#include "app/Outils.h"
#include "app/TenueFichier.h"
#include "dialogs/Homothetie.h"
#include "dialogs/HomothetieCalcul.h"
#include "dialogs/OculaireChoixCalcul.h"
#include "dialogs/OptimisationCalcul.h"
#include "dialogs/PositionCalcul.h"
#include "dialogs/RossCalcul.h"
#include "editing/CadreLentille.h"
#include "editing/CadresTables.h"
#include "editing/Stockage.h"
#include "editing/ChoixVerre.h"
#include "editing/CommandesLignes.h"
#include "editing/ListeTypes.h"
#include "editing/OuvreCellules.h"
#include "editing/OuvreSaisie.h"
#include "editing/Valide.h"
#include "doubles/ApplicationQt.h"
#include "optics/FormulesDeuxMiroirs.h"
#include "optics/GenresBip.h"
#include "optics/PrepareSysteme.h"
#include "optics/Sentinelles.h"
#include "support/Verres.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

std::optional<TChoixHomothetie> ChoixHomothetie;
std::optional<TChoixOculaire> ChoixOculaire;
std::optional<TSaisieRoss> SaisieRoss;
std::optional<double> DistanceOptimisation;

constexpr const char* TropPourInstrument = "Erreur / Ce coefficient est trop important pour cet instrument.";
constexpr const char* TropPourDispositif = "Erreur / Ce coefficient est trop important pour ce dispositif dioptrique.";
constexpr const char* TropPourLesDeux =
    "Erreur / Ce coefficient est trop important pour cet instrument et ce dispositif dioptrique.";

class TenueFichier : public JournalTest
{
protected:
    void SetUp() override
    {
        JournalTest::SetUp();
        PortsEdition.RafraichitVue = [] { RafraichitVue(); };
        ChoixHomothetie.reset();
        ChoixOculaire.reset();
        SaisieRoss.reset();
        PortsHomothetie.Montre = [](TEtatHomothetie) { return ChoixHomothetie; };
        PortsOculaire.Montre = [](TEtatDispositifOculaire) { return ChoixOculaire; };
        PortsRoss.Montre = [](const TSaisieRoss&) { return SaisieRoss; };
        DistanceOptimisation.reset();
        PortsOptimisation.Montre = [](bool) { return DistanceOptimisation; };
    }

    // What a refused command leaves as it was.
    struct TEtatVisible
    {
        std::vector<std::string> Conception;
        std::vector<std::string> Journal;
        bool Modifie;
        bool operator==(const TEtatVisible&) const = default;
    };
    TEtatVisible Visible() const { return {ConceptionRafraichie(), LignesJournal(), Edition.DocumentModifie}; }

    // The boxes shown, each with its second line when it has one.
    std::vector<std::string> BoitesEntieres() const
    {
        std::vector<std::string> boites;
        for (const TQuestion& q : Services.Question.Posees)
            boites.push_back(q.Titre + " / " + q.Ligne1 + (q.Ligne2.empty() ? "" : " / " + q.Ligne2));
        return boites;
    }

    // The design saved as it stands reads back whole, without a message.
    bool EnregistreeSeRelit()
    {
        const std::string chemin = Chemin("relue.qvd");
        const TNomsDocument noms = NomsDocument();
        Etat.CheminDocument = chemin;
        const bool ecrit = EcritFichierConception();
        RemetNomsDocument(noms);
        return ecrit && ConceptionRelisible(chemin);
    }
};

// A Newton of these entrance diameter, focal length, flat and flat-to-focus distance.
void Newton(double diametre, double focale, double secondaire, double distance)
{
    Instrument.DiametreEntree = diametre;
    Instrument.FocalePrimaire = focale;
    CalculeRayonPrimaire();
    Instrument.DiametreSecondaire = static_cast<float>(secondaire);
    Instrument.DistanceSecondaireFoyer = distance;
    Instrument.DistanceEntreMiroirs = focale - distance;
}

// Scaled by 300.03, its F is 99 999.999, which its file's line writes 100000.
void NewtonCourt()
{
    Newton(100, 333.3, 10, 50);
}

void NewtonF400()
{
    Newton(200, 400, 20, 100);
}

// A refractor whose last face is nearly flat: its radius grows past the file's bound long before its diameter
// reaches the homothety's limit.
void LunetteFaceLongue()
{
    Groupe.RayonGroupe[3] = -5000;
}

// A lens device whose faces the device's box takes, nearly flat.
void DispositifPresquePlan()
{
    LigneDispositif(1, 20000, 5, 40, BK7);
    LigneDispositif(2, -20000, 60, 40, Air);
    Dispositif.NombreDioptres = 2;
    Dispositif.TitreDispositif = "Presque plan";
}

// A Newton of F 209,24, which a homothety of 0,20924 gives and its file keeps: a factor of the proposed Ross
// corrector's power is then near 0.
void NewtonF209()
{
    Newton(41.848, 209.24, 10.462, 31.386);
}

// An afocal device whose two long air gaps, which its file holds, take a beam 14 degrees off the axis far out.
void DispositifLongsEspaces()
{
    Instrument.DiametreSecondaire = 0;
    Instrument.DistanceSecondaireFoyer = 0;
    LigneDispositif(1, RayonPlan, 4, 20, BK7);
    LigneDispositif(2, -13, 999999, 20, Air);
    LigneDispositif(3, RayonPlan, 999999, 1000, Air);
    LigneDispositif(4, RayonPlan, EpaisseurInfinie, 1000, Air);
    Dispositif.NombreDioptres = 4;
    Dispositif.TitreDispositif = "Longs espaces";
    FixeDistanceFoyerDioptre(10);
}

TEST_F(TenueFichier, UneCommandeNeLaissePasUneValeurQueSonFichierRefuserait)
{
    struct TCas
    {
        const char* Nom;
        TTypeInstrument Forme;
        void (*Retouche)();
        std::function<void()> Commande;
        std::vector<std::string> Boites; // none: the command is taken
    };
    using P = TPartiesHomothetie;
    const auto homothetie = [](float c, P parties) {
        return [c, parties] {
            ChoixHomothetie = TChoixHomothetie{c, parties};
            HomothetieExecute();
        };
    };
    const auto oculaire = [](const char* nom, const char* focale) {
        return [nom, focale] {
            ChoixOculaire = TChoixOculaire{nom, focale, TPlacementOculaire::RemplaceDispositif};
            OculaireAExecute();
        };
    };
    const auto ross = [](float puissance, float distance, float diametre) {
        return [puissance, distance, diametre] {
            TSaisieRoss saisie = SaisieRossInitiale();
            saisie.Puissance = puissance;
            saisie.Distance = distance;
            saisie.Diametre = diametre;
            SaisieRoss = saisie;
            RossSpecialExecute();
        };
    };
    const TCas cas[] = {
        // The homothety: a product on a bound, a length its own limits do not look at, a product its file's line
        // rounds onto a bound; on the instrument, on the device, on both.
        {"F 1000 x 100", TTypeInstrument::Newton, nullptr, homothetie(100, {true, false}), {TropPourInstrument}},
        {"F 400 x 250, D 50000",
         TTypeInstrument::Newton,
         NewtonF400,
         homothetie(250, {true, false}),
         {TropPourInstrument}},
        {"rayon de groupe x 250",
         TTypeInstrument::Lunette,
         LunetteFaceLongue,
         homothetie(250, {true, false}),
         {TropPourInstrument}},
        {"F 99 999,999",
         TTypeInstrument::Newton,
         NewtonCourt,
         homothetie(300.03f, {true, false}),
         {TropPourInstrument}},
        {"rayon du dispositif x 100",
         TTypeInstrument::Newton,
         DispositifPresquePlan,
         homothetie(100, {false, true}),
         {TropPourDispositif}},
        {"dispositif seul trop grand",
         TTypeInstrument::Newton,
         DispositifPresquePlan,
         homothetie(60, {true, true}),
         {TropPourDispositif}},
        {"les deux trop grands",
         TTypeInstrument::Newton,
         DispositifPresquePlan,
         homothetie(100, {true, true}),
         {TropPourLesDeux}},
        {"F 1000 x 99,99999", TTypeInstrument::Newton, nullptr, homothetie(99.99999f, {true, false}), {}},
        // The eyepiece: a focal length its box takes, whose rows its file does not.
        {"Nagler 2 de 1400",
         TTypeInstrument::Newton,
         nullptr,
         oculaire("Nagler 2", "1400"),
         {"Quivane - Focale oculaire / Cette distance focale est trop longue."}},
        {"Nagler 2 de 1000", TTypeInstrument::Newton, nullptr, oculaire("Nagler 2", "1000"), {}},
        // The Ross corrector: a power whose radius is F over a factor near 0.
        {"Ross de 5,884 dioptries",
         TTypeInstrument::Newton,
         nullptr,
         ross(5.884f, 400, 50),
         {"Quivane / Calcul impossible car / un rayon de courbure serait trop grand."}},
        {"Ross de 5 dioptries", TTypeInstrument::Newton, nullptr, ross(5, 400, 50), {}},
        {"Ross propose sur F 209,24",
         TTypeInstrument::Newton,
         NewtonF209,
         RossQuivaneExecute,
         {"Quivane / Calcul impossible car / un rayon de courbure serait trop grand."}},
        // The diameter optimisation.
        {"optimisation a 14 degres",
         TTypeInstrument::Newton,
         DispositifLongsEspaces,
         [] {
             DistanceOptimisation = 14;
             OptimisationdesdiametresExecute();
         },
         {"Quivane - Optimisation des diamètres / L'optimisation est impossible car au moins un des diamètres serait "
          "trop grand. Indiquez une distance à l'axe plus faible."}},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(c.Forme, false, c.Retouche);
        Services.Question.Posees.clear();
        for (std::size_t k = 0; k < c.Boites.size(); ++k)
            Services.Question.Repond(ReponseOk);
        const TEtatVisible avant = Visible();
        c.Commande();
        EXPECT_EQ(BoitesEntieres(), c.Boites);
        if (!c.Boites.empty())
        {
            EXPECT_TRUE(Visible() == avant);
            continue;
        }
        EXPECT_NE(LignesJournal(), avant.Journal);
        EXPECT_NE(ConceptionRafraichie(), avant.Conception);
        EXPECT_TRUE(EnregistreeSeRelit());
    }
}

// The dialog's OK scales the design as the command does, once, and stays open on the message of a coefficient the
// file refuses, which names the part that fails; the refusal changed nothing.
TEST_F(TenueFichier, LaFenetreDHomothetieResteOuverteSurUnCoefficientQueLeFichierRefuserait)
{
    AssureApplicationQt();
    OuvreBase(TTypeInstrument::Newton, false);
    THomothetieForm fenetre;
    Services.Question.Repond(ReponseOk);
    const TEtatVisible avant = Visible();
    const std::int32_t enregistrements = Etat.Journal.NombreEnregistrementsJournal;
    const double focale = Instrument.FocalePrimaire;
    bool ouverteApresMessage = false;
    bool inchangeApresMessage = false;
    QTimer::singleShot(0, &fenetre, [&] {
        fenetre.InstrumentBox->setChecked(true);
        fenetre.SaisieCoefficient->setText(QStringLiteral("100"));
        fenetre.ButtonOk->click();
        ouverteApresMessage = fenetre.isVisible();
        inchangeApresMessage = Visible() == avant;
        fenetre.SaisieCoefficient->setText(QStringLiteral("99,99999"));
        fenetre.ButtonOk->click();
    });
    const std::optional<TChoixHomothetie> choix = fenetre.Montre({true, false});
    EXPECT_TRUE(ouverteApresMessage);
    EXPECT_TRUE(inchangeApresMessage);
    EXPECT_EQ(BoitesEntieres(), std::vector<std::string>{TropPourInstrument});
    ASSERT_TRUE(choix && choix->Coefficient);
    EXPECT_EQ(*choix->Coefficient, 99.99999f);
    EXPECT_TRUE(choix->Applique);
    EXPECT_FLOAT_EQ(static_cast<float>(Instrument.FocalePrimaire), static_cast<float>(focale * 99.99999f));
    EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, enregistrements + 1);
    EXPECT_TRUE(EnregistreeSeRelit());
}

// The position window's values, which the file keeps as lengths: one past the file's bound is refused, the value
// kept; one within it is stored.
TEST_F(TenueFichier, UnDepartDeRechercheQueLeFichierNeTiendraitPasEstRefuse)
{
    OuvreBase(TTypeInstrument::Newton);
    Systeme.DecalageFoyerInitial = 3;
    FixeDistanceFoyerDioptre(-20);
    struct TCas
    {
        TValeurPosition Valeur;
        const char* Tape;
        TPositionTapee Issue;
        double Decalage;
        double Distance;
    };
    const TCas cas[] = {
        {TValeurPosition::DecalageFoyerInitial, "2000000", TPositionTapee::TropGrande, 3, -20},
        {TValeurPosition::DistanceFoyerDioptre, "-1000000", TPositionTapee::TropGrande, 3, -20},
        {TValeurPosition::DistanceFoyerDioptre, "999999", TPositionTapee::Stockee, 3, 999999},
        {TValeurPosition::DecalageFoyerInitial, "-999999", TPositionTapee::Stockee, -999999, 999999},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Tape);
        EXPECT_EQ(StockePositionTapee(c.Valeur, c.Tape), c.Issue);
        EXPECT_EQ(Systeme.DecalageFoyerInitial, c.Decalage);
        EXPECT_EQ(Systeme.DistanceFoyerDioptre, c.Distance);
        EXPECT_EQ(ConceptionTenue(), true);
    }

    // A form whose set-up solves the system places the device before the design is judged: the start typed is
    // judged all the same, since a search that fails puts the device back there.
    OuvreBase(TTypeInstrument::MaksutovCassegrain);
    const double depart = Systeme.DistanceFoyerDioptreDepart;
    EXPECT_EQ(StockePositionTapee(TValeurPosition::DistanceFoyerDioptre, "-11814053.9"), TPositionTapee::TropGrande);
    EXPECT_EQ(Systeme.DistanceFoyerDioptreDepart, depart);
}

// A device whose second face is nearly flat: 999 999.99 mm, which its file holds and the row clipboard's single
// precision does not (it comes back as 1 000 000).
void FaceAuBordDuFichier()
{
    LigneDispositif(1, 50, 5, 30, BK7);
    LigneDispositif(2, 999999.99, 60, 30, Air);
    Dispositif.NombreDioptres = 2;
}

void FaceJusteSousLeBord()
{
    LigneDispositif(1, 50, 5, 30, BK7);
    LigneDispositif(2, 999999, 60, 30, Air);
    Dispositif.NombreDioptres = 2;
}

void GroupeAuBordDuFichier()
{
    Groupe.RayonGroupe[1] = 999999.99;
}

// A typed text committed in the box an opener opens.
void Tape(const std::function<void()>& ouvre, const std::string& texte)
{
    ouvre();
    EtatSaisie.Saisie.Texte = texte;
    ValideSaisie();
}

std::function<void()> Cellule(TTableEditee table, int ligne, TCodeSaisie code)
{
    return [=] {
        Edition.Cellule.Place(table, ligne);
        OuvreCellule(code);
    };
}

// The current row of a table copied by its command.
void CopieLigneCourante(TTableEditee table, int ligne)
{
    Edition.Cellule.Place(table, ligne);
    CopierLigneExecute();
}

// The frame's power and bending of the current lens, confirmed.
void FaconneLentille(const char* puissance, const char* cambrure)
{
    Edition.Cellule.Place(TTableEditee::Dispositif, 1);
    OuvreCadreLentille();
    CadreLentilleBtnOKRdcClick(puissance, cambrure);
}

// The edits whose value reaches the design otherwise than as typed in its box, at the edge of what the file holds:
// refused, with the design, the document and the journal as they were; or taken, and the design saved reads back.
TEST_F(TenueFichier, UneEditionNeLaissePasUneValeurQueSonFichierRefuserait)
{
    struct TCas
    {
        const char* Nom;
        TTypeInstrument Forme;
        bool AvecDispositif;
        void (*Retouche)();
        std::function<void()> Prepare; // on the design opened, before what is judged
        std::function<void()> Edition;
        std::vector<std::string> Boites;
        int Bips; // the frames' beep of a refused step, besides each box's own
    };
    using enum TTableEditee;
    const std::string ligneCopiee =
        "Quivane - Ligne copiée / Cette ligne ne peut pas être collée : une de ses valeurs, "
        "arrondie par la copie, serait trop grande pour être enregistrée.";
    const std::string diametre = "Quivane - Saisie du diamètre / Le diamètre doit être inférieur à 50.000mm (50m)";
    const auto epaisseurMenisque = [] { OuvreValeurFiche(TValeurFiche::EpaisseurLame); };
    const auto rayonGroupePlan = [] { Tape(Cellule(Groupe, 1, SaisieRayonGroupe), "Plan"); };
    const TCas cas[] = {
        // The row clipboard holds single precision.
        {"ligne inseree du dispositif",
         TTypeInstrument::Newton,
         false,
         FaceAuBordDuFichier,
         [] { CopieLigneCourante(Dispositif, 2); },
         InsererLigneCopieeExecute,
         {ligneCopiee},
         0},
        {"ligne collee du dispositif",
         TTypeInstrument::Newton,
         false,
         FaceAuBordDuFichier,
         [] {
             CopieLigneCourante(Dispositif, 2);
             Edition.Cellule.PlaceLigne(1);
         },
         CollerLigneExecute,
         {ligneCopiee},
         0},
        {"ligne collee du groupe",
         TTypeInstrument::Lunette,
         false,
         GroupeAuBordDuFichier,
         [] {
             CopieLigneCourante(Groupe, 1);
             Edition.Cellule.PlaceLigne(2);
         },
         CollerLigneExecute,
         {ligneCopiee},
         0},
        {"ligne inseree de 999 999",
         TTypeInstrument::Newton,
         false,
         FaceJusteSousLeBord,
         [] { CopieLigneCourante(Dispositif, 2); },
         InsererLigneCopieeExecute,
         {},
         0},
        // The Maksutov's stop follows its meniscus: 999 400 thick, the stop would stand 1 000 008.6 from the mirror.
        {"menisque de 999 400",
         TTypeInstrument::Maksutov,
         false,
         nullptr,
         nullptr,
         [=] { Tape(epaisseurMenisque, "999400"); },
         {"Quivane - Valeur refusée / La valeur 999400 est refusée : une valeur qui en découle serait trop grande "
          "pour être enregistrée."},
         0},
        {"menisque de 999 300",
         TTypeInstrument::Maksutov,
         false,
         nullptr,
         nullptr,
         [=] { Tape(epaisseurMenisque, "999300"); },
         {},
         0},
        // The Houghton forms' first corrector row is the entrance.
        {"Lurie-Houghton de 50 000",
         TTypeInstrument::LurieHoughton,
         false,
         nullptr,
         rayonGroupePlan,
         [] { Tape(Cellule(Groupe, 1, SaisieDiametreGroupe), "50000"); },
         {diametre},
         0},
        {"Houghton-Cassegrain de 99 999",
         TTypeInstrument::HoughtonCassegrain,
         false,
         nullptr,
         rayonGroupePlan,
         [] { Tape(Cellule(Groupe, 1, SaisieDiametreGroupe), "99999"); },
         {diametre},
         0},
        {"Lurie-Houghton de 49 999",
         TTypeInstrument::LurieHoughton,
         false,
         nullptr,
         rayonGroupePlan,
         [] { Tape(Cellule(Groupe, 1, SaisieDiametreGroupe), "49999"); },
         {},
         0},
        // The frame's lens 50 / -50 of power 5,1865 and bending 5 has a first face of 100 mm and a second of about
        // -1.4e7 mm: both radii stay, not the first alone.
        {"lentille au second rayon trop grand",
         TTypeInstrument::Newton,
         true,
         nullptr,
         nullptr,
         [] { FaconneLentille("5,1865", "5"); },
         {},
         1},
        {"lentille de puissance 5",
         TTypeInstrument::Newton,
         true,
         nullptr,
         nullptr,
         [] { FaconneLentille("5", "5"); },
         {},
         0},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(c.Forme, c.AvecDispositif, c.Retouche);
        if (c.Prepare)
            c.Prepare();
        Services.Question.Posees.clear();
        Services.Bip.Oublie();
        for (std::size_t k = 0; k < c.Boites.size(); ++k)
            Services.Question.Repond(ReponseOk);
        const TEtatVisible avant = Visible();
        c.Edition();
        EtatSaisie.Saisie.Visible = false;
        EXPECT_EQ(BoitesEntieres(), c.Boites);
        EXPECT_EQ(Services.Bip.Nombre(BipExclamation), static_cast<int>(c.Boites.size()) + c.Bips);
        if (!c.Boites.empty() || c.Bips > 0)
        {
            EXPECT_TRUE(Visible() == avant);
            continue;
        }
        EXPECT_NE(LignesJournal(), avant.Journal);
        EXPECT_TRUE(EnregistreeSeRelit());
    }
}

// A damaged catalogue: each glass holds one index at every line, as its name says; none but "Juste" is an index a
// design holds.
TCatalogueLu CatalogueAbime()
{
    TCatalogueLu catalogue;
    for (const auto& [nom, indice] : {std::pair{"BK7", "5,2"}, std::pair{"Negatif", "-1,5"},
                                      std::pair{"Arrondi", "4,9999999"}, std::pair{"Juste", "4,999999"}})
    {
        TMatiereCatalogue m;
        m.Lignes[0] = nom;
        for (int k = 1; k <= NombreLongueursOnde; ++k)
            m.Lignes[static_cast<std::size_t>(k)] = indice;
        catalogue.Matieres.push_back(m);
    }
    return catalogue;
}

std::string VerreChoisi;

// The catalogue's answer for the glass named `VerreChoisi`, as its window gives it.
void ChoisitVerreChoisi()
{
    for (const TMatiereCatalogue& m : CatalogueAbime().Matieres)
        if (m.Lignes[0] == VerreChoisi)
        {
            const auto texte = [&m](TLongueurOnde ligne) { return m.Lignes[static_cast<std::size_t>(ligne)]; };
            EtatSaisie.MatiereChoisie = {m.Lignes[0], texte(LongueursOnde.LongueurOndeRouge),
                                         texte(LongueursOnde.LongueurOndeVerte),
                                         texte(LongueursOnde.LongueurOndeBleue)};
            EtatSaisie.MatiereSelectionnee = true;
        }
}

// A glass chosen from the catalogue, or the indices read again at a new line, take an index the design's file would
// refuse as none, as the cell takes a typed one; the design saves to a file that reads back, and its recovery gives
// the same file.
TEST_F(TenueFichier, UnIndiceDuCatalogueQueLeFichierRefuseraitNEstPasPris)
{
    PortsCatalogue.Lit = CatalogueAbime;
    PortsCatalogue.Montre = ChoisitVerreChoisi;
    const auto choix = [](const char* verre) {
        return [verre] {
            VerreChoisi = verre;
            Edition.Cellule.Place(TTableEditee::Dispositif, 1);
            ChoixVerreLigne();
        };
    };
    // The device's glass is named BK7: the green line moved, it takes BK7's index there.
    const auto nouvelleLigneVerte = [] {
        Edition.Cellule.ChoisitTable(TTableEditee::Dispositif);
        EtatSaisie.CodeSaisie = SaisieLongueurOndeVerte;
        EtatSaisie.CanalLongueurOnde = 2;
        EtatSaisie.ListeLongueursOnde.Texte = TexteLongueurOnde(LongueursOnde.LongueurOndeVerte == 13 ? 12 : 13);
        ChoisitLongueurOnde();
    };
    const struct
    {
        const char* Nom;
        std::function<void()> Commande;
        float Indice;
    } cas[] = {
        {"5,2", choix("BK7"), 0},
        {"-1,5", choix("Negatif"), 0},
        {"4,9999999", choix("Arrondi"), 0},
        {"4,999999", choix("Juste"), 4.999999f},
        {"ligne verte", nouvelleLigneVerte, 0},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(TTypeInstrument::Newton);
        c.Commande();
        EXPECT_EQ(Dispositif.IndiceVert[2], c.Indice);
        EXPECT_TRUE(Edition.DocumentModifie);
        EXPECT_TRUE(EnregistreeSeRelit());
        const std::vector<std::string> fichier = LignesFichierConception();
        EXPECT_EQ(Ecarts(RecupereDansUnEtatNeuf(Dossier), fichier), "");
    }
}

// A design its file already refuses (a journal an earlier version wrote scales the instrument by 100, F 1000 to the
// bound, and a record replays as it stands): what a change then leaves is refused for no fault of the change's, so the
// change is taken, with no message naming a cause that is not the cause; a homothety back gives a design its file holds
// again.
TEST_F(TenueFichier, UneConceptionDejaRefuseeParSonFichierPrendLesChangements)
{
    struct TCas
    {
        const char* Nom;
        std::function<void()> Change;
        bool Tenue; // the design it leaves is one its file holds
        bool Enregistrer; // the command first asks whether to save the design changed
    };
    const auto homothetie = [](float c, TPartiesHomothetie parties) {
        return [c, parties] {
            ChoixHomothetie = TChoixHomothetie{c, parties};
            HomothetieExecute();
        };
    };
    const TCas cas[] = {
        {"valeur tapee", [] { Tape(OuvreSaisieDiametreEntree, "25000"); }, false, false},
        {"oculaire de Plossl de 25",
         [] {
             ChoixOculaire = TChoixOculaire{"Plössl", "25", TPlacementOculaire::RemplaceDispositif};
             OculaireAExecute();
         },
         false, true},
        {"homothetie du dispositif x0,5", homothetie(0.5f, {false, true}), false, false},
        {"homothetie de l'instrument x0,1", homothetie(0.1f, {true, false}), true, false},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(TTypeInstrument::Newton);
        Etat.Journal.RejeuEnCours = true;
        RejoueHomothetie(1, "100");
        Etat.Journal.RejeuEnCours = false;
        ConceptionRafraichie();
        ASSERT_FALSE(ConceptionTenue());
        Services.Question.Posees.clear();
        if (c.Enregistrer)
            Services.Question.Repond(ReponseNon);
        const std::int32_t enregistrements = Etat.Journal.NombreEnregistrementsJournal;
        c.Change();
        // No message besides that question.
        EXPECT_EQ(BoitesEntieres().size(), c.Enregistrer ? 1u : 0u);
        EXPECT_GT(Etat.Journal.NombreEnregistrementsJournal, enregistrements);
        ConceptionRafraichie();
        EXPECT_EQ(ConceptionTenue(), c.Tenue);
    }
}

// The diameter frame's largest diameter on a Houghton corrector's first row, which is the entrance's: a weak lens whose
// edge lasts far stops on the last tenth under the entrance box's limit, and the design saved reopens and saves to the
// same bytes.
TEST_F(TenueFichier, LeDiametreMaximalDUnCorrecteurDeHoughtonResteSousLaLimiteDeLEntree)
{
    for (const TTypeInstrument forme : {TTypeInstrument::LurieHoughton, TTypeInstrument::HoughtonCassegrain})
    {
        SCOPED_TRACE(static_cast<int>(forme));
        OuvreBase(forme, false);
        using enum TTableEditee;
        Tape(Cellule(Groupe, 1, SaisieEpaisseurGroupe), "9999");
        Tape(Cellule(Groupe, 1, SaisieRayonGroupe), "999999");
        // The gap behind the second face is widened to what the new face needs.
        Services.Question.Repond(ReponseOui);
        Tape(Cellule(Groupe, 2, SaisieRayonGroupe), "-999999");
        Tape(Cellule(Groupe, 1, SaisieDiametreGroupe), "45000");
        ASSERT_EQ(Instrument.DiametreEntree, 45000);
        Services.Question.Posees.clear();
        Edition.Cellule.Place(Groupe, 1);
        OuvreCadreDiametreGroupe();
        ASSERT_TRUE(EtatSaisie.CadreDiametreModele.MaximalActif);
        CadreDiametreBtnDiaMaxClick();
        EXPECT_EQ(BoitesEntieres(), std::vector<std::string>{});
        EXPECT_DOUBLE_EQ(Instrument.DiametreEntree, 49999.9);
        EXPECT_DOUBLE_EQ(::Groupe.DiametreGroupe[1], 49999.9);
        EXPECT_DOUBLE_EQ(::Groupe.DiametreGroupe[2], 49999.9);
        ConceptionRafraichie();
        const std::string premier = Chemin("premier.qvd");
        Etat.CheminDocument = premier;
        ASSERT_TRUE(EcritFichierConception());
        ReinitialiseEtat();
        Etat.CheminDocument.clear();
        Etat.Lecture.NouveauJournal = true;
        ASSERT_TRUE(Ouvre(premier));
        ConceptionRafraichie();
        Etat.CheminDocument = Chemin("second.qvd");
        ASSERT_TRUE(EcritFichierConception());
        EXPECT_EQ(Octets(Chemin("second.qvd")), Octets(premier));
    }
}

} // namespace
