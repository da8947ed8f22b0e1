// The commands that set values with no entry box between the user and the design keep only a design its own file
// holds back: a homothety, an eyepiece, a Ross corrector to specification or a start value of the focus searches that
// would leave a value past the file's bounds is refused with its message, the design, the document and the journal as
// they were; one that fits its file's lines is taken, and the design saved then reads back.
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
#include "doubles/ApplicationQt.h"
#include "optics/FormulesDeuxMiroirs.h"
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

// The dialog judges the coefficient as the command does, part by part, and stays open on its message.
TEST_F(TenueFichier, LaFenetreDHomothetieResteOuverteSurUnCoefficientQueLeFichierRefuserait)
{
    AssureApplicationQt();
    OuvreBase(TTypeInstrument::Newton, false);
    THomothetieForm fenetre;
    Services.Question.Repond(ReponseOk);
    bool ouverteApresMessage = false;
    QTimer::singleShot(0, &fenetre, [&] {
        fenetre.InstrumentBox->setChecked(true);
        fenetre.SaisieCoefficient->setText(QStringLiteral("100"));
        fenetre.ButtonOk->click();
        ouverteApresMessage = fenetre.isVisible();
        fenetre.SaisieCoefficient->setText(QStringLiteral("99,99999"));
        fenetre.ButtonOk->click();
    });
    const TEtatVisible avant = Visible();
    const std::optional<TChoixHomothetie> choix = fenetre.Montre({true, false});
    EXPECT_TRUE(ouverteApresMessage);
    EXPECT_EQ(BoitesEntieres(), std::vector<std::string>{TropPourInstrument});
    // Judging changed nothing.
    EXPECT_TRUE(Visible() == avant);
    ASSERT_TRUE(choix && choix->Coefficient);
    EXPECT_EQ(*choix->Coefficient, 99.99999f);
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
}

} // namespace
