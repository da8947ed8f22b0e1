// The design file writer: one value per line, in the order every reader of the format expects.
#include "app/FichierEcriture.h"

#include "app/CopieExacte.h"
#include "app/Etat.h"
#include "app/FichierFormat.h"
#include "app/Journal.h"
#include "app/Rafraichissement.h"
#include "editing/EtatEdition.h"
#include "editing/Nombres.h"
#include "optics/BornesFichier.h"
#include "optics/Sentinelles.h"
#include "platform/Bip.h"
#include "platform/Format.h"
#include "platform/Services.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace {

// The device's solved position keeps at least a micron.
constexpr int DecimalesPosition = 3;

class TLignes
{
public:
    void Texte(const std::string& texte)
    {
        // A line break inside a value would shift every later line: the format has no escaping.
        std::string ligne = texte;
        for (char& c : ligne)
            if (c == '\r' || c == '\n')
                c = ' ';
        Lignes.push_back(ligne);
    }
    void Reel(double valeur, const char* motif = "#0.#")
    {
        Lignes.push_back(Exact ? FormateExact(valeur) : FormateNombre(valeur, motif));
    }
    void Indice(float indice) { Reel(indice, "#0.######"); }
    // A length. Typed ones have at most the decimals of their field's pattern (two in the surface tables), but the
    // tools store more (a Ross corrector's last distance, an eyepiece's radii, a homothety's products): the line
    // keeps the decimals the value has, so that the design read back solves as the one written. What a
    // single-precision coefficient adds past the seventh significant digit is left out, unless the line so rounded
    // would itself be rounded further when the design read back is saved: a design saved twice gives the same file.
    void Longueur(double valeur, int minimum = 2)
    {
        Reel(valeur, MotifDecimales(DecimalesLongueur(valeur, minimum)).c_str());
    }
    // A single-precision length reads back as the float nearest its line, which may be another float than the one
    // written, whose own line is shorter (86261.9140625 written 86261.91 reads back as 86261.90625, written 86261.9):
    // where so, the line keeps the decimals that read back as the float written, so that the design read back is the
    // one written and saved again gives the same line. A line that reads back as a float written with the same line
    // is kept, as every typed value's is.
    void LongueurSimple(float valeur, int minimum)
    {
        int decimales = DecimalesLongueur(valeur, minimum);
        const std::string ligne = FormateNombre(valeur, MotifDecimales(decimales));
        const std::optional<float> relue = Relue(ligne);
        if (relue && FormateNombre(*relue, MotifDecimales(DecimalesLongueur(*relue, minimum))) != ligne)
            while (decimales < DecimalesSimpleMaximales &&
                   Relue(FormateNombre(valeur, MotifDecimales(decimales))) != valeur)
                ++decimales;
        Reel(valeur, MotifDecimales(decimales).c_str());
    }
    void Entier(long long valeur) { Lignes.push_back(std::to_string(valeur)); }
    void Booleen(bool valeur) { Lignes.push_back(valeur ? "True" : "False"); }

    std::vector<std::string> Lignes;
    bool Exact = false;

private:
    // Past them a float holds no digit more: nine significant ones give any float back, down to 1e-8.
    static constexpr int DecimalesSimpleMaximales = 17;

    static std::string MotifDecimales(int decimales)
    {
        return "#0." + std::string(static_cast<std::size_t>(decimales), '#');
    }
    // The decimals of a length's line: rounded at the seventh decimal without a shorter form found, the line may read
    // back as a value whose own line is shorter: that shorter line is written at once.
    static int DecimalesLongueur(double valeur, int minimum)
    {
        int decimales = DecimalesLigne(valeur, minimum);
        for (int relue = DecimalesLigne(Arrondie(valeur, decimales), minimum); relue < decimales;
             relue = DecimalesLigne(Arrondie(valeur, decimales), minimum))
            decimales = relue;
        return decimales;
    }
    // A single-precision field's line as the reader takes it back.
    static std::optional<float> Relue(const std::string& ligne)
    {
        const std::optional<double> lue = NombreLisible(ligne);
        if (!lue || std::abs(*lue) > std::numeric_limits<float>::max())
            return std::nullopt;
        return static_cast<float>(*lue);
    }
    static double Tolerance(double valeur) { return 1e-7 * std::max(1.0, std::abs(valeur)); }
    static double Arrondie(double valeur, int decimales)
    {
        const double echelle = std::pow(10.0, decimales);
        return std::round(valeur * echelle) / echelle;
    }
    // The fewest decimals, from `minimum`, whose rounding gives the value within the tolerance and is itself
    // written with as many.
    static int DecimalesLigne(double valeur, int minimum)
    {
        int decimales = minimum;
        for (; decimales < 7; ++decimales)
        {
            const double arrondie = Arrondie(valeur, decimales);
            if (std::abs(arrondie - valeur) <= Tolerance(valeur) && DecimalesUtiles(arrondie, minimum) == decimales)
                break;
        }
        return decimales;
    }
    // The fewest decimals, from `minimum`, that give the value within the tolerance.
    static int DecimalesUtiles(double valeur, int minimum)
    {
        int decimales = minimum;
        while (decimales < 7 && std::abs(Arrondie(valeur, decimales) - valeur) > Tolerance(valeur))
            ++decimales;
        return decimales;
    }
};

void EcritVerreLame(TLignes& l)
{
    l.Indice(Groupe.IndiceRougeGroupe[1]);
    l.Indice(Groupe.IndiceVertGroupe[1]);
    l.Indice(Groupe.IndiceBleuGroupe[1]);
    l.Texte(Groupe.MatiereGroupe[1]);
}

void EcritGroupe(TLignes& l)
{
    // The count written is the count of rows written, so the file always reads back.
    const int n = std::clamp(Groupe.NombreDioptresGroupe, 0, NombreMaxDioptresGroupe);
    l.Entier(n);
    for (int i = 1; i <= n; ++i)
    {
        l.Longueur(Groupe.RayonGroupe[i]);
        l.Longueur(Groupe.EpaisseurGroupe[i]);
        l.Longueur(Groupe.DiametreGroupe[i]);
        l.Indice(Groupe.IndiceRougeGroupe[i]);
        l.Indice(Groupe.IndiceVertGroupe[i]);
        l.Indice(Groupe.IndiceBleuGroupe[i]);
        l.Texte(Groupe.MatiereGroupe[i]);
    }
}

// How many decimals a field's pattern writes.
int DecimalesMotif(std::string_view motif)
{
    const std::size_t point = motif.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(motif.size() - point - 1);
}

// The instrument's lengths, whose patterns have one or two decimals, are lengths as the tables' are: a homothety
// gives them more decimals than their entry boxes. The coefficients keep their patterns.
template <class T>
void EcritChamp(TLignes& l, T valeur, std::string_view motif)
{
    const int decimales = DecimalesMotif(motif);
    if (decimales > 2)
        l.Reel(valeur, std::string(motif).c_str());
    else if constexpr (std::is_same_v<T, float>)
        l.LongueurSimple(valeur, decimales);
    else
        l.Longueur(valeur, decimales);
}

void EcritInstrument(TLignes& l)
{
    const TInstrument& instrument = Instrument;
    const TTypeInstrument type = instrument.TypeInstrument;
    if (type == TTypeInstrument::Aucun)
        return;
    l.Texte(TitreSection(type));
    for (const TChampFichier& champ : ChampsInstrument(type, instrument.SecondaireSurMenisque))
        switch (champ.Genre)
        {
        case TGenreChamp::Reel: EcritChamp(l, instrument.*champ.Reel, champ.Motif); break;
        case TGenreChamp::ReelSimple: EcritChamp(l, instrument.*champ.Simple, champ.Motif); break;
        case TGenreChamp::Profil: l.Entier(instrument.ProfilLame); break;
        case TGenreChamp::LigneChamp: l.Texte(instrument.ChampCourbe ? "ChampCourbe" : "ChampPlan"); break;
        case TGenreChamp::Variante: l.Booleen(instrument.SecondaireSurMenisque); break;
        case TGenreChamp::VerreLame: EcritVerreLame(l); break;
        case TGenreChamp::EnTeteGroupe: l.Texte(TitreGroupe(type)); break;
        case TGenreChamp::BlocGroupe: EcritGroupe(l); break;
        }
    // The Schmidt-Newton's section has no profile line: a plate profiled on its front face, the usual one, is written
    // as every reader of the format knows it, another profile in one line more, which the design read back needs.
    if (type == TTypeInstrument::SchmidtNewton && instrument.ProfilLame != ProfilAvant)
        l.Entier(instrument.ProfilLame);
}

void EcritDispositif(TLignes& l)
{
    const TDioptre& d = Dispositif;
    l.Texte(TitreSectionDispositif);
    l.Texte(d.TitreDispositif);
    l.Entier(LongueursOnde.LongueurOndeRouge);
    l.Entier(LongueursOnde.LongueurOndeVerte);
    l.Entier(LongueursOnde.LongueurOndeBleue);
    const int n = std::clamp(d.NombreDioptres, 1, NombreMaxDioptres);
    l.Entier(n);
    for (int i = 1; i <= n; ++i)
    {
        l.Longueur(d.RayonDioptre[i]);
        l.Longueur(d.EpaisseurDioptre[i]);
        l.Longueur(d.DiametreDioptre[i]);
        l.Indice(d.IndiceRouge[i + 1]);
        l.Indice(d.IndiceVert[i + 1]);
        l.Indice(d.IndiceBleu[i + 1]);
        l.Texte(d.MatiereDioptre[i + 1]);
    }
}

void EcritReglages(TLignes& l)
{
    const TReglages& r = Reglages;
    l.Entier(r.AmplitudeChamp);
    l.Entier(r.AmplitudeChampAfocal);
    l.Booleen(r.ChampLineaire);
    l.Entier(r.RayonChampLineaire);
    l.Entier(r.RayonChampAngulaire);
    l.Entier(r.RayonChampAfocal);
    l.Reel(r.AmplitudeRepere);
    l.Indice(r.IndiceLimite);
    l.Entier(r.EntierReserve);
    l.Entier(r.PasEtoileUnique);
    l.Entier(r.PasEtoileUniqueAfocal);
    l.Reel(r.PasEtoileMultiple, "#0.###");
    l.Reel(r.PasEtoileMultipleAfocal, "#0.###");
    l.Reel(r.PasBoiteDistance, "#0.###");
    l.Entier(r.DensiteEtoileUnique);
    l.Entier(r.DensiteEtoileMultiple);
    // The start shift the user gave the focus searches: where a search starts decides, within its tolerance, where it
    // ends, and so the Schmidt-Newton's mirror, which each set-up finds from F. It keeps the decimals it was given.
    l.Longueur(Systeme.DecalageFoyerInitial, 3);
    // The device's solved position is where a reopened design's search starts: at the decimals it was found to, the
    // search ends where it began, at the position found; rounded, it may start off the solution, walk away from it
    // and ask the user for a start.
    l.Longueur(Systeme.DistanceFoyerDioptre, DecimalesPosition);
    l.Reel(Systeme.DistanceAxeRayonFoyer, "#0.#####");
    for (TColor teinte : r.TeinteVerre)
        l.Texte(TexteCouleur(teinte));
}

void AfficheErreurEcriture(const std::string& texte)
{
    TQuestion question;
    question.Titre = "Quivane - Ecriture d'un fichier";
    question.Ligne1 = texte;
    question.Icone = TIconeQuestion::Avertissement;
    question.Boutons = TBoutonsQuestion::Ok;
    question.Largeur = 310;
    MessageBeep(BipExclamation);
    Etat.Reponse = Services().Question->Pose(question);
    Etat.BoutonInterrogation = Etat.Reponse;
}

} // namespace

std::vector<std::string> LignesFichierConception(bool exact)
{
    TLignes l;
    l.Exact = exact;
    l.Texte(LigneEnTeteFichier());
    EcritInstrument(l);
    EcritDispositif(l);
    EcritReglages(l);
    if (exact)
    {
        // The values a read derives again, as they are, and those the file leaves out: the reader stops after the
        // tints, the replay of the copy puts them back.
        l.Texte(TitreValeursExactes);
        for (const std::string& ligne : LignesValeursExactes())
            l.Texte(ligne);
    }
    return l.Lignes;
}

std::string LignePositionDispositif(double distance)
{
    TLignes l;
    l.Longueur(distance, DecimalesPosition);
    return l.Lignes.front();
}

double LongueurGardee(double produit, double TInstrument::*champ)
{
    int minimum = 2;
    if (champ != nullptr)
    {
        const std::vector<TChampFichier> champs =
            ChampsInstrument(Instrument.TypeInstrument, Instrument.SecondaireSurMenisque);
        const auto ligne = std::find_if(champs.begin(), champs.end(), [champ](const TChampFichier& c) {
            return c.Genre == TGenreChamp::Reel && c.Reel == champ;
        });
        // A value no line holds is derived again from those that are.
        if (ligne == champs.end())
            return produit;
        minimum = DecimalesMotif(ligne->Motif);
        if (minimum > 2)
            return produit;
    }
    if (!(std::abs(produit) < LongueurMaximaleFichier))
        return produit;
    TLignes l;
    l.Longueur(produit, minimum);
    return NombreLisible(l.Lignes.front()).value_or(produit);
}

double LongueurLigneGardee(double longueur)
{
    return LongueurGardee(longueur, nullptr);
}

bool EcritFichierConception(const std::string& cheminSecours, bool exact)
{
    if (Etat.NomEnregistrement.empty())
        Etat.NomEnregistrement = Etat.CheminDocument;
    const std::vector<std::string> lignes = LignesFichierConception(exact);
    auto fichier = Services().Fichiers->OuvreEcriture(Etat.CheminDocument, TCodage::Windows1252,
                                                      TModeEcriture::Remplace, cheminSecours);
    bool reussi = true;
    for (const std::string& ligne : lignes)
        if (!fichier->EcritLigne(ligne))
        {
            reussi = false;
            break;
        }
    reussi = fichier->Termine() && reussi;
    Edition.AMettreAJour = true;
    if (!reussi)
    {
        AfficheErreurEcriture("Erreur d'écriture d'un fichier");
        return false;
    }
    if (EtatSaisie.FichierIncorrect)
    {
        AfficheErreurEcriture("Fichier incorrect");
        Etat.VueCourante = TVue::Tableau;
    }
    if (Edition.PositionJournal != PositionRecuperation)
    {
        RafraichitVue();
        // The design is known by the name it was written under from these records on, whatever an erase before them
        // took from an earlier design of theirs.
        Etat.PositionNoms =
            Edition.PositionJournal > 0 ? Edition.PositionJournal : Etat.Journal.NombreEnregistrementsJournal;
    }
    if (!EtatSaisie.FichierIncorrect)
    {
        Edition.AMettreAJour = false;
        Edition.DocumentModifie = false;
        // Undo and redo back to these records give the design saved here.
        if (Edition.PositionJournal != PositionRecuperation)
            Etat.Journal.PositionEnregistree =
                Edition.PositionJournal > 0 ? Edition.PositionJournal : Etat.Journal.NombreEnregistrementsJournal;
    }
    return true;
}
