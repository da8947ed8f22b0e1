// Every field of the design's records listed by name.
#include "support/Enregistrements.h"

#include "optics/Modele.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Where a listed value lies in memory.
struct TPlace
{
    std::string Nom;
    // The address is kept as an integer so that it can be compared with a record's bounds and
    // subtracted from its start to give the field's offset.
    std::uintptr_t Adresse = 0;
    std::size_t Taille = 0;
    std::size_t Alignement = 0;
};

// Another value of the value's kind.
template <class V>
void ChangeValeur(V& v)
{
    // An empty text becomes "F2" and any other text gains a "2". Flags flip. The instrument type
    // goes from Newton to Cassegrain, and any other type goes to Newton. Integers grow by one.
    if constexpr (std::is_same_v<V, std::string>)
        v += v.empty() ? "F2" : "2";
    else if constexpr (std::is_same_v<V, bool>)
        v = !v;
    else if constexpr (std::is_same_v<V, TTypeInstrument>)
        v = v == TTypeInstrument::Newton ? TTypeInstrument::Cassegrain : TTypeInstrument::Newton;
    else if constexpr (std::is_integral_v<V>)
        v = static_cast<V>(v + 1);
    else if (std::abs(v) >= static_cast<V>(1e19))
        v = static_cast<V>(37.5);
    else
        v = static_cast<V>(v + (v < 0 ? -0.25 : 0.25));
}

// Each listed value is gathered in three parallel ways: a printed line, a changer, and its place
// in memory. The layout check uses the places, and the two public listings use the other two.
class TListe
{
public:
    // Records one place, one line and one changer for a single field.
    template <class V>
    void Valeur(const std::string& nom, const V& v)
    {
        Place(nom, v);
        Ecrit(nom, v);
        Changeable(nom, v);
    }
    // The whole array gets a single place, so it counts as one field, just as it takes one
    // initialiser in the record's braces. Each element still gets its own line and changer, named
    // with its index, as in "Groupe.RayonGroupe[3]".
    template <class V, std::size_t N>
    void Tableau(const std::string& nom, const std::array<V, N>& valeurs)
    {
        Place(nom, valeurs);
        for (std::size_t k = 0; k < N; ++k)
        {
            Ecrit(nom + "[" + std::to_string(k) + "]", valeurs[k]);
            Changeable(nom + "[" + std::to_string(k) + "]", valeurs[k]);
        }
    }

    // One "Name = value" line per scalar or array element, in listing order.
    std::vector<std::string> Champs;
    // Parallel to Champs: the same names in the same order, each with the change that alters that
    // value.
    std::vector<TValeurEnregistree> Valeurs;
    // The values listed so far, an array as one.
    std::vector<TPlace> Places;

private:
    // The records listed are the program's own, which are not constant: the lister only reads them.
    template <class V>
    void Changeable(const std::string& nom, const V& v)
    {
        // The pointer leads into the listed record itself, so calling Change alters the program's
        // record in place and not a copy.
        V* valeur = const_cast<V*>(std::addressof(v));
        Valeurs.push_back({nom, [valeur] { ChangeValeur(*valeur); }});
    }

    template <class V>
    void Place(const std::string& nom, const V& v)
    {
        // For an array, V is the std::array, so the size and alignment are those of the whole
        // array.
        Places.push_back({nom, reinterpret_cast<std::uintptr_t>(std::addressof(v)), sizeof(V), alignof(V)});
    }

    template <class V>
    void Ecrit(const std::string& nom, const V& v)
    {
        // Texts are quoted. Every other value goes through double and is printed with %.17g, so a
        // flag prints as 0 or 1 and the instrument type prints as its underlying number. Seventeen
        // significant digits are enough to tell any two different doubles apart. The 40-character
        // buffer holds the longest %.17g output.
        if constexpr (std::is_same_v<V, std::string>)
            Champs.push_back(nom + " = \"" + v + "\"");
        else
        {
            char texte[40];
            std::snprintf(texte, sizeof texte, "%.17g", static_cast<double>(v));
            Champs.push_back(nom + " = " + texte);
        }
    }
};

// Whatever a record's field is, this initialises it.
struct TToutChamp
{
    // The conversion is declared and never defined. It is only named inside the unevaluated
    // requires test of NombreChamps, where no definition is needed, and because it converts to any
    // type, each initialiser fills one whole field, an array included.
    template <class V>
    operator V() const;
};

// The fields of a record, counted as the initialisers its braces take, one each: a field added anywhere, in the
// padding between two others too, counts.
template <class R, class... A>
consteval std::size_t NombreChamps()
{
    // Each step asks whether the braces take one more initialiser, and the recursion stops at the
    // first count that fails. For a record of three fields, R{x}, R{x,x} and R{x,x,x} compile
    // while R{x,x,x,x} does not, so the answer is 3. It is consteval, so the count is fixed at
    // compile time.
    if constexpr (requires { R{A{}..., TToutChamp{}}; })
        return NombreChamps<R, A..., TToutChamp>();
    else
        return sizeof...(A);
}

// The order of the calls does not matter to the check, which sorts the places by address. Each
// field must appear exactly once, or FautesDeListe reports it.
void ListeInstrument(TListe& l)
{
    // A reference, not a copy: the recorded addresses must fall inside the global record, or every
    // field would be reported as lying outside it.
    const auto& r = Instrument;
    l.Valeur("Instrument.NomInstrument", r.NomInstrument);
    l.Valeur("Instrument.TypeInstrument", r.TypeInstrument);
    l.Valeur("Instrument.DiametreEntree", r.DiametreEntree);
    l.Valeur("Instrument.FocalePrimaire", r.FocalePrimaire);
    l.Valeur("Instrument.DiametreMiroir", r.DiametreMiroir);
    l.Valeur("Instrument.DiametreObjectif", r.DiametreObjectif);
    l.Valeur("Instrument.DiametreUtilePrimaire", r.DiametreUtilePrimaire);
    l.Valeur("Instrument.DiametreUtileHoughton", r.DiametreUtileHoughton);
    l.Valeur("Instrument.RayonCourburePrimaire", r.RayonCourburePrimaire);
    l.Valeur("Instrument.RayonPrimaireCube", r.RayonPrimaireCube);
    l.Valeur("Instrument.RayonPrimairePuissance5", r.RayonPrimairePuissance5);
    l.Valeur("Instrument.RayonMenisque1", r.RayonMenisque1);
    l.Valeur("Instrument.RayonMenisque2", r.RayonMenisque2);
    l.Valeur("Instrument.FocaleResultante", r.FocaleResultante);
    l.Valeur("Instrument.FocaleObjectif", r.FocaleObjectif);
    l.Valeur("Instrument.FocaleEffective", r.FocaleEffective);
    l.Valeur("Instrument.RapportFD", r.RapportFD);
    l.Valeur("Instrument.DiametreSecondaire", r.DiametreSecondaire);
    l.Valeur("Instrument.DiametreSecondaireMinimal", r.DiametreSecondaireMinimal);
    l.Valeur("Instrument.DiametreObstruction", r.DiametreObstruction);
    l.Valeur("Instrument.DistanceSecondaireFoyer", r.DistanceSecondaireFoyer);
    l.Valeur("Instrument.DistanceFoyerPrimaireSecondaire", r.DistanceFoyerPrimaireSecondaire);
    l.Valeur("Instrument.RayonCourbureSecondaire", r.RayonCourbureSecondaire);
    l.Valeur("Instrument.DegagementFoyer", r.DegagementFoyer);
    l.Valeur("Instrument.LongueurInstrument", r.LongueurInstrument);
    l.Valeur("Instrument.EncombrementLateral", r.EncombrementLateral);
    l.Valeur("Instrument.LongueurTotale", r.LongueurTotale);
    l.Valeur("Instrument.Grandissement", r.Grandissement);
    l.Valeur("Instrument.CoefficientDeformationPrimaire", r.CoefficientDeformationPrimaire);
    l.Valeur("Instrument.CoefficientDeformationPrimaire2", r.CoefficientDeformationPrimaire2);
    l.Valeur("Instrument.CoefficientDeformationSecondaire", r.CoefficientDeformationSecondaire);
    l.Valeur("Instrument.CoefficientDeformationSecondaire2", r.CoefficientDeformationSecondaire2);
    l.Valeur("Instrument.TacheDiffractionMicrons", r.TacheDiffractionMicrons);
    l.Valeur("Instrument.TacheDiffractionSecondes", r.TacheDiffractionSecondes);
    l.Valeur("Instrument.EpaisseurPrimaire", r.EpaisseurPrimaire);
    l.Valeur("Instrument.EpaisseurSecondaire", r.EpaisseurSecondaire);
    l.Valeur("Instrument.EpaisseurLame", r.EpaisseurLame);
    l.Valeur("Instrument.EpaisseurPrimaireDessin", r.EpaisseurPrimaireDessin);
    l.Valeur("Instrument.EpaisseurSecondaireDessin", r.EpaisseurSecondaireDessin);
    l.Valeur("Instrument.EpaisseurLameDessin", r.EpaisseurLameDessin);
    l.Valeur("Instrument.EpaisseurCentrePrimaireDessin", r.EpaisseurCentrePrimaireDessin);
    l.Valeur("Instrument.DistanceLameMiroir", r.DistanceLameMiroir);
    l.Valeur("Instrument.DistanceDiaphragmeMiroir", r.DistanceDiaphragmeMiroir);
    l.Valeur("Instrument.EpaisseurTotaleMenisque", r.EpaisseurTotaleMenisque);
    l.Valeur("Instrument.RayonObstructionCarre", r.RayonObstructionCarre);
    l.Valeur("Instrument.DistanceEntreMiroirs", r.DistanceEntreMiroirs);
    l.Valeur("Instrument.DiametreTrouCentral", r.DiametreTrouCentral);
    l.Valeur("Instrument.DiametreTrouCentralDessin", r.DiametreTrouCentralDessin);
    l.Valeur("Instrument.DiametreSecondaireSchwarzschild", r.DiametreSecondaireSchwarzschild);
    l.Valeur("Instrument.DiametreUtileSecondaire", r.DiametreUtileSecondaire);
    l.Valeur("Instrument.DiametreChampPleineLumiere", r.DiametreChampPleineLumiere);
    l.Valeur("Instrument.ProfilLame", r.ProfilLame);
    l.Valeur("Instrument.ReliefLame", r.ReliefLame);
    l.Valeur("Instrument.ChampCourbe", r.ChampCourbe);
    l.Valeur("Instrument.CoefficientK", r.CoefficientK);
    // The array fields go through Tableau, so each is one place for the count and layout while
    // each element is printed and changed on its own.
    l.Tableau("Instrument.CoefficientsAspheriquesLame", r.CoefficientsAspheriquesLame);
    l.Tableau("Instrument.CoefficientsAspheriquesLameProche", r.CoefficientsAspheriquesLameProche);
    l.Tableau("Instrument.ImpactPrimaire", r.ImpactPrimaire);
    l.Valeur("Instrument.CoefficientDeformationLame", r.CoefficientDeformationLame);
    l.Valeur("Instrument.CoefficientLameOptimal", r.CoefficientLameOptimal);
    l.Valeur("Instrument.CoefficientLameRelatif", r.CoefficientLameRelatif);
    l.Valeur("Instrument.CoteLame", r.CoteLame);
    l.Valeur("Instrument.DiametreMenisque", r.DiametreMenisque);
    l.Valeur("Instrument.DistanceApresGroupe", r.DistanceApresGroupe);
    l.Valeur("Instrument.SecondaireSurMenisque", r.SecondaireSurMenisque);
    l.Valeur("Instrument.FinDispositif", r.FinDispositif);
    l.Valeur("Instrument.DiametreMaximalDispositif", r.DiametreMaximalDispositif);
    l.Valeur("Instrument.DiametreObstructionDispositif", r.DiametreObstructionDispositif);
    l.Valeur("Instrument.CarreRayonPupille", r.CarreRayonPupille);
    l.Valeur("Instrument.OuvertureLunetteCalculee", r.OuvertureLunetteCalculee);
    l.Valeur("Instrument.TeinteMiroirs", r.TeinteMiroirs);
    l.Valeur("Instrument.TeinteLentilles", r.TeinteLentilles);
}

// Only the count of surfaces is a scalar here; every other field is an array listed element by
// element.
void ListeGroupe(TListe& l)
{
    const auto& r = Groupe;
    l.Valeur("Groupe.NombreDioptresGroupe", r.NombreDioptresGroupe);
    l.Tableau("Groupe.RayonGroupe", r.RayonGroupe);
    l.Tableau("Groupe.DiametreGroupe", r.DiametreGroupe);
    l.Tableau("Groupe.EpaisseurGroupe", r.EpaisseurGroupe);
    l.Tableau("Groupe.IndiceRougeGroupe", r.IndiceRougeGroupe);
    l.Tableau("Groupe.IndiceVertGroupe", r.IndiceVertGroupe);
    l.Tableau("Groupe.IndiceBleuGroupe", r.IndiceBleuGroupe);
    l.Tableau("Groupe.MatiereGroupe", r.MatiereGroupe);
    l.Tableau("Groupe.IndiceTraceGroupe", r.IndiceTraceGroupe);
    l.Tableau("Groupe.SommetGroupe", r.SommetGroupe);
    l.Tableau("Groupe.CentreGroupe", r.CentreGroupe);
    l.Tableau("Groupe.CarreDemiDiametreGroupe", r.CarreDemiDiametreGroupe);
}

// The device record's title is a text, listed quoted and changed by appending, and the rest are
// its count and its arrays.
void ListeDispositif(TListe& l)
{
    const auto& r = Dispositif;
    l.Valeur("Dispositif.TitreDispositif", r.TitreDispositif);
    l.Valeur("Dispositif.NombreDioptres", r.NombreDioptres);
    l.Tableau("Dispositif.RayonDioptre", r.RayonDioptre);
    l.Tableau("Dispositif.EpaisseurDioptre", r.EpaisseurDioptre);
    l.Tableau("Dispositif.DiametreDioptre", r.DiametreDioptre);
    l.Tableau("Dispositif.IndiceRouge", r.IndiceRouge);
    l.Tableau("Dispositif.IndiceVert", r.IndiceVert);
    l.Tableau("Dispositif.IndiceBleu", r.IndiceBleu);
    l.Tableau("Dispositif.IndiceTrace", r.IndiceTrace);
    l.Tableau("Dispositif.MatiereDioptre", r.MatiereDioptre);
    l.Tableau("Dispositif.TeinteDioptre", r.TeinteDioptre);
    l.Tableau("Dispositif.SommetDioptre", r.SommetDioptre);
    l.Tableau("Dispositif.CentreDioptre", r.CentreDioptre);
    l.Tableau("Dispositif.CarreDemiDiametre", r.CarreDemiDiametre);
}

// The three wavelengths of the spectral lines, one double each.
void ListeLongueursOnde(TListe& l)
{
    const auto& r = LongueursOnde;
    l.Valeur("LongueursOnde.LongueurOndeRouge", r.LongueurOndeRouge);
    l.Valeur("LongueursOnde.LongueurOndeVerte", r.LongueurOndeVerte);
    l.Valeur("LongueursOnde.LongueurOndeBleue", r.LongueurOndeBleue);
}

// This record mixes flags, counts and lengths, so its values take the bool, integer and floating
// paths of ChangeValeur and Ecrit.
void ListeReglages(TListe& l)
{
    const auto& r = Reglages;
    l.Valeur("Reglages.IndiceLimite", r.IndiceLimite);
    l.Tableau("Reglages.TeinteVerre", r.TeinteVerre);
    l.Valeur("Reglages.DecalageMiseAuPoint", r.DecalageMiseAuPoint);
    l.Valeur("Reglages.ImpressionFondNoir", r.ImpressionFondNoir);
    l.Valeur("Reglages.ImpressionCouleur", r.ImpressionCouleur);
    l.Valeur("Reglages.PasRayon", r.PasRayon);
    l.Valeur("Reglages.PasEpaisseur", r.PasEpaisseur);
    l.Valeur("Reglages.PasDiametre", r.PasDiametre);
    l.Valeur("Reglages.PasIndice", r.PasIndice);
    l.Valeur("Reglages.PasPhi", r.PasPhi);
    l.Valeur("Reglages.PasGamma", r.PasGamma);
    l.Valeur("Reglages.RayonsLumineuxTraces", r.RayonsLumineuxTraces);
    l.Valeur("Reglages.DistanceAxeImage", r.DistanceAxeImage);
    l.Valeur("Reglages.ZoomEtoileUnique", r.ZoomEtoileUnique);
    l.Valeur("Reglages.DensiteEtoileUnique", r.DensiteEtoileUnique);
    l.Valeur("Reglages.PasEtoileUnique", r.PasEtoileUnique);
    l.Valeur("Reglages.PasEtoileUniqueAfocal", r.PasEtoileUniqueAfocal);
    l.Valeur("Reglages.PasEtoileMultiple", r.PasEtoileMultiple);
    l.Valeur("Reglages.PasEtoileMultipleAfocal", r.PasEtoileMultipleAfocal);
    l.Valeur("Reglages.AnalyseChromatique", r.AnalyseChromatique);
    l.Valeur("Reglages.ZoomEtoileMultiple", r.ZoomEtoileMultiple);
    l.Valeur("Reglages.DensiteEtoileMultiple", r.DensiteEtoileMultiple);
    l.Valeur("Reglages.DistanceAxeEtoile", r.DistanceAxeEtoile);
    l.Valeur("Reglages.AmplitudeChamp", r.AmplitudeChamp);
    l.Valeur("Reglages.AmplitudeChampAfocal", r.AmplitudeChampAfocal);
    l.Valeur("Reglages.ChampLineaire", r.ChampLineaire);
    l.Valeur("Reglages.RayonChampLineaire", r.RayonChampLineaire);
    l.Valeur("Reglages.RayonChampAngulaire", r.RayonChampAngulaire);
    l.Valeur("Reglages.RayonChampAfocal", r.RayonChampAfocal);
    l.Valeur("Reglages.AmplitudeRepere", r.AmplitudeRepere);
    l.Valeur("Reglages.PasBoiteDistance", r.PasBoiteDistance);
    l.Valeur("Reglages.EntierReserve", r.EntierReserve);
}

void ListeValidite(TListe& l)
{
    const auto& r = Validite;
    l.Valeur("Validite.InstrumentValide", r.InstrumentValide);
    l.Valeur("Validite.SecondaireDefini", r.SecondaireDefini);
    l.Valeur("Validite.ConflitGeometrique", r.ConflitGeometrique);
    l.Valeur("Validite.SansSecondaire", r.SansSecondaire);
    l.Valeur("Validite.CouleursInstrumentCompletes", r.CouleursInstrumentCompletes);
    l.Valeur("Validite.InstrumentVierge", r.InstrumentVierge);
    l.Valeur("Validite.DispositifValide", r.DispositifValide);
    l.Valeur("Validite.DispositifPresent", r.DispositifPresent);
    l.Valeur("Validite.SystemeAfocal", r.SystemeAfocal);
    l.Valeur("Validite.TroisCouleursPossibles", r.TroisCouleursPossibles);
}

// The solved system's fields are listed like the others, in declaration order, though the check
// does not depend on that order.
void ListeSysteme(TListe& l)
{
    const auto& r = Systeme;
    l.Valeur("Systeme.PositionFoyer", r.PositionFoyer);
    l.Valeur("Systeme.DecalageFoyer", r.DecalageFoyer);
    l.Valeur("Systeme.DecalageFoyerInitial", r.DecalageFoyerInitial);
    l.Valeur("Systeme.DecalageFoyerPrecedent", r.DecalageFoyerPrecedent);
    l.Valeur("Systeme.DistanceFoyerDioptre", r.DistanceFoyerDioptre);
    l.Valeur("Systeme.DistanceFoyerDioptreDepart", r.DistanceFoyerDioptreDepart);
    l.Valeur("Systeme.DistanceFoyerDioptrePrecedente", r.DistanceFoyerDioptrePrecedente);
    l.Valeur("Systeme.DistanceAxeRayonFoyer", r.DistanceAxeRayonFoyer);
    l.Valeur("Systeme.SensRecherche", r.SensRecherche);
    l.Valeur("Systeme.XImage", r.XImage);
    l.Valeur("Systeme.GrossissementAfocal", r.GrossissementAfocal);
    l.Valeur("Systeme.CalculEchoue", r.CalculEchoue);
    l.Valeur("Systeme.CalculInterrompu", r.CalculInterrompu);
    l.Valeur("Systeme.MessageDejaAffiche", r.MessageDejaAffiche);
    l.Valeur("Systeme.ConceptionSchmidtCassegrain", r.ConceptionSchmidtCassegrain);
    l.Valeur("Systeme.NombreCouleurs", r.NombreCouleurs);
    l.Valeur("Systeme.RayonAiryImage", r.RayonAiryImage);
    l.Valeur("Systeme.FacteurAiry", r.FacteurAiry);
    l.Valeur("Systeme.Eclairement", r.Eclairement);
    l.Valeur("Systeme.TrouArreteFaisceau", r.TrouArreteFaisceau);
    l.Valeur("Systeme.HauteurImagePrincipale", r.HauteurImagePrincipale);
    l.Valeur("Systeme.NombreRayonsPasses", r.NombreRayonsPasses);
    l.Valeur("Systeme.NombreRayonsTraces", r.NombreRayonsTraces);
}

// Each record with its lister, its count of fields, and where it lies.
struct TEnregistrementListe
{
    // Used as the prefix of every fault the record produces.
    const char* Nom;
    void (*Liste)(TListe&);
    // The field count from NombreChamps, compared with the number of places the lister records.
    std::size_t Champs;
    // The address of the global record, the base from which every listed place's offset is
    // measured.
    const void* Adresse;
    std::size_t Taille;
    std::size_t Alignement;
};

template <class R>
constexpr TEnregistrementListe Enregistrement(const char* nom, void (*liste)(TListe&), const R& r)
{
    // The address of a global object is a constant expression, so the whole entry, the field count
    // included, can be built at compile time.
    return {nom, liste, NombreChamps<R>(), &r, sizeof(R), alignof(R)};
}

// Both public listings and the check walk this table in order, so a record missing here is neither
// listed nor checked. A new record needs an entry with its own lister.
constexpr std::array<TEnregistrementListe, 7> Enregistrements = {{
    Enregistrement("TInstrument", ListeInstrument, Instrument),
    Enregistrement("TDioptreGroupe", ListeGroupe, Groupe),
    Enregistrement("TDioptre", ListeDispositif, Dispositif),
    Enregistrement("TLongueursOnde", ListeLongueursOnde, LongueursOnde),
    Enregistrement("TReglages", ListeReglages, Reglages),
    Enregistrement("TValidite", ListeValidite, Validite),
    Enregistrement("TSysteme", ListeSysteme, Systeme),
}};

std::size_t Aligne(std::size_t decalage, std::size_t alignement)
{
    // Rounds up to the next multiple of the alignment. For an offset of 13 and an alignment of 8,
    // (13+7)/8*8 gives 16, and an offset of 16 stays at 16.
    return (decalage + alignement - 1) / alignement * alignement;
}

// What is wrong with a record's lister. The fields a record holds lie one after the other, each at the first offset
// its alignment allows after the one before: the values listed, laid out so, must give the record's layout byte for
// byte, none twice, none outside the record. A field left out leaves bytes no listed value covers, unless it fits in
// padding, where the count of the record's fields finds it.
std::vector<std::string> FautesDeListe(const TEnregistrementListe& e)
{
    std::vector<std::string> fautes;
    // Every fault line starts with the record's name, so the combined list shows which lister is
    // at fault.
    const auto faute = [&](const std::string& texte) { fautes.push_back(std::string(e.Nom) + " : " + texte); };
    TListe l;
    e.Liste(l);
    // Places count each array as one, matching how NombreChamps counts it. This is the only test
    // that finds a left-out field sitting wholly in padding.
    if (l.Places.size() != e.Champs)
        faute(std::to_string(l.Places.size()) + " champs listes sur " + std::to_string(e.Champs));

    const auto debut = reinterpret_cast<std::uintptr_t>(e.Adresse);
    std::vector<TPlace> places;
    for (const TPlace& p : l.Places)
    {
        // A place must lie entirely within the record's bytes. One that doesn't is reported and
        // kept out of the layout check, so it cannot hide a gap.
        if (p.Adresse >= debut && p.Adresse + p.Taille <= debut + e.Taille)
            places.push_back(p);
        else
            faute(p.Nom + " n'est pas un champ de l'enregistrement");
    }
    // The stable sort keeps two entries with the same address in listing order, so the duplicate
    // message names the later one first and the earlier one second.
    std::stable_sort(places.begin(), places.end(),
                     [](const TPlace& a, const TPlace& b) { return a.Adresse < b.Adresse; });
    // The offset past the values laid out so far.
    std::size_t fin = 0;
    for (std::size_t k = 0; k < places.size(); ++k)
    {
        const TPlace& p = places[k];
        const std::size_t decalage = p.Adresse - debut;
        // Two places at the same address mean the same field was listed twice.
        if (k > 0 && p.Adresse == places[k - 1].Adresse)
            faute(p.Nom + " est liste deux fois (comme " + places[k - 1].Nom + ")");
        else if (decalage < fin)
            faute(p.Nom + " chevauche " + places[k - 1].Nom);
        else if (decalage != Aligne(fin, p.Alignement))
            faute("octets " + std::to_string(fin) + " a " + std::to_string(decalage) + " non listes avant " + p.Nom);
        // Taking the maximum, even after a fault, keeps one bad place from shrinking fin and
        // setting off further faults.
        fin = std::max(fin, decalage + p.Taille);
    }
    // After the last field, rounding up to the record's own alignment must give its size. For
    // example, fields ending at 20 with an alignment of 8 round to 24, so a size of 32 leaves
    // bytes 20 to 32 reported. A lister that records nothing leaves fin at 0, so the whole record
    // is reported.
    if (Aligne(fin, e.Alignement) != e.Taille)
        faute("octets " + std::to_string(fin) + " a " + std::to_string(e.Taille) + " non listes a la fin");
    return fautes;
}

} // namespace

// Faults are gathered record by record in table order. The list comes back empty only if every
// record passes both the count test and the layout test.
std::vector<std::string> EnregistrementsIncompletementListes()
{
    std::vector<std::string> fautes;
    for (const TEnregistrementListe& e : Enregistrements)
        for (std::string& faute : FautesDeListe(e))
            fautes.push_back(std::move(faute));
    return fautes;
}

// One TListe collects every record, and only its changers are returned. Their pointers lead into
// the global records, not into the local list, so they stay usable after it is gone.
std::vector<TValeurEnregistree> ValeursEnregistrements()
{
    TListe l;
    for (const TEnregistrementListe& e : Enregistrements)
        e.Liste(l);
    return std::move(l.Valeurs);
}

// Lists every record afresh from its current values, so two calls made at different times can be
// compared line by line to show whether anything changed a field.
std::vector<std::string> ChampsEnregistrements()
{
    TListe l;
    for (const TEnregistrementListe& e : Enregistrements)
        e.Liste(l);
    return std::move(l.Champs);
}
